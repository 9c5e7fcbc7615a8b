// Writes the PDF of each report of the project beside the program, filled
// with the demo database's data the way the windows hand it over, to the
// folder given on the command line. scripts/capturas_relatorios.sh turns
// their first pages into images for review.
#include "domain/uModulosDados.h"
#include "domain/uTCliente.h"
#include "domain/uTEndereco.h"
#include "domain/uTParametro.h"
#include "domain/uTProduto.h"
#include "domain/uTSaida.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uAplicacao.h"
#include "infra/uClientDataSet.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "reports/uTProjetoRelatorio.h"
#include "reports/uTRelatorio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const TParametrosRelatorio kEstacao = TParametrosRelatorio::DaEstacao(12, QStringLiteral("ANA"));

// The leftovers window after a round of scans: one row per product, its
// units counted, in address order.
void Sobras(const TProjetoRelatorio& pProjeto, const QString& pPdf)
{
    TClientDataSet produtos;
    produtos.AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    for (const char* campo : {"nmProduto", "Endereco", "nmEAN"})
        produtos.AdicionarCampo(QString::fromLatin1(campo), TTipoCampo::Texto, 255);
    produtos.AdicionarCampo(QStringLiteral("qtProduto"), TTipoCampo::Inteiro);
    produtos.AdicionarCampoCalculado(QStringLiteral("Remover"), TTipoCampo::Inteiro, [](const TLinha&) { return 0; });
    produtos.CriarDataSet();
    produtos.SetIndexFieldNames(QStringLiteral("Endereco"));
    const QString mascara = TParametro::PegarParametro(QStringLiteral("endMascaraPicking"));

    QStringList leituras;
    QSqlQuery eans(dmPrincipal->Banco(TConexao::Principal));
    eans.exec(QStringLiteral("select nmEAN from tbProdutoEAN where Principal = 1 order by cdProduto desc"));
    for (int i = 0; eans.next(); ++i)
        for (int vezes = 0; vezes <= i % 3; ++vezes)
            leituras << eans.value(0).toString();
    for (const QString& leitura : leituras) {
        std::unique_ptr<TProduto> produto = TProduto::PegarProduto(leitura);
        if (produtos.Localizar(QStringLiteral("cdProduto"), produto->Codigo())) {
            produtos.Editar(QStringLiteral("qtProduto"), produtos.AsInteger(QStringLiteral("qtProduto")) + 1);
            continue;
        }
        TEndereco* endereco = produto->Endereco();
        produtos.Adicionar({{QStringLiteral("cdProduto"), produto->Codigo()},
                            {QStringLiteral("nmProduto"), produto->Nome()},
                            {QStringLiteral("Endereco"), endereco ? endereco->EnderecoFormatado(mascara) : QString()},
                            {QStringLiteral("nmEAN"), produto->EAN()},
                            {QStringLiteral("qtProduto"), 1}});
    }
    TRelatorio::Executar(&pProjeto, QStringLiteral("SobrasConferencia"), {{QStringLiteral("dscSobrasConferencia"), &produtos}},
                         kEstacao, TDestinoRelatorio::Pdf, pPdf);
}

// The checking screen at option 0 of the finish dialog, on the demo volume
// whose check is under way.
void Pendencias(const TProjetoRelatorio& pProjeto, const QString& pPdf)
{
    std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(QStringLiteral("700303"));
    const QString mascara = TParametro::PegarParametro(QStringLiteral("endMascaraPicking"));

    TClientDataSet cdsVolume, cdsProdutos, cdsEstoque;
    cdsVolume.AdicionarCampo(QStringLiteral("cdVolume"), TTipoCampo::Inteiro64);
    cdsVolume.AdicionarCampo(QStringLiteral("cdRota"), TTipoCampo::Inteiro);
    cdsVolume.AdicionarCampo(QStringLiteral("cdSaida"), TTipoCampo::Inteiro64);
    cdsVolume.AdicionarCampo(QStringLiteral("nrVolume"), TTipoCampo::Inteiro);
    cdsVolume.CriarDataSet();
    TCliente* cliente = volume->Saida()->Cliente();
    cdsVolume.Adicionar({{QStringLiteral("cdVolume"), volume->Codigo()},
                         {QStringLiteral("cdRota"), cliente ? cliente->CodigoRota() : 0},
                         {QStringLiteral("cdSaida"), volume->Saida()->Codigo()},
                         {QStringLiteral("nrVolume"), volume->Numero()}});

    cdsProdutos.AdicionarCampoCalculado(QStringLiteral("Endereco"), TTipoCampo::Texto, [&](const TLinha& l) {
        return FormatarEnderecoMascara(l.AsString(QStringLiteral("nmEndereco")), mascara);
    });
    cdsProdutos.AdicionarCampoCalculado(QStringLiteral("qtPendente"), TTipoCampo::Inteiro, [](const TLinha& l) {
        return l.AsInteger(QStringLiteral("qtSolicitada")) - l.AsInteger(QStringLiteral("qtConferida"));
    });
    cdsProdutos.CarregarPacote(volume->ListarConferenciaProdutos());
    cdsProdutos.SetIndexFieldNames(QStringLiteral("nmEndereco"));
    cdsProdutos.DefinirFiltro([](const TLinha& l) {
        return l.AsInteger(QStringLiteral("qtSolicitada")) > l.AsInteger(QStringLiteral("qtConferida"));
    });
    cdsProdutos.DefinirFiltrado(true);

    cdsEstoque.AdicionarCampoCalculado(QStringLiteral("Endereco"), TTipoCampo::Texto, [](const TLinha& l) {
        return TEndereco::FormatarEndereco(l.AsString(QStringLiteral("nmEndereco")), l.AsString(QStringLiteral("endMascara")));
    });
    cdsEstoque.CarregarPacote(volume->ListarEstoquePendenciaConferencia());

    TRelatorio::Executar(&pProjeto, QStringLiteral("PendenciasConferencia"),
                         {{QStringLiteral("dscPendenciasConferenciaVolume"), &cdsVolume},
                          {QStringLiteral("dscPendenciasConferenciaProdutos"), &cdsProdutos},
                          {QStringLiteral("dscPendenciasConferenciaEstoque"), &cdsEstoque}},
                         kEstacao, TDestinoRelatorio::Pdf, pPdf);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QDir saida(QString::fromLocal8Bit(argv[1]));
    const QString programa = QCoreApplication::applicationDirPath();
    QTemporaryDir banco;
    for (const char* arquivo : {"conferencia.db", "cntPrincipal.udl"})
        if (!QFile::copy(programa + QLatin1Char('/') + QLatin1String(arquivo), banco.filePath(QLatin1String(arquivo)))) {
            std::fprintf(stderr, "%s not found beside the program: build the demo database first\n", arquivo);
            return 1;
        }
    Aplicacao::DefinirPasta(banco.path());
    ModulosDados::Criar();
    int resultado = 0;
    try {
        const auto projeto = TProjetoRelatorio::Carregar(programa);
        Sobras(*projeto, saida.filePath(QStringLiteral("SobrasConferencia.pdf")));
        Pendencias(*projeto, saida.filePath(QStringLiteral("PendenciasConferencia.pdf")));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(MensagemDe(e)));
        resultado = 1;
    }
    ModulosDados::Destruir();
    return resultado;
}
