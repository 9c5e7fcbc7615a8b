#include "app/uInicializacao.h"
#include "domain/uModulosDados.h"
#include "infra/uAplicacao.h"
#include "infra/uDmPrincipal.h"
#include "tests/fixtures/banco/uBancoTeste.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

// The start-up sequence as the program runs it, on a fresh database.
class Inicializacao_ : public ::testing::Test {
protected:
    void TearDown() override
    {
        Inicializacao::DestruirObjetos();
        DefinirPrompts(nullptr);
        Aplicacao::RedefinirTermino();
    }
    TPastaTeste pasta;
};

TEST_F(Inicializacao_, NomeTituloEstiloEObjetosCriados)
{
    TBancoTeste::CriarBancoVazio(pasta.Caminho("conferencia.db"));
    pasta.Escrever("cntPrincipal.udl", "[oledb]\r\nProvider=SQLite;Data Source=conferencia.db\r\n");
    Inicializacao::ConfigurarAplicacao();
    TPromptsRoteiro prompts;  // after the Qt prompts were installed: nothing may block the test
    EXPECT_EQ(QApplication::applicationName(), "Conferencia");
    EXPECT_EQ(Aplicacao::Titulo, QString::fromUtf8("D8 EDO - Conferência"));
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");

    Inicializacao::CriarObjetos();
    EXPECT_TRUE(prompts.Mensagens().empty());
    EXPECT_EQ(ModulosDados::Criados().size(), 45);
    EXPECT_EQ(ModulosDados::Criados().first(), "dmHistorico");
    EXPECT_EQ(ModulosDados::Criados().last(), "DmCadastroGeral");
    EXPECT_TRUE(dmPrincipal->Conectado());
    EXPECT_FALSE(Aplicacao::TerminoSolicitado());
    Inicializacao::DestruirObjetos();
    EXPECT_EQ(dmPrincipal, nullptr);
    EXPECT_TRUE(ModulosDados::Criados().isEmpty());
}
