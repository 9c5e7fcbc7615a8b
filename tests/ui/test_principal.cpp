/*
 * Tests the main window shell: the toolbar following the active child window, the status-bar
 * clock, access to and saving of the station configuration, the exit question, switching users, F1
 * help, the check of the maker's web address and the release-notes dialog. Principal_ is
 * TEstacaoTeste, whose Entrar logs a user in and returns the main window. FPrompts records every
 * message and takes queued answers, and FPasta holds the station's files and log. The last two
 * tests build their objects directly, without a logged-in window.
 */
#include "domain/uTImpressora.h"
#include "infra/uFuncoes.h"
#include "tests/ui/uEstacaoTeste.h"
#include "tests/ui/uFrmTeste.h"
#include "ui/shell/uBotaoImagem.h"
#include "ui/shell/uFrmConfigurarEstacao.h"
#include "ui/shell/uFrmNotasVersao.h"
#include "ui/shell/uFrmSobre.h"
#include "ui/shell/uPlataformaJanela.h"
#include "ui/users/uFrmLogin.h"

#include <QRegularExpression>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

using Principal_ = TEstacaoTeste;

namespace {
// The hints of the enabled action buttons of the toolbar.
QStringList Habilitados(const TfrmPrincipal& p)
{
    // Only the first 8 characters of each hint are kept, so long hints compare as short stable
    // prefixes. The order follows the button list, which fixes the order of the expected lists.
    QStringList r;
    for (TBotaoImagem* b : {p.BtnNovo, p.BtnSalvar, p.BtnAuthSNGPC, p.BtnCancelar, p.BtnExcluir, p.BtnPesquisar,
                            p.BtnImprimir, p.BtnExportar})
        if (b->isEnabled())
            r << b->toolTip().left(8);
    return r;
}
}  // namespace

TEST_F(Principal_, BarraDeFerramentasSegueAJanelaFilhaAtiva)
{
    TfrmPrincipal& principal = Entrar(12);
    // The station window enables Save, a second button whose hint also begins with "Salvar", and
    // Cancel.
    const QStringList configuracao{"Salvar", "Salvar C", "Cancelar"};
    EXPECT_TRUE(Habilitados(principal).isEmpty());
    principal.Estao1->trigger();
    QTRY_COMPARE(Habilitados(principal), configuracao);

    // A test child window that offers only New and Search. Showing it makes it active, so the
    // toolbar switches to exactly those two.
    auto* teste = new TfrmTeste({aNovo, aPesquisar});
    principal.MostrarJanelaFilha(teste);
    QTRY_COMPARE(Habilitados(principal), (QStringList{"Novo", "Pesquisa"}));
    // The action is disabled for the active window, so triggering it runs nothing and shows no
    // message.
    principal.actSalvar->trigger();  // Save is not the active window's: nothing runs
    EXPECT_TRUE(FPrompts->Mensagens().empty());

    principal.AreaJanelas()->setActiveSubWindow(principal.AreaJanelas()->subWindowList().first());
    QTRY_COMPARE(Habilitados(principal), configuracao);

    bool vazioComDialogo = false;
    // Runs while the About dialog is modal. The short wait lets the focus change reach the toolbar
    // before its state is sampled.
    QuandoAbrir<TfrmSobre>([&](TfrmSobre* sobre) {
        QTest::qWait(20);
        vazioComDialogo = Habilitados(principal).isEmpty();
        sobre->accept();
    });
    principal.Sobre1->trigger();
    EXPECT_TRUE(vazioComDialogo) << "a modal dialog takes no toolbar action";

    // With no child windows left, every action button goes disabled.
    principal.AreaJanelas()->closeAllSubWindows();
    QTRY_VERIFY(Habilitados(principal).isEmpty());
}

// The status bar's clock shows the date and time as soon as the window
// exists, before its first tick.
TEST_F(Principal_, RelogioMostraAHoraDesdeOInicio)
{
    // dd/MM/yyyy hh:mm followed by "h". Panel 3 of the status bar is the clock, read right after
    // the window exists, before any timer tick.
    const QRegularExpression hora(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}h$"));
    EXPECT_TRUE(hora.match(Principal().sbrPrincipal[3]->text()).hasMatch())
        << Principal().sbrPrincipal[3]->text().toStdString();
}

TEST_F(Principal_, ConfiguracaoDaEstacaoSoComAFuncao11)
{
    TfrmPrincipal& principal = Entrar(12);
    // User 15 lacks function 11, so opening the station configuration is refused and no window is
    // created or kept.
    principal.DefinirUsuario(TUsuario::PegarUsuario(15));  // DIEGO, without function 11
    principal.Estao1->trigger();
    const QString recusa = "[TfrmConfigurarEstacao] Acesso não permitido!\rVocê não tem permissão de acesso para esta função.";
    EXPECT_EQ(FPrompts->Textos("erro"), QStringList{recusa});
    EXPECT_TRUE(principal.AreaJanelas()->subWindowList().isEmpty());
    EXPECT_TRUE(principal.frmConfigurarEstacao.isNull());

    principal.DefinirUsuario(TUsuario::PegarUsuario(12));
    principal.Estao1->trigger();
    // The window is kept in frmConfigurarEstacao and brought back, so a second trigger adds
    // neither a window nor an error.
    principal.Estao1->trigger();  // the open instance is reused
    EXPECT_EQ(principal.AreaJanelas()->subWindowList().size(), 1);
    EXPECT_EQ(FPrompts->Textos("erro").size(), 1);
}

TEST_F(Principal_, ConfiguracaoDaEstacaoGravadaELidaDeNovo)
{
    TfrmPrincipal& principal = Entrar(12);
    principal.Estao1->trigger();
    QPointer<TfrmConfigurarEstacao> janela = principal.frmConfigurarEstacao;
    ASSERT_FALSE(janela.isNull());
    // With no station file, the defaults are printer 0 and port LPT1.
    EXPECT_EQ(janela->FItensImpressora->checkedId(), 0) << "no station file: DataMax";
    EXPECT_EQ(janela->edtPorta->text(), "LPT1");

    janela->FItensImpressora->button(2)->setChecked(true);
    janela->edtPorta->clear();
    janela->edtPorta->setFocus();
    QTest::keyClicks(janela->edtPorta, "com3");
    // The port field turns typed text to upper case.
    EXPECT_EQ(janela->edtPorta->text(), "COM3");
    QTest::keyClick(janela->edtPorta, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(FPrompts->Textos("informacao"), QStringList{"Registro salvo com sucesso!"});
    // The file uses CRLF line ends under an [ESTACAO] section. The printer in use is replaced at
    // once by model 2 on COM3, without reopening anything.
    const QByteArray ini = FPasta->Ler("D8EDO.ini");
    EXPECT_TRUE(ini.contains("[ESTACAO]\r\n")) << ini.constData();
    EXPECT_TRUE(ini.contains("Impressora=2\r\n"));
    EXPECT_TRUE(ini.contains("Porta=COM3\r\n"));
    ASSERT_NE(principal.Impressora(), nullptr);
    EXPECT_EQ(principal.Impressora()->Modelo(), imZebraZPL2);
    EXPECT_EQ(principal.Impressora()->Porta(), "COM3");
    EXPECT_FALSE(janela.isNull()) << "saving keeps the window open";

    janela->edtPorta->setText("LPT2");
    janela->edtPorta->setFocus();
    // Esc closes without saving, so LPT2 never reaches the file.
    QTest::keyClick(janela->edtPorta, Qt::Key_Escape);
    QTRY_VERIFY(janela.isNull());
    EXPECT_TRUE(FPasta->Ler("D8EDO.ini").contains("Porta=COM3\r\n"));

    // A new window reads the saved file again.
    principal.Estao1->trigger();
    ASSERT_FALSE(principal.frmConfigurarEstacao.isNull());
    EXPECT_EQ(principal.frmConfigurarEstacao->FItensImpressora->checkedId(), 2);
    EXPECT_EQ(principal.frmConfigurarEstacao->edtPorta->text(), "COM3");
}

TEST_F(Principal_, SairPerguntaENaoRegistraNadaAoDesistir)
{
    TfrmPrincipal& principal = Entrar(12);
    // A queued no keeps the window open. Nothing is logged and the user stays logged in.
    FPrompts->Responder(false);
    principal.close();
    EXPECT_TRUE(principal.isVisible());
    ASSERT_EQ(FPrompts->Mensagens().size(), 1u);
    EXPECT_EQ(FPrompts->Mensagens()[0].Texto, "Deseja SAIR do Orvik WMS?");
    EXPECT_EQ(FPrompts->Mensagens()[0].Titulo, "Sair");
    EXPECT_EQ(FPrompts->Mensagens()[0].Icone, TIcone::Pergunta);
    EXPECT_FALSE(FPasta->Log().contains("encerrou"));
    ASSERT_NE(principal.Usuario(), nullptr);

    FPrompts->Responder(true);
    principal.Sair2->trigger();
    EXPECT_FALSE(principal.isVisible());
    // The log is compared as raw bytes, with the accented letters in Latin-1 and the exact line
    // end the logger writes. After a confirmed exit, no user is set.
    EXPECT_TRUE(FPasta->Log().contains("[INFO] ANA encerrou a aplica\xE7\xE3o.\r\r\r\n"));
    EXPECT_EQ(principal.Usuario(), nullptr);
}

TEST_F(Principal_, AlterarUsuarioFechaAsJanelasEEntraDeNovo)
{
    TfrmPrincipal& principal = Entrar(12);
    principal.Estao1->trigger();
    ASSERT_EQ(principal.AreaJanelas()->subWindowList().size(), 1);
    // Answers the login dialog as user 1. The whole switch waits for this dialog, so it must be
    // registered before the action fires.
    QuandoAbrir<TfrmLogin>([](TfrmLogin* login) {
        login->edtCodigo->setText("1");
        login->edtSenha->setText("1234");
        TfrmPadrao::Executar([&] { login->ImgBtnOkClick(); });
    });
    principal.AlterarUsurio1->trigger();
    // Switching users closes every child window before the new user is set, and the status bar's
    // panel 2 shows the new name.
    QTRY_VERIFY(principal.AreaJanelas()->subWindowList().isEmpty());
    ASSERT_NE(principal.Usuario(), nullptr);
    EXPECT_EQ(principal.Usuario()->Nome(), "SUPERVISOR");
    EXPECT_EQ(principal.sbrPrincipal[2]->text(), "Usuário: SUPERVISOR");
}

TEST_F(Principal_, F1AbreAAjudaNoContexto50)
{
    QList<QUrl> abertas;
    auto abridor = PlataformaJanela::AbridorUrl();
    // Captures URLs instead of opening a browser.
    PlataformaJanela::AbridorUrl() = [&](const QUrl& u) {
        abertas << u;
        return true;
    };
    TfrmPrincipal& principal = Entrar(12);
    QTest::keyClick(&principal, Qt::Key_F1);
    EXPECT_EQ(FPrompts->Textos("erro"), QStringList{"Arquivo de ajuda não encontrado: DEVO8.html"});
    FPasta->Escrever("DEVO8.html", "<html></html>");
    QTest::keyClick(&principal, Qt::Key_F1);
    // Restored before the assertions, so an early return from a failed ASSERT cannot leave the
    // capture in place for later tests.
    PlataformaJanela::AbridorUrl() = abridor;
    // The first F1 found no help file, reported it and opened nothing, so only the second F1
    // produced a URL: the local file with the help context as its fragment.
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(abertas[0].fragment(), "contexto50");
    EXPECT_EQ(abertas[0].toLocalFile(), FPasta->Caminho("DEVO8.html"));
}

TEST(EnderecoDoFabricante, SoHttpOuHttpsComServidor)
{
    const struct {
        const char* Endereco;
        bool Valido;
    } casos[] = {
        {"https://www.exemplo.com.br", true}, {"http://exemplo.com/contato?x=1", true}, {" HTTPS://exemplo.com ", true},
        {"", false}, {"www.exemplo.com", false}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"ftp://exemplo.com", false}, {"http://", false}, {"cmd.exe /c calc", false},
    };
    // Only http or https with a host is accepted. Surrounding spaces and an upper-case scheme are
    // allowed. An empty text, a missing scheme, other schemes, a scheme with no host and a plain
    // command are refused.
    for (const auto& c : casos)
        EXPECT_EQ(PlataformaJanela::EnderecoWebValido(c.Endereco), c.Valido) << c.Endereco;
}

TEST(NotasDaVersao, EstaVersaoPrimeiroENadaEscolhidoDeInicio)
{
    TFrmNotasVersao notas;
    EXPECT_EQ(notas.windowTitle(), "Notas da Versão");
    // Ten entries, with the running version first and the oldest last.
    ASSERT_EQ(notas.CbVersao->count(), 10);
    EXPECT_EQ(notas.CbVersao->itemText(0), ObterVersao());
    EXPECT_EQ(notas.CbVersao->itemText(9), "3.1.0.4");
    // Nothing is selected at first, so the date and the notes stay empty until a version is
    // chosen.
    EXPECT_EQ(notas.CbVersao->currentIndex(), -1);
    EXPECT_EQ(notas.EdtDtLiberacao->text(), "");
    EXPECT_EQ(notas.MmNotas->toPlainText(), "");
    notas.CbVersao->setCurrentIndex(1);
    EXPECT_EQ(notas.EdtDtLiberacao->text(), "05/03/2021");
    EXPECT_EQ(notas.MmNotas->toPlainText(),
              "  1 - BUG: Reconferência: Bloqueda (Re)Conferência pelo mesmo usuário anterior, evitando processo após "
              "leitura da etiqueta acidentalmente.");
}
