#pragma once
#include <QString>

// The station file "D8EDO.ini" beside the program. It is optional: every
// setting falls back to its default when the file, section or key is missing.
// Values the program once had built in live here with the same defaults, so an
// installation can change them without a new build.
namespace ConfiguracaoEstacao {

QString Arquivo();

// [Log] Level
QString NivelLog();

// [Seguranca] ChaveEmbaralhamento: the 15-character key of the password
// scrambler. Every program that stores or compares passwords must use the same.
QString ChaveEmbaralhamento();
// [Seguranca] SenhaPadrao: the password new users receive.
QString SenhaPadrao();

// [ESTACAO] Impressora: the label printer model as its ordinal (0 DataMax,
// 1 Zebra EPL2, 2 Zebra ZPL2); a value outside them reads as 0.
int Impressora();
// [ESTACAO] Porta: the label printer's port.
QString Porta();
// Writes both keys at once; raises EEntradaSaida when the file cannot be written.
void GravarImpressora(int pModelo, const QString& pPorta);

// [Fabricante] Site: the maker's web address (contact button and welcome
// notification). Empty by default; only http and https addresses are opened.
QString SiteFabricante();

// [Banco] DriverODBC: the ODBC driver that reaches SQL Server.
QString DriverOdbc();
// [Banco] DialetoOdbc: the SQL of the server behind the ODBC driver:
// "SqlServer" (default), or "PostgreSQL" for test runs of the ODBC path
// against the PostgreSQL test server (psqlODBC).
QString DialetoOdbc();
// [Banco] TempoLimiteLogin: seconds to wait for a SQL Server or PostgreSQL login.
int TempoLimiteLogin();
// [Banco] EsperaBloqueioMs: how long a statement waits for a lock another
// station holds before it fails (SQL Server's LOCK_TIMEOUT, PostgreSQL's
// lock_timeout, the embedded database's busy timeout).
int EsperaBloqueioMs();

// [Leitor] IntervaloMaximoMs: the longest time between a character and the
// Enter after it for the keys to count as a scanner's (a person is slower).
// A question refuses an Enter typed at that pace. 0 turns the check off.
int IntervaloLeitorMs();

}  // namespace ConfiguracaoEstacao
