#pragma once
#include "ui/shell/uFrmPadrao.h"

#include <initializer_list>

class QLineEdit;

// A working window for the tests of the base window: two fields, the toolbar
// actions it is given, and a count of its clearings.
class TfrmTeste : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmTeste(std::initializer_list<TAtalhos> pAtalhos = {}, QWidget* pPai = nullptr);

    using TfrmPadrao::HabilitarCampos;

    QLineEdit* edt1;
    QLineEdit* edt2;
    int Limpezas = 0;

protected:
    void LimparCampos() override;
};
