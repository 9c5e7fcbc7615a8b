#include "infra/uFalhaBanco.h"

#include "infra/uDialeto.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

namespace {

std::vector<TRegistroDiagnostico> LerRegistros(SQLSMALLINT pTipo, SQLHANDLE pHandle)
{
    std::vector<TRegistroDiagnostico> registros;
    // A driver keeps a bounded number of records; the bound guards against
    // one that never answers SQL_NO_DATA.
    for (SQLSMALLINT i = 1; i <= 64; ++i) {
        SQLCHAR estado[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER nativo = 0;
        SQLCHAR texto[2] = {};
        SQLSMALLINT tamanho = 0;
        const SQLRETURN r = SQLGetDiagRecA(pTipo, pHandle, i, estado, &nativo, texto, sizeof texto, &tamanho);
        if (r != SQL_SUCCESS && r != SQL_SUCCESS_WITH_INFO)
            break;
        registros.push_back({QString::fromLatin1(reinterpret_cast<const char*>(estado)), int(nativo)});
    }
    return registros;
}

}  // namespace

std::vector<TRegistroDiagnostico> LerDiagnosticosOdbc(const QVariant& pHandle)
{
    if (!pHandle.isValid())
        return {};
    // Qt's ODBC driver gives its handles as a plain pointer type ("void*",
    // SQLHANDLE); any other driver's handle is no ODBC handle.
    const QByteArray tipo = pHandle.typeName();
    if (tipo != "void*" && !tipo.startsWith("SQLH") || pHandle.metaType().sizeOf() != int(sizeof(SQLHANDLE)))
        return {};
    SQLHANDLE handle = *static_cast<const SQLHANDLE*>(pHandle.constData());
    if (!handle)
        return {};
    // Qt names statement and connection handles alike: a statement handle
    // answers SQL_HANDLE_STMT records, a connection handle SQL_HANDLE_DBC.
    std::vector<TRegistroDiagnostico> r = LerRegistros(SQL_HANDLE_STMT, handle);
    return r.empty() ? LerRegistros(SQL_HANDLE_DBC, handle) : r;
}

std::function<std::vector<TRegistroDiagnostico>(const QVariant&)>& LeitorDiagnosticosOdbc()
{
    static std::function<std::vector<TRegistroDiagnostico>(const QVariant&)> leitor = &LerDiagnosticosOdbc;
    return leitor;
}

TClasseFalha ClassificarOdbc(const std::vector<TRegistroDiagnostico>& pRegistros, const TDialeto& pDialeto)
{
    // A PostgreSQL server's own codes for a session it ends come through its
    // ODBC driver as the record's SQLSTATE.
    for (const auto& r : pRegistros)
        if (EhConexaoPerdidaPostgres(r.Estado))
            return TClasseFalha::ConexaoPerdida;
    for (const auto& r : pRegistros)
        if (pDialeto.EhErroBloqueio(QString::number(r.Nativo), QString())
            || pDialeto.EhErroBloqueio(r.Estado, QString()))
            return TClasseFalha::Bloqueio;
    return TClasseFalha::Outra;
}

bool EhConexaoPerdidaPostgres(const QString& pEstado)
{
    return pEstado.startsWith(QLatin1String("08")) || pEstado == QLatin1String("57P01")
           || pEstado == QLatin1String("57P02") || pEstado == QLatin1String("57P03");
}

bool ConexaoOdbcMorta(const QVariant& pHandleConexao)
{
    if (!pHandleConexao.isValid() || pHandleConexao.metaType().sizeOf() != int(sizeof(SQLHANDLE)))
        return false;
    SQLHANDLE handle = *static_cast<const SQLHANDLE*>(pHandleConexao.constData());
    if (!handle)
        return false;
    SQLUINTEGER morta = SQL_CD_FALSE;
    const SQLRETURN r = SQLGetConnectAttr(handle, SQL_ATTR_CONNECTION_DEAD, &morta, 0, nullptr);
    return (r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO) && morta == SQL_CD_TRUE;
}
