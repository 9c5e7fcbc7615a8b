#include "app/uInicializacao.h"
#include "ui/shell/uFrmAguarde.h"

#include "domain/uModulosDados.h"
#include "ui/checking/uFrmSaidaConferirLacreVincular.h"
#include "infra/uAplicacao.h"
#include "infra/uFuncoes.h"
#include "infra/uPrompts.h"
#include "reports/uRelatorios.h"
#include "ui/shell/uFrmPadrao.h"
#include "ui/main/uFrmPrincipal.h"
#include "ui/shell/uPromptsQt.h"
#include "ui/shell/uTraducao.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace Inicializacao {

namespace {

TPromptsQt gPrompts;

// The station's look: a slate palette over the Fusion style, the same on every
// platform.
void AplicarEstilo()
{
    QStyle* estilo = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!estilo) {
        Prompts().MostrarErro(QStringLiteral("Não foi possível aplicar o estilo visual."));
        return;
    }
    QApplication::setStyle(estilo);
    QPalette paleta = estilo->standardPalette();
    paleta.setColor(QPalette::Window, QColor(0xE4, 0xE7, 0xEB));
    paleta.setColor(QPalette::Button, QColor(0xD5, 0xDA, 0xE0));
    paleta.setColor(QPalette::Highlight, QColor(0x41, 0x1E, 0x5A));
    QApplication::setPalette(paleta);
}

}  // namespace

void ConfigurarAplicacao()
{
    DefinirPrompts(&gPrompts);
    DefinirBipeSistema([] { QApplication::beep(); });
    AplicarEstilo();
    QApplication::setApplicationName(Aplicacao::Nome);
    CarregarTraducoesQt();
}

void CriarObjetos(const QStringList& pArgumentos)
{
    // A lost session is opened again by the next operation, with the wait
    // window up while it waits.
    TfrmAguarde::MostrarNaReconexao();
    ModulosDados::Criar();
    Relatorios::Instalar();
    // An error of the main window's creation is shown and the sequence goes on.
    TfrmPadrao::Executar([&] { new TfrmPrincipal(pArgumentos); });
    ModulosDados::CriarCadastroGeral();
    TfrmPadrao::Executar([] { frmSaidaConferirLacreVincular = new TfrmSaidaConferirLacreVincular(nullptr); });
}

void DestruirObjetos()
{
    delete frmSaidaConferirLacreVincular;
    frmSaidaConferirLacreVincular = nullptr;
    delete frmPrincipal;
    ModulosDados::Destruir();
}

int Executar(const QStringList& pArgumentos)
{
    ConfigurarAplicacao();
    // The benchmark measures the start-up alone, unattended: messages go to the
    // standard error stream instead of waiting for a person.
    const bool medindo = qEnvironmentVariableIsSet("CONFERENCIA_SAIR_APOS_INICIAR");
    if (medindo)
        DefinirPrompts(nullptr);
    CriarObjetos(pArgumentos);
    if (medindo)
        Aplicacao::SolicitarTermino();
    if (frmPrincipal)
        frmPrincipal->showMaximized();
    else
        Aplicacao::SolicitarTermino();  // nothing to run without the main window
    const int codigo = QApplication::exec();
    DestruirObjetos();
    return codigo;
}

}  // namespace Inicializacao
