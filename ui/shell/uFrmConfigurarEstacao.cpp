#include "ui/shell/uFrmConfigurarEstacao.h"

#include "domain/uCodigos.h"
#include "domain/uTImpressora.h"
#include "infra/uConfiguracaoEstacao.h"
#include "ui/shell/uFrmPadraoPrincipal.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmConfigurarEstacao::TfrmConfigurarEstacao(QWidget* pPai) : TfrmPadrao(pPai)
{
    setWindowTitle(QStringLiteral("Configurar Estação"));
    rdgImpressora = new QGroupBox(QStringLiteral("Impressora"), this);
    FItensImpressora = new QButtonGroup(this);
    auto* itens = new QVBoxLayout(rdgImpressora);
    const QStringList modelos = {QStringLiteral("DataMax"), QStringLiteral("Zebra - EPL2"), QStringLiteral("Zebra - ZPL2")};
    for (int i = 0; i < modelos.size(); ++i) {
        auto* item = new QRadioButton(modelos[i], rdgImpressora);
        FItensImpressora->addButton(item, i);
        itens->addWidget(item);
    }
    edtPorta = new QLineEdit(this);
    ManterMaiusculas(edtPorta);
    auto* porta = new QFormLayout;
    porta->addRow(QStringLiteral("Porta"), edtPorta);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rdgImpressora);
    layout->addLayout(porta);
    layout->addStretch();
    resize(300, 200);

    FormCreate();
    vgCodigoFuncao = fnConfigurarEstacao;
    LerConfiguracao();
}

void TfrmConfigurarEstacao::LerConfiguracao()
{
    FItensImpressora->button(ConfiguracaoEstacao::Impressora())->setChecked(true);
    edtPorta->setText(ConfiguracaoEstacao::Porta());
}

void TfrmConfigurarEstacao::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    DefinirAtalhos({aSalvar, aCancelar});
}

void TfrmConfigurarEstacao::LimparCampos()
{
    TfrmPadrao::LimparCampos();
    LerConfiguracao();
}

void TfrmConfigurarEstacao::GravarRegistro()
{
    TfrmPadrao::GravarRegistro();
    const int modelo = qMax(0, FItensImpressora->checkedId());
    const QString porta = edtPorta->text().toUpper();
    ConfiguracaoEstacao::GravarImpressora(modelo, porta);
    // The running program uses the new settings at once. When the settings
    // could not be read at start, the main window reads them again now.
    auto* principal = TfrmPadraoPrincipal::Instancia();
    if (!vgImpressora && principal) {
        principal->CarregarConfiguracaoEstacao();
        vgImpressora = principal->Impressora();
    }
    if (vgImpressora) {
        vgImpressora->SetModelo(TImpressoraModelo(modelo));
        vgImpressora->SetPorta(porta);
    }
}

void TfrmConfigurarEstacao::Cancelar()
{
    TfrmPadrao::Cancelar();
    Fechar();
}
