/*
 * Tests the checking screen's rules over in-memory TClientDataSet lists: which requirement and
 * cycle a volume's status opens, how many units one scan counts, when a scan goes over the
 * requested amount, how units spread over a product's lots, and which rows are still pending. The
 * helpers build a product list indexed by address and a lot list whose address is always 100 plus
 * the lot, so Resumo can check that each count carries its own row's stock type and address. Each
 * test walks a table of cases under SCOPED_TRACE, so a failure names the case that broke.
 */
#include "domain/uCodigos.h"
#include "domain/uRegrasConferencia.h"
#include "infra/uClientDataSet.h"
#include "infra/uErro.h"

#include <gtest/gtest.h>
#include <tuple>

// The checking screen's decisions, straight over lists built here: no
// window, no database.

namespace {

// A product list as the screen holds it, in address order.
void CriarProdutos(TClientDataSet& pDados)
{
    pDados.AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    pDados.AdicionarCampo(QStringLiteral("nmEndereco"), TTipoCampo::Texto);
    pDados.AdicionarCampo(QStringLiteral("qtEmbalagem"), TTipoCampo::Inteiro);
    pDados.AdicionarCampo(QStringLiteral("qtSolicitada"), TTipoCampo::Inteiro);
    pDados.AdicionarCampo(QStringLiteral("qtConferida"), TTipoCampo::Inteiro);
    // The index keeps rows in address order whatever the insertion order, and the pending test
    // depends on it: rows added as B then A are read A first.
    pDados.SetIndexFieldNames(QStringLiteral("nmEndereco"));
    pDados.CriarDataSet();
}

void AdicionarProduto(TClientDataSet& pDados, qint64 pProduto, const char* pEndereco, int pSolicitada,
                      int pConferida)
{
    // Package size is fixed at 1, so these rows never take the package rule that UnidadesDaLeitura
    // applies to sizes above 1.
    pDados.Adicionar({{QStringLiteral("cdProduto"), pProduto},
                      {QStringLiteral("nmEndereco"), QString::fromLatin1(pEndereco)},
                      {QStringLiteral("qtEmbalagem"), 1},
                      {QStringLiteral("qtSolicitada"), pSolicitada},
                      {QStringLiteral("qtConferida"), pConferida}});
}

struct TLoteTeste {
    qint64 Produto;
    int Lote;
    int Solicitada;
    int Conferida;
};

// No index is set on the lot list, so rows stay in insertion order, which is the order
// DistribuirNosLotes is expected to fill them.
void CriarLotes(TClientDataSet& pDados, const std::vector<TLoteTeste>& pLotes)
{
    for (const char* campo : {"cdLote", "cdEstoqueTipo", "cdEndereco", "qtSolicitada", "qtConferida"})
        pDados.AdicionarCampo(QLatin1String(campo), TTipoCampo::Inteiro);
    pDados.AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    pDados.CriarDataSet();
    // Every lot gets the storage stock type and address 100 plus its lot, the two values Resumo
    // checks on each count.
    for (const TLoteTeste& l : pLotes)
        pDados.Adicionar({{QStringLiteral("cdProduto"), l.Produto},
                          {QStringLiteral("cdLote"), l.Lote},
                          {QStringLiteral("cdEstoqueTipo"), etArmazenagem},
                          {QStringLiteral("cdEndereco"), 100 + l.Lote},
                          {QStringLiteral("qtSolicitada"), l.Solicitada},
                          {QStringLiteral("qtConferida"), l.Conferida}});
}

// Lot, new total and the total shown before, of each count.
std::vector<std::tuple<int, int, int>> Resumo(const std::vector<TContagemLote>& pContagens)
{
    std::vector<std::tuple<int, int, int>> r;
    for (const TContagemLote& c : pContagens) {
        // A count must carry its own lot row's stock type and address, not values taken from
        // another row.
        EXPECT_EQ(c.EstoqueTipo, etArmazenagem);
        EXPECT_EQ(c.Endereco, 100 + c.Lote);
        r.emplace_back(c.Lote, c.Quantidade, c.Anterior);
    }
    return r;
}

}  // namespace

// Statuses 0, 12 and 103 are outside the known list and yield no requirement, no cycle and no
// start. The two in-progress statuses keep their cycle but do not start it again.
TEST(RegrasConferencia, AberturaPorStatusDoVolume)
{
    using E = TExigenciaAbertura;
    using C = TCicloAbertura;
    const struct {
        int Status;
        E Exigencia;
        C Ciclo;
        bool Iniciar;
    } casos[] = {
        {svProcessado, E::Recusada, C::Nenhum, false},
        {svEtiquetaImpressa, E::SomenteCaixaFechada, C::Conferencia, true},
        {svEmSeparacao, E::SeparacaoEmAndamento, C::Conferencia, true},
        {svSeparado, E::Caixa, C::Conferencia, true},
        {svEmConferencia, E::ConferenciaIniciada, C::Conferencia, false},
        {svConferido, E::Reconferencia, C::Reconferencia, true},
        {svRegistradoExpedicao, E::Recusada, C::Nenhum, false},
        {svCarregado, E::Recusada, C::Nenhum, false},
        {svEmTransito, E::Recusada, C::Nenhum, false},
        {svEntregue, E::Recusada, C::Nenhum, false},
        {svCancelado, E::Recusada, C::Nenhum, false},
        {svEmReconferencia, E::Reconferencia, C::Reconferencia, false},
        {svReconferido, E::Reconferencia, C::Reconferencia, true},
        {0, E::Nenhuma, C::Nenhum, false},
        {12, E::Nenhuma, C::Nenhum, false},
        {103, E::Nenhuma, C::Nenhum, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Status);
        const TAberturaVolume a = AberturaVolume(c.Status);
        EXPECT_EQ(a.Exigencia, c.Exigencia);
        EXPECT_EQ(a.Ciclo, c.Ciclo);
        EXPECT_EQ(a.Iniciar, c.Iniciar);
    }
}

// An empty field counts one. A package size above 1 multiplies the field by it, and otherwise the
// code's unit count is used: " 2 " with package 12 gives 2 × 12 = 24, while "3" with package 1 and
// count 6 gives 18. A closed case takes the field alone.
TEST(RegrasConferencia, UnidadesDeUmaLeitura)
{
    const struct {
        bool CaixaFechada;
        const char* Quantidade;
        int Embalagem;
        int QtdEAN;
        qint64 Unidades;
    } casos[] = {
        {false, "", 1, 1, 1},                            // one unit
        {false, "1", 1, 6, 6},                           // a code that stands for six units
        {false, "3", 1, 6, 18},                          // F3: three of them
        {false, " 2 ", 12, 6, 24},                       // picked in packages of 12: the code's units do not count
        {false, "", 0, 5, 5},                            // no package size: by the unit
        {false, "", -4, 5, 5},
        {true, "40", 12, 6, 40},                         // a closed case: the field's units, nothing else
        {false, "3000000000", 1000, 1, 3000000000000},   // no overflow
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Quantidade);
        // The last case needs 3000000000 × 1000 = 3000000000000 back whole, beyond the 32-bit
        // range.
        EXPECT_EQ(UnidadesDaLeitura(c.CaixaFechada, QString::fromLatin1(c.Quantidade), c.Embalagem, c.QtdEAN),
                  c.Unidades);
    }
}

// Each refusal must throw EErro whose message opens with "Quantidade inválida!" and names the
// reason. A value past the 64-bit range counts as not a number, and a blank field, taken as one
// unit on a loose read, is refused for a closed case.
TEST(RegrasConferencia, QuantidadeInformadaRecusada)
{
    const struct {
        bool CaixaFechada;
        const char* Quantidade;
        const char* Mensagem;
    } casos[] = {
        {false, "0", "maior que zero"},
        {false, "-2", "maior que zero"},
        {false, "2a", "'2a' não é um número inteiro"},
        {false, "99999999999999999999", "não é um número inteiro"},
        {true, "", "não é um número inteiro"},  // a closed case always reads its field
        {true, "0", "maior que zero"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Quantidade);
        try {
            UnidadesDaLeitura(c.CaixaFechada, QString::fromLatin1(c.Quantidade), 1, 1);
            // Reached only when UnidadesDaLeitura returned instead of throwing.
            ADD_FAILURE() << "accepted";
        } catch (const EErro& e) {
            EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Quantidade inválida!"))) << e.Mensagem().toStdString();
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.Mensagem))) << e.Mensagem().toStdString();
        }
    }
}

// Product 7 is picked from two addresses: the check is over both rows, also
// while the list shows only one of them.
TEST(RegrasConferencia, AcimaDoSolicitadoSomaAsLinhasDoProduto)
{
    TClientDataSet produtos;
    CriarProdutos(produtos);
    // Product 7 has 10 requested and 8 checked over rows A and C, so 2 more units fit and 3 go
    // over. Product 9 has no row, so even 1 unit is above.
    AdicionarProduto(produtos, 7, "A", 5, 5);
    AdicionarProduto(produtos, 8, "B", 100, 0);
    AdicionarProduto(produtos, 7, "C", 5, 3);
    const struct {
        qint64 Produto;
        qint64 Unidades;
        bool Acima;
    } casos[] = {
        {7, 1, false}, {7, 2, false}, {7, 3, true}, {8, 100, false}, {8, 101, true}, {9, 1, true},
    };
    for (bool filtrado : {false, true}) {
        // The filter hides row C, and the same answers are expected with it on and off, so the sum
        // cannot come from visible rows only.
        produtos.DefinirFiltro([](const TLinha& l) { return l.AsString(QStringLiteral("nmEndereco")) != "C"; });
        produtos.DefinirFiltrado(filtrado);
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "filtered " << filtrado << " product " << c.Produto << " units "
                                            << c.Unidades);
            EXPECT_EQ(AcimaDoSolicitado(produtos, c.Produto, c.Unidades), c.Acima);
        }
    }
}

// The lots of product 7, with another product's lot between them; the
// list's detail link follows product 8, as it would if the grid stood on
// another row: the spread still reads product 7's lots.
TEST(RegrasConferencia, DistribuicaoNosLotesDoProduto)
{
    TClientDataSet produtos;
    CriarProdutos(produtos);
    AdicionarProduto(produtos, 7, "A", 19, 6);
    AdicionarProduto(produtos, 8, "B", 9, 0);
    TClientDataSet lotes;
    // Room per lot of product 7: lot 1 is full at 5 of 5, lot 3 has 3 left (1 of 4), and lot 4 has
    // 10 (0 of 10), 13 in all. So 5 units fill lot 3 to 4 and put 2 in lot 4, and 14 leave 1 as
    // Sobra. Each tuple is lot, new total, total before.
    CriarLotes(lotes, {{7, 1, 5, 5}, {8, 2, 9, 0}, {7, 3, 4, 1}, {7, 4, 10, 0}});
    lotes.DefinirMestre(&produtos, QStringLiteral("cdProduto"), QStringLiteral("cdProduto"));
    // The master moves to product 8, so the detail link alone would show only lot 2; the product
    // argument, not the link, must pick the lots.
    ASSERT_TRUE(produtos.Localizar(QStringLiteral("cdProduto"), 8));
    using R = std::vector<std::tuple<int, int, int>>;
    const struct {
        qint64 Unidades;
        R Contagens;
        qint64 Sobra;
    } casos[] = {
        {1, R{{3, 2, 1}}, 0},                  // the full lot 1 is passed over
        {3, R{{3, 4, 1}}, 0},                  // fills lot 3 exactly
        {5, R{{3, 4, 1}, {4, 2, 0}}, 0},       // over two lots, in the list's order
        {13, R{{3, 4, 1}, {4, 10, 0}}, 0},     // every unit of room
        {14, R{{3, 4, 1}, {4, 10, 0}}, 1},     // one unit no lot takes
        {0, R{}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Unidades);
        const TDistribuicaoLotes d = DistribuirNosLotes(lotes, 7, c.Unidades);
        EXPECT_EQ(Resumo(d.Contagens), c.Contagens);
        EXPECT_EQ(d.Sobra, c.Sobra);
    }
    // Product 8's single lot takes all 9 units. Product 9 has no lots, so both units come back as
    // Sobra.
    const TDistribuicaoLotes outro = DistribuirNosLotes(lotes, 8, 9);
    EXPECT_EQ(Resumo(outro.Contagens), (R{{2, 9, 0}}));
    const TDistribuicaoLotes semLotes = DistribuirNosLotes(lotes, 9, 2);
    EXPECT_TRUE(semLotes.Contagens.empty());
    EXPECT_EQ(semLotes.Sobra, 2);
}

TEST(RegrasConferencia, PendenciasDoVolumeNaOrdemDaLista)
{
    TClientDataSet produtos;
    CriarProdutos(produtos);
    // Pending products come one per pending row, in address order, with duplicates kept. In the
    // third case rows A to D give 1 (B), 1 (C) and 3 (D), while A is complete. AlgumConferido is
    // true in each case that has a row with a checked quantity above zero.
    const struct {
        const char* Caso;
        std::vector<std::tuple<qint64, const char*, int, int>> Linhas;  // product, address, requested, checked
        std::vector<qint64> Pendentes;
        bool AlgumConferido;
    } casos[] = {
        {"complete", {{1, "B", 2, 2}, {2, "A", 1, 1}}, {}, true},
        {"nothing checked", {{1, "B", 2, 0}, {2, "A", 1, 0}}, {2, 1}, false},
        {"in address order, one per row", {{1, "C", 2, 1}, {2, "A", 3, 3}, {1, "B", 4, 0}, {3, "D", 1, 0}},
         {1, 1, 3}, true},
        {"only a complete row checked", {{1, "A", 1, 1}, {2, "B", 5, 0}}, {2}, true},
        {"empty volume", {}, {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Clears the previous case's rows while the list's fields stay defined.
        produtos.Esvaziar();
        for (const auto& [produto, endereco, solicitada, conferida] : c.Linhas)
            AdicionarProduto(produtos, produto, endereco, solicitada, conferida);
        const TPendenciasVolume p = PendenciasDoVolume(produtos);
        EXPECT_EQ(p.Produtos, c.Pendentes);
        EXPECT_EQ(p.AlgumConferido, c.AlgumConferido);
        // The screen narrows the list with the same rule.
        produtos.DefinirFiltro(ProdutoPendente);
        produtos.DefinirFiltrado(true);
        EXPECT_EQ(produtos.QuantidadeRegistros(), int(c.Pendentes.size()));
        // Filtering is switched off before the next case refills the list.
        produtos.DefinirFiltrado(false);
    }
}

// Among these cases, only svEmConferencia without a re-check returns false; every other pairing
// cancels the re-check.
TEST(RegrasConferencia, CancelamentoEPermissaoDaPendencia)
{
    const struct {
        int Status;
        bool Reconferencia;
        bool CancelaReconferencia;
    } cancelamentos[] = {
        {svEmConferencia, false, false},  // the one case of a first check
        {svEmConferencia, true, true},    // the screen opened a re-check
        {svEmReconferencia, true, true},
        {svEmReconferencia, false, true},
        {svSeparado, false, true},
    };
    for (const auto& c : cancelamentos) {
        SCOPED_TRACE(testing::Message() << c.Status << " " << c.Reconferencia);
        EXPECT_EQ(CancelaReconferencia(c.Status, c.Reconferencia), c.CancelaReconferencia);
    }
    const struct {
        bool Reconferencia;
        int Eficiencia;
        double Minima;
        bool Exige;
    } permissoes[] = {
        {false, 80, 80, false},  // at the minimum
        {false, 79, 80, true},
        {false, 80, 80.5, true},  // a decimal minimum
        {false, 99, 0, false},
        {true, 99, 0, true},      // a re-check always
    };
    // Outside a re-check, permission is needed only when efficiency is below the minimum, compared
    // as a decimal, so 80 against 80.5 needs it. A re-check needs it even with minimum 0.
    for (const auto& c : permissoes) {
        SCOPED_TRACE(testing::Message() << c.Reconferencia << " " << c.Eficiencia << " " << c.Minima);
        EXPECT_EQ(PendenciaExigePermissao(c.Reconferencia, c.Eficiencia, c.Minima), c.Exige);
    }
}
