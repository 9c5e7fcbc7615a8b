// Benchmark of many stations on one embedded database file (not a test: it
// prints figures). 1, 2, 4 and 8 station processes, each scanning its own
// volume of 300 products at full speed through the checking engine (the
// product lookup, the scan's count, the scanned product's rows), as the screen
// does after each Enter. Prints the per-scan distribution for each number of stations and
// the scans that failed (a lock wait that ran out among them).
#include "bench/uPastaDemo.h"
#include "bench/uVolumeGrande.h"
#include "domain/uTHistorico.h"
#include "domain/uTProduto.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uDialeto.h"
#include "infra/uErro.h"

#include <QProcess>

using namespace VolumeGrande;

namespace {

int kLeituras = 300;
std::vector<int> kRodadas = {1, 2, 4, 8};

// A station: its own volume, kLeituras scans; prints its samples.
int Estacao(const QString& pPasta, qint64 pVolume)
{
    Aplicacao::DefinirPasta(pPasta);
    ModulosDados::Criar();
    if (!dmPrincipal || !dmPrincipal->Conectado())
        return 1;
    THistorico historico;
    historico.SetCodigoUsuario(1);
    auto volume = TSaidaVolume::PegarVolume(QString::number(pVolume));
    volume->IniciarConferencia(historico);
    std::vector<int> contagem(kProdutos, 0);
    TAmostras leitura;
    int falhas = 0;
    QString primeira;
    for (int n = 0; n < kLeituras; ++n) {
        const int i = (n * 7) % kProdutos;
        leitura.ms.push_back(Medir([&] {
            try {
                auto produto = TProduto::PegarProdutoConferencia(Ean(i));
                volume->ConferirItens({{Lote(i, 0), 4, 0, contagem[i] + 1, contagem[i]}});
                ++contagem[i];
                volume->ListarConferenciaProduto(produto->Codigo());
                volume->ListarConferenciaLotesProduto(produto->Codigo());
            } catch (const std::exception& e) {
                if (falhas++ == 0)
                    primeira = MensagemDe(e);
            }
        }));
    }
    std::printf("AMOSTRAS");
    for (double ms : leitura.ms)
        std::printf(" %.3f", ms);
    std::printf("\nFALHAS %d %s\n", falhas, qUtf8Printable(QString(primeira).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    volume.reset();
    ModulosDados::Destruir();
    return 0;
}

bool Rodada(const QString& pPasta, int pEstacoes, qint64 pPrimeiroVolume)
{
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int e = 0; e < pEstacoes; ++e) {
        estacoes.push_back(std::make_unique<QProcess>());
        estacoes.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        estacoes.back()->start(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--estacao"), pPasta, QString::number(pPrimeiroVolume + e),
                                QStringLiteral("--leituras"), QString::number(kLeituras)});
    }
    TAmostras todas;
    int falhas = 0;
    QString mensagem;
    for (auto& p : estacoes) {
        if (!p->waitForFinished(-1) || p->exitCode() != 0) {
            std::fprintf(stderr, "a station process failed\n");
            return false;
        }
        for (const QByteArray& linha : p->readAllStandardOutput().split('\n')) {
            if (linha.startsWith("AMOSTRAS "))
                for (const QByteArray& v : linha.mid(9).split(' '))
                    todas.ms.push_back(v.toDouble());
            if (linha.startsWith("FALHAS ")) {
                falhas += linha.mid(7).split(' ').value(0).toInt();
                if (mensagem.isEmpty())
                    mensagem = QString::fromUtf8(linha.mid(7)).section(QLatin1Char(' '), 1);
            }
        }
    }
    std::printf("%8d %8zu %10.2f %10.2f %10.2f %10.2f %8d  %s\n", pEstacoes, todas.ms.size(), todas.Mediana(),
                todas.Percentil(0.9), todas.Percentil(0.99), todas.Percentil(1.0), falhas, qUtf8Printable(mensagem));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--curto")))  // a proof that it runs, not figures
        kLeituras = 20, kRodadas = {1, 2};
    const int estacao = int(args.indexOf(QStringLiteral("--estacao")));
    const int leituras = int(args.indexOf(QStringLiteral("--leituras")));
    if (leituras >= 0 && leituras + 1 < args.size())
        kLeituras = args.at(leituras + 1).toInt();
    if (estacao >= 0 && estacao + 2 < args.size())
        return Estacao(args.at(estacao + 1), args.at(estacao + 2).toLongLong());

    QTemporaryDir pasta;
    if (!ConectarCopiaDoDemo(pasta))
        return 1;
    int volumes = 0;
    for (int n : kRodadas)
        volumes += n;
    Criar(volumes);
    const QString backend = dmPrincipal->EhSqlite() ? QStringLiteral("embedded database") : dmPrincipal->Dialeto().Nome();
    ModulosDados::Destruir();

    std::printf("stations scanning their own volume of %d products x 2 lots, one database (%s), "
                "%d scans each (lookup, count, the product's rows)\n",
                kProdutos, qUtf8Printable(backend), kLeituras);
    std::printf("%8s %8s %10s %10s %10s %10s %8s\n", "stations", "scans", "median ms", "p90 ms", "p99 ms", "max ms",
                "failed");
    qint64 primeiro = kVolumeBase;
    for (int n : kRodadas) {
        if (!Rodada(pasta.path(), n, primeiro))
            return 1;
        primeiro += n;
    }
    return 0;
}
