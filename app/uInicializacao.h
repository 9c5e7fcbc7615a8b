#pragma once
#include <QStringList>

// The start-up sequence of the station: the application's title and name, its
// look, then every process-wide object in one fixed order (the data modules,
// the main window, DmCadastroGeral), then the message loop, whose first act is
// the login; after the loop, the objects are destroyed.
namespace Inicializacao {

void ConfigurarAplicacao();
// pArgumentos: the command line after the program's name.
void CriarObjetos(const QStringList& pArgumentos);
void DestruirObjetos();
// The whole sequence; returns the process's exit code. pArgumentos: the
// command line after the program's name.
int Executar(const QStringList& pArgumentos);

}  // namespace Inicializacao
