#pragma once
#include "ui/shell/uFrmPadrao.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TBotaoImagem;

// The login: code and password against the module right, with the user's
// name shown as soon as the code field is left. Keyboard alone: code, Enter,
// password, Enter.
class TfrmLogin : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmLogin(QWidget* pPai = nullptr);
    ~TfrmLogin() override;

    // The validated user after OK; ownership passes to the main window.
    std::unique_ptr<TUsuario> TomarUsuario();

    // The module to check, set by the main window before showing.
    int vgCodigoModulo = 0;

    void ImgBtnOkClick();
    void btnPesquisarClick();

    QWidget* Panel1;
    QLabel* Label1;
    QLabel* Image1;
    QLineEdit* edtCodigo;
    QToolButton* btnPesquisar;
    QLineEdit* edtSenha;
    QLabel* LblUsuario;
    QLabel* LblApplication;
    QLabel* LblVersao;
    QLabel* LblServidor;
    TBotaoImagem* ImgBtnOk;
    TBotaoImagem* ImgBtnCancelar;
    QPushButton* btnOK;
    QPushButton* btnCancelar;

    // "Windows 32 " in the version line: the running platform and word size.
    static QString Plataforma();

protected:
    // The login has no form-level keys: its fields handle Enter themselves and
    // Esc does nothing.
    bool FormKeyPress(QKeyEvent* pTecla) override;
    bool eventFilter(QObject* pObjeto, QEvent* pEvento) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void CarregarUsuario();
    void DescartarUsuario();
    void MostrarBoasVindas() const;
    void edtCodigoKeyUp(QKeyEvent* pTecla);
    void edtSenhaKeyUp(QKeyEvent* pTecla);
    QWidget* CriarPainelDireito();

    std::unique_ptr<TUsuario> tmpUsuario;
    bool FOkAgendado = false;
};
