/*
 * Fills each fragment with SQL Server syntax: day arithmetic through DATEADD and DATEDIFF, locks
 * as table hints, and returned columns through OUTPUT. The final-position fragments stay empty.
 * Session settings come from AjustesSessao and EsperaBloqueio. EhErroBloqueio reads the driver's
 * numeric codes.
 */
#include "infra/uDialetoSqlServer.h"

#include <QRegularExpression>
#include <QStringList>

QString TDialetoSqlServer::DataHoraAtual() const
{
    return QStringLiteral("CONVERT(varchar(255), GETDATE(), 121)");
}

QString TDialetoSqlServer::DataHoraServidor() const { return QStringLiteral("GETDATE()"); }

QString TDialetoSqlServer::Hoje() const
{
    // DATEDIFF counts whole days from day 0 and DATEADD adds them back, which drops the time of
    // day.
    return QStringLiteral("DATEADD(d, 0, DATEDIFF(d, 0, GETDATE()))");
}

QString TDialetoSqlServer::InicioDoMes() const
{
    // Subtracts day-1 days from today's midnight: on the 17th, 16 days back gives the 1st at
    // 00:00.
    return QStringLiteral("DATEADD(day, -(day(GETDATE())-1), DATEDIFF(day, 0, GETDATE()))");
}

QString TDialetoSqlServer::InicioDoProximoMes() const
{
    // Builds on InicioDoMes, so both start at the same midnight.
    return QStringLiteral("DATEADD(month, 1, %1)").arg(InicioDoMes());
}

QString TDialetoSqlServer::InicioDoAno() const
{
    // The year's four digits as text convert to January 1 of that year at 00:00.
    return QStringLiteral("CAST(CAST(DATEPART(Year, GETDATE()) as varchar) as datetime)");
}

QString TDialetoSqlServer::DiaDe(const QString& pExpr) const
{
    return QStringLiteral("DATEADD(d, 0, DATEDIFF(d, 0, %1))").arg(pExpr);
}

QString TDialetoSqlServer::SomarDias(const QString& pExpr, int pDias) const
{
    return QStringLiteral("DATEADD(day, %1, %2)").arg(pDias).arg(pExpr);
}

QString TDialetoSqlServer::TextoParaDataHora(const QString& pExpr) const
{
    // Style 121 is the ODBC canonical form: the same for every login language.
    return QStringLiteral("CONVERT(datetime, %1, 121)").arg(pExpr);
}

QString TDialetoSqlServer::SegundosEntre(const QString& pInicio, const QString& pFim) const
{
    // DATEDIFF counts second boundaries crossed, so 10:00:00.900 to 10:00:01.100 gives 1.
    return QStringLiteral("DATEDIFF(SECOND, %1, %2)").arg(pInicio, pFim);
}

QString TDialetoSqlServer::Hora(const QString& pExpr) const
{
    return QStringLiteral("DATEPART(HOUR, %1)").arg(pExpr);
}

QString TDialetoSqlServer::Dia(const QString& pExpr) const
{
    return QStringLiteral("DATEPART(DAY, %1)").arg(pExpr);
}

QString TDialetoSqlServer::Mes(const QString& pExpr) const
{
    return QStringLiteral("DATEPART(MONTH, %1)").arg(pExpr);
}

QString TDialetoSqlServer::Ano(const QString& pExpr) const
{
    return QStringLiteral("DATEPART(YEAR, %1)").arg(pExpr);
}

QString TDialetoSqlServer::TextoParaInteiro(const QString& pExpr) const
{
    return QStringLiteral("CAST(%1 AS int)").arg(pExpr);
}

QString TDialetoSqlServer::SemZerosAEsquerda(const QString& pExpr) const
{
    // PATINDEX finds the first character that isn't '0', and STUFF removes everything before it:
    // '00720' gives position 3, so 2 characters go and '720' remains. The '%' signs of the pattern
    // aren't placeholders for arg, because no digit follows them. pExpr is written twice.
    return QStringLiteral("STUFF(%1, 1, PATINDEX('%[^0]%', %1)-1, '')").arg(pExpr);
}

QString TDialetoSqlServer::Concatenar(const QString& pA, const QString& pB) const
{
    // The + operator adds when one side is a number, so callers pass numbers through ParaTexto
    // first.
    return QStringLiteral("(%1 + %2)").arg(pA, pB);
}

QString TDialetoSqlServer::ParaTexto(const QString& pExpr) const
{
    return QStringLiteral("CAST(%1 AS varchar(255))").arg(pExpr);
}

QString TDialetoSqlServer::ParametroTexto(const QString& pParametro) const
{
    return QStringLiteral("CAST(%1 AS varchar(255))").arg(pParametro);
}

// READUNCOMMITTED takes no shared locks, so the read may see rows other stations have not
// committed.
QString TDialetoSqlServer::SemBloqueio() const { return QStringLiteral(" WITH (READUNCOMMITTED)"); }

QString TDialetoSqlServer::RetornoAtualizacao(const QString& pColunas) const
{
    QStringList colunas = pColunas.split(QLatin1Char(','));
    for (QString& c : colunas)
        c = QStringLiteral("inserted.") + c.trimmed();
    // "Codigo, Nome" becomes " output inserted.Codigo, inserted.Nome", the values after the
    // update.
    return QStringLiteral(" output ") + colunas.join(QStringLiteral(", "));
}

QString TDialetoSqlServer::BloqueioAtualizacao() const
{
    // UPDLOCK keeps two stations from locking the same rows for update at once. HOLDLOCK keeps the
    // lock, key range included, until the transaction ends.
    return QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)");
}

// NOCOUNT is a setting of the session: sent once when it opens (and again
// after a reconnect), not before every transaction, where it would cost one
// more round trip to the server each time.
QString TDialetoSqlServer::PreambuloTransacao() const { return QString(); }

QString TDialetoSqlServer::AjustesSessao() const { return QStringLiteral("SET NOCOUNT ON"); }

QString TDialetoSqlServer::InicioTransacao() const { return QString(); }

QString TDialetoSqlServer::EsperaBloqueio(int pMilissegundos) const
{
    // The value is passed unchanged, so 0 fails at once on any lock another session holds.
    return QStringLiteral("SET LOCK_TIMEOUT %1").arg(pMilissegundos);
}

// SERVERPROPERTY answers sql_variant, which ODBC clients read unevenly: cast
// to text on the server.
QString TDialetoSqlServer::VersaoServidor() const
{
    return QStringLiteral("CAST(SERVERPROPERTY('productversion') AS nvarchar(128))");
}

QString TDialetoSqlServer::NivelServidor() const
{
    return QStringLiteral("CAST(SERVERPROPERTY ('productlevel') AS nvarchar(128))");
}

QString TDialetoSqlServer::EdicaoServidor() const
{
    return QStringLiteral("CAST(SERVERPROPERTY ('edition') AS nvarchar(128))");
}

// Native errors: 1222 lock request time out, 1205 deadlock victim. The ODBC
// driver may give several numbers for one failure.
bool TDialetoSqlServer::EhErroBloqueio(const QString& pCodigo, const QString&) const
{
    // Splits on runs of non-digits and compares whole numbers, so "1205;3621" matches and "12220"
    // doesn't.
    for (const QString& parte : pCodigo.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts))
        if (parte == QLatin1String("1222") || parte == QLatin1String("1205"))
            return true;
    return false;
}
