#pragma once
#include <QStringList>

// The process-wide data modules, created in one fixed order at start-up and
// destroyed in the reverse order when the program ends.
namespace ModulosDados {

// Creates the 44 data modules in order. An error raised by a module's
// creation handler is shown by the general error display and the sequence
// goes on with the next module.
void Criar();
// Creates DmCadastroGeral, which comes after the main window.
void CriarCadastroGeral();
// Names of the modules alive, in creation order.
QStringList Criados();
// Destroys every module created, last first.
void Destruir();

}  // namespace ModulosDados
