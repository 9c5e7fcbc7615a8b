#pragma once
#include <functional>
#include <memory>

class QWidget;
class TUsuario;

// The users' dialogs the base windows open: the login, another user's
// authorisation and the password change. They live a floor above the base
// windows (ui/users), so the main window installs them at start through
// DefinirDialogosUsuario(), as the report engine is installed.
struct TDialogosUsuario {
    // The login of module pCodigoModulo over pJanela: the validated user, or
    // none when cancelled.
    std::function<std::unique_ptr<TUsuario>(QWidget* pJanela, int pCodigoModulo)> Login;
    // Another user's code and password, so that an operation goes on under
    // that user's rights: the validated user, or none when cancelled.
    std::function<std::unique_ptr<TUsuario>(QWidget* pJanela)> Autorizacao;
    // The logged user's password change (the dialog itself ends the station
    // when a first access leaves without changing it).
    std::function<void(QWidget* pJanela)> AlterarSenha;
};

void DefinirDialogosUsuario(TDialogosUsuario pDialogos);

// Until the dialogs are installed nobody logs in, nobody authorises, and a
// password change ends the station, which never runs on a default password.
std::unique_ptr<TUsuario> AbrirLogin(QWidget* pJanela, int pCodigoModulo);
std::unique_ptr<TUsuario> AbrirAutorizacao(QWidget* pJanela);
void AbrirAlterarSenha(QWidget* pJanela);
