#include "ui/shell/uDialogosUsuario.h"

#include "domain/uTUsuario.h"
#include "infra/uAplicacao.h"
#include "infra/uLoggerSingleton.h"

namespace {

TDialogosUsuario gDialogos;

void RegistrarAusente(const char* pDialogo)
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(
        QStringLiteral("Diálogo de usuário não instalado: ") + QLatin1String(pDialogo), llError);
}

}  // namespace

void DefinirDialogosUsuario(TDialogosUsuario pDialogos) { gDialogos = std::move(pDialogos); }

std::unique_ptr<TUsuario> AbrirLogin(QWidget* pJanela, int pCodigoModulo)
{
    if (gDialogos.Login)
        return gDialogos.Login(pJanela, pCodigoModulo);
    RegistrarAusente("login");
    return nullptr;
}

std::unique_ptr<TUsuario> AbrirAutorizacao(QWidget* pJanela)
{
    if (gDialogos.Autorizacao)
        return gDialogos.Autorizacao(pJanela);
    RegistrarAusente("autorização");
    return nullptr;
}

void AbrirAlterarSenha(QWidget* pJanela)
{
    if (gDialogos.AlterarSenha) {
        gDialogos.AlterarSenha(pJanela);
        return;
    }
    RegistrarAusente("alteração de senha");
    Aplicacao::SolicitarTermino();
}
