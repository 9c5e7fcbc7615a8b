#include "ui/main/uFrmPrincipal.h"

#include "domain/uCodigos.h"
#include "infra/uAplicacao.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/main/uFabricaJanelas.h"
#include "ui/shell/uFrmNotasVersao.h"
#include "ui/shell/uFrmPadrao.h"
#include "ui/users/uUsuarios.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>

TfrmPrincipal* frmPrincipal = nullptr;

TfrmPrincipal::TfrmPrincipal(const QStringList& pArgumentos, QWidget* pPai) : TfrmPadraoPrincipal(pArgumentos, pPai)
{
    vgCodigoModulo = mdConferencia;
    // The base windows open the users' dialogs through their seam; the login
    // is shown first, when this window is.
    Usuarios::Instalar();
    setWindowTitle(Aplicacao::Titulo);
    auto item = [this](QMenu* pMenu, const QString& pTexto, void (TfrmPrincipal::*pClique)()) {
        QAction* a = pMenu->addAction(pTexto);
        connect(a, &QAction::triggered, this, [this, pClique] { TfrmPadrao::Executar([&] { (this->*pClique)(); }); });
        return a;
    };
    mnConferir = menuBar()->addMenu(QStringLiteral("&Conferir"));
    Sada1 = item(mnConferir, QStringLiteral("&Saída"), &TfrmPrincipal::Sada1Click);
    mnRelatorios = menuBar()->addMenu(QStringLiteral("&Relatórios"));
    Produtividade1 = item(mnRelatorios, QStringLiteral("&Produtividade"), &TfrmPrincipal::Produtividade1Click);
    SobrasdeConferencia1 =
        item(mnRelatorios, QStringLiteral("&Sobras de Conferência"), &TfrmPrincipal::SobrasdeConferencia1Click);
    if (!frmPrincipal)
        frmPrincipal = this;
}

TfrmPrincipal::~TfrmPrincipal()
{
    if (frmPrincipal == this)
        frmPrincipal = nullptr;
}

void TfrmPrincipal::MnSairNotaVersaoClick()
{
    TFrmNotasVersao notas(this);
    notas.exec();
}

// The checking screen is modal (it opens maximised); a refused access
// destroys it.
void TfrmPrincipal::Sada1Click()
{
    std::unique_ptr<TfrmSaidaConferir> tela(frmSaidaConferir ? frmSaidaConferir : new TfrmSaidaConferir(this));
    tela->ValidarAcesso();
    tela->exec();
}

// The reports are child windows, opened without an access check.
void TfrmPrincipal::Produtividade1Click()
{
    MostrarJanelaFilha(CriarJanela(QStringLiteral("TfrmRelatorioProdutividadeSaidaIndividual"), nullptr));
}

void TfrmPrincipal::SobrasdeConferencia1Click()
{
    MostrarJanelaFilha(CriarJanela(QStringLiteral("TfrmRelatorioSobrasConferencia"), nullptr));
}
