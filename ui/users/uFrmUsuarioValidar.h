#pragma once
#include "ui/shell/uFrmPadrao.h"

#include <memory>

class QLineEdit;
class QPushButton;

// "Validar Usuário": any active user, typically a supervisor, gives code and
// password so that an operation can go on under that user's rights.
class TfrmUsuarioValidar : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmUsuarioValidar(QWidget* pPai = nullptr);
    ~TfrmUsuarioValidar() override;

    // The validated user after OK; ownership passes to the caller.
    std::unique_ptr<TUsuario> TomarUsuario();

    void btnOKClick();

    QLineEdit* edtCodigo;
    QLineEdit* edtSenha;
    QPushButton* btnOK;
    QPushButton* btnCancelar;

protected:
    bool FormKeyPress(QKeyEvent* pTecla) override;

private:
    void CarregarUsuario();

    std::unique_ptr<TUsuario> tmpUsuario;
};
