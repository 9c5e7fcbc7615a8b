#include "infra/uDialetoSqlite.h"

#include <QRegularExpression>

namespace {
const char* const kFormato = "'%Y-%m-%d %H:%M:%f'";
const char* const kFormatoDia = "'%Y-%m-%d 00:00:00.000'";

QString& RelogioFixo()
{
    static QString momento;
    return momento;
}

QString Agora(const char* pFormato, const char* pModificadores = "")
{
    const QString agora = RelogioFixo().isEmpty() ? QStringLiteral("'now', 'localtime'")
                                                  : QLatin1Char('\'') + RelogioFixo() + QLatin1Char('\'');
    return QStringLiteral("strftime(%1, %2%3)").arg(QLatin1String(pFormato), agora, QLatin1String(pModificadores));
}

QString Parte(const char* pCampo, const QString& pExpr)
{
    return QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)").arg(QLatin1String(pCampo), pExpr);
}
}  // namespace

void TDialetoSqlite::FixarRelogio(const QString& pMomento)
{
    // Only a plain date-time: the moment is written into statements.
    static const QRegularExpression formato(QStringLiteral(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}(\.\d{3})?$)"));
    RelogioFixo() = formato.match(pMomento).hasMatch() ? pMomento : QString();
}

QString TDialetoSqlite::DataHoraAtual() const { return Agora(kFormato); }

QString TDialetoSqlite::DataHoraServidor() const { return Agora(kFormato); }

QString TDialetoSqlite::Hoje() const { return Agora(kFormatoDia); }

QString TDialetoSqlite::InicioDoMes() const
{
    return Agora(kFormatoDia, ", 'start of month'");
}

QString TDialetoSqlite::InicioDoProximoMes() const
{
    return Agora(kFormatoDia, ", 'start of month', '+1 month'");
}

QString TDialetoSqlite::InicioDoAno() const { return Agora(kFormatoDia, ", 'start of year'"); }

QString TDialetoSqlite::DiaDe(const QString& pExpr) const
{
    return QStringLiteral("strftime(%1, %2)").arg(QLatin1String(kFormatoDia), pExpr);
}

QString TDialetoSqlite::SomarDias(const QString& pExpr, int pDias) const
{
    return QStringLiteral("strftime(%1, %2, '%3 days')")
        .arg(QLatin1String(kFormato), pExpr)
        .arg(pDias >= 0 ? QStringLiteral("+%1").arg(pDias) : QString::number(pDias));
}

QString TDialetoSqlite::TextoParaDataHora(const QString& pExpr) const { return pExpr; }

QString TDialetoSqlite::SegundosEntre(const QString& pInicio, const QString& pFim) const
{
    return QStringLiteral("CAST(round((julianday(%2) - julianday(%1)) * 86400) AS INTEGER)")
        .arg(pInicio, pFim);
}

QString TDialetoSqlite::Hora(const QString& pExpr) const { return Parte("%H", pExpr); }
QString TDialetoSqlite::Dia(const QString& pExpr) const { return Parte("%d", pExpr); }
QString TDialetoSqlite::Mes(const QString& pExpr) const { return Parte("%m", pExpr); }
QString TDialetoSqlite::Ano(const QString& pExpr) const { return Parte("%Y", pExpr); }

// SQLite's CAST reads "12abc" as 12 and "abc" as 0 without complaint, and a
// query has no way to raise an error of its own: the one core function that
// always fails on a value is abs() of the smallest integer ("integer
// overflow"), so text that is no integer ends the statement there.
QString TDialetoSqlite::TextoParaInteiro(const QString& pExpr) const
{
    return QStringLiteral(
               "(CASE WHEN %1 IS NULL THEN NULL WHEN trim(%1) = '' THEN 0"
               " WHEN ltrim(trim(%1), '+-') <> '' AND ltrim(trim(%1), '+-') NOT GLOB '*[^0-9]*'"
               " AND length(ltrim(trim(%1), '+-')) >= length(trim(%1)) - 1"
               " THEN CAST(trim(%1) AS INTEGER)"
               " ELSE abs(-9223372036854775807 - 1) END)")
        .arg(pExpr);
}

QString TDialetoSqlite::SemZerosAEsquerda(const QString& pExpr) const
{
    return QStringLiteral("ltrim(%1, '0')").arg(pExpr);
}

QString TDialetoSqlite::Concatenar(const QString& pA, const QString& pB) const
{
    return QStringLiteral("(%1 || %2)").arg(pA, pB);
}

QString TDialetoSqlite::ParaTexto(const QString& pExpr) const
{
    return QStringLiteral("CAST(%1 AS TEXT)").arg(pExpr);
}

QString TDialetoSqlite::SemBloqueio() const { return QString(); }

// One writer at a time: write transactions begin IMMEDIATE, which already
// serialises a MAX + 1 between stations.
QString TDialetoSqlite::BloqueioAtualizacao() const { return QString(); }

QString TDialetoSqlite::PreambuloTransacao() const { return QString(); }

// A plain BEGIN that reads and then writes fails at once in WAL mode when
// another connection committed in between; IMMEDIATE takes the write lock first.
QString TDialetoSqlite::InicioTransacao() const { return QStringLiteral("BEGIN IMMEDIATE"); }

// The wait is the connection's busy timeout, set when it opens.
QString TDialetoSqlite::EsperaBloqueio(int) const { return QString(); }

// The embedded database has no server: its library's version stands in.
QString TDialetoSqlite::VersaoServidor() const { return QStringLiteral("'SQLite ' || sqlite_version()"); }

QString TDialetoSqlite::NivelServidor() const { return QStringLiteral("'Banco embutido'"); }

QString TDialetoSqlite::EdicaoServidor() const { return QStringLiteral("''"); }

// SQLITE_BUSY (5) and SQLITE_LOCKED (6); an extended code keeps the primary
// one in its low byte (SQLITE_BUSY_SNAPSHOT is 517).
bool TDialetoSqlite::EhErroBloqueio(const QString& pCodigo, const QString& pTexto) const
{
    bool ok = false;
    const int codigo = pCodigo.toInt(&ok);
    if (ok && ((codigo & 0xFF) == 5 || (codigo & 0xFF) == 6))
        return true;
    return pTexto.contains(QLatin1String("database is locked"), Qt::CaseInsensitive)
           || pTexto.contains(QLatin1String("database table is locked"), Qt::CaseInsensitive);
}
