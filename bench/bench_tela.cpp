// Benchmark of the checking screen (not a test: it prints figures): a volume
// of 300 products ("--produtos N" for another size) with two lots each opened
// in the real screen, offscreen, then 300 product scans, each timed from its
// Enter to the screen ready for the next (counts stored, the scanned product's
// rows updated, colours and labels painted). The same scans through the
// checking engine alone (lookup, count, the product's rows), on an identical
// volume, give the engine's own time.
#include "bench/uPastaDemo.h"
#include "bench/uVolumeGrande.h"
#include "domain/uModulosDados.h"
#include "domain/uTHistorico.h"
#include "domain/uTProduto.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTUsuario.h"
#include "infra/uAplicacao.h"
#include "infra/uLoggerSingleton.h"
#include "infra/uPrompts.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/main/uFrmPrincipal.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace VolumeGrande;

namespace {

const int kLeituras = 300;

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

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LerTamanho(app.arguments());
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

    std::printf("checking screen, offscreen, volume of %d products x 2 lots, embedded database\n", kProdutos);
    std::printf("open a volume (code + Enter to ready): %.2f ms (engine alone: %.2f ms)\n", abrir, abrirMotor);
    std::printf("one scan, Enter to ready:  median %.2f ms, p99 %.2f ms over %d scans\n", leitura.Mediana(),
                leitura.Percentil(0.99), kLeituras);
    std::printf("  plus a whole-window repaint: median %.2f ms\n", leitura.Mediana() + repintura.Mediana());
    std::printf("the same scan, engine only: median %.2f ms, p99 %.2f ms\n", motor.Mediana(), motor.Percentil(0.99));
    std::printf("screen / engine ratio (medians): %.2f\n", leitura.Mediana() / motor.Mediana());
    std::printf("one scan with the log at DEBUG: median %.2f ms, at INFO: %.2f ms; DEBUG / INFO %.2f\n",
                emDebug.Mediana(), emInfo.Mediana(), emDebug.Mediana() / emInfo.Mediana());
    std::printf("messages shown during the run: %d\n", prompts.Mensagens);
    tela.hide();
    DefinirPrompts(nullptr);
    return 0;
}
