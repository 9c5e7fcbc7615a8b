/*
 * Tests the login dialog and the main window's login sequence on the TEstacaoTeste fixture. It
 * covers a keyboard-only login that records the version and logs the start, and the refusals with
 * their messages. Other cases are a typed code that discards the loaded user, the search dialog
 * filling the code, cancelling, the start-key check, a missing report file and a failing version
 * write. QuandoAbrir drives a dialog as soon as it opens, and FPrompts records the messages shown.
 */
#include "infra/uAplicacao.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "tests/ui/uEstacaoTeste.h"
#include "ui/shell/uBotaoImagem.h"
#include "ui/users/uFrmLogin.h"
#include "ui/users/uFrmUsuarioPesquisar.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using Login = TEstacaoTeste;

TEST_F(Login, SoTecladoCodigoEnterSenhaEnterComDestaqueEVersaoGravada)
{
    TfrmPrincipal& principal = Principal();
    bool destacadoAntesDeFechar = false;
    // The callback runs when the main window opens the login after being shown, and drives it with
    // the keyboard only.
    QuandoAbrir<TfrmLogin>([&](TfrmLogin* login) {
        ASSERT_TRUE(JanelaAtiva(login));
        ASSERT_EQ(QApplication::focusWidget(), login->edtCodigo);
        QTest::keyClicks(QApplication::focusWidget(), "12");
        // Enter in the code field moves focus to the password and loads the user's name into the
        // label.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), login->edtSenha) << QApplication::focusWidget()->metaObject()->className() << " " << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_EQ(login->LblUsuario->text(), "ANA");
        EXPECT_EQ(login->edtCodigo->text(), "12") << "Enter is not typed into the field";
        QTest::keyClicks(QApplication::focusWidget(), "1234");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Captured inside the callback, because after the dialog closes the highlight can no
        // longer be seen.
        destacadoAntesDeFechar = login->ImgBtnOk->Destacado() && login->isVisible();
    });
    principal.show();
    // Polls for up to 10 s, since the login runs from the event loop after show().
    QTRY_VERIFY_WITH_TIMEOUT(principal.Usuario() != nullptr, 10000);
    EXPECT_TRUE(destacadoAntesDeFechar) << "the OK picture lights up before the login closes";
    EXPECT_EQ(principal.Usuario()->Nome(), "ANA");
    EXPECT_EQ(principal.sbrPrincipal[2]->text(), "Usuário: ANA");
    EXPECT_EQ(principal.sbrPrincipal[0]->text(), "Versão: " + ObterVersao());
    EXPECT_EQ(principal.sbrPrincipal[1]->text(), "Servidor/Banco: SQLite / conferencia.db");
    // A successful login writes the program version into the row of module 7.
    EXPECT_EQ(Valor("select Versao from TbModulo where cdModulo = 7").toString(), ObterVersao());
    // The log is compared as raw bytes, so accented letters appear as byte escapes; a separator of
    // 39 asterisks is expected as well.
    EXPECT_TRUE(FPasta->Log().contains("[INFO] " + QByteArray(39, '*') + "\r\n"));
    EXPECT_TRUE(FPasta->Log().contains("[INFO] ANA iniciou a aplica\xE7\xE3o.\r\n"));
    EXPECT_TRUE(FPrompts->Mensagens().empty());
    EXPECT_FALSE(Aplicacao::TerminoSolicitado());
}

TEST_F(Login, RecusasComMensagemDaJanelaEDialogoAberto)
{
    const QString prefixo = "[TfrmLogin] ";
    // Each case states the only expected error; the not-found case alone carries no window prefix.
    const struct {
        const char* Codigo;
        const char* Senha;
        QString Mensagem;
    } casos[] = {
        {"abc", "1234", prefixo + "Código inválido!"},
        {"99", "1234", "Usuário não encontrado!"},
        {"12", "errada", prefixo + "Senha inválida!"},
        {"14", "1234", prefixo + "Usuário inativo!\rO usuário informado está com o seu acesso inativado!"},
        {"14", "errada", prefixo + "Senha inválida!"},
        {"15", "1234", prefixo + "Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo."},
    };
    for (const auto& c : casos) {
        TfrmLogin login;
        // Set directly because this dialog is not opened by the main window, which would otherwise
        // supply the module code.
        login.vgCodigoModulo = 7;
        login.edtCodigo->setText(c.Codigo);
        login.edtSenha->setText(c.Senha);
        FPrompts->Limpar();
        // In every case Executar returns false, and the error text reaches the prompts instead.
        EXPECT_FALSE(TfrmPadrao::Executar([&] { login.ImgBtnOkClick(); }));
        EXPECT_EQ(FPrompts->Textos("erro"), QStringList{c.Mensagem}) << c.Codigo << " " << c.Senha;
        EXPECT_NE(login.result(), QDialog::Accepted);
        EXPECT_EQ(login.TomarUsuario(), nullptr);
        // A malformed code empties the code field, other prefixed refusals empty the password, and
        // the not-found case checks neither.
        if (c.Mensagem.startsWith(prefixo + "Código"))
            EXPECT_EQ(login.edtCodigo->text(), "");
        else if (c.Mensagem.startsWith(prefixo))
            EXPECT_EQ(login.edtSenha->text(), "") << "the password is emptied after a refusal";
    }
    EXPECT_TRUE(FPasta->Log().contains("[ERROR] [TfrmLogin] Senha inv\xE1lida!\r\n"));
    EXPECT_FALSE(FPasta->Log().contains("iniciou"));
}

TEST_F(Login, CodigoAlteradoDepoisDeCarregarDescartaOUsuario)
{
    TfrmLogin login;
    login.vgCodigoModulo = 7;
    Mostrar(login);
    login.edtCodigo->setFocus();
    QTest::keyClicks(login.edtCodigo, "12");
    // Moving focus to the password with a tab reason loads the name, as leaving the code field
    // would.
    login.edtSenha->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(login.LblUsuario->text(), "ANA");
    // Changing the code after loading clears the label, so the login checks the new code's user.
    login.edtCodigo->setText("15");  // e.g. chosen in the search
    EXPECT_EQ(login.LblUsuario->text(), "");
    login.edtSenha->setText("1234");
    EXPECT_FALSE(TfrmPadrao::Executar([&] { login.ImgBtnOkClick(); }));
    EXPECT_EQ(FPrompts->Textos("erro").value(0),
              "[TfrmLogin] Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo.")
        << "DIEGO, not ANA, was checked";
}

TEST_F(Login, PesquisaPreencheOCodigoENomeSoAoSairDoCampo)
{
    TfrmLogin login;
    login.vgCodigoModulo = 7;
    Mostrar(login);
    QuandoAbrir<TfrmUsuarioPesquisar>([&](TfrmUsuarioPesquisar* pesquisa) {
        EXPECT_TRUE(JanelaAtiva(pesquisa));
        EXPECT_EQ(pesquisa->lblPesquisar->text(), "Nome");
        // With no match the total is 0 and focus stays in the search field; with matches it moves
        // to the grid.
        pesquisa->edtPesquisar->setText("xyz");
        pesquisa->ExecutarPesquisa();
        EXPECT_EQ(pesquisa->lblTotal->text(), "Total de registros: 0");
        EXPECT_EQ(QApplication::focusWidget(), pesquisa->edtPesquisar);

        pesquisa->edtPesquisar->setText("a");  // ANA, CARLOS
        pesquisa->ExecutarPesquisa();
        EXPECT_EQ(pesquisa->lblTotal->text(), "Total de registros: 2");
        EXPECT_EQ(QApplication::focusWidget(), pesquisa->dbgPesquisar);
        // A blank search keeps the previous result instead of listing everything.
        pesquisa->edtPesquisar->setText("  ");
        pesquisa->ExecutarPesquisa();
        EXPECT_EQ(pesquisa->cdsPesquisar.QuantidadeRegistros(), 2) << "a blank search keeps the result";
        QStringList titulos;
        for (int i = 0; i < pesquisa->dbgPesquisar->model()->columnCount(); ++i)
            titulos << pesquisa->dbgPesquisar->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(titulos, (QStringList{"Código", "Usuário", "Status", "Perfil"}));
        // The header signal is emitted directly to sort by the name column.
        pesquisa->dbgPesquisar->horizontalHeader()->sectionClicked(1);  // sorted by name
        pesquisa->cdsPesquisar.Primeiro();
        EXPECT_EQ(pesquisa->cdsPesquisar.AsString("nmUsuario"), "ANA");
        pesquisa->cdsPesquisar.Proximo();  // CARLOS
        // Enter on the grid picks the current row: code 14 reaches the field, but the name label
        // stays empty until focus leaves it.
        QTest::keyClick(pesquisa->dbgPesquisar, Qt::Key_Return);
    });
    login.btnPesquisar->click();
    EXPECT_EQ(login.edtCodigo->text(), "14");
    EXPECT_EQ(login.LblUsuario->text(), "");
    login.activateWindow();  // the offscreen platform does not give it back by itself
    ASSERT_TRUE(JanelaAtiva(&login));
    login.edtCodigo->setFocus();
    login.edtSenha->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(login.LblUsuario->text(), "CARLOS");
}

TEST_F(Login, CancelarEncerraOProgramaEGravaAVersao)
{
    TfrmPrincipal& principal = Principal();
    QuandoAbrir<TfrmLogin>([](TfrmLogin* login) { login->ImgBtnCancelar->click(); });
    // With the cancel click, EfetuarLogin ends with no user, no printer and a termination request.
    principal.EfetuarLogin();
    EXPECT_EQ(principal.Usuario(), nullptr);
    EXPECT_EQ(principal.Impressora(), nullptr);
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    // The version is written even when the login is cancelled.
    EXPECT_EQ(Valor("select Versao from TbModulo where cdModulo = 7").toString(), ObterVersao());
}

TEST_F(Login, ChaveDeInicioAusenteOuEmMaiusculasEncerraSemLogin)
{
    // No arguments, an upper-case key and a key without the dash are each refused with one message
    // and a termination request, after which EfetuarLogin opens no dialog.
    for (const QStringList& argumentos : {QStringList{}, QStringList{"-Q8"}, QStringList{"q8"}}) {
        FPrompts->Limpar();
        Aplicacao::RedefinirTermino();
        TfrmPrincipal principal(argumentos);
        ASSERT_EQ(FPrompts->Mensagens().size(), 1u) << argumentos.join(' ').toStdString();
        EXPECT_EQ(FPrompts->Mensagens()[0].Texto, "Este programa deve ser iniciado pelo atualizador do sistema.");
        EXPECT_EQ(FPrompts->Mensagens()[0].Titulo, "Erro");
        EXPECT_TRUE(Aplicacao::TerminoSolicitado());
        principal.EfetuarLogin();  // no login dialog may open
        EXPECT_EQ(principal.Usuario(), nullptr);
    }
    FPrompts->Limpar();
    Aplicacao::RedefinirTermino();
    // Extra arguments after the key are accepted.
    TfrmPrincipal principal({"-q8", "outro"});
    EXPECT_TRUE(FPrompts->Mensagens().empty());
    EXPECT_FALSE(Aplicacao::TerminoSolicitado());
}

TEST_F(Login, SemProjetoDeRelatoriosAvisaEContinua)
{
    // Removed before Principal() creates the main window, so its start-up finds the file missing,
    // warns and continues with an empty path.
    QFile::remove(FPasta->Caminho("D8EDO.rav"));
    TfrmPrincipal& principal = Principal();
    EXPECT_EQ(FPrompts->Textos("erro"), QStringList{"Não foi possível encontrar o arquivo de relatórios D8EDO.rav"});
    EXPECT_EQ(principal.ArquivoRelatorios(), "");
    EXPECT_FALSE(Aplicacao::TerminoSolicitado());
}

TEST_F(Login, FalhaAoGravarAVersaoERegistradaELevantada)
{
    TfrmPrincipal& principal = Principal();
    // Dropping the table makes the version write fail after a valid login.
    Executar("drop table TbModulo");
    QuandoAbrir<TfrmLogin>([](TfrmLogin* login) {
        login->edtCodigo->setText("12");
        login->edtSenha->setText("1234");
        TfrmPadrao::Executar([&] { login->ImgBtnOkClick(); });
    });
    try {
        principal.EfetuarLogin();
        // Reached only if no EErro leaves EfetuarLogin.
        FAIL() << "the failure must leave the login sequence";
    } catch (const EErro& e) {
        // The message wraps the underlying failure in parentheses, and the same text is logged at
        // ERROR level.
        EXPECT_TRUE(e.Mensagem().startsWith("Ocorreu um erro ao atualizar o controle de Versão(")) << e.what();
        EXPECT_TRUE(e.Mensagem().endsWith(")"));
    }
    EXPECT_TRUE(FPasta->Log().contains("[ERROR] Ocorreu um erro ao atualizar o controle de Vers\xE3o("));
}
