#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class TDialeto;

// One diagnostic record of a failed ODBC call: its SQLSTATE and the server's
// native error number. A server may send several records for one failure
// (SQL Server answers a lock timeout on a write with 1222 and then 3621,
// "statement terminated"), and only all of them together say what happened.
struct TRegistroDiagnostico {
    QString Estado;
    int Nativo = 0;
};

// What a failed command means for the station.
enum class TClasseFalha {
    Outra,           // the command itself failed: its message goes to the operator
    Bloqueio,        // another station's lock: try again later
    ConexaoPerdida,  // the session is gone: connect again
};

// Every diagnostic record of an ODBC handle (a statement's or a connection's,
// as Qt gives it through handle()), read before anything else is called on it.
// Empty when the handle is no ODBC handle.
std::vector<TRegistroDiagnostico> LerDiagnosticosOdbc(const QVariant& pHandle);

// The reader above; tests replace it to play the records of a server that
// does not run here.
std::function<std::vector<TRegistroDiagnostico>(const QVariant&)>& LeitorDiagnosticosOdbc();

// ODBC: class 08 (connection exception, 08S01 a dropped link) or PostgreSQL's
// 57P0x in any record is a lost session; a lock is what the dialect calls one, asked for every
// record's native number and SQLSTATE (SQL Server's 1222 and 1205, PostgreSQL's
// 55P03, 40P01, 40001). Message texts are never read: they follow the login's
// language.
TClasseFalha ClassificarOdbc(const std::vector<TRegistroDiagnostico>& pRegistros, const TDialeto& pDialeto);

// Whether the driver knows its connection is gone (SQL_ATTR_CONNECTION_DEAD;
// pHandleConexao: Qt's ODBC connection handle). Asked when the records of a
// failure named no class: a driver may report the end of a session with a
// code of its own.
bool ConexaoOdbcMorta(const QVariant& pHandleConexao);

// PostgreSQL's client (the SQLSTATE as native code): a server shutting the
// session down (57P01 administrator, 57P02 crash, 57P03 cannot connect now)
// or class 08 is a lost session.
bool EhConexaoPerdidaPostgres(const QString& pEstado);
