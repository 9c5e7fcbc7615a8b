#pragma once
#include <QStringList>
#include <vector>

class TDataModule;

// The process-wide data modules, created in one fixed order at start-up and
// destroyed in the reverse order when the program ends.
namespace ModulosDados {

// Creates the 44 data modules in order. An error raised by a module's
// creation handler is shown by the general error display and the sequence
// goes on with the next module.
void Criar();
// Creates DmCadastroGeral, which comes after the main window.
void CriarCadastroGeral();
// Every module, DmCadastroGeral included, without running the creation
// handlers: no connection is opened (the statement catalogue).
void CriarSemConectar();
// Names of the modules alive, in creation order.
QStringList Criados();
// The modules alive, in creation order.
const std::vector<const TDataModule*>& Modulos();
// Destroys every module created, last first.
void Destruir();

}  // namespace ModulosDados
