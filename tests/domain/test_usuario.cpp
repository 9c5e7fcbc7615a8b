/*
 * Tests the user domain on a fresh test database seeded with the demo users. It covers loading one
 * user with profile, status, password and a merged function list, and refusing a missing user,
 * profile or status with one message plus a log line. It also checks access in the order password,
 * inactive, module; search by exact code or case-blind name part without the password column;
 * storing a changed password scrambled; and the three-line server description. The helpers turn a
 * user's function table into a set of codes and an EErro into its message text.
 */
#include "domain/uTUsuario.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

#include <QRegularExpression>
#include <set>

// The demo's users: 1 SUPERVISOR (all functions), 12 ANA (profile functions
// 11 and 39, and 42 personally), 13 BRUNO (default password), 14 CARLOS
// (inactive), 15 DIEGO (profile without module 7).
class Usuario : public TBancoTeste {
protected:
    void SetUp() override
    {
        TBancoTeste::SetUp();
        TCenario().UsuariosDemo();
    }

    // Collects the cdFuncao column of every row into a set, so a repeated code would collapse
    // here; the separate row count in the first test is what catches a repeat.
    static std::set<int> Funcoes(const TUsuario& u)
    {
        std::set<int> codigos;
        const int c = u.Funcoes().IndiceColuna("cdFuncao");
        for (const auto& linha : u.Funcoes().Linhas)
            codigos.insert(linha.at(size_t(c)).toInt());
        return codigos;
    }

    // Returns the message of the EErro that f throws, or the fixed text "(nenhum erro)" when f
    // returns normally; an exception of any other type leaves the helper and fails the test.
    static QString Falha(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const EErro& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(nenhum erro)");
    }
};

TEST_F(Usuario, PegarUsuarioCarregaPerfilStatusSenhaEFuncoesSemRepetir)
{
    // A function granted both to the profile and personally is listed once.
    Executar("insert into tbUsuarioFuncao (cdUsuario, cdFuncao) values (12, 39)");
    // Function 39 now reaches ANA both through her profile and through the row just inserted, yet
    // three rows are expected: 11, 39 and 42, with 39 only once.
    auto ana = TUsuario::PegarUsuario(12);
    EXPECT_EQ(ana->Codigo(), 12);
    EXPECT_EQ(ana->Nome(), "ANA");
    // The password is handed back as plain "1234", whatever form the table holds.
    EXPECT_EQ(ana->Senha(), "1234");
    ASSERT_NE(ana->Perfil(), nullptr);
    EXPECT_EQ(ana->Perfil()->Codigo(), 2);
    EXPECT_EQ(ana->Perfil()->Nome(), "Conferente");
    EXPECT_EQ(ana->Status()->Codigo(), 1);
    EXPECT_EQ(ana->Status()->Nome(), "Ativo");
    EXPECT_EQ(ana->Funcoes().Linhas.size(), 3u);
    EXPECT_EQ(Funcoes(*ana), (std::set<int>{11, 39, 42}));
    EXPECT_TRUE(ana->TemFuncao(42));
    EXPECT_FALSE(ana->TemFuncao(40));
}

TEST_F(Usuario, SemLinhaDeUsuarioPerfilOuStatusNaoEncontrado)
{
    // User 20 points at profile 9 and user 21 at status 9; with the absent user 99, each lookup
    // misses a different row, yet all three must give the same message.
    TCenario().Usuario(20, "SEM PERFIL", "1234", 9).Usuario(21, "SEM STATUS", "1234", 2, 9);
    for (int codigo : {99, 20, 21})
        EXPECT_EQ(Falha([&] { TUsuario::PegarUsuario(codigo); }), "Usuário não encontrado!") << codigo;
    // The log line carries the class tag and the message, with one byte for each accented letter
    // and a CRLF ending.
    EXPECT_TRUE(FPasta->Log().contains("[ERROR] [TUsuario] Usu\xE1rio n\xE3o encontrado!\r\n"));
}

TEST_F(Usuario, ValidarAcessoRecusaNaOrdemSenhaInativoModulo)
{
    // User 16's profile lacks module 7, which is granted to the user alone.
    TCenario().Usuario(16, "EVA", "1234", 3);
    Executar("insert into tbUsuarioModulo (cdUsuario, cdModulo) values (16, 7)");
    const QString senha = "Senha inválida!";
    const QString inativo = "Usuário inativo!\rO usuário informado está com o seu acesso inativado!";
    const QString modulo = "Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo.";
    const struct {
        int Usuario;
        const char* Senha;
        QString Esperado;
    } casos[] = {
        {12, "1234", "(nenhum erro)"},  // module through the profile
        {16, "1234", "(nenhum erro)"},  // module through the user's own grant
        {12, "1234 ", senha},           // a trailing blank counts
        {12, "", senha},
        {14, "1234", inativo},
        {14, "errada", senha},          // the password is checked first
        {15, "1234", modulo},
        {15, "errada", senha},
    };
    // Each case reloads the user and checks module 7. User 14 with "errada" gets the password
    // message rather than the inactive one, and user 15 likewise rather than the module one, which
    // fixes the password check as first.
    for (const auto& c : casos) {
        auto u = TUsuario::PegarUsuario(c.Usuario);
        EXPECT_EQ(Falha([&] { u->ValidarAcesso(7, QString::fromUtf8(c.Senha)); }), c.Esperado)
            << c.Usuario << " '" << c.Senha << "'";
    }
}

TEST_F(Usuario, PesquisarPorCodigoExatoOuParteDoNomeSemSenha)
{
    auto codigos = [](const TPacoteDados& p) {
        std::set<int> r;
        for (const auto& linha : p.Linhas)
            r.insert(linha.at(size_t(p.IndiceColuna("cdUsuario"))).toInt());
        return r;
    };
    // Users 12 to 15 also have codes beginning with 1, so matching only user 1 shows the code
    // filter is exact equality, not a prefix.
    EXPECT_EQ(codigos(TUsuario::Pesquisar("1", "")), std::set<int>{1}) << "code 1 matches user 1 only";
    EXPECT_EQ(codigos(TUsuario::Pesquisar("", "AR")), (std::set<int>{14}));
    EXPECT_EQ(codigos(TUsuario::Pesquisar("", "an")), (std::set<int>{12})) << "names compared ignoring case";
    // A code of only blanks and an empty name act as no filter, so every demo user comes back; the
    // result must lack the Senha column but keep the profile and status names.
    const TPacoteDados todos = TUsuario::Pesquisar(" ", "");
    EXPECT_EQ(codigos(todos), (std::set<int>{1, 12, 13, 14, 15}));
    EXPECT_EQ(todos.IndiceColuna("Senha"), -1);
    for (const char* coluna : {"nmUsuario", "cdPerfil", "nmPerfil", "cdUsuarioStatus", "nmUsuarioStatus"})
        EXPECT_GE(todos.IndiceColuna(coluna), 0) << coluna;
}

TEST_F(Usuario, AlterarSenhaGuardaEmbaralhadaEUsuarioAusenteFalha)
{
    // The stored text must equal EmbaralharTexto of the new password, differ from it and keep its
    // length of 5, while loading the user gives "nova9" back.
    TUsuario::AlterarSenha(13, "nova9");
    const QString gravada = Valor("select Senha from tbUsuario where cdUsuario = 13").toString();
    EXPECT_EQ(gravada, EmbaralharTexto("nova9"));
    EXPECT_NE(gravada, "nova9");
    EXPECT_EQ(gravada.size(), 5);
    EXPECT_EQ(TUsuario::PegarUsuario(13)->Senha(), "nova9");
    EXPECT_EQ(Falha([] { TUsuario::AlterarSenha(99, "x"); }), "Usuário não encontrado!");
}

TEST_F(Usuario, ServerBDDescreveServidorEBanco)
{
    // The description is split on CRLF into exactly three lines; on SQL Server only the first
    // line's prefix is checked.
    const QStringList linhas = TUsuario::ServerBD().split("\r\n");
    ASSERT_EQ(linhas.size(), 3) << TUsuario::ServerBD().toStdString();
    if (EmSqlServer()) {
        EXPECT_TRUE(linhas[0].startsWith("Servidor: "));
        return;
    }
    if (EmPostgres()) {  // the server's own description
        EXPECT_TRUE(linhas[0].startsWith("Servidor: ")) << linhas[0].toStdString();
        EXPECT_TRUE(linhas[1].startsWith("PostgreSQL ")) << linhas[1].toStdString();
        return;
    }
    // On the embedded database the first line names the engine and file, and the third ends in two
    // blanks.
    EXPECT_EQ(linhas[0], "Servidor: SQLite / conferencia.db");
    EXPECT_TRUE(QRegularExpression(R"(^SQLite \d+\.\d+\.\d+$)").match(linhas[1]).hasMatch()) << linhas[1].toStdString();
    EXPECT_EQ(linhas[2], "Banco embutido  ");
}
