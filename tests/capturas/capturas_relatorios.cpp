// Writes the PDF of each report of the project beside the program, filled
// with the demo database's data the way the windows hand it over, and a PNG
// image of the productivity chart for each of its periods, to the folder
// given on the command line. scripts/capturas_relatorios.sh turns the PDFs'
// first pages into images for review.
#include "app/uInicializacao.h"
#include "domain/uCodigos.h"
#include "domain/uModulosDados.h"
#include "domain/uTCliente.h"
#include "domain/uTEndereco.h"
#include "domain/uTParametro.h"
#include "domain/uTProduto.h"
#include "domain/uTSaida.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTUsuario.h"
#include "infra/uAplicacao.h"
#include "infra/uClientDataSet.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uPrompts.h"
#include "reports/uFrmRelatorioProdutividadeSaidaIndividual.h"
#include "reports/uTProjetoRelatorio.h"
#include "reports/uTRelatorio.h"
#include "ui/main/uFrmPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Station 12 and user ANA, handed to both PDF reports; user 12 is also the one Produtividade logs
// in and gives a working history.
const TParametrosRelatorio kEstacao = TParametrosRelatorio::DaEstacao(12, QStringLiteral("ANA"));

// The leftovers window after a round of scans: one row per product, its
// units counted, in address order.
void Sobras(const TProjetoRelatorio& pProjeto, const QString& pPdf)
{
    // Built by hand with the columns the report's dataset expects; the fields must all be added
    // before CriarDataSet.
    TClientDataSet produtos;
    produtos.AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    for (const char* campo : {"nmProduto", "Endereco", "nmEAN"})
        produtos.AdicionarCampo(QString::fromLatin1(campo), TTipoCampo::Texto, 255);
    produtos.AdicionarCampo(QStringLiteral("qtProduto"), TTipoCampo::Inteiro);
    // Always 0 for every row.
    produtos.AdicionarCampoCalculado(QStringLiteral("Remover"), TTipoCampo::Inteiro, [](const TLinha&) { return 0; });
    produtos.CriarDataSet();
    // Keeps the rows in address order whatever order the reads add them in.
    produtos.SetIndexFieldNames(QStringLiteral("Endereco"));
    const QString mascara = TParametro::PegarParametro(QStringLiteral("endMascaraPicking"));

    // Each principal EAN is read (i % 3) + 1 times, in order of product code from highest down:
    // the first once, the second twice, the third three times, the fourth once again, and so on.
    QStringList leituras;
    QSqlQuery eans(dmPrincipal->Banco(TConexao::Principal));
    eans.exec(QStringLiteral("select nmEAN from tbProdutoEAN where Principal = 1 order by cdProduto desc"));
    for (int i = 0; eans.next(); ++i)
        for (int vezes = 0; vezes <= i % 3; ++vezes)
            leituras << eans.value(0).toString();
    for (const QString& leitura : leituras) {
        // A product already in the dataset only gets one more unit, so a product read three times
        // ends with qtProduto 3 and a single row.
        std::unique_ptr<TProduto> produto = TProduto::PegarProduto(leitura);
        if (produtos.Localizar(QStringLiteral("cdProduto"), produto->Codigo())) {
            produtos.Editar(QStringLiteral("qtProduto"), produtos.AsInteger(QStringLiteral("qtProduto")) + 1);
            continue;
        }
        // A product with no address gets an empty Endereco and sorts with the other empty ones.
        TEndereco* endereco = produto->Endereco();
        produtos.Adicionar({{QStringLiteral("cdProduto"), produto->Codigo()},
                            {QStringLiteral("nmProduto"), produto->Nome()},
                            {QStringLiteral("Endereco"), endereco ? endereco->EnderecoFormatado(mascara) : QString()},
                            {QStringLiteral("nmEAN"), produto->EAN()},
                            {QStringLiteral("qtProduto"), 1}});
    }
    // The report finds the dataset by the name dscSobrasConferencia and writes the PDF to pPdf.
    TRelatorio::Executar(&pProjeto, QStringLiteral("SobrasConferencia"), {{QStringLiteral("dscSobrasConferencia"), &produtos}},
                         kEstacao, TDestinoRelatorio::Pdf, pPdf);
}

// The checking screen at option 0 of the finish dialog, on the demo volume
// whose check is under way.
void Pendencias(const TProjetoRelatorio& pProjeto, const QString& pPdf)
{
    // Volume 700303 of the demo database; its Saida and Cliente are read below.
    std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(QStringLiteral("700303"));
    const QString mascara = TParametro::PegarParametro(QStringLiteral("endMascaraPicking"));

    // One dataset per report source: the volume's header, its pending products and the stock that
    // could cover them.
    TClientDataSet cdsVolume, cdsProdutos, cdsEstoque;
    cdsVolume.AdicionarCampo(QStringLiteral("cdVolume"), TTipoCampo::Inteiro64);
    cdsVolume.AdicionarCampo(QStringLiteral("cdRota"), TTipoCampo::Inteiro);
    cdsVolume.AdicionarCampo(QStringLiteral("cdSaida"), TTipoCampo::Inteiro64);
    cdsVolume.AdicionarCampo(QStringLiteral("nrVolume"), TTipoCampo::Inteiro);
    cdsVolume.CriarDataSet();
    // A client that is absent gives route 0.
    TCliente* cliente = volume->Saida()->Cliente();
    cdsVolume.Adicionar({{QStringLiteral("cdVolume"), volume->Codigo()},
                         {QStringLiteral("cdRota"), cliente ? cliente->CodigoRota() : 0},
                         {QStringLiteral("cdSaida"), volume->Saida()->Codigo()},
                         {QStringLiteral("nrVolume"), volume->Numero()}});

    // The lambda holds mascara by reference, so these rows must be read while Pendencias is still
    // running, as Executar below does.
    cdsProdutos.AdicionarCampoCalculado(QStringLiteral("Endereco"), TTipoCampo::Texto, [&](const TLinha& l) {
        return FormatarEnderecoMascara(l.AsString(QStringLiteral("nmEndereco")), mascara);
    });
    // For example 10 requested and 4 checked gives 6 pending.
    cdsProdutos.AdicionarCampoCalculado(QStringLiteral("qtPendente"), TTipoCampo::Inteiro, [](const TLinha& l) {
        return l.AsInteger(QStringLiteral("qtSolicitada")) - l.AsInteger(QStringLiteral("qtConferida"));
    });
    cdsProdutos.CarregarPacote(volume->ListarConferenciaProdutos());
    // Orders the pending rows by their raw address text, not by the formatted Endereco.
    cdsProdutos.SetIndexFieldNames(QStringLiteral("nmEndereco"));
    // Keeps only rows with units still to check; a row checked in full, or over, leaves the
    // report. Its qtPendente is therefore always above 0.
    cdsProdutos.DefinirFiltro([](const TLinha& l) {
        return l.AsInteger(QStringLiteral("qtSolicitada")) > l.AsInteger(QStringLiteral("qtConferida"));
    });
    cdsProdutos.DefinirFiltrado(true);

    // Unlike the products, each stock row is formatted with its own endMascara rather than the
    // picking mask.
    cdsEstoque.AdicionarCampoCalculado(QStringLiteral("Endereco"), TTipoCampo::Texto, [](const TLinha& l) {
        return TEndereco::FormatarEndereco(l.AsString(QStringLiteral("nmEndereco")), l.AsString(QStringLiteral("endMascara")));
    });
    cdsEstoque.CarregarPacote(volume->ListarEstoquePendenciaConferencia());

    // The three names bind each dataset to its source in the PendenciasConferencia report.
    TRelatorio::Executar(&pProjeto, QStringLiteral("PendenciasConferencia"),
                         {{QStringLiteral("dscPendenciasConferenciaVolume"), &cdsVolume},
                          {QStringLiteral("dscPendenciasConferenciaProdutos"), &cdsProdutos},
                          {QStringLiteral("dscPendenciasConferenciaEstoque"), &cdsEstoque}},
                         kEstacao, TDestinoRelatorio::Pdf, pPdf);
}

// Binds pValores positionally, in the order of the ? marks; any failure throws EErro with the
// driver's text, which main reports and turns into exit code 1.
void Executar(QSqlQuery& pConsulta, const QString& pSql, const QVariantList& pValores)
{
    pConsulta.prepare(pSql);
    for (const QVariant& valor : pValores)
        pConsulta.addBindValue(valor);
    if (!pConsulta.exec())
        throw EErro(pConsulta.lastError().text());
}

// A working history of the user's, all of it before now: two checks in each
// of today's last hours, one on each earlier day of the month and one in each
// earlier month of the year, so that every period of the chart has lines to
// show whenever the demo database was made. Volumes of 30 to 54 units
// checked in 4 to 7 minutes: between 250 and 800 units per hour.
void HistoricoDeTrabalho(int pUsuario)
{
    // Every start below is earlier than now: the hours stop before the current one, the days
    // before today and the months before this one.
    const QDateTime agora = QDateTime::currentDateTime();
    const QDate hoje = agora.date();
    QList<QDateTime> inicios;
    // At most nine hours back. At 14:20, hours 5 to 13 each get :05 and :35, so 18 starts. Before
    // 1:00 there are none.
    for (int hora = qMax(0, agora.time().hour() - 9); hora < agora.time().hour(); ++hora)
        for (int minuto : {5, 35})
            inicios << QDateTime(hoje, QTime(hora, minuto));
    for (int dia = 1; dia < hoje.day(); ++dia)
        inicios << QDateTime(QDate(hoje.year(), hoje.month(), dia), QTime(10, 0));
    // The 15th exists in every month, so this date is always valid.
    for (int mes = 1; mes < hoje.month(); ++mes)
        inicios << QDateTime(QDate(hoje.year(), mes, 15), QTime(10, 0));

    // DataHora is stored as text with milliseconds.
    const auto texto = [](const QDateTime& pMomento) {
        return pMomento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    };
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    Executar(q, QStringLiteral("select min(cdLote) from tbLote"), {});
    // The lowest lot number, or 1 when the query yields no row.
    const int lote = q.next() ? q.value(0).toInt() : 1;
    for (int i = 0; i < inicios.size(); ++i) {
        // Volume codes 790001 upward and numbers 100 upward, one per start; the inserts go into
        // the temporary copy, so each run starts without them.
        const qint64 volume = 790001 + i;
        // From 30 to 54 units: i = 1 gives 37, i = 4 gives 30 + 28 % 25 = 33.
        const int unidades = 30 + (i * 7) % 25;
        // From 240 to 419 seconds: i = 1 gives 277 s, so 37 units at about 481 per hour.
        const int segundos = 240 + (i * 37) % 180;
        // Every volume gets the same fixed cdSaida, box type and status.
        Executar(q,
                 QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
                                "values (?, 8101, ?, 2, 6)"),
                 {volume, 100 + i});
        Executar(q,
                 QStringLiteral("insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, qtSolicitada, "
                                "qtAtendida) values (?, ?, 4, ?, ?)"),
                 {volume, lote, unidades, unidades});
        const QString historico = QStringLiteral(
            "insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (?, ?, ?, ?)");
        // Two history rows per volume, status 5 at its start and status 6 segundos later; the gap
        // between them is the time the chart measures.
        Executar(q, historico, {volume, 5, pUsuario, texto(inicios[i])});
        Executar(q, historico, {volume, 6, pUsuario, texto(inicios[i].addSecs(segundos))});
    }
}

// The productivity window of ANA, logged in on the main window (never shown,
// so that no login dialog waits), searched for each period as F5 does.
void Produtividade(const QDir& pSaida)
{
    // Needs the "-q8" arguments; the main window only holds the logged user here.
    TfrmPrincipal principal({QStringLiteral("-q8")});
    std::unique_ptr<TUsuario> usuario = TUsuario::PegarUsuario(12);
    usuario->ValidarAcesso(mdConferencia, QStringLiteral("1234"));
    principal.DefinirUsuario(std::move(usuario));
    // The rows are inserted before the productivity window is made and searched, so every search
    // sees them.
    HistoricoDeTrabalho(12);

    TfrmRelatorioProdutividadeSaidaIndividual janela;
    janela.resize(1000, 560);
    janela.show();
    // The file names follow the order of cbbTipo's items: index 0 day, 1 month, 2 year.
    const char* const arquivos[] = {"ProdutividadeNoDia.png", "ProdutividadeNoMes.png", "ProdutividadeNoAno.png"};
    for (int tipo = 0; tipo < 3; ++tipo) {
        janela.cbbTipo->setCurrentIndex(tipo);
        janela.Pesquisar();
        // Lets the window repaint with the new search before it is grabbed.
        QApplication::processEvents();
        const QString arquivo = pSaida.filePath(QLatin1String(arquivos[tipo]));
        // A failed save throws, so the periods after it are not written.
        if (!janela.grab().save(arquivo))
            throw EErro(QStringLiteral("cannot write ") + arquivo);
        std::printf("%s\n", qUtf8Printable(arquivo));
    }
    janela.close();
}

}  // namespace

int main(int argc, char** argv)
{
    // Runs without a display unless the environment picks a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The folder is checked only after QApplication is built; without it the exit code is 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Brazilian Portuguese formats for the reports' dates and numbers.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The station's look; messages go to the standard error stream instead
    // of waiting for a person.
    Inicializacao::ConfigurarAplicacao();
    DefinirPrompts(nullptr);
    const QDir saida(QString::fromLocal8Bit(argv[1]));
    const QString programa = QCoreApplication::applicationDirPath();
    // The copy and every row inserted into it are removed when main returns.
    QTemporaryDir banco;
    // Each of the three files must be beside the program; the first one missing ends the run with
    // code 1.
    for (const char* arquivo : {"conferencia.db", "cntPrincipal.udl", "D8EDO.rav"})
        if (!QFile::copy(programa + QLatin1Char('/') + QLatin1String(arquivo), banco.filePath(QLatin1String(arquivo)))) {
            std::fprintf(stderr, "%s not found beside the program: build the demo database first\n", arquivo);
            return 1;
        }
    // Set before ModulosDados::Criar so that the data modules open the copy, never the files
    // beside the program.
    Aplicacao::DefinirPasta(banco.path());
    ModulosDados::Criar();
    int resultado = 0;
    try {
        // The report project is loaded from the program's own folder.
        const auto projeto = TProjetoRelatorio::Carregar(programa);
        Sobras(*projeto, saida.filePath(QStringLiteral("SobrasConferencia.pdf")));
        Pendencias(*projeto, saida.filePath(QStringLiteral("PendenciasConferencia.pdf")));
        // Last, so that the two PDFs are made from the database before the history rows are added.
        Produtividade(saida);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(MensagemDe(e)));
        resultado = 1;
    }
    ModulosDados::Destruir();
    return resultado;
}
