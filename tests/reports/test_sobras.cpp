#include "infra/uClientDataSet.h"
#include "infra/uModeloDataSet.h"
#include "reports/uFrmRelatorioSobrasConferencia.h"
#include "reports/uRelatorios.h"
#include "reports/uTProjetoRelatorio.h"
#include "reports/uTRelatorio.h"
#include "tests/ui/uEstacaoTeste.h"
#include "tests/ui/uLeituraNaPergunta.h"
#include "ui/shell/uBotaoImagem.h"
#include "ui/shell/uIcones.h"
#include "ui/shell/uMotorRelatorio.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QPainter>
#include <QTableView>

namespace {

const char* const kEanShampoo = "7891000000501";
const char* const kEanDipirona = "7891000000502";
const char* const kEanAlgodao = "7891000000503";

}  // namespace

// The leftovers window opened from the Relatórios menu by ANA (12), with
// three products: SHAMPOO 501 at C.001.001, DIPIRONA 502 at A.002.003 and
// ALGODAO 503 without a picking address. The installation's picking mask is
// the demo's, L.000.000.
class Sobras : public TEstacaoTeste {
protected:
    void SetUp() override
    {
        TEstacaoTeste::SetUp();
        TCenario()
            .EnderecoCompleto(11, "03001001")
            .EnderecoCompleto(12, "01002003")
            .Produto(501, "SHAMPOO", kEanShampoo, QString(), 0, 11)
            .Produto(502, "DIPIRONA", kEanDipirona, QString(), 0, 12)
            .Produto(503, "ALGODAO", kEanAlgodao);
        Relatorios::Instalar();
    }

    void TearDown() override
    {
        DefinirMotorRelatorio(TMotorRelatorio());
        TEstacaoTeste::TearDown();
    }

    TfrmRelatorioSobrasConferencia& Abrir()
    {
        TfrmPrincipal& principal = Entrar(12);
        principal.SobrasdeConferencia1->trigger();
        FJanela = frmRelatorioSobrasConferencia;
        EXPECT_FALSE(FJanela.isNull());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == FJanela->edtCodigo; }))
            << "the scanner types into the code field as soon as the window opens";
        return *FJanela;
    }

    // Types a code and Enter into whatever has the focus, as a scanner does.
    void Digitar(const QString& pCodigo)
    {
        for (QChar c : pCodigo)
            QTest::keyClick(Foco(), c.toLatin1());
        QTest::keyClick(Foco(), Qt::Key_Return);
    }

    void Tecla(Qt::Key pTecla, Qt::KeyboardModifiers pModificadores = Qt::NoModifier)
    {
        QTest::keyClick(Foco(), pTecla, pModificadores);
    }

    QWidget* Foco() const { return QApplication::focusWidget() ? QApplication::focusWidget() : FJanela.data(); }

    int Coluna(const QString& pCampo) const
    {
        return static_cast<TModeloDataSet*>(FJanela->dbgProdutos->model())->Coluna(pCampo);
    }

    void Clicar(int pLinha, const QString& pCampo)
    {
        QTableView* grade = FJanela->dbgProdutos;
        const QRect celula = grade->visualRect(grade->model()->index(pLinha, Coluna(pCampo)));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
    }

    // The list in view order: address, code, EAN, quantity.
    static QStringList Linhas(const TClientDataSet& pDados)
    {
        QStringList linhas;
        if (!pDados.Ativo())
            return linhas;
        for (int i = 0; i < pDados.QuantidadeRegistros(); ++i) {
            const TLinha l = pDados.Linha(i);
            linhas << QStringLiteral("%1 %2 %3 %4")
                          .arg(l.AsString(QStringLiteral("Endereco")), l.AsString(QStringLiteral("cdProduto")),
                               l.AsString(QStringLiteral("nmEAN")), l.AsString(QStringLiteral("qtProduto")));
        }
        return linhas;
    }
    QStringList Linhas() const { return Linhas(*FJanela->cdsProdutos); }

    // The hints of the enabled action buttons of the main window's toolbar.
    QStringList Atalhos() const
    {
        const TfrmPrincipal& p = *FPrincipal;
        QStringList r;
        for (TBotaoImagem* b : {p.BtnNovo, p.BtnSalvar, p.BtnCancelar, p.BtnExcluir, p.BtnPesquisar, p.BtnImprimir,
                                p.BtnExportar})
            if (b->isEnabled())
                r << b->toolTip().left(8);
        return r;
    }

    // Empty, not editing and nothing to do on the toolbar.
    void EsperarVazia() const
    {
        EXPECT_FALSE(FJanela->Habilitado());
        EXPECT_FALSE(FJanela->cdsProdutos->Ativo());
        EXPECT_TRUE(Atalhos().isEmpty()) << Atalhos().join(',').toStdString();
    }

    QPointer<TfrmRelatorioSobrasConferencia> FJanela;
    const QStringList FColetando{"Cancelar", "Imprimir", "Exportar"};
};

TEST_F(Sobras, CadaLeituraEUmaUnidadeDoProduto)
{
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    EXPECT_EQ(janela.windowTitle(), "Relatório de Sobras da Conferência");
    EsperarVazia();

    Digitar("   ");
    EsperarVazia();

    for (int vez = 0; vez < 3; ++vez)
        Digitar(kEanShampoo);
    EXPECT_EQ(Linhas(), QStringList{"C.001.001 501 7891000000501 3"});
    EXPECT_TRUE(janela.Habilitado());
    EXPECT_EQ(Atalhos(), FColetando);
    EXPECT_TRUE(janela.edtCodigo->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), janela.edtCodigo);

    Digitar(" 50 1 ");  // the product code, blanks and all
    Digitar("  ");
    EXPECT_EQ(Linhas(), QStringList{"C.001.001 501 7891000000501 4"});
    EXPECT_TRUE(FPrompts->Mensagens().empty());

    QTest::keyClicks(janela.edtCodigo, QLatin1String(kEanShampoo));
    Tecla(Qt::Key_Tab);  // leaving the field reads it too
    QTRY_COMPARE(Linhas(), QStringList{"C.001.001 501 7891000000501 5"});
    EXPECT_EQ(QApplication::focusWidget(), janela.edtCodigo);

    FPrincipal->SobrasdeConferencia1->trigger();
    EXPECT_EQ(FPrincipal->AreaJanelas()->subWindowList().size(), 1) << "the open window is reused";
    EXPECT_EQ(Linhas().size(), 1);
}

TEST_F(Sobras, ListaEmOrdemDeEnderecoENaoDeLeitura)
{
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    Digitar(kEanShampoo);
    Digitar(kEanAlgodao);
    Digitar(kEanDipirona);
    const QStringList esperadas{" 503 7891000000503 1", "A.002.003 502 7891000000502 1",
                                "C.001.001 501 7891000000501 1"};
    EXPECT_EQ(Linhas(), esperadas);

    QAbstractItemModel* grade = janela.dbgProdutos->model();
    QStringList titulos, enderecos;
    for (int c = 0; c < grade->columnCount(); ++c)
        titulos << grade->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < grade->rowCount(); ++r)
        enderecos << grade->index(r, Coluna(QStringLiteral("Endereco"))).data().toString();
    EXPECT_EQ(titulos, (QStringList{"Código", "Produto", "Endereço", "EAN", "Qtd.", " "}));
    EXPECT_EQ(enderecos, (QStringList{"", "A.002.003", "C.001.001"}));
}

// Only the remove column removes, and it takes the whole product whatever
// its quantity; the last one leaves the window empty, so Esc closes it.
TEST_F(Sobras, ColunaRemoverTiraOProdutoInteiro)
{
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    Digitar(kEanShampoo);
    Digitar(kEanShampoo);
    Digitar(kEanDipirona);
    const QStringList duas{"A.002.003 502 7891000000502 1", "C.001.001 501 7891000000501 2"};
    ASSERT_EQ(Linhas(), duas);

    for (const char* campo : {"cdProduto", "nmProduto", "Endereco", "nmEAN", "qtProduto"}) {
        Clicar(1, QLatin1String(campo));
        EXPECT_EQ(Linhas(), duas) << campo;
    }
    Clicar(1, QStringLiteral("Remover"));
    EXPECT_EQ(Linhas(), QStringList{"A.002.003 502 7891000000502 1"});
    EXPECT_TRUE(janela.Habilitado());
    EXPECT_EQ(Atalhos(), FColetando);
    EXPECT_EQ(QApplication::focusWidget(), janela.edtCodigo) << "the next scan goes to the list";

    Clicar(0, QStringLiteral("Remover"));
    EsperarVazia();
    EXPECT_TRUE(FPrompts->Mensagens().empty());
    Tecla(Qt::Key_Escape);
    QTRY_VERIFY(FJanela.isNull());
    EXPECT_EQ(frmRelatorioSobrasConferencia, nullptr);
    EXPECT_TRUE(FPrincipal->AreaJanelas()->subWindowList().isEmpty());
}

// The remove column shows the shared remove image, centred on the column and
// one pixel below the cell's top, over the grid's background.
TEST_F(Sobras, ColunaRemoverDesenhaAImagemCentrada)
{
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    Digitar(kEanShampoo);
    QTableView* grade = janela.dbgProdutos;
    const int remover = Coluna(QStringLiteral("Remover"));
    const QRect celula = grade->visualRect(grade->model()->index(0, remover));
    ASSERT_EQ(grade->columnWidth(remover), 60);

    QImage esperada(16, 16, QImage::Format_ARGB32_Premultiplied);
    esperada.fill(grade->palette().color(QPalette::Base));
    QPainter(&esperada).drawPixmap(0, 0, Icone(TFigura::Remover, 16));
    const QImage tela = grade->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(tela.copy(celula.left() + 30 - 8, celula.top() + 1, 16, 16), esperada);
    EXPECT_NE(tela.copy(celula.left(), celula.top() + 1, 16, 16), esperada);
}

// Esc while collecting is the toolbar's Cancel: it asks first, and Yes
// empties the list but keeps the window open.
TEST_F(Sobras, CancelarPerguntaAntesDeEsvaziar)
{
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    Digitar(kEanShampoo);

    FPrompts->Responder(false);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(FPrompts->Textos("pergunta"), QStringList{"Deseja CANCELAR a digitação?"});
    EXPECT_EQ(Linhas().size(), 1);
    EXPECT_TRUE(janela.Habilitado());

    FPrompts->Responder(true);
    Tecla(Qt::Key_Escape);
    EsperarVazia();
    ASSERT_FALSE(FJanela.isNull());

    Digitar(kEanDipirona);
    EXPECT_EQ(Linhas(), QStringList{"A.002.003 502 7891000000502 1"}) << "a new list after a cancel";
}

// The list lives only in memory: Esc then a scan (the cancel question's
// default is "Não", and a scan never answers it) keeps every product.
TEST_F(Sobras, EscEUmaLeituraNaoApagamALista)
{
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    Digitar(kEanShampoo);
    Digitar(kEanDipirona);
    const QStringList lista = Linhas();
    ASSERT_EQ(lista.size(), 2);
    const TLeituraNaPergunta r =
        LerNaPergunta(QLatin1String(kEanAlgodao), FPrompts.get(), [&] { Tecla(Qt::Key_Escape); });
    EXPECT_EQ(r.Perguntas, QStringList{"Deseja CANCELAR a digitação?"});
    EXPECT_EQ(r.Padroes, QStringList{"Não"});
    EXPECT_TRUE(r.AbertaAposLeitura);
    EXPECT_EQ(r.Bipes, 1);
    EXPECT_EQ(Linhas(), lista);
    EXPECT_TRUE(janela.Habilitado());
}

TEST_F(Sobras, ProdutoNaoEncontradoNaoMudaALista)
{
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    Digitar("999");
    EXPECT_EQ(FPrompts->Textos("erro"), QStringList{"Produto não encontrado!"});
    EXPECT_EQ(janela.edtCodigo->text(), "999");
    EsperarVazia();

    EXPECT_EQ(QApplication::focusWidget(), janela.edtCodigo);
    EXPECT_EQ(janela.edtCodigo->selectedText(), "999") << "the next scan replaces the refused code";
    Digitar(kEanShampoo);
    EXPECT_EQ(janela.edtCodigo->text(), "");
    Digitar("7891000000599");
    EXPECT_EQ(FPrompts->Textos("erro").size(), 2);
    EXPECT_EQ(janela.edtCodigo->text(), "7891000000599");
    EXPECT_EQ(Linhas(), QStringList{"C.001.001 501 7891000000501 1"});
    EXPECT_EQ(Atalhos(), FColetando);
}

// A list starts only when it can format the addresses: without the picking
// mask the window stays empty and Esc still closes it.
TEST_F(Sobras, SemMascaraDePickingAListaNaoComeca)
{
    Executar("delete from tbParametro where nmParametro = 'endMascaraPicking'");
    Abrir();
    Digitar(kEanShampoo);
    EXPECT_EQ(FPrompts->Textos("erro"), QStringList{"Parâmetro \"endMascaraPicking\" não encontrado!"});
    EsperarVazia();
    Tecla(Qt::Key_Escape);
    QTRY_VERIFY(FJanela.isNull());
}

// F12 writes the list, in address order, to the file the user chooses; with
// an empty list it does nothing at all.
TEST_F(Sobras, ExportarGravaAPlanilha)
{
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    janela.Exportar();
    EXPECT_TRUE(FPrompts->UltimoDialogoArquivo.isEmpty());
    EXPECT_TRUE(FPrompts->Mensagens().empty());

    Digitar(kEanShampoo);
    Digitar(kEanDipirona);
    const QString arquivo = FPasta->Caminho(QStringLiteral("sobras.xls"));
    FPrompts->ResponderArquivo(arquivo);
    Tecla(Qt::Key_F12);
    EXPECT_EQ(FPrompts->Textos("informacao"), QStringList{"Exportação realizada com sucesso!"});
    const QByteArray bytes = FPasta->Ler(QStringLiteral("sobras.xls"));
    ASSERT_GT(bytes.size(), 2);
    const QString texto =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_TRUE(texto.contains(QStringLiteral("Endereço")));
    const qsizetype dipirona = texto.indexOf(QStringLiteral("DIPIRONA"));
    const qsizetype shampoo = texto.indexOf(QStringLiteral("SHAMPOO"));
    EXPECT_TRUE(dipirona > 0 && shampoo > dipirona) << "address order";
    EXPECT_EQ(Linhas().size(), 2) << "exporting keeps the list";
}

// Ctrl+P hands the report engine the leftovers report with the window's
// list under its connection name, as it stands: in address order.
TEST_F(Sobras, ImprimirPedeORelatorioComALista)
{
    std::vector<TPedidoRelatorio> pedidos;
    QStringList linhasImpressas;
    DefinirMotorRelatorio([&](const TPedidoRelatorio& pPedido) {
        pedidos.push_back(pPedido);
        if (const TClientDataSet* dados = pPedido.Conexoes.value(QStringLiteral("dscSobrasConferencia")))
            linhasImpressas = Linhas(*dados);
    });
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    Tecla(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(pedidos.empty()) << "nothing to print in an empty window";

    Digitar(kEanShampoo);
    Digitar(kEanDipirona);
    Digitar(kEanDipirona);
    Tecla(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(pedidos.size(), 1u);
    const TPedidoRelatorio& pedido = pedidos.front();
    EXPECT_EQ(pedido.Relatorio, "SobrasConferencia");
    EXPECT_TRUE(pedido.Visualizar);
    EXPECT_FALSE(pedido.PDF);
    EXPECT_TRUE(pedido.Arquivo.isEmpty());
    EXPECT_EQ(pedido.Usuario, "12 - ANA");
    EXPECT_EQ(pedido.Modulo, "Conferencia");
    EXPECT_EQ(pedido.Janela, &janela);
    EXPECT_EQ(linhasImpressas,
              (QStringList{"A.002.003 502 7891000000502 2", "C.001.001 501 7891000000501 1"}));
    EXPECT_TRUE(janela.Habilitado()) << "printing keeps the list";
}

// The shipped layout, filled from the window's own data set.
TEST_F(Sobras, LayoutEntregueImprimeALista)
{
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    Digitar(kEanShampoo);
    Digitar(kEanAlgodao);
    Digitar(kEanDipirona);
    Digitar(kEanDipirona);

    const auto projeto = TProjetoRelatorio::Abrir(QStringLiteral(CONFERENCIA_REPORTS_DIR "/D8EDO.rav"));
    TRelatorio relatorio(projeto.get());
    relatorio.DefinirParametros(TParametrosRelatorio::DaEstacao(12, QStringLiteral("ANA")));
    relatorio.Conectar(QStringLiteral("dscSobrasConferencia"), janela.cdsProdutos);
    relatorio.SelecionarRelatorio(QStringLiteral("SobrasConferencia"));
    const QString html = relatorio.Html();
    EXPECT_TRUE(html.contains(QStringLiteral("12 - ANA")));
    const qsizetype algodao = html.indexOf(QStringLiteral("ALGODAO"));
    const qsizetype dipirona = html.indexOf(QStringLiteral("DIPIRONA"));
    const qsizetype shampoo = html.indexOf(QStringLiteral("SHAMPOO"));
    EXPECT_TRUE(algodao > 0 && dipirona > algodao && shampoo > dipirona) << "address order";
    EXPECT_TRUE(html.contains(QStringLiteral("Total: 3 produto(s)")));

    const QString pdf = FPasta->Caminho(QStringLiteral("sobras.pdf"));
    relatorio.GerarPdf(pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// The station's own path: the window asks, the installed engine reads the
// project the main window found beside the program and writes the PDF; a
// report the project lacks fails with its message and writes nothing.
TEST_F(Sobras, ImpressaoPelaEstacaoEmPdf)
{
    QFile::remove(FPasta->Caminho(QStringLiteral("D8EDO.rav")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CONFERENCIA_REPORTS_DIR "/D8EDO.rav"),
                            FPasta->Caminho(QStringLiteral("D8EDO.rav"))));
    TfrmRelatorioSobrasConferencia& janela = Abrir();
    Digitar(kEanShampoo);

    const QString pdf = FPasta->Caminho(QStringLiteral("sobras.pdf"));
    EXPECT_TRUE(TfrmPadrao::Executar(
        [&] { janela.ImprimirRelatorio(QStringLiteral("SobrasConferencia"), false, pdf, true); }));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    const QString outro = FPasta->Caminho(QStringLiteral("outro.pdf"));
    EXPECT_FALSE(TfrmPadrao::Executar(
        [&] { janela.ImprimirRelatorio(QStringLiteral("Inexistente"), false, outro, true); }));
    EXPECT_TRUE(FPrompts->Textos(QStringLiteral("erro")).join(QString()).contains(QStringLiteral("Inexistente")))
        << FPrompts->Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(QFile::exists(outro));
}
