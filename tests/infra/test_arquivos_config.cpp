/*
 * Tests the configuration readers, each in its own temporary folder. The ini reader matches
 * sections and keys without regard to case or surrounding blanks and falls back to the given
 * default. Its writer rewrites the whole file with CRLF line ends and keeps the other sections;
 * writing where no folder exists raises EEntradaSaida. The UDL reader takes UTF-16 text with a
 * byte order mark or 8-bit text and fails on empty or unreadable files. The init-string parser
 * finds entries by key and keeps quoted separators, and the server splitter separates an optional
 * port from a host, IPv6 address or socket folder.
 */
#include "infra/uArquivoIni.h"
#include "infra/uArquivoUdl.h"
#include "infra/uConfiguracaoEstacao.h"
#include "infra/uErro.h"
#include "tests/fixtures/uPastaTeste.h"

#include <gtest/gtest.h>

TEST(ArquivoIni, EspacosCaixaEChavesDesconhecidas)
{
    TPastaTeste pasta;
    pasta.Escrever("D8EDO.ini", "; station\r\n[ estacao ]\r\n  IMPRESSORA =  2 \r\nPorta= lpt2\r\nFoo=bar\r\n"
                                "[Banco]\r\nTempoLimiteLogin=abc\r\n");
    TArquivoIni ini(pasta.Caminho("D8EDO.ini"));
    // "[ estacao ]", "  IMPRESSORA " and " 2 " are all trimmed, and the names are compared without
    // regard to case, so the lookup yields 2.
    EXPECT_EQ(ini.LerInteiro("ESTACAO", "Impressora", 0), 2);
    EXPECT_EQ(ini.LerTexto("Estacao", "porta", "LPT1"), "lpt2");
    EXPECT_EQ(ini.LerTexto("ESTACAO", "Ausente", "padrao"), "padrao");
    // A key is found only in its own section: Porta exists under ESTACAO, so section Outra returns
    // the default.
    EXPECT_EQ(ini.LerTexto("Outra", "Porta", "LPT1"), "LPT1");
    EXPECT_EQ(ConfiguracaoEstacao::TempoLimiteLogin(), 15) << "a value that is not a number keeps the default";
    EXPECT_EQ(ConfiguracaoEstacao::ChaveEmbaralhamento(), "D8#Cnf@Saida7Cn");
    EXPECT_EQ(ConfiguracaoEstacao::SenhaPadrao(), "846");
}

TEST(ArquivoIni, GravarPreservaOResto)
{
    TPastaTeste pasta;
    pasta.Escrever("D8EDO.ini", "[Log]\nLevel=DEBUG\n\n[ESTACAO]\nPorta=LPT1\n");
    TArquivoIni ini(pasta.Caminho("D8EDO.ini"));
    // An existing key keeps its place but takes the spelling written last ("PORTA"); a new key
    // goes to the end of its section and a new section to the end of the file.
    ini.EscreverInteiro("ESTACAO", "Impressora", 1);
    ini.EscreverTexto("estacao", "PORTA", "COM1");
    ini.EscreverTexto("Nova", "Chave", "Ação");
    // Every line comes out with CRLF, and the accented value is stored at one byte per letter yet
    // reads back as "Ação".
    EXPECT_EQ(pasta.Ler("D8EDO.ini"),
              QByteArray("[Log]\r\nLevel=DEBUG\r\n\r\n[ESTACAO]\r\nPORTA=COM1\r\nImpressora=1\r\n[Nova]\r\nChave=A\xE7\xE3o\r\n"));
    EXPECT_EQ(TArquivoIni(pasta.Caminho("D8EDO.ini")).LerTexto("Nova", "Chave", ""), "Ação");
}

TEST(ArquivoIni, GravarEmPastaSemPermissaoLevantaErro)
{
    TArquivoIni ini(QStringLiteral("/pasta/que/nao/existe/D8EDO.ini"));
    EXPECT_THROW(ini.EscreverTexto("ESTACAO", "Porta", "LPT1"), EEntradaSaida);
}

namespace {
// Puts the FF FE byte order mark first, then the string's 16-bit units in the host's byte order,
// two bytes per unit.
QByteArray Utf16(const QString& pTexto)
{
    QByteArray r("\xFF\xFE", 2);
    r.append(reinterpret_cast<const char*>(pTexto.utf16()), pTexto.size() * 2);
    return r;
}
}  // namespace

TEST(ArquivoUdl, LidoEmUtf16Ou8BitsPorNomeDeChave)
{
    TPastaTeste pasta;
    const QString editor = QStringLiteral(
        "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
        "Provider=SQLOLEDB.1;Password=s3nh@;Persist Security Info=True;User ID=wms;Initial Catalog=WMS;"
        "Data Source=(local)\r\n");
    pasta.Escrever("a.udl", Utf16(editor));
    pasta.Escrever("b.udl", "[oledb]\nProvider=MSOLEDBSQL;Data Source=srv\\inst;User ID=wms;Initial Catalog=WMS;"
                            "Password=\"a;b=c\"\n");
    // File a is UTF-16 with a comment line before the init string; its entries are read by key,
    // not by position.
    const TParametrosConexao a = InterpretarStringInicializacao(LerStringInicializacaoUdl(pasta.Caminho("a.udl")));
    EXPECT_EQ(a.Provedor, "SQLOLEDB.1");
    EXPECT_TRUE(a.EhSqlServer());
    EXPECT_EQ(a.FonteDados, "(local)");
    EXPECT_EQ(a.Catalogo, "WMS");
    EXPECT_EQ(a.Usuario, "wms");
    EXPECT_EQ(a.Senha, "s3nh@");
    const TParametrosConexao b = InterpretarStringInicializacao(LerStringInicializacaoUdl(pasta.Caminho("b.udl")));
    EXPECT_EQ(b.FonteDados, "srv\\inst") << "entries in another order";
    // The quotes around "a;b=c" keep the semicolon and the equals sign inside the value.
    EXPECT_EQ(b.Senha, "a;b=c") << "a quoted value keeps its separators";
    EXPECT_FALSE(b.SegurancaIntegrada);
    // The first entry may name the provider alone, with no key.
    EXPECT_TRUE(InterpretarStringInicializacao("SQLNCLI11;Integrated Security=SSPI;Data Source=x").SegurancaIntegrada);
    EXPECT_TRUE(InterpretarStringInicializacao("SQLite;Data Source=conferencia.db").EhSqlite());
}

TEST(ArquivoUdl, ArquivoAusenteVazioOuIlegivelDaErroClaro)
{
    TPastaTeste pasta;
    pasta.Escrever("vazio.udl", "");
    pasta.Escrever("lixo.udl", QByteArray("\x00\x13\x88garbage\xFF", 12));
    // UTF-16 without its byte order mark reads as 8-bit text full of NULs.
    QByteArray semBom = Utf16(QStringLiteral("[oledb]\r\nProvider=SQLite;Data Source=x.db\r\n")).mid(2);
    pasta.Escrever("sembom.udl", semBom);
    // A missing file, an empty one, binary bytes and UTF-16 without its mark must each raise EErro
    // instead of yielding a string.
    for (const char* nome : {"ausente.udl", "vazio.udl", "lixo.udl", "sembom.udl"})
        EXPECT_THROW(LerStringInicializacaoUdl(pasta.Caminho(nome)), EErro) << nome;
}

TEST(ArquivoUdl, PostgreSQLComServidorEPortaOuPastaDoSocket)
{
    const TParametrosConexao p = InterpretarStringInicializacao(
        "PostgreSQL;Data Source=db.local:5433;Initial Catalog=WMS;User ID=wms;Password=\"a;b'c\"");
    EXPECT_TRUE(p.EhPostgres());
    EXPECT_FALSE(p.EhSqlServer());
    EXPECT_EQ(p.Senha, "a;b'c");
    // The provider name is recognised whatever its case, with or without the Provider key.
    EXPECT_TRUE(InterpretarStringInicializacao("Provider=postgresql;Data Source=x").EhPostgres());

    const struct {
        const char* Fonte;
        const char* Servidor;
        int Porta;
    } casos[] = {
        {"db.local", "db.local", 0},          {"db.local:5433", "db.local", 5433},
        {"db.local,5433", "db.local", 5433},  {" 10.0.0.5 : 5432 ", "10.0.0.5", 5432},
        {"[::1]:5433", "::1", 5433},          {"::1", "::1", 0},
        {"/run/postgresql", "/run/postgresql", 0}, {"/tmp/pg:5433", "/tmp/pg", 5433},
    };
    for (const auto& c : casos) {
        QString servidor;
        int porta = -1;
        SepararServidorPorta(c.Fonte, servidor, porta);
        EXPECT_EQ(servidor, c.Servidor) << c.Fonte;
        EXPECT_EQ(porta, c.Porta) << c.Fonte;
    }
    // A port that is not digits, is zero, is as large as 70000 or carries a sign must raise EErro.
    for (const char* ruim : {"db:porta", "db:0", "db:70000", "db:+5"}) {
        QString servidor;
        int porta = 0;
        EXPECT_THROW(SepararServidorPorta(ruim, servidor, porta), EErro) << ruim;
    }
}
