// Benchmark of the station over a network (not a test: it prints figures).
//  1. Round trips per operation: what the primary connection sends
//     (statements, BEGIN, COMMIT) for the real checking screen's open and
//     scans (a unit, a carton, a carton spread over two lots, a product of
//     another volume), and for the engine's three finishes and a re-check
//     start, on volumes of 10 and of 300 products ("--produtos N" for the
//     large one); printed for the backend it runs on and for SQL Server
//     (the same statements with that dialect's commands around each
//     transaction).
//  2. On PostgreSQL (scripts/pg_teste.sh): the station reaches the server
//     through a relay that adds a fixed delay each way, and the screen's open
//     and scan-to-ready times are measured at 0, 1, 5 and 10 ms each way.
// "--textos" prints every command counted.
// "--curto": a few scans and small volumes, to prove the program still runs.
#include "bench/uContagemIdas.h"
#include "bench/uPastaDemo.h"
#include "bench/uRele.h"
#include "bench/uVolumeGrande.h"
#include "domain/uTHistorico.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTUsuario.h"
#include "infra/uDialeto.h"
#include "infra/uPrompts.h"
#include "infra/uTransacao.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/shell/uFrmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace VolumeGrande;
using ContagemIdas::TIdas;

namespace {

const int kPequeno = 10;             // products of the small volumes
const int kAtrasos[] = {0, 1, 5, 10};  // ms each way
int kLeiturasRede = 100;

// Nothing may wait for an operator; every message is kept.
class TPromptsRede : public IPrompts {
public:
    QStringList Mensagens;
    bool Perguntar(const QString& t, const QString&, TIcone, bool) override { return Mensagens << t, true; }
    void Informar(const QString& t, const QString&, TIcone) override { Mensagens << t; }
    void MostrarErro(const QString& t, const QString&) override { Mensagens << t; }
    void MostrarErroConferencia(const QString& t) override { Mensagens << t; }
    QString EscolherArquivoSalvar(const QString&, const QString&, const QString&, const QString&) override { return {}; }
};

TPromptsRede* gPrompts = nullptr;

void Enter(QWidget* pCampo)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(pCampo, &press);
    QApplication::processEvents();
}

// A carton's code of product i (pUnidades units) beside its unit barcode.
QString Caixa(int i) { return QStringLiteral("78960%1").arg(i, 8, 10, QLatin1Char('0')); }

void CriarCodigosEVolumesPequenos(int pPrimeiroPequeno, int pPequenos)
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    Sql(q, "insert into tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) values (?, ?, 5, 0)",
        {kProdutoBase + 1, Caixa(1)});
    Sql(q, "insert into tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) values (?, ?, 15, 0)",
        {kProdutoBase + 2, Caixa(2)});
    for (int v = pPrimeiroPequeno; v < pPrimeiroPequeno + pPequenos; ++v) {
        Sql(q, "delete from tbSaidaVolumeLote where cdVolume = ? and cdLote >= ?", {kVolumeBase + v, Lote(kPequeno, 0)});
        Sql(q, "delete from tbSaidaVolumeProduto where cdVolume = ? and cdProduto >= ?",
            {kVolumeBase + v, kProdutoBase + kPequeno});
    }
}

QString CodigoEstrangeiro()
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    Sql(q, "select min(nmEAN) from tbProdutoEAN where cdProduto < ?", {kProdutoBase});
    q.next();
    return q.value(0).toString();
}

struct TLinhaTabela {
    QString Operacao;
    TIdas Idas;
};

// One checking screen for the whole run, as at a station: an operator opens
// volume after volume in it.
TfrmSaidaConferir* gTela = nullptr;

// Opens the volume in the screen, counting or timing it; false (with a
// message) when it did not open.
bool AbrirVolume(qint64 pVolume, TIdas* pIdas = nullptr, double* pMs = nullptr)
{
    TfrmSaidaConferir& tela = *gTela;
    tela.edtCodigoVolume->setFocus();
    tela.edtCodigoVolume->setText(QString::number(pVolume));
    if (ContagemIdas::gMostrar && pIdas)
        std::printf("  open %lld\n", pVolume);
    auto abrir = [&] {
        Enter(tela.edtCodigoVolume);
        tela.repaint();
    };
    if (pIdas)
        *pIdas = ContagemIdas::Contar(abrir);
    else if (pMs)
        *pMs = Medir(abrir);
    else
        abrir();
    if (!tela.Habilitado()) {
        std::fprintf(stderr, "volume %lld did not open: %s\n", pVolume, qUtf8Printable(gPrompts->Mensagens.join(" | ")));
        return false;
    }
    return true;
}

// The check in the screen cancelled (the operator says yes): the screen is
// ready for the next volume.
bool CancelarVolume()
{
    gTela->actCancelar->trigger();
    QApplication::processEvents();
    if (gTela->Habilitado()) {
        std::fprintf(stderr, "the check was not cancelled\n");
        return false;
    }
    return true;
}

TIdas Ler(TfrmSaidaConferir& pTela, const QString& pCodigo)
{
    pTela.edtCodigoProduto->setText(pCodigo);
    if (ContagemIdas::gMostrar)
        std::printf("  scan %s\n", qUtf8Printable(pCodigo));
    return ContagemIdas::Contar([&] { Enter(pTela.edtCodigoProduto); });
}

// The three finishes and a re-check start through the engine, on volumes
// pBase + 1..3 of pProdutos products.
bool Finalizacoes(int pBase, int pProdutos, std::vector<TLinhaTabela>& pTabela)
{
    THistorico historico;
    historico.SetCodigoUsuario(12);
    auto contar = [&](int pVolume, int pForma) {
        auto volume = TSaidaVolume::PegarVolume(QString::number(kVolumeBase + pVolume));
        volume->IniciarConferencia(historico);
        std::vector<TContagemLote> contagens;
        for (int i = 0; i < pProdutos; ++i)
            for (int l = 0; l < 2; ++l)
                contagens.push_back({Lote(i, l), 4, 0, pForma == 1 ? 10 : (l == 0 && i % 2 == 0 ? 10 : 0)});
        volume->ConferirItens(contagens);
        return volume;
    };
    const QString tamanho = QStringLiteral(", %1 products").arg(pProdutos);
    auto completo = contar(pBase + 1, 1);
    pTabela.push_back({QStringLiteral("finish, complete") + tamanho,
                       ContagemIdas::Contar([&] { completo->RegistrarConferido(historico); })});
    auto pendencias = contar(pBase + 2, 0);
    pTabela.push_back({QStringLiteral("finish, with pendencies") + tamanho,
                       ContagemIdas::Contar([&] { pendencias->RegistrarConferido(historico); })});
    auto novo = contar(pBase + 3, 2);
    pTabela.push_back({QStringLiteral("finish, shortfall to a new volume") + tamanho, ContagemIdas::Contar([&] {
                           EmTransacao([&] {
                               novo->CriarVolumeExtra(historico, 4);
                               novo->RegistrarConferido(historico);
                           });
                       })});
    auto reconferir = TSaidaVolume::PegarVolume(QString::number(kVolumeBase + pBase + 1));
    if (reconferir->CodigoStatus() != 6) {
        std::fprintf(stderr, "the complete volume is in status %d, not checked\n", reconferir->CodigoStatus());
        return false;
    }
    pTabela.push_back({QStringLiteral("re-check start") + tamanho,
                       ContagemIdas::Contar([&] { reconferir->IniciarReconferencia(historico); })});
    return true;
}

bool TabelaDeIdas(const char* pBackend)
{
    std::vector<TLinhaTabela> tabela;
    // A warm-up volume first: what is counted is not the session's first use.
    if (!AbrirVolume(kVolumeBase + 8))
        return false;
    for (const QString& codigo : {Ean(0), Caixa(1), Caixa(2)})
        Ler(*gTela, codigo);
    TIdas idas;
    for (int base : {4, 0}) {
        if (!CancelarVolume() || !AbrirVolume(kVolumeBase + base, &idas))
            return false;
        tabela.push_back({QStringLiteral("open a volume, %1 products").arg(base == 0 ? kProdutos : kPequeno), idas});
    }
    TfrmSaidaConferir* tela = gTela;
    const int antes = int(gPrompts->Mensagens.size());
    tabela.push_back({QStringLiteral("scan, one unit"), Ler(*tela, Ean(0))});
    tabela.push_back({QStringLiteral("scan, a carton (5 units, one lot)"), Ler(*tela, Caixa(1))});
    tabela.push_back({QStringLiteral("scan, a carton over two lots (15 units)"), Ler(*tela, Caixa(2))});
    if (gPrompts->Mensagens.size() != antes) {
        std::fprintf(stderr, "a scan was refused: %s\n", qUtf8Printable(gPrompts->Mensagens.last()));
        return false;
    }
    tabela.push_back({QStringLiteral("scan, a product of another volume (refused)"), Ler(*tela, CodigoEstrangeiro())});
    if (gPrompts->Mensagens.size() != antes + 1 || !gPrompts->Mensagens.last().contains(QStringLiteral("não pertence"))) {
        std::fprintf(stderr, "the foreign product was not refused as such\n");
        return false;
    }
    if (!CancelarVolume())
        return false;
    if (!Finalizacoes(4, kPequeno, tabela) || !Finalizacoes(0, kProdutos, tabela))
        return false;

    std::printf("round trips per operation (statements + BEGIN + COMMIT sent by the primary connection; "
                "steady state: a statement's first preparation in a session not counted)\n");
    std::printf("%-48s %8s %12s %8s %10s\n", "operation", "stmts", "transactions", pBackend, "SQL Server");
    for (const TLinhaTabela& l : tabela)
        std::printf("%-48s %8d %12d %8d %10d\n", qUtf8Printable(l.Operacao), l.Idas.Comandos, l.Idas.Inicios,
                    l.Idas.Total(), l.Idas.SqlServer());
    return true;
}

// The station's connection file, when on PostgreSQL, names the relay's
// folder instead of the server's.
QByteArray PorOutraPasta(const QByteArray& pEntradas, const QString& pPasta, QString& pOriginal)
{
    QStringList partes = QString::fromUtf8(pEntradas).split(QLatin1Char(';'));
    for (QString& p : partes)
        if (p.startsWith(QLatin1String("Data Source="), Qt::CaseInsensitive)) {
            pOriginal = p.mid(12);
            p = QStringLiteral("Data Source=") + pPasta;
        }
    return partes.join(QLatin1Char(';')).toUtf8();
}

bool TabelaDeLatencia(TRele& pRele)
{
    std::printf("through a relay adding a fixed delay each way, PostgreSQL, volume of %d products x 2 lots, "
                "%d unit scans each\n",
                kProdutos, kLeiturasRede);
    std::printf("%10s %10s %10s %14s %12s\n", "ms each way", "round trip", "open ms", "scan median ms", "scan p99 ms");
    int volume = 9;
    for (int atraso : kAtrasos) {
        pRele.DefinirAtraso(atraso);
        double abrir = 0;
        if (!AbrirVolume(kVolumeBase + volume++, nullptr, &abrir))
            return false;
        TfrmSaidaConferir* tela = gTela;
        const int antes = int(gPrompts->Mensagens.size());
        TAmostras leitura;
        for (int n = 0; n < kLeiturasRede; ++n) {
            tela->edtCodigoProduto->setText(Ean((n * 7) % kProdutos));
            leitura.ms.push_back(Medir([&] { Enter(tela->edtCodigoProduto); }));
        }
        if (gPrompts->Mensagens.size() != antes) {
            std::fprintf(stderr, "a scan was refused: %s\n", qUtf8Printable(gPrompts->Mensagens.last()));
            return false;
        }
        std::printf("%10d %10d %10.1f %14.1f %12.1f\n", atraso, 2 * atraso, abrir, leitura.Mediana(),
                    leitura.Percentil(0.99));
        pRele.DefinirAtraso(0);
        if (!CancelarVolume())
            return false;
    }
    pRele.DefinirAtraso(0);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LerTamanho(app.arguments());
    ContagemIdas::gMostrar = app.arguments().contains(QStringLiteral("--textos"));
    if (app.arguments().contains(QStringLiteral("--curto"))) {
        kProdutos = std::min(kProdutos, 20);
        kLeiturasRede = 5;
    }
    TPromptsRede prompts;
    gPrompts = &prompts;
    DefinirPrompts(&prompts);

    // On PostgreSQL the station goes through the relay, with no delay while
    // the volumes are built.
    QTemporaryDir pastaRele(QStringLiteral("/tmp/rele-XXXXXX"));
    std::unique_ptr<TRele> rele;
    const QByteArray postgres = qgetenv("CONFERENCIA_DEMO_PG");
    if (!postgres.isEmpty()) {
        QString servidor;
        const QByteArray pelaRede = PorOutraPasta(postgres, pastaRele.path(), servidor);
        rele = std::make_unique<TRele>(pastaRele.path().toStdString(), servidor.toStdString());
        if (!rele->Ok()) {
            std::fprintf(stderr, "the relay could not listen in %s\n", qUtf8Printable(pastaRele.path()));
            return 1;
        }
        qputenv("CONFERENCIA_DEMO_PG", pelaRede);
    }

    QTemporaryDir pasta;
    if (!ConectarCopiaDoDemo(pasta, {"D8EDO.rav"}))
        return 1;
    const QString backend = dmPrincipal->EhSqlite() ? QStringLiteral("embedded") : dmPrincipal->Dialeto().Nome();
    Criar(9 + int(std::size(kAtrasos)));
    CriarCodigosEVolumesPequenos(4, 4);

    TfrmPrincipal principal({QStringLiteral("-q8")});
    principal.DefinirUsuario(TUsuario::PegarUsuario(1));
    TfrmSaidaConferir tela;
    tela.resize(1280, 900);
    tela.show();
    tela.activateWindow();
    QApplication::processEvents();
    gTela = &tela;
    std::printf("backend: %s\n",
                dmPrincipal->EhSqlite() ? "embedded database" : qUtf8Printable(dmPrincipal->Dialeto().Nome()));
    if (!TabelaDeIdas(qUtf8Printable(backend)))
        return 1;
    if (rele && !TabelaDeLatencia(*rele))
        return 1;
    if (!rele)
        std::printf("latency through a delaying relay: on PostgreSQL only (bash scripts/pg_teste.sh build/bin/bench_rede)\n");
    DefinirPrompts(nullptr);
    return 0;
}
