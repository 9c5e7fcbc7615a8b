#include "tests/ui/uFrmTeste.h"

#include <QLineEdit>
#include <QVBoxLayout>

TfrmTeste::TfrmTeste(std::initializer_list<TAtalhos> pAtalhos, QWidget* pPai) : TfrmPadrao(pPai)
{
    setWindowTitle("Teste");
    edt1 = new QLineEdit(this);
    edt2 = new QLineEdit(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edt1);
    layout->addWidget(edt2);
    FormCreate();
    DefinirAtalhos(pAtalhos);
}

void TfrmTeste::LimparCampos()
{
    TfrmPadrao::LimparCampos();
    ++Limpezas;
    edt1->clear();
}
