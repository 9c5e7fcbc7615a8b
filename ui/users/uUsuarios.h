#pragma once

namespace Usuarios {

// Hands the base windows the login, authorisation and password change
// dialogs of this folder (ui/shell/uDialogosUsuario.h).
void Instalar();

}  // namespace Usuarios
