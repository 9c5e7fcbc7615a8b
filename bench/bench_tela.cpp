// Benchmark of the checking screen (not a test: it prints figures): a volume
// of 300 products ("--produtos N" for another size) with two lots each opened
// in the real screen, offscreen, then 300 product scans, each timed from its
// Enter to the screen ready for the next (counts stored, the scanned product's
// rows updated, colours and labels painted). The same scans through the
// checking engine alone (lookup, count, the product's rows), on an identical
// volume, give the engine's own time.
// Without "--produtos N" it runs itself for 300 and 3,000 products and
// prints the ratio of their scan medians: the screen's cost of a scan must
// not grow with the volume. "--curto": 20 scans, 30 and 300 products.
#include "bench/uPastaDemo.h"
#include "bench/uVolumeGrande.h"
#include "domain/uModulosDados.h"
#include "domain/uTHistorico.h"
#include "domain/uTProduto.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTUsuario.h"
#include "infra/uAplicacao.h"
#include "infra/uDialeto.h"
#include "infra/uLoggerSingleton.h"
#include "infra/uPrompts.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/main/uFrmPrincipal.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace VolumeGrande;

namespace {

int kLeituras = 300;

// Nothing may wait for an operator: every message is counted and let pass.
class TPromptsSilencioso : public IPrompts {
public:
    int Mensagens = 0;
    bool Perguntar(const QString&, const QString&, TIcone, bool) override { return ++Mensagens, false; }
    void Informar(const QString&, const QString&, TIcone) override { ++Mensagens; }
    void MostrarErro(const QString& t, const QString&) override { ++Mensagens, std::fprintf(stderr, "%s\n", qUtf8Printable(t)); }
    void MostrarErroConferencia(const QString& t) override { ++Mensagens, std::fprintf(stderr, "%s\n", qUtf8Printable(t)); }
    QString EscolherArquivoSalvar(const QString&, const QString&, const QString&, const QString&) override { return {}; }
};

void Enter(QWidget* pCampo)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(pCampo, &press);
}

int Produto(int n) { return (n * 7) % kProdutos; }

// Runs this program for each size, shows its output and compares the scan
// medians.
int CompararTamanhos(bool pCurto)
{
    const std::vector<int> tamanhos = pCurto ? std::vector<int>{30, 300} : std::vector<int>{300, 3000};
    std::vector<double> medianas;
    for (int produtos : tamanhos) {
        QProcess filho;
        filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argumentos{QStringLiteral("--produtos"), QString::number(produtos)};
        if (pCurto)
            argumentos << QStringLiteral("--curto");
        filho.start(QCoreApplication::applicationFilePath(), argumentos);
        if (!filho.waitForFinished(-1) || filho.exitCode() != 0) {
            std::fprintf(stderr, "bench_tela --produtos %d failed\n", produtos);
            return 1;
        }
        const QByteArray saida = filho.readAllStandardOutput();
        std::printf("%s", saida.constData());
        for (const QByteArray& linha : saida.split('\n'))
            if (linha.startsWith("RESUMO "))
                medianas.push_back(linha.mid(7).toDouble());
    }
    if (medianas.size() != tamanhos.size())
        return 1;
    std::printf("scan median at %d products / at %d products: %.2f\n", tamanhos[1], tamanhos[0],
                medianas[1] / medianas[0]);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool curto = app.arguments().contains(QStringLiteral("--curto"));  // a proof that it runs
    if (!app.arguments().contains(QStringLiteral("--produtos")))
        return CompararTamanhos(curto);
    LerTamanho(app.arguments());
    if (curto)
        kLeituras = 20;
    QTemporaryDir pasta;
    TPromptsSilencioso prompts;
    DefinirPrompts(&prompts);
    if (!ConectarCopiaDoDemo(pasta, {"D8EDO.rav"}))
        return 1;
    Criar(2);

    TfrmPrincipal principal({QStringLiteral("-q8")});
    principal.DefinirUsuario(TUsuario::PegarUsuario(1));
    TfrmSaidaConferir tela;
    tela.resize(1280, 900);
    tela.show();
    tela.activateWindow();
    QApplication::processEvents();

    // Opening: the volume code and Enter, to the screen ready for products.
    tela.edtCodigoVolume->setFocus();
    tela.edtCodigoVolume->setText(QString::number(kVolumeBase));
    const double abrir = Medir([&] {
        Enter(tela.edtCodigoVolume);
        tela.repaint();
    });
    if (!tela.Habilitado()) {
        std::fprintf(stderr, "the volume did not open\n");
        return 1;
    }

    // Ready: the scan handled and what it changed painted (the pending
    // updates processed, as the event loop does next). Apart, what a repaint
    // of the whole window would add (the figure earlier versions printed).
    TAmostras leitura, repintura;
    for (int n = 0; n < kLeituras; ++n) {
        tela.edtCodigoProduto->setText(Ean(Produto(n)));
        leitura.ms.push_back(Medir([&] {
            Enter(tela.edtCodigoProduto);
            QApplication::processEvents();
        }));
        repintura.ms.push_back(Medir([&] { tela.repaint(); }));
    }

    // The log at DEBUG against INFO, on whole scans through the screen, the
    // two levels taking turns so that both see the same machine.
    TAmostras emInfo, emDebug;
    for (int n = 0; n < kLeituras; ++n) {
        const bool debug = n % 2 == 1;
        DefinirNivelLog(pasta, debug ? "DEBUG" : "INFO");
        tela.edtCodigoProduto->setText(Ean(Produto(n + kLeituras)));
        (debug ? emDebug : emInfo).ms.push_back(Medir([&] {
            Enter(tela.edtCodigoProduto);
            QApplication::processEvents();
        }));
    }
    DefinirNivelLog(pasta, "INFO");

    // The engine alone, the same scans on the twin volume.
    THistorico historico;
    historico.SetCodigoUsuario(1);
    auto volume = TSaidaVolume::PegarVolume(QString::number(kVolumeBase + 1));
    const double abrirMotor = Medir([&] {
        volume->IniciarConferencia(historico);
        volume->ListarConferenciaProdutos();
        volume->ListarConferenciaLotes();
    });
    TAmostras motor;
    std::vector<int> contagem(kProdutos, 0);
    for (int n = 0; n < kLeituras; ++n) {
        const int i = Produto(n);
        motor.ms.push_back(Medir([&] {
            auto produto = TProduto::PegarProdutoConferencia(Ean(i));
            volume->ConferirItens({{Lote(i, 0), 4, 0, ++contagem[i], contagem[i] - 1}});
            volume->ListarConferenciaProduto(produto->Codigo());
            volume->ListarConferenciaLotesProduto(produto->Codigo());
        }));
    }

    std::printf("checking screen, offscreen, volume of %d products x 2 lots, %s\n", kProdutos,
                dmPrincipal->EhSqlite() ? "embedded database" : qUtf8Printable(dmPrincipal->Dialeto().Nome()));
    std::printf("open a volume (code + Enter to ready): %.2f ms (engine alone: %.2f ms)\n", abrir, abrirMotor);
    std::printf("one scan, Enter to ready:  median %.2f ms, p99 %.2f ms over %d scans\n", leitura.Mediana(),
                leitura.Percentil(0.99), kLeituras);
    std::printf("  plus a whole-window repaint: median %.2f ms\n", leitura.Mediana() + repintura.Mediana());
    std::printf("the same scan, engine only: median %.2f ms, p99 %.2f ms\n", motor.Mediana(), motor.Percentil(0.99));
    std::printf("screen / engine ratio (medians): %.2f\n", leitura.Mediana() / motor.Mediana());
    std::printf("one scan with the log at DEBUG: median %.2f ms, at INFO: %.2f ms; DEBUG / INFO %.2f\n",
                emDebug.Mediana(), emInfo.Mediana(), emDebug.Mediana() / emInfo.Mediana());
    std::printf("messages shown during the run: %d\n", prompts.Mensagens);
    std::printf("RESUMO %.4f\n", leitura.Mediana());
    tela.hide();
    DefinirPrompts(nullptr);
    return prompts.Mensagens == 0 ? 0 : 1;  // a refused scan: the figures are not of scans
}
