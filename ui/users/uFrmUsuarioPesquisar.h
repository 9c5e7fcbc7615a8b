#pragma once
#include "ui/users/uFrmPadraoPesquisar.h"

// "Pesquisar Usuário": users whose name contains the text, to find a code.
class TfrmUsuarioPesquisar : public TfrmPadraoPesquisar {
    Q_OBJECT

public:
    explicit TfrmUsuarioPesquisar(QWidget* pPai = nullptr);

protected:
    void PesquisarRegistros() override;
};
