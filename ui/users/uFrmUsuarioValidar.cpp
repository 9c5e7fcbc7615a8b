#include "ui/users/uFrmUsuarioValidar.h"

#include "domain/uCodigos.h"
#include "domain/uTUsuario.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

TfrmUsuarioValidar::TfrmUsuarioValidar(QWidget* pPai) : TfrmPadrao(pPai)
{
    setWindowTitle(QStringLiteral("Validar Usuário"));
    setFixedSize(250, 140);
    edtCodigo = new QLineEdit(this);
    edtSenha = new QLineEdit(this);
    edtSenha->setEchoMode(QLineEdit::Password);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Código"), edtCodigo);
    campos->addRow(QStringLiteral("Senha"), edtSenha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addStretch();
    layout->addLayout(botoes);

    connect(btnOK, &QPushButton::clicked, this, [this] { Executar([this] { btnOKClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

TfrmUsuarioValidar::~TfrmUsuarioValidar() = default;

std::unique_ptr<TUsuario> TfrmUsuarioValidar::TomarUsuario() { return std::move(tmpUsuario); }

bool TfrmUsuarioValidar::FormKeyPress(QKeyEvent* pTecla)
{
    const bool enter = pTecla->key() == Qt::Key_Return || pTecla->key() == Qt::Key_Enter;
    if (enter && edtSenha->hasFocus()) {
        btnOKClick();
        return true;
    }
    return TfrmPadrao::FormKeyPress(pTecla);
}

void TfrmUsuarioValidar::CarregarUsuario()
{
    bool numero = false;
    const int codigo = edtCodigo->text().trimmed().toInt(&numero);
    if (!numero) {
        edtCodigo->clear();
        edtCodigo->setFocus();
        GerarErro(QStringLiteral("Código inválido!"));
    }
    tmpUsuario = TUsuario::PegarUsuario(codigo);
}

void TfrmUsuarioValidar::btnOKClick()
{
    tmpUsuario.reset();
    CarregarUsuario();
    if (edtSenha->text() != tmpUsuario->Senha()) {
        tmpUsuario.reset();
        edtSenha->clear();
        edtSenha->setFocus();
        GerarErro(QStringLiteral("Senha inválida!"));
    }
    if (tmpUsuario->Status()->Codigo() == suInativo) {
        tmpUsuario.reset();
        GerarErro(QStringLiteral("Usuário Inativo!\rVocê está com o seu acesso inativado!"));
    }
    accept();
}
