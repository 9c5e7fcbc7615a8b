#include "ui/users/uUsuarios.h"

#include "domain/uTUsuario.h"
#include "ui/shell/uDialogosUsuario.h"
#include "ui/users/uFrmLogin.h"
#include "ui/users/uFrmUsuarioAlterarSenha.h"
#include "ui/users/uFrmUsuarioValidar.h"

namespace Usuarios {

namespace {

std::unique_ptr<TUsuario> Login(QWidget* pJanela, int pCodigoModulo)
{
    TfrmLogin login(pJanela);
    login.vgCodigoModulo = pCodigoModulo;
    if (login.exec() != QDialog::Accepted)
        return nullptr;
    return login.TomarUsuario();
}

std::unique_ptr<TUsuario> Autorizacao(QWidget* pJanela)
{
    TfrmUsuarioValidar dialogo(pJanela);
    if (dialogo.exec() != QDialog::Accepted)
        return nullptr;
    return dialogo.TomarUsuario();
}

void AlterarSenha(QWidget* pJanela)
{
    TfrmUsuarioAlterarSenha dialogo(pJanela);
    dialogo.exec();
}

}  // namespace

void Instalar() { DefinirDialogosUsuario({&Login, &Autorizacao, &AlterarSenha}); }

}  // namespace Usuarios
