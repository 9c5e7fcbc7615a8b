/*
 * Checks behaviour every standard window shares, through the test form TfrmTeste on the
 * TEstacaoTeste fixture. Enter moves focus instead of reaching the field, and Esc closes a window
 * outside edit mode but asks to cancel inside it. Permission checks may ask another user to
 * authorise, and the wait dialog disables the windows while it animates its text. FPrompts scripts
 * the answers to questions (Responder sets the next one) and records every message shown.
 * QuandoAbrir runs a callback when a dialog of the given type opens.
 */
#include "infra/uErro.h"
#include "tests/ui/uEstacaoTeste.h"
#include "tests/ui/uFrmTeste.h"
#include "ui/shell/uBotaoImagem.h"
#include "ui/shell/uFrmAguarde.h"
#include "ui/users/uFrmUsuarioValidar.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QSignalSpy>

using JanelaPadrao = TEstacaoTeste;

namespace {
// Returns the message of an EErro thrown by f, or "(nenhum erro)" when nothing is thrown, so a
// refusal can be compared as one string; other exception types pass through.
QString Erro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EErro& e) {
        return e.Mensagem();
    }
    return "(nenhum erro)";
}
}  // namespace

TEST_F(JanelaPadrao, EnterPassaAoProximoCampoEscFechaForaDaEdicao)
{
    TfrmTeste janela;
    Mostrar(janela);
    janela.edt1->setFocus();
    QSignalSpy enter(janela.edt1, &QLineEdit::returnPressed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.edt2);
    EXPECT_EQ(enter.count(), 0) << "Enter never reaches the field";
    EXPECT_TRUE(FPasta->Log().contains("[INFO] [TfrmTeste] Form aberto.\r\n"));

    // Puts the window into edit mode; from here Esc is handled by the field instead of closing the
    // window.
    janela.HabilitarCampos();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible()) << "Esc does not close a window that is editing";
    EXPECT_TRUE(FPrompts->Mensagens().empty()) << "nor does it ask: the key goes to the field";
}

TEST_F(JanelaPadrao, EscForaDaEdicaoFechaODialogo)
{
    TfrmTeste janela;
    Mostrar(janela);
    janela.edt1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

// Esc reaches the active child's Cancelar through the main window, even with
// the Cancel button disabled (the window declares no toolbar action).
TEST_F(JanelaPadrao, EscNaJanelaFilhaChegaAoCancelarDentroEForaDaEdicao)
{
    TfrmPrincipal& principal = Entrar(12);
    // QPointer turns null when the child is deleted, which lets the test observe that Esc closed
    // it.
    QPointer<TfrmTeste> janela = new TfrmTeste;
    principal.MostrarJanelaFilha(janela);
    janela->HabilitarCampos();
    janela->edt1->setText("digitado");
    janela->edt1->setFocus();
    EXPECT_FALSE(principal.BtnCancelar->isEnabled());

    // The first Esc is answered no: the question is asked and the typed text, edit mode and clear
    // count stay unchanged.
    FPrompts->Responder(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(FPrompts->Textos("pergunta"), QStringList{"Deseja CANCELAR a digitação?"});
    EXPECT_EQ(FPrompts->Mensagens()[0].Titulo, "Cancelar");
    EXPECT_EQ(FPrompts->Mensagens()[0].Icone, TIcone::Pergunta);
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(janela->edt1->text(), "digitado");
    EXPECT_EQ(janela->Limpezas, 0);

    // A confirmed cancel clears the fields once (Limpezas counts this) and leaves edit mode.
    FPrompts->Responder(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(janela.isNull());
    EXPECT_TRUE(janela->isVisible()) << "a confirmed cancel keeps the window open";
    EXPECT_FALSE(janela->Habilitado());
    EXPECT_EQ(janela->edt1->text(), "");
    EXPECT_EQ(janela->Limpezas, 1);

    // Outside edit mode Esc closes the child without asking, so the question count stays at 2;
    // QTRY_VERIFY polls until the window is gone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(janela.isNull());
    EXPECT_TRUE(principal.AreaJanelas()->subWindowList().isEmpty());
    EXPECT_EQ(FPrompts->Textos("pergunta").size(), 2);
}

// ANA holds function 42 but not 40; SUPERVISOR holds both; DIEGO none, and
// may still authorise once granted 40, without the module's right.
TEST_F(JanelaPadrao, ValidarPermissaoComAutorizacaoDeOutroUsuario)
{
    Entrar(12);
    TfrmTeste janela;
    const QString cancelada = "[TfrmTeste] Operação cancelada!\rUsuário sem permissão.";
    // User 12 holds function 42, so the current user's code comes back and no prompt is shown.
    EXPECT_EQ(janela.ValidarPermissao(42), 12);
    EXPECT_TRUE(FPrompts->Mensagens().empty());

    // Answering no to the offer of another user's authorisation raises the cancellation.
    FPrompts->Responder(false);
    EXPECT_EQ(Erro([&] { janela.ValidarPermissao(40); }), cancelada);
    ASSERT_EQ(FPrompts->Mensagens().size(), 1u);
    EXPECT_EQ(FPrompts->Mensagens()[0].Texto,
              "Função não permitida!\rVocê não tem permissão para executar essa função.\r"
              "Deseja solicitar autorização de outro usuário?");
    EXPECT_EQ(FPrompts->Mensagens()[0].Titulo, "");
    EXPECT_EQ(FPrompts->Mensagens()[0].Icone, TIcone::Erro);

    // Answers yes to the offer, then fills code and password in the validation dialog and presses
    // Enter; if the dialog is still open it is rejected, so ValidarPermissao returns instead of
    // waiting.
    auto autorizar = [&](const char* pCodigo, const char* pSenha) {
        FPrompts->Responder(true);
        QuandoAbrir<TfrmUsuarioValidar>([=](TfrmUsuarioValidar* v) {
            EXPECT_TRUE(JanelaAtiva(v));
            v->edtCodigo->setText(pCodigo);
            v->edtSenha->setText(pSenha);
            v->edtSenha->setFocus();
            QTest::keyClick(v->edtSenha, Qt::Key_Return);  // Enter in the password runs OK
            if (v->isVisible())
                v->reject();
        });
    };
    autorizar("1", "1234");
    EXPECT_EQ(janela.ValidarPermissao(40), 1) << "the authoriser's code, not the current user's";
    autorizar("12", "1234");
    EXPECT_EQ(Erro([&] { janela.ValidarPermissao(40); }), cancelada) << "an authoriser without the function";
    // Cleared so that Textos("erro") below sees only the messages of the following attempts.
    FPrompts->Limpar();
    autorizar("1", "errada");
    EXPECT_EQ(Erro([&] { janela.ValidarPermissao(40); }), cancelada);
    EXPECT_TRUE(FPrompts->Textos("erro").contains("[TfrmUsuarioValidar] Senha inválida!"));
    autorizar("14", "1234");
    EXPECT_EQ(Erro([&] { janela.ValidarPermissao(40); }), cancelada);
    EXPECT_TRUE(FPrompts->Textos("erro").contains("[TfrmUsuarioValidar] Usuário Inativo!\rVocê está com o seu acesso inativado!"));

    // Granting function 40 in tbUsuarioFuncao is enough for user 15 to authorise.
    Executar("insert into tbUsuarioFuncao (cdUsuario, cdFuncao) values (15, 40)");
    autorizar("15", "1234");
    EXPECT_EQ(janela.ValidarPermissao(40), 15);
}

TEST_F(JanelaPadrao, AguardeDesabilitaAsJanelasEAnima)
{
    TfrmPrincipal& principal = Entrar(12);
    {
        TfrmTeste janela;
        // Scoped: the wait dialog lives for this block, and leaving it must remove the instance
        // and re-enable the main window.
        TAguardeAberto aguarde(janela);
        TfrmAguarde* espera = TfrmAguarde::Instancia();
        ASSERT_NE(espera, nullptr);
        EXPECT_TRUE(espera->isVisible());
        EXPECT_EQ(espera->windowTitle(), "Processando...");
        EXPECT_EQ(espera->size(), QSize(264, 85));
        EXPECT_FALSE(principal.isEnabled());
        EXPECT_EQ(espera->TextoAnimado(), "Aguarde...");
        QStringList quadros;
        // Nine ticks add one letter of "AGUARDE" at a time, then "AGUARDE...", then wrap back to
        // "A".
        for (int i = 0; i < 9; ++i) {
            espera->Timer1Timer();
            quadros << espera->TextoAnimado();
        }
        EXPECT_EQ(quadros, (QStringList{"A", "AG", "AGU", "AGUA", "AGUAR", "AGUARD", "AGUARDE", "AGUARDE...", "A"}));
    }
    EXPECT_EQ(TfrmAguarde::Instancia(), nullptr);
    EXPECT_TRUE(principal.isEnabled());
}
