/*
 * Checks product lookup by code or barcode, product properties, addresses, lot listings and the
 * error raised when a lookup finds nothing. SetUp seeds a catalogue through TCenario in which
 * codes and barcodes collide on purpose: leading zeros, a barcode equal to another product's code,
 * very long barcodes and a code beyond 32 bits. Each test calls the static lookups of TProduto and
 * TEndereco and checks the result or the EErro message captured by Falha. LogEmDebug and
 * ComandosNoLog count "[DEBUG] " lines to see how many statements a lookup sends.
 */
#include "domain/uTEndereco.h"
#include "domain/uTEnderecoRua.h"
#include "domain/uTEnderecoSetor.h"
#include "domain/uTEnderecoTipo.h"
#include "domain/uTFabricante.h"
#include "domain/uTProduto.h"
#include "domain/uTProdutoControle.h"
#include "domain/data/uDmProduto.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uLoggerSingleton.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {

// 3000000000 is above 2147483647, so it fits no signed 32-bit int; PegarProduto is expected not to
// find it by code (it finds it only by its barcode).
const qint64 CodigoLongo = Q_INT64_C(3000000000);  // above the 32-bit range

// Barcodes at the column's edges: 128 characters (the first a SQL Server ODBC
// client binds as long text), and 255, the column's size.
const QString Ean128 = QString(127, QLatin1Char('8')) + QLatin1Char('1');
// 254 + 1 gives 255 characters, and 127 + 1 gives 128 for Ean128.
const QString Ean255 = QString(254, QLatin1Char('5')) + QLatin1Char('2');

// The message a lookup raised, or "" when it found something.
std::string Falha(const std::function<void()>& pBusca)
{
    try {
        pBusca();
    } catch (const EErro& e) {
        return e.Mensagem().toStdString();
    }
    return std::string();
}

}  // namespace

// Products whose codes and barcodes collide in the ways scans meet them.
class Produto : public TBancoTeste {
protected:
    void SetUp() override
    {
        TBancoTeste::SetUp();
        // In order, the arguments are code, name, main barcode, an extra barcode and that
        // barcode's unit count. Product 900's barcode "4242" equals product 4242's code, and
        // "0555" and "555" become equal once leading zeros are dropped.
        TCenario c;
        // Carton barcode first, so that storage order alone would pick it for the product code.
        c.Produto(100, "DIPIRONA 500MG", QString(), "17891000100100", 12)
            .CodigoBarras(100, "7891000100103")
            .Produto(200, "SEM CODIGO DE BARRAS")
            .Produto(CodigoLongo, "CODIGO LONGO", "7890000000017")
            .Produto(300, "EAN COM ZERO", "0012345")
            .Produto(400, "EAN SO DE ZEROS", "0000000000000")
            .Produto(500, "EAN 0555", "0555")
            .Produto(501, "EAN 555", "555")
            .Produto(4242, "CODIGO QUE E EAN DE OUTRO")
            .Produto(900, "EAN IGUAL A CODIGO", QString(), "4242", 6)
            .Produto(600, "EAN DE 25", "1234567890123456789012345")
            .Produto(700, "EAN DE 128", Ean128)
            .Produto(701, "EAN DE 255", Ean255);
    }

    // Restarts the log at DEBUG, where every statement leaves a line.
    void LogEmDebug()
    {
        // The level is written before the logger is discarded, so it is already in place when
        // logging resumes.
        FPasta->Escrever("D8EDO.ini", "[Log]\r\nLevel=DEBUG\r\n");
        TLoggerSingleton::Descartar();
    }
    // Any DEBUG line counts, so this equals the number of statements only while each statement is
    // the only DEBUG output.
    int ComandosNoLog() const { return int(FPasta->Log().count("[DEBUG] ")); }
};

TEST_F(Produto, ConferenciaResolveCodigoOuCodigoDeBarrasExato)
{
    struct Caso {
        const char* codigo;
        qint64 produto;  // 0: not found
        int qtdEan;
    };
    // Unlike PegarProduto, the scan keeps leading zeros and needs an exact match: "12345" misses
    // product 300's "0012345", and "4242" resolves to barcode owner 900 (6 units), not product
    // 4242.
    const Caso casos[] = {
        {"7891000100103", 100, 1},
        {"17891000100100", 100, 12},
        {" 789 1000 100103 ", 100, 1},  // blanks typed inside
        {"100", 100, 1},                // product code: its smallest unit
        {"200", 200, 1},                // no barcode at all
        {"3000000000", CodigoLongo, 1},
        {"4242", 900, 6},               // a barcode beats another product's code
        {"07891000100103", 0, 0},       // extra leading zero
        {"12345678901234567890123456", 0, 0},  // longer than a stored barcode that is its start
        {"12345", 0, 0},
        {"ABC", 0, 0},
        {"99999999999999999999", 0, 0},  // beyond 64 bits
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        std::unique_ptr<TProduto> p;
        const std::string erro = Falha([&] { p = TProduto::PegarProdutoConferencia(c.codigo); });
        if (c.produto == 0) {
            // The scan's message carries its own prefix, unlike PegarProduto's plain "Produto não
            // encontrado!".
            EXPECT_EQ(erro, "Informe esse Código: Orvik_789/112 Produto não encontrado!");
            continue;
        }
        ASSERT_TRUE(p) << erro;
        EXPECT_EQ(p->Codigo(), c.produto);
        EXPECT_EQ(p->QtdEAN(), c.qtdEan);
        // The scan leaves the manufacturer unset, whereas PegarProduto always fills it, even with
        // an empty name.
        EXPECT_EQ(p->Fabricante(), nullptr) << "the scan reads code, name and units only";
    }
    EXPECT_EQ(TProduto::PegarProdutoConferencia("100")->Nome(), "DIPIRONA 500MG");
}

// Codes as long as the barcode column are looked up; longer ones are refused
// with the lookup's own message before any statement is sent.
TEST_F(Produto, CodigosAteOTamanhoDaColunaSaoBuscadosEMaioresRecusadosSemComando)
{
    // Enabled before the four lookups so that each of their statements is counted.
    LogEmDebug();
    EXPECT_EQ(TProduto::PegarProdutoConferencia(Ean128)->Codigo(), 700);
    EXPECT_EQ(TProduto::PegarProdutoConferencia(Ean255)->Codigo(), 701);
    // With the '0' the code is 129 characters long; it is still found because PegarProduto drops
    // leading zeros before matching.
    EXPECT_EQ(TProduto::PegarProduto(QLatin1Char('0') + Ean128)->Codigo(), 700);
    EXPECT_EQ(TProduto::PegarProduto(Ean255)->Codigo(), 701);
    const int comandos = ComandosNoLog();
    // Four lookups and four statements: exactly one statement each.
    EXPECT_EQ(comandos, 4);
    // 256 characters, one more than the column holds.
    const QString longo = Ean255 + QLatin1Char('7');
    EXPECT_EQ(Falha([&] { TProduto::PegarProdutoConferencia(longo); }),
              "Informe esse Código: Orvik_789/112 Produto não encontrado!");
    EXPECT_EQ(Falha([&] { TProduto::PegarProduto(longo); }), "Produto não encontrado!");
    // 301 characters; dropping the zeros would leave "1", yet no statement is sent, so the length
    // is checked on the code as typed.
    EXPECT_EQ(Falha([&] { TProduto::PegarProduto(QString(300, QLatin1Char('0')) + QLatin1Char('1')); }),
              "Produto não encontrado!");
    EXPECT_EQ(ComandosNoLog(), comandos) << "no statement for a code longer than the column";
}

// The scan's lookup reaches its rows through indexes only, by barcode and by
// product code: a scan of the products on every beep would grow with the
// catalogue. (The embedded database's plan; SQL Server uses the same indexes.)
TEST_F(Produto, BuscaDaConferenciaSoPorIndices)
{
    if (!EmBancoEmbutido())
        GTEST_SKIP() << "plan of the embedded database (its EXPLAIN QUERY PLAN)";
    QStringList nomes;
    // Named parameters become positional ones and their names are collected; binding nulls is
    // enough, because the plan does not depend on the values.
    const QString sql = ConverterParametros(dmProduto->qryPegarProdutoConferencia.Sql(), nomes);
    QSqlQuery plano(dmPrincipal->Banco(TConexao::Principal));
    ASSERT_TRUE(plano.prepare(QStringLiteral("explain query plan ") + sql));
    for (int i = 0; i < nomes.size(); ++i)
        plano.bindValue(i, QVariant());
    ASSERT_TRUE(plano.exec());
    QStringList passos;
    while (plano.next())
        passos << plano.value(3).toString();
    const QString texto = passos.join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains("SEARCH ean USING INDEX ixProdutoEANCodigo (nmEAN=?)")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("SEARCH pro USING INTEGER PRIMARY KEY")) << texto.toStdString();
    // "SCAN" in any step would mean a whole table is read.
    EXPECT_FALSE(texto.contains("SCAN")) << texto.toStdString();
}

TEST_F(Produto, PegarProdutoIgnoraZerosAEsquerdaELeCodigoDe32Bits)
{
    struct Caso {
        const char* codigo;
        qint64 produto;  // 0: not found
        int qtdEan;
    };
    // Zeros are ignored on both sides ("12345" finds "0012345"), but an exact barcode wins: "555"
    // finds 501 and "0555" finds 500. "000" does not match product 400's all-zero barcode.
    const Caso casos[] = {
        {"07891000100103", 100, 1},  // extra leading zero
        {"7891000100103", 100, 1},
        {"017891000100100", 100, 12},
        {"12345", 300, 1},           // the stored barcode has the zeros
        {"1 2345", 300, 1},
        {"100", 100, 1},
        {"4242", 900, 6},
        {"555", 501, 1},             // an exact barcode before one equal without zeros
        {"0555", 500, 1},
        {"3000000000", 0, 0},        // does not fit 32 bits, and is no barcode
        {"7890000000017", CodigoLongo, 1},  // the same product by its barcode
        {"000", 0, 0},               // zeros only match no barcode of zeros
        {"", 0, 0},
        {"12345678901234567890123456", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        std::unique_ptr<TProduto> p;
        const std::string erro = Falha([&] { p = TProduto::PegarProduto(c.codigo); });
        if (c.produto == 0) {
            EXPECT_EQ(erro, "Produto não encontrado!");
            continue;
        }
        ASSERT_TRUE(p) << erro;
        EXPECT_EQ(p->Codigo(), c.produto);
        EXPECT_EQ(p->QtdEAN(), c.qtdEan);
    }
}

TEST_F(Produto, PegarProdutoPreencheTodasAsPropriedades)
{
    Executar("insert into tbFabricante (cdFabricante, nmFabricante) values (7, 'FARMA SUL')");
    Executar("insert into tbProdutoControle (cdProdutoControle, nmProdutoControle) values (3, 'Lote Fixo')");
    TCenario().EnderecoCompleto(11, "01001003");
    // Sets every optional column of product 100, so that each getter below has a non-default value
    // to return.
    Executar("update tbProduto set Embalagem = 6, Altura = 10, Largura = 20, Comprimento = 30, Volume = 6000, "
             "Peso = 250, Liquido = 1, EstoqueMinimo = 5, EstoqueMaximo = 50, ValidadeMinimaEntrada = 90, "
             "ValidadeMinimaSaida = 30, cdFabricante = 7, cdProdutoControle = 3, cdEndereco = 11, "
             "ControlSNGPC = 1 where cdProduto = 100");

    const auto p = TProduto::PegarProduto("100");
    EXPECT_EQ(p->Nome(), "DIPIRONA 500MG");
    EXPECT_EQ(QList<int>({p->Embalagem(), p->Altura(), p->Largura(), p->Comprimento(), p->Volume(), p->Peso(),
                          p->EstoqueMinimo(), p->EstoqueMaximo(), p->ValidadeMinimaEntrada(),
                          p->ValidadeMinimaSaida()}),
              QList<int>({6, 10, 20, 30, 6000, 250, 5, 50, 90, 30}));
    EXPECT_TRUE(p->Liquido());
    EXPECT_TRUE(p->SNGPC());
    // The minimum-validity dates are today plus the stored days: 90 and 30.
    EXPECT_EQ(p->DataValidadeMinimaEntrada().date(), QDate::currentDate().addDays(90));
    EXPECT_EQ(p->DataValidadeMinimaSaida().date(), QDate::currentDate().addDays(30));
    // The main barcode is returned, even though the carton barcode was stored first.
    EXPECT_EQ(p->EAN(), "7891000100103") << "the main barcode, not the carton";
    ASSERT_TRUE(p->Fabricante() && p->Controle());
    EXPECT_EQ(p->Fabricante()->Codigo(), 7);
    EXPECT_EQ(p->Fabricante()->Nome(), "FARMA SUL");
    EXPECT_EQ(p->Controle()->Codigo(), 3);
    EXPECT_EQ(p->Controle()->Nome(), "Lote Fixo");
    EXPECT_EQ(p->CodigoEndereco(), 11);
    // Right after loading, the previous address code equals the current one.
    EXPECT_EQ(p->CodigoEnderecoAntigo(), 11);

    const auto semNada = TProduto::PegarProduto("200");
    EXPECT_FALSE(semNada->Liquido());
    EXPECT_EQ(semNada->EAN(), "");
    ASSERT_TRUE(semNada->Fabricante());
    // Product 200 has no manufacturer, yet the object exists and has an empty name.
    EXPECT_EQ(semNada->Fabricante()->Nome(), "") << "a manufacturer that is not registered reads empty";
}

TEST_F(Produto, EnderecoCarregadoUmaVezESoQuandoHa)
{
    // Address type 1, street 3 and sector 4, as the reads below confirm.
    TCenario().EnderecoCompleto(11, "01001003", 1, 3, 4);
    Executar("update tbProduto set cdEndereco = 11 where cdProduto = 100");
    auto comEndereco = TProduto::PegarProduto("100");
    auto semEndereco = TProduto::PegarProduto("200");
    // The log is restarted after both products are loaded, so only reads of the address are
    // counted.
    LogEmDebug();

    EXPECT_EQ(semEndereco->Endereco(), nullptr);
    EXPECT_EQ(ComandosNoLog(), 0) << "no address, no query";

    TEndereco* e = comEndereco->Endereco();
    ASSERT_NE(e, nullptr);
    // A second read returns the same object and sends no statement.
    EXPECT_EQ(comEndereco->Endereco(), e);
    EXPECT_EQ(ComandosNoLog(), 1) << "loaded on first read only";
    EXPECT_EQ(e->Codigo(), 11);
    EXPECT_EQ(e->Endereco(), "01001003");
    EXPECT_EQ(e->Rua()->Codigo(), 3);
    EXPECT_EQ(e->Setor()->Nome(), "SETOR 4");
    EXPECT_EQ(e->Tipo()->Nome(), "Picking");
    EXPECT_TRUE(e->Status());
    EXPECT_EQ(e->Volume(), 60000);
    EXPECT_EQ(e->EnderecoFormatado("L.000.000;0;_"), "A.001.003");

    // Setting an address takes ownership and updates the code. Clearing it sets the code to 0
    // without a new query, so the count stays at 1.
    comEndereco->SetEndereco(std::make_unique<TEndereco>(12, "02001001"));
    EXPECT_EQ(comEndereco->CodigoEndereco(), 12);
    comEndereco->SetEndereco(nullptr);
    EXPECT_EQ(comEndereco->CodigoEndereco(), 0);
    EXPECT_EQ(comEndereco->Endereco(), nullptr);
    EXPECT_EQ(ComandosNoLog(), 1);
}

TEST_F(Produto, PegarEnderecoPorCodigoOuNomeSemAspas)
{
    TCenario()
        .EnderecoCompleto(11, "01001003")
        .EnderecoCompleto(12, "12345678901234567890")
        .EnderecoCompleto(13, "1234567890123456789");
    struct Caso {
        int codigo;
        const char* nome;
        int encontrado;  // 0: not found
    };
    // A non-zero code wins over the name. Quotes are removed from the name.
    // "12345678901234567890XX" finds address 12 and not the 19-character address 13.
    const Caso casos[] = {
        {11, "", 11},
        {0, "01001003", 11},
        {0, "'01001003\"", 11},
        {0, "0100'1003", 11},
        {0, "12345678901234567890XX", 12},  // only 20 characters are compared
        {13, "01001003", 13},                // the code decides
        {99, "", 0},
        {0, "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + " " + c.nome);
        std::unique_ptr<TEndereco> e;
        const std::string erro = Falha([&] { e = TEndereco::PegarEndereco(c.codigo, c.nome); });
        if (c.encontrado == 0) {
            EXPECT_EQ(erro, "Endereço não encontrado!");
            continue;
        }
        ASSERT_TRUE(e) << erro;
        EXPECT_EQ(e->Codigo(), c.encontrado);
    }
}

TEST_F(Produto, FormatarEnderecoComMascaraDoTipoQuandoVazia)
{
    TCenario()
        .EnderecoCompleto(11, "01001003", 1)
        .EnderecoCompleto(12, "040020101", 2)
        .EnderecoCompleto(13, "0100100300000001", 1);
    struct Caso {
        const char* endereco;
        const char* mascara;
        const char* esperado;
    };
    // An empty mask takes the address type's mask, so types 1 and 2 format differently. An address
    // that is not found comes back unchanged.
    const Caso casos[] = {
        {"01001003", "", "A.001.003"},
        {"040020101", "", "D.002.01.01"},
        {"040020101", "L.000.000;0;_", "D.002.010"},  // a given mask wins over the type's
        {"99999999", "", "99999999"},                 // unknown address: unchanged
        {"0100100300000001", "", "0100100300000001"},  // compared on 15 characters only: not found
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.endereco);
        EXPECT_EQ(TEndereco::FormatarEndereco(c.endereco, c.mascara), c.esperado);
    }
}

TEST_F(Produto, ListarLotesSomaCadaEstoqueDoLote)
{
    TCenario c;
    // Lot 3 is expected to total 22: waiting 1+2=3, stock 10+3=13 across two addresses, segregated
    // 2, cross-docking 4. Lot 4 belongs to another product and is excluded, which leaves 3 rows.
    c.EnderecoCompleto(11, "01001003")
        .EnderecoCompleto(12, "01001004")
        .Lote(1, CodigoLongo, "SO ESPERA", "2027-03-31")
        .EstoqueEspera(1, 5)
        .Lote(2, CodigoLongo, "SEM ESTOQUE")
        .Lote(3, CodigoLongo, "TODOS")
        .EstoqueEspera(3, 1)
        .EstoqueEspera(3, 2)
        .EstoqueProducao(3, 11, 10)
        .EstoqueProducao(3, 12, 3)
        .EstoqueSegregado(3, 2)
        .EstoqueCrossDocking(3, 4)
        .Lote(4, 100, "OUTRO PRODUTO")
        .EstoqueEspera(4, 7);
    // Set directly, because the Lote builder takes only the expiry date.
    Executar("update tbLote set dtFabricacao = '2025-03-31 00:00:00.000' where cdLote = 1");

    const TPacoteDados lotes = TProduto::ListarLotes(CodigoLongo);
    ASSERT_EQ(lotes.Linhas.size(), 3u);
    // Columns are found by name, so the test does not depend on their order.
    auto coluna = [&](const char* pNome) {
        const int i = lotes.IndiceColuna(pNome);
        EXPECT_GE(i, 0) << pNome;
        return i;
    };
    struct Esperado {
        int lote;
        QList<int> quantidades;  // espera, estoque, segregada, cross-docking, total
    };
    // Lot 2, which has no stock anywhere, is still listed, with zeros.
    const Esperado esperados[] = {{1, {5, 0, 0, 0, 5}}, {2, {0, 0, 0, 0, 0}}, {3, {3, 13, 2, 4, 22}}};
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.lote);
        const auto linha = std::find_if(lotes.Linhas.begin(), lotes.Linhas.end(),
                                        [&](const auto& l) { return l[coluna("cdLote")].toInt() == e.lote; });
        ASSERT_NE(linha, lotes.Linhas.end());
        QList<int> lidas;
        for (const char* nome : {"qtEspera", "qtEstoque", "qtSegregada", "qtCrossDocking", "qtTotal"})
            lidas << (*linha)[coluna(nome)].toInt();
        EXPECT_EQ(lidas, e.quantidades);
        EXPECT_EQ((*linha)[coluna("cdProduto")].toLongLong(), CodigoLongo);
    }

    // The same column types on every server, so the lot dialog reads dates as dates.
    EXPECT_EQ(lotes.Colunas[coluna("dtVencimento")].Tipo, TTipoCampo::DataHora);
    EXPECT_EQ(lotes.Colunas[coluna("cdProduto")].Tipo, TTipoCampo::Inteiro64);
    EXPECT_EQ(lotes.Colunas[coluna("qtTotal")].Tipo, TTipoCampo::Inteiro);
    const auto primeiro = std::find_if(lotes.Linhas.begin(), lotes.Linhas.end(),
                                       [&](const auto& l) { return l[coluna("cdLote")].toInt() == 1; });
    EXPECT_EQ((*primeiro)[coluna("dtVencimento")].toDateTime().date(), QDate(2027, 3, 31));
    EXPECT_EQ((*primeiro)[coluna("dtFabricacao")].toDateTime().date(), QDate(2025, 3, 31));
    // A product without lots gives an empty package, not an error.
    EXPECT_TRUE(TProduto::ListarLotes(200).Linhas.empty());
}

TEST_F(Produto, BuscasSemResultadoRegistramErroComAClasse)
{
    struct Caso {
        std::function<void()> busca;
        const char* mensagem;
        QByteArray linhaDoLog;  // Windows-1252
    };
    const Caso casos[] = {
        {[] { TProduto::PegarProdutoConferencia("ABC"); },
         "Informe esse Código: Orvik_789/112 Produto não encontrado!",
         "[ERROR] [TProduto] Informe esse C\xF3" "digo: Orvik_789/112 Produto n\xE3o encontrado!\r\n"},
        {[] { TProduto::PegarProduto("ABC"); }, "Produto não encontrado!",
         "[ERROR] [TProduto] Produto n\xE3o encontrado!\r\n"},
        {[] { TEndereco::PegarEndereco(99); }, "Endereço não encontrado!",
         "[ERROR] [TEndereco] Endere\xE7o n\xE3o encontrado!\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        EXPECT_EQ(Falha(c.busca), c.mensagem);
        // Exactly one ERROR line per failure. Each message is distinct, so lines from earlier
        // cases do not add to the count.
        EXPECT_EQ(FPasta->Log().count(c.linhaDoLog), 1) << FPasta->Log().toStdString();
    }
}
