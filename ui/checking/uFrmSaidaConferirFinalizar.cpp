#include "ui/checking/uFrmSaidaConferirFinalizar.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

int PassoSeta(int pTecla)
{
    switch (pTecla) {
    case Qt::Key_Down:
    case Qt::Key_Right: return 1;
    case Qt::Key_Up:
    case Qt::Key_Left: return -1;
    default: return 0;
    }
}

int OpcaoPelaSeta(int pMarcada, int pFocada, int pPasso, int pTotal)
{
    const int partida = pMarcada >= 0 ? pMarcada : pFocada;
    if (partida < 0)
        return pPasso > 0 ? 0 : pTotal - 1;
    return ((partida + pPasso) % pTotal + pTotal) % pTotal;
}

TfrmSaidaConferirFinalizar::TfrmSaidaConferirFinalizar(QWidget* pPai) : TfrmPadrao(pPai)
{
    setWindowTitle(QStringLiteral("Finalizar Conferência"));
    rgpFinalizar = new QGroupBox(QStringLiteral("Opções"), this);
    FGrupo = new QButtonGroup(this);
    auto* opcoes = new QVBoxLayout(rgpFinalizar);
    const QString textos[] = {QStringLiteral("Imprimir Pendências"), QStringLiteral("Finalizar com Pendências"),
                              QStringLiteral("Criar um Novo Volume")};
    for (int i = 0; i < 3; ++i) {
        rbtOpcoes[i] = new QRadioButton(textos[i], rgpFinalizar);
        FGrupo->addButton(rbtOpcoes[i], i);
        opcoes->addWidget(rbtOpcoes[i]);
    }
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->hide();
    connect(btnOk, &QPushButton::clicked, this, [this] { Executar([this] { btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgpFinalizar);
    layout->addLayout(botoes);
    resize(300, 180);
    FormCreate();
}

int TfrmSaidaConferirFinalizar::OpcaoSelecionada() const { return FGrupo->checkedId(); }

// Enter presses OK from any control, as the default button would.
bool TfrmSaidaConferirFinalizar::FormKeyPress(QKeyEvent* pTecla)
{
    if (pTecla->key() == Qt::Key_Return || pTecla->key() == Qt::Key_Enter) {
        btnOk->click();
        return true;
    }
    // The arrows choose, as in every radio group: the option they reach is
    // the one Enter confirms.
    const int passo = PassoSeta(pTecla->key());
    if (passo != 0) {
        int focada = -1;
        for (int i = 0; i < 3; ++i)
            if (rbtOpcoes[i]->hasFocus())
                focada = i;
        const int opcao = OpcaoPelaSeta(FGrupo->checkedId(), focada, passo, 3);
        rbtOpcoes[opcao]->setChecked(true);
        rbtOpcoes[opcao]->setFocus(Qt::TabFocusReason);
        return true;
    }
    return TfrmPadrao::FormKeyPress(pTecla);
}

void TfrmSaidaConferirFinalizar::btnOkClick()
{
    if (OpcaoSelecionada() < 0)
        GerarErro(QStringLiteral("Selecione uma das opções!"));
    accept();
}
