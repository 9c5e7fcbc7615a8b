#include "infra/uDialetoPostgres.h"

namespace {

// Every date-time fragment is a plain timestamp (no precision modifier): the
// two halves of a recursive expression must have the very same type, and
// timestamp(3) + interval is a plain timestamp.
QString Momento(const QString& pExpr) { return QStringLiteral("CAST(%1 AS timestamp)").arg(pExpr); }

// EXTRACT answers numeric: the parts are integers on the other servers.
QString Parte(const char* pCampo, const QString& pExpr)
{
    return QStringLiteral("CAST(EXTRACT(%1 FROM %2) AS int)").arg(QLatin1String(pCampo), pExpr);
}

QString Literal(QString pTexto)
{
    pTexto.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + pTexto + QLatin1Char('\'');
}

}  // namespace

QString TDialetoPostgres::DataHoraAtual() const
{
    return QStringLiteral("to_char(LOCALTIMESTAMP, 'YYYY-MM-DD HH24:MI:SS.MS')");
}

QString TDialetoPostgres::DataHoraServidor() const { return QStringLiteral("LOCALTIMESTAMP(3)"); }

QString TDialetoPostgres::Hoje() const { return Momento(QStringLiteral("CURRENT_DATE")); }

QString TDialetoPostgres::InicioDoMes() const { return Momento(QStringLiteral("date_trunc('month', LOCALTIMESTAMP)")); }

QString TDialetoPostgres::InicioDoProximoMes() const
{
    return Momento(QStringLiteral("date_trunc('month', LOCALTIMESTAMP) + interval '1 month'"));
}

QString TDialetoPostgres::InicioDoAno() const { return Momento(QStringLiteral("date_trunc('year', LOCALTIMESTAMP)")); }

QString TDialetoPostgres::DiaDe(const QString& pExpr) const
{
    return Momento(QStringLiteral("date_trunc('day', CAST(%1 AS timestamp))").arg(pExpr));
}

QString TDialetoPostgres::SomarDias(const QString& pExpr, int pDias) const
{
    return Momento(QStringLiteral("CAST(%1 AS timestamp) + interval '%2 days'").arg(pExpr).arg(pDias));
}

// A CAST of a parameter would give the parameter itself that type, and an
// empty text would fail as it arrives even where the statement never reads
// it: the parameter stays text and the text is read as a date-time.
QString TDialetoPostgres::TextoParaDataHora(const QString& pExpr) const
{
    return Momento(QStringLiteral("CAST(%1 AS text)").arg(pExpr));
}

// Rounded to the nearest second, as on the embedded database.
QString TDialetoPostgres::SegundosEntre(const QString& pInicio, const QString& pFim) const
{
    return QStringLiteral("CAST(round(EXTRACT(EPOCH FROM (CAST(%2 AS timestamp) - CAST(%1 AS timestamp)))) AS int)")
        .arg(pInicio, pFim);
}

QString TDialetoPostgres::Hora(const QString& pExpr) const { return Parte("HOUR", pExpr); }
QString TDialetoPostgres::Dia(const QString& pExpr) const { return Parte("DAY", pExpr); }
QString TDialetoPostgres::Mes(const QString& pExpr) const { return Parte("MONTH", pExpr); }
QString TDialetoPostgres::Ano(const QString& pExpr) const { return Parte("YEAR", pExpr); }

// The server reads blanks around the number and a sign as SQL Server does and
// fails the statement on anything else; only blank text, 0 on SQL Server, it
// refuses, so that case is answered first.
QString TDialetoPostgres::TextoParaInteiro(const QString& pExpr) const
{
    return QStringLiteral("(CASE WHEN trim(CAST(%1 AS text)) = '' THEN 0 ELSE CAST(CAST(%1 AS text) AS int) END)")
        .arg(pExpr);
}

QString TDialetoPostgres::SemZerosAEsquerda(const QString& pExpr) const
{
    return QStringLiteral("ltrim(CAST(%1 AS text), '0')").arg(pExpr);
}

QString TDialetoPostgres::ParteInteira(const QString& pExpr) const
{
    return QStringLiteral("CAST(trunc(%1) AS int)").arg(pExpr);
}

QString TDialetoPostgres::Concatenar(const QString& pA, const QString& pB) const
{
    return QStringLiteral("(CAST(%1 AS text) || CAST(%2 AS text))").arg(pA, pB);
}

QString TDialetoPostgres::ParaTexto(const QString& pExpr) const { return QStringLiteral("CAST(%1 AS text)").arg(pExpr); }

// Readers never wait for writers on PostgreSQL: they read the last committed
// rows.
QString TDialetoPostgres::SemBloqueio() const { return QString(); }

QString TDialetoPostgres::BloqueioAtualizacao() const { return QString(); }

QString TDialetoPostgres::BloqueioAtualizacaoFinal() const { return QStringLiteral(" FOR UPDATE"); }

// FOR UPDATE cannot stand beside MAX, and a MAX inside the caller's statement
// would read the rows committed before the statement began, not those a
// station committed while this one waited for the lock: the schema's function
// takes the lock and then reads the maximum in a statement of its own.
QString TDialetoPostgres::ProximoCodigo(const QString& pColuna, const QString& pTabela, const QString& pColunaFiltro,
                                        const QString& pValorFiltro) const
{
    if (pColunaFiltro.isEmpty())
        return QStringLiteral("fnProximoCodigo(%1, %2)").arg(Literal(pTabela), Literal(pColuna));
    return QStringLiteral("fnProximoCodigo(%1, %2, %3, CAST(%4 AS bigint))")
        .arg(Literal(pTabela), Literal(pColuna), Literal(pColunaFiltro), pValorFiltro);
}

QString TDialetoPostgres::Recursivo() const { return QStringLiteral("RECURSIVE "); }

QString TDialetoPostgres::VersaoServidor() const
{
    return QStringLiteral("'PostgreSQL ' || current_setting('server_version')");
}

// A row lock holds only rows this transaction can see: a row another one has
// written but not committed is neither locked nor waited for, and two
// transactions may each pass a check the other's row would fail. An advisory
// lock per key (case folded, as the columns compare) holds the key itself.
// Taken in key order, so that two transactions locking the same keys never
// wait for each other in a circle.
QString TDialetoPostgres::BloqueioDeChaves(const QString& pTabela, const QString& pColuna, const QString& pChaves) const
{
    return QStringLiteral("select count(*) as Quantidade from (\n"
                          "  select pg_advisory_xact_lock(hashtext('%1.%2'), hashtext(chave)) from (\n"
                          "    select distinct lower(CAST(%2 AS text)) as chave from (%3) as chaves\n"
                          "     order by 1 offset 0) as ordenadas) as bloqueios")
        .arg(pTabela.toLower(), pColuna.toLower(), pChaves);
}

QString TDialetoPostgres::NivelServidor() const { return QStringLiteral("current_setting('server_version_num')"); }

QString TDialetoPostgres::EdicaoServidor() const { return QStringLiteral("''"); }

QString TDialetoPostgres::PreambuloTransacao() const { return QString(); }

QString TDialetoPostgres::InicioTransacao() const { return QString(); }

// For the whole session rather than SET LOCAL per transaction: statements run
// outside a transaction wait for locks too, and a transaction costs no extra
// round trip. lock_timeout covers row locks, table locks and the advisory
// lock of "MAX + 1" keys. A limit of 0 means "do not wait" on the other
// servers but "wait forever" here: the shortest wait stands in for it.
QString TDialetoPostgres::EsperaBloqueio(int pMilissegundos) const
{
    return QStringLiteral("SET lock_timeout = %1").arg(pMilissegundos > 0 ? pMilissegundos : 1);
}

// The planner keeps the written join order beyond 8 tables, counting the
// tables of a view: the checking lists join a volume's rows with vwProduto
// (five tables) and the lot table, and kept in writing order the volume's
// checking rows met every product of the volume before their lots (a cross
// product: 4 s instead of 25 ms for a volume of 3,000 products).
QString TDialetoPostgres::AjustesSessao() const
{
    return QStringLiteral("SET join_collapse_limit = 16; SET from_collapse_limit = 16");
}

// SQLSTATE lock_not_available (lock_timeout ran out), deadlock_detected and
// serialization_failure.
bool TDialetoPostgres::EhErroBloqueio(const QString& pCodigo, const QString&) const
{
    return pCodigo == QLatin1String("55P03") || pCodigo == QLatin1String("40P01")
           || pCodigo == QLatin1String("40001");
}
