#include "infra/uClientDataSet.h"
#include "infra/uErro.h"
#include "infra/uModeloDataSet.h"

#include <QItemSelectionModel>
#include <gtest/gtest.h>

namespace {

// The checking screen's product list in miniature: address, product, quantities.
TPacoteDados PacoteProdutos()
{
    TPacoteDados p;
    p.Colunas = {{"cdProduto", TTipoCampo::Inteiro64},
                 {"nmEndereco", TTipoCampo::Texto},
                 {"nmProduto", TTipoCampo::Texto},
                 {"qtSolicitada", TTipoCampo::Inteiro},
                 {"qtConferida", TTipoCampo::Inteiro}};
    p.Linhas = {{10, "B", "Parafuso", 5, 5},
                {20, "A", "Porca", 4, 0},
                {30, "B", "Arruela", 6, 2},
                {40, QVariant(), "Prego", 3, QVariant()},
                {50, "A", "Bucha", 2, 1}};
    return p;
}

// Product codes of the rows in view, in view order.
std::vector<qint64> Codigos(const TClientDataSet& pDados, const QString& pCampo = "cdProduto")
{
    std::vector<qint64> r;
    for (int i = 0; i < pDados.QuantidadeRegistros(); ++i)
        r.push_back(pDados.Linha(i).AsInt64(pCampo));
    return r;
}

using V = std::vector<qint64>;

TEST(ClientDataSet, IndexFieldNamesSortsByEveryKeyAscendingAndKeepsTiesInInsertionOrder)
{
    struct Caso {
        const char* Indice;
        V Esperado;
    } casos[] = {
        {"", {10, 20, 30, 40, 50}},
        {"nmEndereco", {40, 20, 50, 10, 30}},  // a null sorts first; ties keep load order
        {" NMENDERECO ; qtSolicitada ", {40, 50, 20, 10, 30}},
        {"nmEndereco;nmProduto", {40, 50, 20, 30, 10}},
        {"qtConferida;;cdProduto", {40, 20, 50, 30, 10}},
    };
    TClientDataSet d;
    d.CarregarPacote(PacoteProdutos());
    for (const Caso& c : casos) {
        d.SetIndexFieldNames(c.Indice);
        EXPECT_EQ(Codigos(d), c.Esperado) << c.Indice;
        EXPECT_EQ(d.IndexFieldNames(), QString(c.Indice));
    }
}

// Enough rows that an unstable sort would show it.
TEST(ClientDataSet, SortingManyTiesKeepsInsertionOrderWithinEachKey)
{
    TClientDataSet d;
    d.AdicionarCampo("grupo", TTipoCampo::Inteiro);
    d.AdicionarCampo("seq", TTipoCampo::Inteiro);
    d.CriarDataSet();
    for (int i = 0; i < 200; ++i)
        d.Adicionar({{"grupo", (i * 7) % 3}, {"seq", i}});
    d.SetIndexFieldNames("grupo");
    for (int i = 1; i < d.QuantidadeRegistros(); ++i) {
        const TLinha antes = d.Linha(i - 1), depois = d.Linha(i);
        ASSERT_LE(antes.AsInteger("grupo"), depois.AsInteger("grupo")) << i;
        if (antes.AsInteger("grupo") == depois.AsInteger("grupo"))
            ASSERT_LT(antes.AsInteger("seq"), depois.AsInteger("seq")) << i;
    }
}

TEST(ClientDataSet, ReorderingKeepsTheCurrentRowAndUnknownIndexNameIsRefused)
{
    TClientDataSet d;
    d.CarregarPacote(PacoteProdutos());
    ASSERT_TRUE(d.Localizar("cdProduto", 30));
    d.SetIndexFieldNames("nmProduto");
    EXPECT_EQ(d.AsInt64("cdProduto"), 30);
    EXPECT_EQ(d.RegistroAtual(), 0);  // "Arruela" comes first

    EXPECT_THROW(d.SetIndexFieldNames("nmProduto;semCampo"), EErro);
    EXPECT_EQ(d.IndexFieldNames(), "nmProduto");
}

TEST(ClientDataSet, TextsSortAccentsNextToTheirLetter)
{
    TClientDataSet d;
    d.AdicionarCampo("nm", TTipoCampo::Texto);
    d.CriarDataSet();
    for (const char* nome : {"Óleo", "Pá", "Ovo", "Éter", "Faca"})
        d.Adicionar({{"nm", QString::fromUtf8(nome)}});
    d.SetIndexFieldNames("nm");
    QStringList r;
    for (int i = 0; i < d.QuantidadeRegistros(); ++i)
        r << d.Linha(i).AsString("nm");
    EXPECT_EQ(r.join(','), QString::fromUtf8("Éter,Faca,Óleo,Ovo,Pá"));
}

TEST(ClientDataSet, FilterAndAggregatesSeeOnlyTheRowsInView)
{
    TClientDataSet d;
    d.CarregarPacote(PacoteProdutos());
    d.DefinirFiltro([](const TLinha& l) {
        return l.AsInteger("qtSolicitada") > l.AsInteger("qtConferida");
    });
    EXPECT_FALSE(d.Filtrado());
    EXPECT_EQ(d.QuantidadeRegistros(), 5);  // a filter does nothing until switched on

    d.DefinirFiltrado(true);
    EXPECT_EQ(Codigos(d), (V{20, 30, 40, 50}));
    EXPECT_DOUBLE_EQ(d.Soma("qtSolicitada"), 15);
    EXPECT_DOUBLE_EQ(d.Soma("qtConferida"), 3);
    EXPECT_EQ(d.Contar("qtConferida"), 3);  // the null is not counted
    EXPECT_EQ(d.Contar("cdProduto"), 4);
    EXPECT_EQ(d.Minimo("nmEndereco").toString(), "A");
    EXPECT_EQ(d.Maximo("qtSolicitada").toInt(), 6);

    d.DefinirFiltro([](const TLinha& l) { return l.AsInteger("qtConferida") > 9; });
    EXPECT_TRUE(d.Vazio());
    EXPECT_TRUE(d.Eof());
    EXPECT_EQ(d.RegistroAtual(), -1);
    EXPECT_DOUBLE_EQ(d.Soma("qtSolicitada"), 0);
    EXPECT_TRUE(d.Maximo("qtSolicitada").isNull());

    d.DefinirFiltrado(false);
    EXPECT_EQ(d.QuantidadeRegistros(), 5);
    EXPECT_DOUBLE_EQ(d.Soma("qtSolicitada"), 20);
}

TEST(ClientDataSet, DetailShowsTheLotsOfTheMastersCurrentRowAndFollowsIt)
{
    TClientDataSet produtos;
    produtos.CarregarPacote(PacoteProdutos());
    TClientDataSet lotes;
    TPacoteDados p;
    p.Colunas = {{"cdProduto", TTipoCampo::Inteiro64},
                 {"cdLote", TTipoCampo::Inteiro},
                 {"qtSolicitada", TTipoCampo::Inteiro},
                 {"qtConferida", TTipoCampo::Inteiro}};
    p.Linhas = {{10, 1, 3, 3}, {20, 2, 4, 0}, {10, 3, 2, 2}, {30, 4, 6, 1}, {99, 5, 1, 0}};
    lotes.DefinirMestre(&produtos, "cdProduto", "CDPRODUTO");
    lotes.CarregarPacote(p);

    EXPECT_EQ(Codigos(lotes, "cdLote"), (V{1, 3}));
    EXPECT_DOUBLE_EQ(lotes.Soma("qtSolicitada"), 5);

    produtos.Proximo();
    EXPECT_EQ(Codigos(lotes, "cdLote"), (V{2}));
    ASSERT_TRUE(produtos.Localizar("cdProduto", 30));
    EXPECT_EQ(Codigos(lotes, "cdLote"), (V{4}));
    EXPECT_EQ(lotes.RegistroAtual(), 0);

    // A filter narrows the detail further, as the lot spreading does.
    produtos.Primeiro();
    lotes.DefinirFiltro([](const TLinha& l) {
        return l.AsInteger("qtSolicitada") > l.AsInteger("qtConferida");
    });
    lotes.DefinirFiltrado(true);
    EXPECT_TRUE(lotes.Vazio());
    lotes.DefinirFiltrado(false);

    // A row added to the detail belongs to the master's current product, and
    // the packet still holds every product's lots in insertion order.
    lotes.Adicionar({{"cdLote", 6}, {"qtSolicitada", 1}});
    EXPECT_EQ(Codigos(lotes, "cdLote"), (V{1, 3, 6}));
    EXPECT_EQ(lotes.AsInt64("cdLote"), 6);
    const TPacoteDados volta = lotes.Pacote();
    ASSERT_EQ(volta.Linhas.size(), 6u);
    EXPECT_EQ(volta.Linhas[5][0].toLongLong(), 10);
    EXPECT_EQ(volta.Linhas[1][1].toInt(), 2);

    // Moving a lot to another product takes it out of this product's view.
    lotes.Editar("cdProduto", 20);
    EXPECT_EQ(Codigos(lotes, "cdLote"), (V{1, 3}));

    // Reloading the master onto no rows empties the detail.
    produtos.Esvaziar();
    EXPECT_TRUE(lotes.Vazio());
    lotes.DefinirMestre(nullptr, {}, {});
    EXPECT_EQ(lotes.QuantidadeRegistros(), 6);
}

TEST(ClientDataSet, CalculatedFieldIsComputedFromTheRowOnEveryRead)
{
    TClientDataSet d;
    d.AdicionarCampoCalculado("qtPendente", TTipoCampo::Inteiro, [](const TLinha& l) {
        return l.AsInteger("qtSolicitada") - l.AsInteger("qtConferida");
    });
    d.CarregarPacote(PacoteProdutos());
    ASSERT_EQ(d.Campos().size(), 6u);
    EXPECT_TRUE(d.Campo(0).Calculado());

    d.SetIndexFieldNames("qtPendente;cdProduto");
    EXPECT_EQ(Codigos(d), (V{10, 50, 40, 20, 30}));

    ASSERT_TRUE(d.Localizar("cdProduto", 20));
    d.Editar("qtConferida", 4);
    EXPECT_EQ(d.AsInteger("qtPendente"), 0);
    EXPECT_EQ(Codigos(d), (V{10, 20, 50, 40, 30}));  // re-sorted on its calculated key
    EXPECT_EQ(d.AsInt64("cdProduto"), 20);

    EXPECT_THROW(d.Editar("qtPendente", 1), EErro);
    for (const TColunaPacote& c : d.Pacote().Colunas)
        EXPECT_NE(c.Nome, "qtPendente");
}

TEST(ClientDataSet, LocalizarMovesToTheFirstMatchInViewOrder)
{
    TClientDataSet d;
    d.CarregarPacote(PacoteProdutos());
    d.SetIndexFieldNames("nmEndereco;cdProduto");
    d.Ultimo();

    EXPECT_TRUE(d.Localizar("nmEndereco", "B"));
    EXPECT_EQ(d.AsInt64("cdProduto"), 10);
    EXPECT_TRUE(d.Localizar("CDPRODUTO", "50"));  // converted to the field's type
    EXPECT_EQ(d.RegistroAtual(), 2);

    struct {
        const char* Campo;
        QVariant Valor;
    } semAchado[] = {{"nmEndereco", "b"}, {"cdProduto", 60}, {"cdProduto", "abc"}};
    for (const auto& c : semAchado) {
        EXPECT_FALSE(d.Localizar(c.Campo, c.Valor)) << c.Campo;
        EXPECT_EQ(d.AsInt64("cdProduto"), 50) << "current row moved";
    }
    EXPECT_THROW(d.Localizar("semCampo", 1), EErro);
}

TEST(ClientDataSet, NullsAndMissingRowsReadAsZeroEmptyOrDayZero)
{
    TClientDataSet d;
    d.AdicionarCampo("qt", TTipoCampo::Inteiro);
    d.AdicionarCampo("cd", TTipoCampo::Inteiro64);
    d.AdicionarCampo("vl", TTipoCampo::Real);
    d.AdicionarCampo("nm", TTipoCampo::Texto);
    d.AdicionarCampo("dt", TTipoCampo::DataHora);
    d.AdicionarCampo("dia", TTipoCampo::Data);
    d.CriarDataSet();

    auto lerNulos = [&](const char* quando) {
        EXPECT_TRUE(d.Valor("qt").isNull()) << quando;
        EXPECT_EQ(d.AsInteger("qt"), 0) << quando;
        EXPECT_EQ(d.AsInt64("cd"), 0) << quando;
        EXPECT_EQ(d.AsFloat("vl"), 0.0) << quando;
        EXPECT_EQ(d.AsString("nm"), "") << quando;
        EXPECT_EQ(d.AsString("qt"), "") << quando;
        EXPECT_EQ(d.AsDateTime("dt"), QDateTime(QDate(1899, 12, 30), QTime(0, 0))) << quando;
        EXPECT_EQ(d.AsDateTime("dia"), TClientDataSet::DataZero()) << quando;
    };
    lerNulos("no current row");
    d.Adicionar();
    lerNulos("appended row");
    d.Editar("qt", "");  // empty text in a numeric field is null
    lerNulos("emptied by text");

    d.Editar("dia", QDate(2024, 3, 5));
    EXPECT_EQ(d.AsDateTime("dia"), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    d.Editar("qt", "12");
    EXPECT_EQ(d.AsInteger("qt"), 12);
    EXPECT_THROW(d.Editar("qt", "doze"), EErro);
    EXPECT_EQ(d.AsInteger("qt"), 12);
}

TEST(ClientDataSet, PacketRoundTripKeepsTypesRowsAndInsertionOrderWhateverTheView)
{
    TClientDataSet d;
    d.AdicionarCampo("nmProduto", TTipoCampo::Texto, 4);  // defined by code: kept on close
    d.DefinirRotulo("nmProduto", "Produto");
    d.CarregarPacote(PacoteProdutos());
    d.SetIndexFieldNames("nmEndereco");
    d.DefinirFiltro([](const TLinha& l) { return l.AsInteger("qtConferida") > 0; });
    d.DefinirFiltrado(true);

    const TPacoteDados volta = d.Pacote();
    const TPacoteDados original = PacoteProdutos();
    ASSERT_EQ(volta.Colunas.size(), original.Colunas.size());
    // The defined field comes first; the packet's other columns follow in order.
    EXPECT_EQ(volta.Colunas[0].Nome, "nmProduto");
    EXPECT_EQ(volta.Colunas[1].Nome, "cdProduto");
    EXPECT_EQ(volta.Colunas[1].Tipo, TTipoCampo::Inteiro64);
    ASSERT_EQ(volta.Linhas.size(), original.Linhas.size());
    const size_t destino[] = {1, 2, 0, 3, 4};  // packet column -> field
    for (size_t r = 0; r < original.Linhas.size(); ++r)
        for (size_t j = 0; j < 5; ++j) {
            const QVariant& antes = original.Linhas[r][j];
            const QVariant& depois = volta.Linhas[r][destino[j]];
            EXPECT_EQ(depois.isNull(), antes.isNull()) << r << "," << j;
            const QString esperado = j == 2 ? antes.toString().left(4) : antes.toString();
            EXPECT_EQ(depois.toString(), esperado) << r << "," << j;
        }

    d.Fechar();
    EXPECT_FALSE(d.Ativo());
    ASSERT_EQ(d.Campos().size(), 1u);
    EXPECT_EQ(d.Campo(0).Rotulo, "Produto");
    EXPECT_THROW(d.Adicionar(), EErro);
}

TEST(ClientDataSet, AnUnconvertibleValueInAPacketLeavesTheSetAsItWas)
{
    TClientDataSet d;
    d.CarregarPacote(PacoteProdutos());
    TPacoteDados ruim = PacoteProdutos();
    ruim.Linhas[3][0] = "quarenta";
    EXPECT_THROW(d.CarregarPacote(ruim), EErro);
    EXPECT_EQ(d.QuantidadeRegistros(), 5);
    EXPECT_EQ(d.Pacote().Linhas[3][0].toLongLong(), 40);
}

TEST(ClientDataSet, NavigationEditAndDeleteOverTheRowsInView)
{
    TClientDataSet d;
    d.AdicionarCampo("nrLacre", TTipoCampo::Texto, 255);
    d.AdicionarCampo("Erro", TTipoCampo::Inteiro);
    d.CriarDataSet();
    d.Primeiro();
    EXPECT_TRUE(d.Eof());
    for (const char* n : {"L1", "L2", "L3"})
        d.Adicionar({{"nrLacre", n}, {"Erro", 0}});

    // The seal linking walks the list and marks rows in place.
    int vistos = 0;
    for (d.Primeiro(); !d.Eof(); d.Proximo()) {
        d.Editar("Erro", d.AsString("nrLacre") == "L2" ? 1 : 0);
        ++vistos;
    }
    EXPECT_EQ(vistos, 3);
    EXPECT_DOUBLE_EQ(d.Soma("Erro"), 1);

    // Deleting moves to the next row, or to the one before after the last.
    ASSERT_TRUE(d.Localizar("nrLacre", "L2"));
    d.Excluir();
    EXPECT_EQ(d.AsString("nrLacre"), "L3");
    d.Excluir();
    EXPECT_EQ(d.AsString("nrLacre"), "L1");
    d.Excluir();
    EXPECT_TRUE(d.Vazio());
    EXPECT_THROW(d.Excluir(), EErro);
    EXPECT_THROW(d.Editar("Erro", 1), EErro);
}

TEST(ClientDataSet, EditsSignalARowChangeUnlessTheRowMayMove)
{
    TClientDataSet d;
    d.CarregarPacote(PacoteProdutos());
    d.SetIndexFieldNames("nmEndereco");
    int linha = 0;
    int reconstrucao = 0;
    QObject::connect(&d, &TClientDataSet::LinhaAlterada, [&] { ++linha; });
    QObject::connect(&d, &TClientDataSet::DadosAlterados, [&] { ++reconstrucao; });

    ASSERT_TRUE(d.Localizar("cdProduto", 10));
    d.Editar("qtConferida", 1);
    EXPECT_EQ(linha, 1);
    EXPECT_EQ(reconstrucao, 0);

    d.Editar("nmEndereco", "0");  // a key: the row moves to the top and stays current
    EXPECT_EQ(reconstrucao, 1);
    EXPECT_EQ(d.RegistroAtual(), 1);
    EXPECT_EQ(d.AsInt64("cdProduto"), 10);
}

TEST(ModeloDataSet, ShowsVisibleFieldsUnderTheirLabelsAndFollowsTheDataSet)
{
    TClientDataSet d;
    d.CarregarPacote(PacoteProdutos());
    d.DefinirVisivel("nmEndereco", false);
    d.DefinirRotulo("qtConferida", "Qtd. Conf.");
    TModeloDataSet m(d);
    m.DefinirPapel([](const TLinha& l, const TCampoDataSet& c, int papel) -> QVariant {
        if (papel == Qt::UserRole && c.Nome == "nmProduto")
            return l.AsInteger("qtConferida") == l.AsInteger("qtSolicitada");
        return QVariant();
    });

    ASSERT_EQ(m.columnCount(), 4);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "nmProduto");
    EXPECT_EQ(m.headerData(3, Qt::Horizontal).toString(), "Qtd. Conf.");
    EXPECT_EQ(m.Coluna("nmEndereco"), -1);
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "Parafuso");
    EXPECT_TRUE(m.data(m.index(0, 1), Qt::UserRole).toBool());
    EXPECT_FALSE(m.data(m.index(1, 1), Qt::UserRole).toBool());

    int resets = 0;
    QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resets; });
    d.SetIndexFieldNames("nmProduto");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "Arruela");
    d.DefinirFiltro([](const TLinha& l) { return l.AsInteger("qtConferida") == 0; });
    d.DefinirFiltrado(true);
    EXPECT_EQ(m.rowCount(), 2);  // "Porca" and "Prego" (null counted as 0)
}

TEST(ModeloDataSet, KeepsTheViewsCurrentRowWithTheDataSets)
{
    TClientDataSet d;
    d.CarregarPacote(PacoteProdutos());
    TModeloDataSet m(d);
    QItemSelectionModel selecao(&m);
    m.AcompanharSelecao(&selecao);
    EXPECT_EQ(selecao.currentIndex().row(), 0);

    ASSERT_TRUE(d.Localizar("cdProduto", 40));
    EXPECT_EQ(selecao.currentIndex().row(), 3);

    selecao.setCurrentIndex(m.index(1, 2), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(d.AsInt64("cdProduto"), 20);

    d.SetIndexFieldNames("nmProduto");  // after the reset the view finds the row again
    EXPECT_EQ(selecao.currentIndex().row(), d.RegistroAtual());
    EXPECT_EQ(d.AsInt64("cdProduto"), 20);
}

}  // namespace
