// Benchmark of the checking engine (not a test: it prints figures), on a copy
// of the embedded demo database holding volumes of 300 products with two lots
// each:
//  - opening a volume: PegarVolume, IniciarConferencia, the two lists;
//  - one scan: the product lookup, one ConferirItens, the two lists;
//    median and 99th percentile over 500 scans, and the same statements
//    issued bare through Qt SQL (prepared once), the floor;
//  - RegistrarConferido of a whole volume.
// Without "--produtos N" it runs itself for volumes of 30, 300 and 3,000
// products and prints their figures side by side: a scan's cost must stay
// nearly flat as the volume grows. Then 300 products again on a database
// holding a year of history ("--historico", see uHistoricoAno.h), whose scan
// and open are compared with the plain demo's.
#include "domain/data/uDmProduto.h"
#include "domain/data/uDmSaidaVolume.h"
#include "domain/uModulosDados.h"
#include "domain/uTHistorico.h"
#include "domain/uTProduto.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uAplicacao.h"
#include "infra/uDialeto.h"
#include "infra/uDmPrincipal.h"
#include "infra/uLoggerSingleton.h"

#include "bench/uHistoricoAno.h"
#include "bench/uPastaDemo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/uVolumeGrande.h"

using namespace VolumeGrande;

namespace {

const int kVolumes = 6;
int kLeituras = 500;

// The bare floor: the engine's statements, prepared once, bound and run
// through Qt SQL with nothing around them.
struct TPiso {
    QSqlQuery produto, conferir, produtos, lotes;
    QStringList nProduto, nConferir, nProdutos, nLotes;

    TPiso()
        : produto(dmPrincipal->Banco(TConexao::Principal)), conferir(produto), produtos(produto), lotes(produto)
    {
        auto preparar = [](QSqlQuery& q, TQuery& origem, QStringList& nomes) {
            q = QSqlQuery(dmPrincipal->Banco(TConexao::Principal));
            q.setForwardOnly(true);
            q.prepare(ConverterParametros(origem.Sql(), nomes));
        };
        preparar(produto, dmProduto->qryPegarProdutoConferencia, nProduto);
        preparar(conferir, dmSaidaVolume->qryConferirItem, nConferir);
        preparar(produtos, dmSaidaVolume->qryListarConferenciaProdutos, nProdutos);
        preparar(lotes, dmSaidaVolume->qryListarConferenciaLotes, nLotes);
    }

    static void Rodar(QSqlQuery& q, const QStringList& nomes, const QVariantMap& valores)
    {
        for (int i = 0; i < nomes.size(); ++i)
            q.bindValue(i, valores.value(nomes[i]));
        q.exec();
        const int colunas = q.record().count();
        while (q.next())
            for (int c = 0; c < colunas; ++c)
                q.value(c);
    }
};

}  // namespace

namespace {

// One run of this program as a child; its summary figures.
QList<double> Rodar(const QStringList& pArgumentos)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    filho.start(QCoreApplication::applicationFilePath(), pArgumentos);
    QList<double> valores;
    if (!filho.waitForFinished(-1) || filho.exitCode() != 0) {
        std::fprintf(stderr, "bench_motor %s failed\n", qUtf8Printable(pArgumentos.join(' ')));
        return valores;
    }
    static bool backendDito = false;
    for (const QByteArray& linha : filho.readAllStandardOutput().split('\n')) {
        if (linha.startsWith("backend: ") && !backendDito)
            backendDito = true, std::printf("%s\n", linha.constData());
        if (linha.startsWith("RESUMO "))
            for (const QByteArray& v : linha.mid(7).simplified().split(' '))
                valores << v.toDouble();
    }
    return valores;
}

void Imprimir(const char* pRotulo, const QList<double>& v)
{
    std::printf("%-14s %8.0f %10.2f %12.2f %12.2f %12.2f %12.2f %12.2f %12.2f %12.2f\n", pRotulo, v[0], v[1], v[2],
                v[3], v[4], v[5], v[6], v[7], v[8]);
}

int CompararTamanhos()
{
    // "scan": lookup, count and both whole lists (the figure of earlier
    // versions); "screen scan": what the screen does now, the product's rows.
    QList<double> demo300;
    const bool curto = QCoreApplication::arguments().contains(QStringLiteral("--curto"));
    const QStringList extra = curto ? QStringList{QStringLiteral("--curto")} : QStringList{};
    for (int produtos : curto ? std::vector<int>{30} : std::vector<int>{30, 300, 3000}) {
        const QList<double> v = Rodar(QStringList{QStringLiteral("--produtos"), QString::number(produtos)} + extra);
        if (v.size() < 9)
            return 1;
        if (produtos == 30)
            std::printf("%-14s %8s %10s %12s %12s %12s %12s %12s %12s %12s\n", "database", "products", "open ms",
                        "scan med ms", "scan p99 ms", "fin. short", "fin. whole", "fin. new vol", "screen scan",
                        "scr. scan p99");
        Imprimir("demo", v);
        if (produtos == 300)
            demo300 = v;
    }
    if (curto)
        return 0;
    const QList<double> h = Rodar({QStringLiteral("--produtos"), QStringLiteral("300"), QStringLiteral("--historico")});
    if (h.size() < 9)
        return 1;
    Imprimir("year history", h);
    std::printf("history / demo (300 products): open %.2f, scan median %.2f, screen scan median %.2f\n",
                h[1] / demo300[1], h[2] / demo300[2], h[7] / demo300[7]);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!app.arguments().contains(QStringLiteral("--produtos")))
        return CompararTamanhos();
    LerTamanho(app.arguments());
    if (app.arguments().contains(QStringLiteral("--curto")))  // a proof that it runs, not figures
        kLeituras = 40;
    QTemporaryDir pasta;
    if (!ConectarCopiaDoDemo(pasta))
        return 1;
    if (app.arguments().contains(QStringLiteral("--historico")))
        HistoricoAno::GerarHistorico();
    // Every lot takes all the scans that may fall on it: a small volume gets
    // each of its products many times, and a count above the lot's units is
    // refused.
    const int porLote = std::max(10, kLeituras / kProdutos + 2);
    Criar(kVolumes, porLote);
    THistorico historico;
    historico.SetCodigoUsuario(12);

    TAmostras abrir, finalizar;
    std::vector<std::unique_ptr<TSaidaVolume>> volumes;
    for (int v = 0; v < kVolumes; ++v) {
        abrir.ms.push_back(Medir([&] {
            volumes.push_back(TSaidaVolume::PegarVolume(QString::number(kVolumeBase + v)));
            volumes.back()->IniciarConferencia(historico);
            volumes.back()->ListarConferenciaProdutos();
            volumes.back()->ListarConferenciaLotes();
        }));
    }

    TSaidaVolume& volume = *volumes.front();
    // The scan as the screen makes it now, on the second volume: the lookup,
    // the count checked against the one shown, and the scanned product's rows.
    TSaidaVolume& outro = *volumes[1];
    TAmostras leitura, piso, leituraTela;
    std::vector<int> contagem(kProdutos * 2, 0), contagemTela(kProdutos, 0);
    TPiso bare;
    for (int n = 0; n < kLeituras; ++n) {
        const int i = (n * 7) % kProdutos;
        const bool doisLotes = n % 2 == 1;
        leitura.ms.push_back(Medir([&] {
            auto produto = TProduto::PegarProdutoConferencia(Ean(i));
            std::vector<TContagemLote> contagens;
            for (int l = 0; l < (doisLotes ? 2 : 1); ++l)
                contagens.push_back({Lote(i, l), 4, 0, ++contagem[i * 2 + l]});
            volume.ConferirItens(contagens);
            volume.ListarConferenciaProdutos();
            volume.ListarConferenciaLotes();
        }));
        leituraTela.ms.push_back(Medir([&] {
            auto produto = TProduto::PegarProdutoConferencia(Ean(i));
            outro.ConferirItens({{Lote(i, 0), 4, 0, contagemTela[i] + 1, contagemTela[i]}});
            ++contagemTela[i];
            outro.ListarConferenciaProduto(produto->Codigo());
            outro.ListarConferenciaLotesProduto(produto->Codigo());
        }));
        piso.ms.push_back(Medir([&] {
            TPiso::Rodar(bare.produto, bare.nProduto, {{"pCdProduto", Ean(i).toLongLong()}, {"pNmEAN", Ean(i)}});
            for (int l = 0; l < (doisLotes ? 2 : 1); ++l)
                TPiso::Rodar(bare.conferir, bare.nConferir,
                             {{"pCdVolume", kVolumeBase}, {"pCdLote", Lote(i, l)}, {"pCdEstoqueTipo", 4},
                              {"pCdEndereco", 0}, {"pQtConferida", contagem[i * 2 + l]}});
            TPiso::Rodar(bare.produtos, bare.nProdutos, {{"pCdVolume", kVolumeBase}});
            TPiso::Rodar(bare.lotes, bare.nLotes, {{"pCdVolume", kVolumeBase}});
        }));
    }

    // The finish three ways, two volumes each: the first volume (scanned
    // above) and one with nothing counted finish with pendencies; two are
    // counted whole and finish complete; two are counted by half and move
    // their shortfall to a new volume.
    TAmostras completo, novoVolume;
    for (int v = 0; v < kVolumes; ++v) {
        TSaidaVolume& vol = *volumes[size_t(v)];
        const int forma = v % 3;  // 0 pendencies, 1 complete, 2 new volume
        if (forma != 0) {
            std::vector<TContagemLote> contagens;
            for (int i = 0; i < kProdutos; ++i)
                for (int l = 0; l < 2; ++l)
                    contagens.push_back({Lote(i, l), 4, 0, forma == 1 ? porLote : (l == 0 ? porLote : 0)});
            vol.ConferirItens(contagens);
        }
        TAmostras& amostras = forma == 0 ? finalizar : forma == 1 ? completo : novoVolume;
        amostras.ms.push_back(Medir([&] {
            if (forma == 2)
                vol.FinalizarComVolumeExtra(historico, false);
            else
                vol.RegistrarConferido(historico);
        }));
    }

    std::printf("backend: %s\n",
                dmPrincipal->EhSqlite() ? "embedded database" : qUtf8Printable(dmPrincipal->Dialeto().Nome()));
    std::printf("volume of %d products x 2 lots, %s, log INFO\n", kProdutos,
                dmPrincipal->EhSqlite() ? "embedded database" : qPrintable(dmPrincipal->Dialeto().Nome()));
    std::printf("open (PegarVolume, IniciarConferencia, 2 lists): median %.2f ms over %d volumes\n",
                abrir.Mediana(), kVolumes);
    std::printf("one scan (lookup, ConferirItens, 2 lists): median %.2f ms, p99 %.2f ms over %d scans\n",
                leitura.Mediana(), leitura.Percentil(0.99), kLeituras);
    std::printf("same statements bare through Qt SQL:          median %.2f ms, p99 %.2f ms\n", piso.Mediana(),
                piso.Percentil(0.99));
    std::printf("engine / bare ratio (medians): %.2f\n", leitura.Mediana() / piso.Mediana());
    std::printf("one scan as the screen makes it (lookup, checked count, the product's rows): median %.2f ms, "
                "p99 %.2f ms\n",
                leituraTela.Mediana(), leituraTela.Percentil(0.99));
    std::printf("finish with pendencies (RegistrarConferido): median %.2f ms; complete: %.2f ms; "
                "with a new volume (CriarVolumeExtra + RegistrarConferido): %.2f ms\n",
                finalizar.Mediana(), completo.Mediana(), novoVolume.Mediana());
    std::printf("RESUMO %8d %10.2f %12.2f %12.2f %12.2f %12.2f %12.2f %12.2f %12.2f\n", kProdutos, abrir.Mediana(),
                leitura.Mediana(), leitura.Percentil(0.99), finalizar.Mediana(), completo.Mediana(),
                novoVolume.Mediana(), leituraTela.Mediana(), leituraTela.Percentil(0.99));
    volumes.clear();
    ModulosDados::Destruir();
    return 0;
}
