/*
 * Tests the password-change dialog from both ends: typed values in its fields, a clicked OK or
 * Cancel, and then the error texts, the stored password, the logged-in user and whether the
 * program was asked to end. FPrompts records every message box instead of showing it, and answers
 * questions from a queue filled by Responder. QuandoAbrir registers a handler that drives a window
 * of the given type once it opens, so login-time flows can be scripted before EfetuarLogin runs.
 * Each test first logs in or builds the main window, because the dialog works on the current user.
 */
#include "infra/uAplicacao.h"
#include "infra/uFuncoes.h"
#include "tests/ui/uEstacaoTeste.h"
#include "ui/shell/uDialogosUsuario.h"
#include "ui/users/uFrmLogin.h"
#include "ui/users/uFrmUsuarioAlterarSenha.h"
#include "ui/users/uUsuarios.h"

#include <QLineEdit>
#include <QPushButton>

using AlterarSenha = TEstacaoTeste;

// Several checks may fail for one input, and only the last failing one is reported. In the first
// row, the current password is wrong and the confirmation also differs, yet only the confirmation
// message is expected.
TEST_F(AlterarSenha, VerificacoesNaOrdemValeAUltimaQueFalha)
{
    const QString prefixo = "[TfrmUsuarioAlterarSenha] ";
    const struct {
        const char* Atual;
        const char* Nova;
        const char* Confirmacao;
        QString Mensagem;
    } casos[] = {
        {"errada", "abcd", "abce", "Confirmação da nova senha não confere!"},  // only the last one shows
        {"errada", "abcd", "abcd", "Senha atual inválida!"},
        {"1234", "1234", "1234", "A Nova Senha não pode ser igual a Senha Atual!"},
        {"errada", "", "", "Preencha o campo Nova Senha!"},
        {"1234", "  ", "  ", "Preencha o campo Nova Senha!"},
        {"1234", "846", "846", "A Nova Senha não pode ser igual a senha padrão '846'"},
        {"1234", "846", "8460", "Confirmação da nova senha não confere!"},
    };
    Entrar(12);
    for (const auto& c : casos) {
        TfrmUsuarioAlterarSenha dialogo;
        dialogo.edtSenhaAtual->setText(c.Atual);
        dialogo.edtNovaSenha->setText(c.Nova);
        dialogo.edtConfirmarNovaSenha->setText(c.Confirmacao);
        // Cleared for each case so that Textos("erro") holds exactly that case's single error.
        FPrompts->Limpar();
        EXPECT_FALSE(TfrmPadrao::Executar([&] { dialogo.btnOkClick(); }));
        EXPECT_EQ(FPrompts->Textos("erro"), QStringList{prefixo + c.Mensagem}) << c.Atual << "/" << c.Nova;
        EXPECT_NE(dialogo.result(), QDialog::Accepted);
    }
    // After all seven refusals, user 12's stored password is still the scrambled "1234", so no
    // refused case wrote to tbUsuario.
    EXPECT_EQ(Valor("select Senha from tbUsuario where cdUsuario = 12").toString(), EmbaralharTexto("1234"));
}

TEST_F(AlterarSenha, SenhaPadraoDaEstacaoNaMensagem)
{
    // Written before Entrar so the station reads SenhaPadrao=0000, and the message quotes it
    // instead of the 846 used in the first test.
    FPasta->Escrever("D8EDO.ini", "[Seguranca]\r\nSenhaPadrao=0000\r\n");
    Entrar(12);
    TfrmUsuarioAlterarSenha dialogo;
    dialogo.edtSenhaAtual->setText("1234");
    dialogo.edtNovaSenha->setText("0000");
    dialogo.edtConfirmarNovaSenha->setText("0000");
    EXPECT_FALSE(TfrmPadrao::Executar([&] { dialogo.btnOkClick(); }));
    EXPECT_EQ(FPrompts->Textos("erro"),
              QStringList{"[TfrmUsuarioAlterarSenha] A Nova Senha não pode ser igual a senha padrão '0000'"});
}

TEST_F(AlterarSenha, SucessoGravaNoBancoENoUsuario)
{
    TfrmPrincipal& principal = Entrar(12);
    TfrmUsuarioAlterarSenha dialogo;
    dialogo.edtSenhaAtual->setText("1234");
    dialogo.edtNovaSenha->setText("abcd");
    dialogo.edtConfirmarNovaSenha->setText("abcd");
    EXPECT_TRUE(TfrmPadrao::Executar([&] { dialogo.btnOkClick(); }));
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    // A success updates both the in-memory user and the scrambled column in tbUsuario.
    EXPECT_EQ(principal.Usuario()->Senha(), "abcd");
    EXPECT_EQ(Valor("select Senha from tbUsuario where cdUsuario = 12").toString(), EmbaralharTexto("abcd"));
    ASSERT_EQ(FPrompts->Mensagens().size(), 1u);
    EXPECT_EQ(FPrompts->Mensagens()[0].Texto, "Senha alterada com sucesso!");
    EXPECT_EQ(FPrompts->Mensagens()[0].Titulo, "Sucesso");
    EXPECT_EQ(FPrompts->Mensagens()[0].Icone, TIcone::Informacao);
}

// BRUNO still has the default password: right after the login he is told to
// change it; closing the dialog asks whether to go on (Yes) or leave (No).
TEST_F(AlterarSenha, PrimeiroAcessoObrigaATrocaOuEncerra)
{
    TfrmPrincipal& principal = Principal();
    // User 13 logs in with 846, the default password in the first test, which leads to the
    // forced-change dialog.
    QuandoAbrir<TfrmLogin>([](TfrmLogin* login) {
        login->edtCodigo->setText("13");
        login->edtSenha->setText("846");
        TfrmPadrao::Executar([&] { login->ImgBtnOkClick(); });
    });
    bool perguntouDuasVezes = false;
    // The first Cancel is answered Yes and leaves the dialog open; the second is answered No. Two
    // recorded questions prove that both clicks asked.
    QuandoAbrir<TfrmUsuarioAlterarSenha>([&](TfrmUsuarioAlterarSenha* dialogo) {
        FPrompts->Responder(true);  // go on changing
        dialogo->btnCancelar->click();
        EXPECT_TRUE(dialogo->isVisible());
        FPrompts->Responder(false);  // leave the program
        dialogo->btnCancelar->click();
        perguntouDuasVezes = FPrompts->Textos("pergunta").size() == 2;
    });
    principal.EfetuarLogin();

    // m[0] is the warning shown before the dialog opens, and m[1] is the text of the question
    // asked on Cancel.
    const auto& m = FPrompts->Mensagens();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[0].Texto, "Você está usando o sistema pela primeira vez.\rAltere a senha padrão antes de acessar o sistema");
    EXPECT_EQ(m[0].Titulo, "Alterar Senha");
    EXPECT_EQ(m[0].Icone, TIcone::Aviso);
    EXPECT_EQ(m[1].Texto, "Senha Atual inválida!\r\nPara acessar o programa é necessário alterar a senha padrão.\r\n\r\n"
                          "Para alterar a senha padrão, clique em SIM\r\nPara sair do programa, clique em NÃO");
    EXPECT_EQ(m[1].Titulo, "Senha Inválida");
    EXPECT_EQ(m[1].Icone, TIcone::Erro);
    EXPECT_TRUE(perguntouDuasVezes);
    // Answering No requests the end of the program instead of leaving the user logged in.
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
}

TEST_F(AlterarSenha, PrimeiroAcessoComTrocaFeitaSegue)
{
    TfrmPrincipal& principal = Principal();
    QuandoAbrir<TfrmLogin>([](TfrmLogin* login) {
        login->edtCodigo->setText("13");
        login->edtSenha->setText("846");
        TfrmPadrao::Executar([&] { login->ImgBtnOkClick(); });
    });
    // Changing 846 to "b9" lets the login finish with no question asked and no end requested.
    QuandoAbrir<TfrmUsuarioAlterarSenha>([](TfrmUsuarioAlterarSenha* dialogo) {
        dialogo->edtSenhaAtual->setText("846");
        dialogo->edtNovaSenha->setText("b9");
        dialogo->edtConfirmarNovaSenha->setText("b9");
        dialogo->btnOk->click();
    });
    principal.EfetuarLogin();
    ASSERT_NE(principal.Usuario(), nullptr);
    EXPECT_EQ(principal.Usuario()->Senha(), "b9");
    EXPECT_TRUE(FPrompts->Textos("pergunta").isEmpty());
    EXPECT_FALSE(Aplicacao::TerminoSolicitado());
}

// The base windows reach the users' dialogs through a seam the main window
// fills. Left empty, nobody logs in or authorises, and the password change
// ends the station instead of letting a default password through.
TEST_F(AlterarSenha, SemOsDialogosInstaladosNinguemEntra)
{
    TfrmPrincipal& principal = Principal();
    // The destructor reinstalls the user dialogs when the test body ends, so later tests find them
    // in place.
    struct TReinstalar {
        ~TReinstalar() { Usuarios::Instalar(); }
    } reinstalar;
    DefinirDialogosUsuario({});

    principal.EfetuarLogin();
    EXPECT_EQ(principal.Usuario(), nullptr);
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());

    // Clears the end request left by the failed login, so the next check measures only
    // AlterarSenha.
    Aplicacao::RedefinirTermino();
    principal.DefinirUsuario(TUsuario::PegarUsuario(13));  // BRUNO, still on the default password
    principal.AlterarSenha();
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    // With no dialogs installed, authorisation yields no window at all.
    EXPECT_EQ(AbrirAutorizacao(&principal), nullptr);
}
