#pragma once
#include "ui/shell/uFrmPadrao.h"

class QLineEdit;
class QPushButton;

// "Alterar Senha": the logged-in user's new password. While the password is
// still the default one, closing asks whether to go on changing it or to
// leave the program.
class TfrmUsuarioAlterarSenha : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmUsuarioAlterarSenha(QWidget* pPai = nullptr);

    void btnOkClick();

    QLineEdit* edtSenhaAtual;
    QLineEdit* edtNovaSenha;
    QLineEdit* edtConfirmarNovaSenha;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

protected:
    bool FormClose() override;
};
