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

// [Banco] DriverODBC: the ODBC driver that reaches SQL Server.
QString DriverOdbc();
// [Banco] TempoLimiteLogin: seconds to wait for a SQL Server login.
int TempoLimiteLogin();
// [Banco] EsperaBloqueioMs: how long a statement on the embedded database
// waits for another station's write to end before it fails.
int EsperaBloqueioMs();

}  // namespace ConfiguracaoEstacao
