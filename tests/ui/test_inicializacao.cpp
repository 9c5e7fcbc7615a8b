/*
 * Exercises the program's start-up against a fresh SQLite database in a temporary folder. It
 * checks the application configuration (name, title, style and Qt's own texts), the creation of
 * the data modules and main forms, an early end of the run loop, and the teardown of the global
 * objects. The fixture writes the database, the connection file and the report file before each
 * test. Afterwards it destroys the created objects, removes the installed prompts and clears the
 * termination request, so no global state reaches the next test.
 */
#include "app/uInicializacao.h"
#include "ui/checking/uFrmSaidaConferirLacreVincular.h"
#include "domain/uModulosDados.h"
#include "infra/uAplicacao.h"
#include "infra/uDmPrincipal.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "ui/main/uFrmPrincipal.h"
#include "ui/users/uFrmLogin.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QFile>
#include <QStyle>
#include <QTimer>

// The start-up sequence as the program runs it, on a fresh database.
class Inicializacao_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection file names the database by a relative path, so start-up must resolve it
        // inside the test folder; the login tests expect the status bar to read "SQLite /
        // conferencia.db" from it.
        TBancoTeste::CriarBancoVazio(pasta.Caminho("conferencia.db"));
        pasta.Escrever("cntPrincipal.udl", "[oledb]\r\nProvider=SQLite;Data Source=conferencia.db\r\n");
        // An empty report file is enough for start-up to find it; the login tests show that
        // removing it produces an error prompt.
        pasta.Escrever("D8EDO.rav", "");
    }
    void TearDown() override
    {
        // The first test already calls DestruirObjetos itself, so a second call on the emptied
        // globals must be harmless.
        Inicializacao::DestruirObjetos();
        DefinirPrompts(nullptr);
        // The termination request is global, so it is cleared here to let the next test begin with
        // TerminoSolicitado() false.
        Aplicacao::RedefinirTermino();
    }
    TPastaTeste pasta;
};

TEST_F(Inicializacao_, NomeTituloEstiloEObjetosCriados)
{
    Inicializacao::ConfigurarAplicacao();
    TPromptsRoteiro prompts;  // after the Qt prompts were installed: nothing may block the test
    EXPECT_EQ(QApplication::applicationName(), "Conferencia");
    EXPECT_EQ(Aplicacao::Titulo, QString::fromUtf8("D8 EDO - Conferência"));
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");

    // No recorded message means creation with the start key raised no prompt at all.
    Inicializacao::CriarObjetos({"-q8"});
    EXPECT_TRUE(prompts.Mensagens().empty());
    EXPECT_EQ(ModulosDados::Criados().size(), 45);
    // Checking both the first and the last name pins the order of creation, not only the count.
    EXPECT_EQ(ModulosDados::Criados().first(), "dmHistorico");
    EXPECT_EQ(ModulosDados::Criados().last(), "DmCadastroGeral");
    EXPECT_TRUE(dmPrincipal->Conectado());
    ASSERT_NE(frmPrincipal, nullptr);
    EXPECT_EQ(frmPrincipal->windowTitle(), Aplicacao::Titulo);
    EXPECT_EQ(frmPrincipal->CodigoModulo(), 7);
    EXPECT_FALSE(frmPrincipal->isVisible()) << "shown only when the message loop starts";
    EXPECT_FALSE(Aplicacao::TerminoSolicitado());
    ASSERT_NE(frmSaidaConferirLacreVincular, nullptr);
    EXPECT_FALSE(frmSaidaConferirLacreVincular->isVisible()) << "created hidden";
    EXPECT_TRUE(pasta.Log().contains("[INFO] [TfrmSaidaConferirLacreVincular] Form aberto.\r\n"));
    EXPECT_FALSE(pasta.Log().contains("iniciou a aplica")) << "before any login";
    // Destruction must reset every global form pointer to null and empty the module list, as
    // checked below.
    Inicializacao::DestruirObjetos();
    EXPECT_EQ(frmSaidaConferirLacreVincular, nullptr);
    EXPECT_EQ(dmPrincipal, nullptr);
    EXPECT_EQ(frmPrincipal, nullptr);
    EXPECT_TRUE(ModulosDados::Criados().isEmpty());
}

// A termination asked for while the objects are created ends the program at
// the first message of the loop, before any login is shown.
TEST_F(Inicializacao_, TerminoPedidoAntesDoLacoEncerraSemLogin)
{
    bool loginAberto = false;
    // Polls every 5 ms and closes any modal window, so a dialog can never block the test, and
    // records whether one of them was the login.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto* modal = QApplication::activeModalWidget()) {
            loginAberto = loginAberto || qobject_cast<TfrmLogin*>(modal);
            modal->close();
        }
    });
    vigia.start(5);
    // Set only around Executar so the variable cannot leak into other tests.
    qputenv("CONFERENCIA_SAIR_APOS_INICIAR", "1");
    const int codigo = Inicializacao::Executar({"-q8"});
    qunsetenv("CONFERENCIA_SAIR_APOS_INICIAR");
    EXPECT_EQ(codigo, 0);
    EXPECT_FALSE(loginAberto);
    EXPECT_EQ(frmPrincipal, nullptr) << "destroyed after the loop";
    EXPECT_FALSE(pasta.Log().contains("iniciou"));
}

// The operator reads Portuguese in Qt's own texts too: a field's right-click
// menu, once the start-up configuration has run.
TEST_F(Inicializacao_, TextosDoQtEmPortugues)
{
    Inicializacao::ConfigurarAplicacao();
    QLineEdit campo;
    const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    QStringList textos;
    // Mnemonics and the tab-separated shortcut are stripped, so for example "&Desfazer\tCtrl+Z"
    // becomes "Desfazer".
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            textos << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(textos.contains("Desfazer")) << textos.join(", ").toStdString();
    EXPECT_TRUE(textos.contains("Colar")) << textos.join(", ").toStdString();
    // The installed translations also cover Qt's dialog texts, not only the context menu.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "Salvar como");
}
