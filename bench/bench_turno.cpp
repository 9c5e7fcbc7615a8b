// Benchmark of a whole shift at the checking screen (not a test: it prints
// figures): 50 volumes of 100 products, one unit per lot, each opened by its
// code, scanned unit by unit (200 scans) and finished with F10, one after the
// other: 10,000 scans in one screen, offscreen. Prints the resident memory
// after the first and after the last volume, and the first and the last
// volume's scan times.
#include "bench/uPastaDemo.h"
#include "bench/uVolumeGrande.h"
#include "domain/uTUsuario.h"
#include "infra/uDialeto.h"
#include "infra/uPrompts.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/main/uFrmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace VolumeGrande;

namespace {

int kVolumesTurno = 50;

// The operator says yes to finishing; nothing else is asked in a clean shift.
class TPromptsTurno : public IPrompts {
public:
    int Erros = 0;
    bool Perguntar(const QString&, const QString&, TIcone, bool) override { return true; }
    void Informar(const QString&, const QString&, TIcone) override {}
    void MostrarErro(const QString& t, const QString&) override { ++Erros, std::fprintf(stderr, "%s\n", qUtf8Printable(t)); }
    void MostrarErroConferencia(const QString& t) override { ++Erros, std::fprintf(stderr, "%s\n", qUtf8Printable(t)); }
    QString EscolherArquivoSalvar(const QString&, const QString&, const QString&, const QString&) override { return {}; }
};

void Ler(QLineEdit* pCampo, const QString& pCodigo)
{
    pCampo->setFocus();
    pCampo->setText(pCodigo);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(pCampo, &press);
    QApplication::processEvents();
}

// Resident memory of this process, in MB (Linux; 0 elsewhere).
double MemoriaResidenteMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    TPromptsTurno prompts;
    DefinirPrompts(&prompts);
    if (!ConectarCopiaDoDemo(pasta, {"D8EDO.rav"}))
        return 1;
    kProdutos = 100;
    if (app.arguments().contains(QStringLiteral("--curto")))  // a proof that it runs, not figures
        kVolumesTurno = 3, kProdutos = 10;
    Criar(kVolumesTurno, 1);

    TfrmPrincipal principal({QStringLiteral("-q8")});
    principal.DefinirUsuario(TUsuario::PegarUsuario(1));
    TfrmSaidaConferir tela;
    tela.resize(1280, 900);
    tela.show();
    QApplication::processEvents();

    TAmostras primeiro, ultimo;
    double memoriaPrimeiro = 0;
    int leituras = 0;
    for (int v = 0; v < kVolumesTurno; ++v) {
        Ler(tela.edtCodigoVolume, QString::number(kVolumeBase + v));
        if (!tela.Habilitado()) {
            std::fprintf(stderr, "volume %d did not open\n", v + 1);
            return 1;
        }
        for (int u = 0; u < 2 * kProdutos; ++u) {
            const double ms = Medir([&] { Ler(tela.edtCodigoProduto, Ean(u % kProdutos)); });
            ++leituras;
            if (v == 0)
                primeiro.ms.push_back(ms);
            if (v == kVolumesTurno - 1)
                ultimo.ms.push_back(ms);
        }
        tela.actFinalizar->trigger();
        QApplication::processEvents();
        if (tela.Habilitado()) {
            std::fprintf(stderr, "volume %d was not finished\n", v + 1);
            return 1;
        }
        if (v == 0)
            memoriaPrimeiro = MemoriaResidenteMb();
    }
    const double memoriaUltimo = MemoriaResidenteMb();
    std::printf("a shift at the checking screen, offscreen: %d volumes of %d products, %d scans, %s\n",
                kVolumesTurno, kProdutos, leituras,
                dmPrincipal->EhSqlite() ? "embedded database" : qUtf8Printable(dmPrincipal->Dialeto().Nome()));
    std::printf("resident memory after the first volume %.1f MB, after the last %.1f MB: grew %.1f MB\n",
                memoriaPrimeiro, memoriaUltimo, memoriaUltimo - memoriaPrimeiro);
    std::printf("scan of the first volume: median %.2f ms, p99 %.2f ms; of the last: median %.2f ms, p99 %.2f ms\n",
                primeiro.Mediana(), primeiro.Percentil(0.99), ultimo.Mediana(), ultimo.Percentil(0.99));
    std::printf("errors shown: %d\n", prompts.Erros);
    return prompts.Erros == 0 ? 0 : 1;
}
