#include "ui/users/uFrmUsuarioAlterarSenha.h"

#include "domain/uTUsuario.h"
#include "infra/uAplicacao.h"
#include "infra/uConfiguracaoEstacao.h"
#include "infra/uPrompts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmUsuarioAlterarSenha::TfrmUsuarioAlterarSenha(QWidget* pPai) : TfrmPadrao(pPai)
{
    setWindowTitle(QStringLiteral("Alterar Senha"));
    setFixedSize(260, 180);
    edtSenhaAtual = new QLineEdit(this);
    edtNovaSenha = new QLineEdit(this);
    edtConfirmarNovaSenha = new QLineEdit(this);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Senha atual"), edtSenhaAtual);
    campos->addRow(QStringLiteral("Nova senha"), edtNovaSenha);
    campos->addRow(QStringLiteral("Confirmar nova senha"), edtConfirmarNovaSenha);
    for (QLineEdit* campo : {edtSenhaAtual, edtNovaSenha, edtConfirmarNovaSenha})
        campo->setEchoMode(QLineEdit::Password);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addStretch();
    layout->addLayout(botoes);

    connect(btnOk, &QPushButton::clicked, this, [this] { Executar([this] { btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TfrmUsuarioAlterarSenha::btnOkClick()
{
    const QString senhaAtual = vgUsuario ? vgUsuario->Senha() : QString();
    const QString padrao = ConfiguracaoEstacao::SenhaPadrao();
    const QString nova = edtNovaSenha->text();
    // Every check runs; the operator reads the last one that failed.
    QString mensagem;
    if (edtSenhaAtual->text() != senhaAtual)
        mensagem = QStringLiteral("Senha atual inválida!");
    if (nova == senhaAtual)
        mensagem = QStringLiteral("A Nova Senha não pode ser igual a Senha Atual!");
    if (nova.trimmed().isEmpty())
        mensagem = QStringLiteral("Preencha o campo Nova Senha!");
    if (nova == padrao)
        mensagem = QStringLiteral("A Nova Senha não pode ser igual a senha padrão '%1'").arg(padrao);
    if (edtConfirmarNovaSenha->text() != nova)
        mensagem = QStringLiteral("Confirmação da nova senha não confere!");
    if (!mensagem.isEmpty())
        GerarErro(mensagem);
    if (!vgUsuario)
        GerarErro(QStringLiteral("Nenhum usuário conectado."));

    TUsuario::AlterarSenha(vgUsuario->Codigo(), nova);
    vgUsuario->SetSenha(nova);
    Prompts().Informar(QStringLiteral("Senha alterada com sucesso!"), QStringLiteral("Sucesso"), TIcone::Informacao);
    accept();
}

bool TfrmUsuarioAlterarSenha::FormClose()
{
    if (!TfrmPadrao::FormClose())
        return false;
    if (!vgUsuario || vgUsuario->Senha() != ConfiguracaoEstacao::SenhaPadrao())
        return true;
    const bool continuar = Prompts().Perguntar(
        QStringLiteral("Senha Atual inválida!\r\nPara acessar o programa é necessário alterar a senha padrão.\r\n\r\n"
                       "Para alterar a senha padrão, clique em SIM\r\nPara sair do programa, clique em NÃO"),
        QStringLiteral("Senha Inválida"), TIcone::Erro, true);
    if (continuar)
        return false;
    Aplicacao::SolicitarTermino();
    return true;
}
