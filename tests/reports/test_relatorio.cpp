#include "infra/uClientDataSet.h"
#include "infra/uErro.h"
#include "reports/uTProjetoRelatorio.h"
#include "reports/uTRelatorio.h"
#include "tests/fixtures/uPastaTeste.h"
#include "tests/fixtures/uPromptsRoteiro.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <tuple>
#include <vector>

// Readable strings in failure messages.
inline void PrintTo(const QString& pTexto, std::ostream* pSaida) { *pSaida << '"' << pTexto.toStdString() << '"'; }

namespace {

// The message of the failure f raises; empty when it raises none.
QString Falha(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EErro& e) {
        return e.Mensagem();
    }
    return QString();
}

int PaginasDoPdf(const QString& pArquivo)
{
    QFile f(pArquivo);
    f.open(QIODevice::ReadOnly);
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

const char* const kProjeto = R"(# a comment
@formato 1
@relatorio Lista
@titulo Lista de teste
@corpo
<p>{{Param.Usuario}}</p>
{{#repetir dscLista}}[{{Endereco}}|{{nmProduto}}|{{qtProduto|#,##0}}|{{dtVencimento|dd/MM/yy}}]{{/repetir}}
<p>{{contar dscLista}} {{soma dscLista.qtProduto|#,##0.00}} {{dscLista.nmProduto}}</p>
@rodape
{{Param.Modulo}} {{Sistema.Pagina}}/{{Sistema.Paginas}}
@fim
)";

}  // namespace

// A list like the leftovers window's: rows added in scan order, kept in
// address order.
class Relatorio : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        lista.AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
        lista.AdicionarCampo(QStringLiteral("nmProduto"), TTipoCampo::Texto, 255);
        lista.AdicionarCampo(QStringLiteral("Endereco"), TTipoCampo::Texto, 255);
        lista.AdicionarCampo(QStringLiteral("qtProduto"), TTipoCampo::Inteiro);
        lista.AdicionarCampo(QStringLiteral("dtVencimento"), TTipoCampo::Data);
        lista.CriarDataSet();
        lista.SetIndexFieldNames(QStringLiteral("Endereco"));
        Produto(3, "SHAMPOO <500ml> & CIA", "C.002.001", 1200, QDate(2027, 3, 9));
        Produto(1, "DIPIRONA", "A.001.003", 2, QDate());
        Produto(2, "PARACETAMOL", "B.004.002", 40, QDate(2028, 1, 31));
        projeto = TProjetoRelatorio::Ler(QString::fromUtf8(kProjeto), QStringLiteral("teste.rav"));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void Produto(qint64 pCodigo, const char* pNome, const char* pEndereco, int pQtd, const QDate& pVencimento)
    {
        lista.Adicionar({{QStringLiteral("cdProduto"), pCodigo},
                         {QStringLiteral("nmProduto"), QString::fromUtf8(pNome)},
                         {QStringLiteral("Endereco"), QString::fromLatin1(pEndereco)},
                         {QStringLiteral("qtProduto"), pQtd},
                         {QStringLiteral("dtVencimento"), pVencimento.isValid() ? QVariant(pVencimento) : QVariant()}});
    }

    TRelatorio Lista() const
    {
        TRelatorio relatorio(projeto.get());
        relatorio.DefinirParametros({QStringLiteral("Conferencia"), QStringLiteral("3.3.0.0"), QStringLiteral("12 - ANA")});
        relatorio.Conectar(QStringLiteral("dscLista"), &lista);
        relatorio.SelecionarRelatorio(QStringLiteral("Lista"));
        return relatorio;
    }

    TPastaTeste pasta;
    TPromptsRoteiro prompts;
    TClientDataSet lista;
    std::unique_ptr<TProjetoRelatorio> projeto;
};

// The rows in view, in view order, values escaped and formatted; the data
// set's current row stays where the window left it.
TEST_F(Relatorio, PreencheComAsLinhasEmVistaNaOrdemDoDataSet)
{
    lista.IrPara(2);
    EXPECT_EQ(Lista().Html(),
              "<p>12 - ANA</p>\n"
              "[A.001.003|DIPIRONA|2|][B.004.002|PARACETAMOL|40|31/01/28]"
              "[C.002.001|SHAMPOO &lt;500ml&gt; &amp; CIA|1.200|09/03/27]\n"
              "<p>3 1.242,00 DIPIRONA</p>\n");
    EXPECT_EQ(lista.RegistroAtual(), 2);

    lista.DefinirFiltro([](const TLinha& l) { return l.AsInteger(QStringLiteral("qtProduto")) > 10; });
    lista.DefinirFiltrado(true);
    lista.SetIndexFieldNames(QStringLiteral("qtProduto"));
    EXPECT_EQ(Lista().Html(),
              "<p>12 - ANA</p>\n"
              "[B.004.002|PARACETAMOL|40|31/01/28][C.002.001|SHAMPOO &lt;500ml&gt; &amp; CIA|1.200|09/03/27]\n"
              "<p>2 1.240,00 PARACETAMOL</p>\n");
}

// A block over a detail shows the rows that match the master's current
// row; "se" and "senao" show what is there or say that nothing is.
TEST_F(Relatorio, BlocosLigadosECondicionais)
{
    TClientDataSet estoque;
    estoque.AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    estoque.AdicionarCampo(QStringLiteral("nmLote"), TTipoCampo::Texto);
    estoque.CriarDataSet();
    for (const auto& [produto, lote] : {std::pair{2, "L2A"}, std::pair{3, "L3"}, std::pair{2, "L2B"}})
        estoque.Adicionar({{QStringLiteral("cdProduto"), produto}, {QStringLiteral("nmLote"), QString::fromLatin1(lote)}});
    auto projetoLigado = TProjetoRelatorio::Ler(
        "@formato 1\n@relatorio R\n@corpo\n"
        "{{#repetir dscLista}}{{cdProduto}}:{{#se dscEstoque cdProduto = dscLista.cdProduto}}"
        "{{#repetir dscEstoque cdProduto = dscLista.cdProduto}} {{nmLote}}{{/repetir}}{{/se}}"
        "{{#senao dscEstoque cdProduto = dscLista.cdProduto}} -{{/senao}};{{/repetir}}\n@fim\n",
        QStringLiteral("t.rav"));
    TRelatorio relatorio(projetoLigado.get());
    relatorio.Conectar(QStringLiteral("dscLista"), &lista);
    relatorio.Conectar(QStringLiteral("DSCESTOQUE"), &estoque);
    relatorio.SelecionarRelatorio(QStringLiteral("r"));
    EXPECT_EQ(relatorio.Html(), "1: -;2: L2A L2B;3: L3;\n");
}

// Nothing is shown or written when the run cannot be made as the layout asks.
TEST_F(Relatorio, ErrosAntesDeMostrarOuGravar)
{
    TClientDataSet vazio;
    vazio.AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    vazio.CriarDataSet();
    const struct {
        const char* caso;
        std::function<void(TRelatorio&)> preparar;
        const char* mensagem;
    } casos[] = {
        {"relatorio desconhecido", [](TRelatorio& r) { r.SelecionarRelatorio(QStringLiteral("Outro")); },
         "O relatório \"Outro\" não existe no arquivo de relatórios D8EDO.rav."},
        {"conexao ausente", [](TRelatorio& r) { r.Conectar(QStringLiteral("dscLista"), nullptr); },
         "Relatório Lista, linha 7, {{#repetir dscLista}}: a conexão dscLista não foi informada."},
        {"campo ausente, mesmo sem linhas", [&](TRelatorio& r) { r.Conectar(QStringLiteral("dscLista"), &vazio); },
         "Relatório Lista, linha 7, {{Endereco}}: a conexão dscLista não tem o campo Endereco."},
    };
    for (const auto& c : casos) {
        const QString pdf = pasta.Caminho(QStringLiteral("r.pdf"));
        EXPECT_EQ(Falha([&] {
                      TRelatorio r = Lista();
                      c.preparar(r);
                      r.GerarPdf(pdf);
                  }),
                  QString::fromUtf8(c.mensagem))
            << c.caso;
        EXPECT_FALSE(QFile::exists(pdf)) << c.caso;
    }

    TRelatorio semParametro(projeto.get());
    semParametro.Conectar(QStringLiteral("dscLista"), &lista);
    semParametro.SelecionarRelatorio(QStringLiteral("Lista"));
    EXPECT_EQ(Falha([&] { semParametro.Html(); }),
              QString::fromUtf8("Relatório Lista, linha 6, {{Param.Usuario}}: o parâmetro Usuario não foi informado."));
    EXPECT_EQ(Falha([] { TRelatorio(nullptr).SelecionarRelatorio(QStringLiteral("Lista")); }),
              TProjetoRelatorio::MensagemSemArquivo);
    EXPECT_EQ(Falha([&] { Lista().GerarPdf(pasta.Caminho(QStringLiteral("sem/pasta/r.pdf"))); })
                  .left(33),
              QString::fromUtf8("Não foi possível gravar o arquivo"));
}

// The pages the layout takes, each with its footer, in a PDF file.
TEST_F(Relatorio, PdfComAsPaginasDoLayout)
{
    const QString umaPagina = pasta.Caminho(QStringLiteral("uma.pdf"));
    Lista().GerarPdf(umaPagina);
    QFile arquivo(umaPagina);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5) == "%PDF-");
    EXPECT_EQ(PaginasDoPdf(umaPagina), 1);

    for (int i = 0; i < 600; ++i)
        Produto(100 + i, "PRODUTO", "D.001.001", 1, QDate(2027, 1, 1));
    const QString varias = pasta.Caminho(QStringLiteral("varias.pdf"));
    std::vector<std::pair<int, int>> paginas;
    int total = 0;
    {
        QPdfWriter pdf(varias);
        total = Lista().Pintar(pdf, [&](int pNumero, int pTotal) { paginas.emplace_back(pNumero, pTotal); });
    }
    ASSERT_GT(total, 1);
    std::vector<std::pair<int, int>> esperadas;
    for (int p = 1; p <= total; ++p)
        esperadas.emplace_back(p, total);
    EXPECT_EQ(paginas, esperadas);
    EXPECT_EQ(PaginasDoPdf(varias), total);
}

// The shipped layouts print exactly the fields the windows hand over.
TEST_F(Relatorio, ProjetoEntregueComOsCamposDasJanelas)
{
    const auto entregue = TProjetoRelatorio::Abrir(QStringLiteral(CONFERENCIA_REPORTS_DIR "/D8EDO.rav"));
    EXPECT_EQ(entregue->Nomes(), QStringList({"SobrasConferencia", "PendenciasConferencia"}));
    const TParametrosRelatorio estacao = TParametrosRelatorio::DaEstacao(12, QStringLiteral("ANA"));
    EXPECT_EQ(estacao.Usuario, "12 - ANA");
    EXPECT_EQ(estacao.Modulo, "Conferencia");

    TClientDataSet sobras;
    for (const char* campo : {"nmProduto", "Endereco", "nmEAN"})
        sobras.AdicionarCampo(QString::fromLatin1(campo), TTipoCampo::Texto, 255);
    sobras.AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    sobras.AdicionarCampo(QStringLiteral("qtProduto"), TTipoCampo::Inteiro);
    sobras.AdicionarCampoCalculado(QStringLiteral("Remover"), TTipoCampo::Inteiro, [](const TLinha&) { return 0; });
    sobras.CriarDataSet();
    sobras.Adicionar({{QStringLiteral("cdProduto"), 7}, {QStringLiteral("nmProduto"), QStringLiteral("DIPIRONA")},
                      {QStringLiteral("qtProduto"), 3}});
    TRelatorio relatorioSobras(entregue.get());
    relatorioSobras.DefinirParametros(estacao);
    relatorioSobras.Conectar(QStringLiteral("dscSobrasConferencia"), &sobras);
    relatorioSobras.SelecionarRelatorio(QStringLiteral("SobrasConferencia"));
    EXPECT_TRUE(relatorioSobras.Html().contains(QStringLiteral("DIPIRONA")));
    relatorioSobras.GerarPdf(pasta.Caminho(QStringLiteral("sobras.pdf")));
    EXPECT_GT(QFileInfo(pasta.Caminho(QStringLiteral("sobras.pdf"))).size(), 1000);

    // The pendencies: the volume, the pending products (the screen's filter
    // on) and, under each, its stock; the stock list may be empty.
    TClientDataSet volume, produtos, estoque;
    for (const char* campo : {"cdVolume", "cdSaida"})
        volume.AdicionarCampo(QString::fromLatin1(campo), TTipoCampo::Inteiro64);
    for (const char* campo : {"cdRota", "nrVolume"})
        volume.AdicionarCampo(QString::fromLatin1(campo), TTipoCampo::Inteiro);
    volume.CriarDataSet();
    volume.Adicionar({{QStringLiteral("cdVolume"), 700303}, {QStringLiteral("cdSaida"), 8103},
                      {QStringLiteral("nrVolume"), 3}, {QStringLiteral("cdRota"), 4}});
    produtos.AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    for (const char* campo : {"nmProduto", "nmEAN", "nmEndereco", "nmFabricante"})
        produtos.AdicionarCampo(QString::fromLatin1(campo), TTipoCampo::Texto, 255);
    for (const char* campo : {"cdEstoqueTipo", "cdEndereco", "qtEmbalagem", "qtSolicitada", "qtConferida"})
        produtos.AdicionarCampo(QString::fromLatin1(campo), TTipoCampo::Inteiro);
    produtos.AdicionarCampoCalculado(QStringLiteral("Endereco"), TTipoCampo::Texto,
                                     [](const TLinha& l) { return l.AsString(QStringLiteral("nmEndereco")); });
    produtos.AdicionarCampoCalculado(QStringLiteral("qtPendente"), TTipoCampo::Inteiro, [](const TLinha& l) {
        return l.AsInteger(QStringLiteral("qtSolicitada")) - l.AsInteger(QStringLiteral("qtConferida"));
    });
    produtos.CriarDataSet();
    for (const auto& [codigo, nome, solicitada, conferida] :
         {std::tuple{1, "PARACETAMOL", 12, 5}, std::tuple{2, "DIPIRONA COMPLETA", 4, 4}})
        produtos.Adicionar({{QStringLiteral("cdProduto"), codigo}, {QStringLiteral("nmProduto"), QString::fromLatin1(nome)},
                            {QStringLiteral("qtSolicitada"), solicitada}, {QStringLiteral("qtConferida"), conferida}});
    produtos.DefinirFiltro([](const TLinha& l) {
        return l.AsInteger(QStringLiteral("qtSolicitada")) > l.AsInteger(QStringLiteral("qtConferida"));
    });
    produtos.DefinirFiltrado(true);
    estoque.AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    for (const char* campo : {"nmEndereco", "endMascara", "nmLote"})
        estoque.AdicionarCampo(QString::fromLatin1(campo), TTipoCampo::Texto, 255);
    estoque.AdicionarCampo(QStringLiteral("dtVencimento"), TTipoCampo::DataHora);
    estoque.AdicionarCampo(QStringLiteral("qtLote"), TTipoCampo::Inteiro);
    estoque.AdicionarCampoCalculado(QStringLiteral("Endereco"), TTipoCampo::Texto,
                                    [](const TLinha& l) { return l.AsString(QStringLiteral("nmEndereco")); });
    estoque.CriarDataSet();

    TRelatorio pendencias(entregue.get());
    pendencias.DefinirParametros(estacao);
    pendencias.Conectar(QStringLiteral("dscPendenciasConferenciaVolume"), &volume);
    pendencias.Conectar(QStringLiteral("dscPendenciasConferenciaProdutos"), &produtos);
    pendencias.Conectar(QStringLiteral("dscPendenciasConferenciaEstoque"), &estoque);
    pendencias.SelecionarRelatorio(QStringLiteral("PendenciasConferencia"));
    EXPECT_FALSE(pendencias.Html().contains(QStringLiteral("Estoque em")));

    for (const auto& [produto, lote] : {std::pair{1, "PAR-01"}, std::pair{2, "DIP-09"}})
        estoque.Adicionar({{QStringLiteral("cdProduto"), produto}, {QStringLiteral("nmLote"), QString::fromLatin1(lote)},
                           {QStringLiteral("dtVencimento"), QDateTime(QDate(2027, 6, 30), QTime(0, 0))},
                           {QStringLiteral("qtLote"), 60}});
    const QString html = pendencias.Html();
    EXPECT_TRUE(html.contains(QStringLiteral("700303")));
    EXPECT_TRUE(html.contains(QStringLiteral("PAR-01 · Venc. 30/06/27")));
    EXPECT_FALSE(html.contains(QStringLiteral("DIPIRONA"))) << "a product with nothing pending";
    EXPECT_FALSE(html.contains(QStringLiteral("DIP-09")));
    pendencias.GerarPdf(pasta.Caminho(QStringLiteral("pendencias.pdf")));
    EXPECT_EQ(PaginasDoPdf(pasta.Caminho(QStringLiteral("pendencias.pdf"))), 1);
}

// Lines are counted in the file, so the author finds the fault.
TEST_F(Relatorio, ArquivoMalFormadoDizALinha)
{
    const struct {
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"@relatorio R\n@corpo\nx\n@fim\n", "linha 1: falta a linha \"@formato 1\" antes dos relatórios."},
        {"@formato 2\n", "linha 1: formato 2 desconhecido."},
        {"@formato 1\n<p>\n", "linha 2: texto fora de um @corpo ou @rodape."},
        {"@formato 1\n@relatorio R\n@cor azul\n", "linha 3: @cor não é uma diretiva de relatório."},
        {"@formato 1\n@relatorio R\n@corpo\n<p>\n", "linha 2: o relatório R não termina com @fim."},
        {"@formato 1\n@relatorio R\n@corpo\n\n{{#repetir dsc}}\n@fim\n", "linha 5: {{#repetir dsc}} sem {{/repetir}}."},
        {"@formato 1\n@relatorio R\n@corpo\n{{/se}}\n@fim\n", "linha 4: {{/se}} sem o bloco que ele fecha."},
        {"@formato 1\n@relatorio R\n@corpo\n{{campo}}\n@fim\n",
         "linha 4: {{campo}}: campo sem conexão fora de um {{#repetir}}."},
        {"@formato 1\n@relatorio R\n@corpo\n{{Sistema.Pagina}}\n@fim\n",
         "linha 4: {{Sistema.Pagina}} só pode ser usado no rodapé."},
        {"@formato 1\n@relatorio R\n@corpo\n{{soma d.x|0,0}}\n@fim\n",
         "linha 4: {{soma d.x|0,0}}: formato de número inválido."},
        {"@formato 1\n@relatorio R\n@corpo\n{{ d.x ; drop }}\n@fim\n",
         "linha 4: {{d.x ; drop}} não é uma marcação conhecida."},
        {"@formato 1\n@relatorio R\n@corpo\n@fim\n@relatorio r\n", "linha 5: o relatório r aparece duas vezes."},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Falha([&] { TProjetoRelatorio::Ler(QString::fromUtf8(c.texto), QStringLiteral("x.rav")); }),
                  QStringLiteral("Arquivo de relatórios x.rav inválido, ") + QString::fromUtf8(c.mensagem))
            << c.texto;
}

// Beside the program, else in the development layout; else the message.
TEST_F(Relatorio, ArquivoAoLadoDoProgramaOuEmComum)
{
    const QString programa = pasta.Caminho(QStringLiteral("a/b/c/bin"));
    QDir().mkpath(programa);
    QDir().mkpath(pasta.Caminho(QStringLiteral("a/Comum")));
    EXPECT_EQ(Falha([&] { TProjetoRelatorio::Carregar(programa); }), TProjetoRelatorio::MensagemSemArquivo);

    pasta.Escrever(QStringLiteral("a/Comum/D8EDO.rav"), "@formato 1\n@relatorio Comum\n@corpo\n@fim\n");
    EXPECT_EQ(TProjetoRelatorio::Carregar(programa)->Nomes(), QStringList({"Comum"}));
    pasta.Escrever(QStringLiteral("a/b/c/bin/D8EDO.rav"), "\xEF\xBB\xBF@formato 1\r\n@relatorio Local\r\n@corpo\r\n@fim\r\n");
    EXPECT_EQ(TProjetoRelatorio::Carregar(programa)->Nomes(), QStringList({"Local"}));
}

// The preview as the station shows it; closed by the test once painted.
TEST_F(Relatorio, VisualizacaoMaximizadaComTituloEZoom100)
{
    bool viu = false;
    QTimer::singleShot(0, [&] {
        auto* previa = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!previa)
            return;
        viu = true;
        auto* pagina = previa->findChild<QPrintPreviewWidget*>();
        EXPECT_EQ(previa->windowTitle(), QString::fromUtf8("D8 EDO - Visualização"));
        EXPECT_TRUE(previa->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(pagina->pageCount(), 1);
        EXPECT_EQ(pagina->zoomMode(), QPrintPreviewWidget::CustomZoom);
        EXPECT_DOUBLE_EQ(pagina->zoomFactor(), 1.0);
        previa->reject();
    });
    Lista().Visualizar();
    EXPECT_TRUE(viu);
    EXPECT_TRUE(prompts.Mensagens().empty());
}
