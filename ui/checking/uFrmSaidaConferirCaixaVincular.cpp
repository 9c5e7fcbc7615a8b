#include "ui/checking/uFrmSaidaConferirCaixaVincular.h"

#include "domain/uCodigos.h"
#include "domain/uTCaixa.h"
#include "domain/uTSaida.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uPrompts.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSaidaConferirCaixaVincular::TfrmSaidaConferirCaixaVincular(TSaidaVolume& pVolume, QWidget* pPai)
    : TfrmPadrao(pPai), vgVolume(pVolume)
{
    setWindowTitle(QStringLiteral("Vincular Caixa de Separação"));
    lblCodigoSaida = new QLabel(QStringLiteral("Cód. Saída: "), this);
    lblNumeroVolume = new QLabel(QStringLiteral("Nº Volume:"), this);
    for (QLabel* l : {lblCodigoSaida, lblNumeroVolume}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    edtCodigoCaixa = new QLineEdit(this);
    SomenteDigitos(edtCodigoCaixa);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    connect(btnOk, &QPushButton::clicked, this, [this] { Executar([this] { btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Executar([this] { btnCancelarClick(); }); });

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Cód. Caixa"), edtCodigoCaixa);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCodigoSaida);
    layout->addWidget(lblNumeroVolume);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    setTabOrder(edtCodigoCaixa, btnOk);
    setTabOrder(btnOk, btnCancelar);
    resize(340, 160);
    FormCreate();
}

void TfrmSaidaConferirCaixaVincular::showEvent(QShowEvent* pEvento)
{
    TfrmPadrao::showEvent(pEvento);
    Executar([this] { FormShow(); });
    edtCodigoCaixa->setFocus();
}

void TfrmSaidaConferirCaixaVincular::FormShow()
{
    lblCodigoSaida->setText(QStringLiteral("Cód. Saída: %1").arg(vgVolume.Saida() ? vgVolume.Saida()->Codigo() : 0));
    lblNumeroVolume->setText(QStringLiteral("Nº Volume: %1").arg(vgVolume.Numero()));
}

bool TfrmSaidaConferirCaixaVincular::FormKeyPress(QKeyEvent* pTecla)
{
    if (pTecla->key() == Qt::Key_Escape) {
        Executar([this] { btnCancelarClick(); });
        return true;
    }
    // A scanner's Enter after the code presses OK.
    const bool enter = pTecla->key() == Qt::Key_Return || pTecla->key() == Qt::Key_Enter;
    if (enter && QApplication::focusWidget() == edtCodigoCaixa) {
        Executar([this] { btnOkClick(); });
        return true;
    }
    return TfrmPadrao::FormKeyPress(pTecla);
}

// Keys that reach the dialog itself (the focus elsewhere than the code): Enter
// is still OK and Esc still Cancel, as the buttons say.
void TfrmSaidaConferirCaixaVincular::keyPressEvent(QKeyEvent* pTecla)
{
    switch (pTecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pTecla->accept();
        Executar([this] { btnOkClick(); });
        return;
    case Qt::Key_Escape:
        pTecla->accept();
        Executar([this] { btnCancelarClick(); });
        return;
    default:
        TfrmPadrao::keyPressEvent(pTecla);
    }
}

void TfrmSaidaConferirCaixaVincular::btnOkClick()
{
    try {
        const QString codigo = edtCodigoCaixa->text().trimmed();
        if (!codigo.isEmpty()) {
            bool ok = false;
            const qint64 caixa = codigo.toLongLong(&ok);
            if (!ok)
                throw EErro(QStringLiteral("Código da Caixa inválido!"));
            vgVolume.VincularCaixa(TCaixa::PegarCaixa(caixa));
        } else {
            ValidarPermissao(fnConferirSemVincularCaixa);
        }
    } catch (const std::exception& e) {
        edtCodigoCaixa->setFocus();
        edtCodigoCaixa->selectAll();
        GerarErro(MensagemDe(e));
    }
    accept();
}

void TfrmSaidaConferirCaixaVincular::btnCancelarClick()
{
    if (Prompts().Perguntar(QStringLiteral("Deseja CANCELAR a conferência do Volume?"), QStringLiteral("Confirmação"),
                            TIcone::Aviso, false))
        reject();
    else
        edtCodigoCaixa->setFocus();
}
