// Benchmark of the checking engine (not a test: it prints figures), on a copy
// of the embedded demo database holding volumes of 300 products with two lots
// each:
//  - opening a volume: PegarVolume, IniciarNovaConferencia, the two lists;
//  - one scan: the product lookup, one or two ConferirItem, the two lists;
//    median and 99th percentile over 500 scans, and the same statements
//    issued bare through Qt SQL (prepared once), the floor;
//  - RegistrarConferido of a whole volume.
#include "domain/data/uDmProduto.h"
#include "domain/data/uDmSaidaVolume.h"
#include "domain/uModulosDados.h"
#include "domain/uTHistorico.h"
#include "domain/uTProduto.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uAplicacao.h"
#include "infra/uDmPrincipal.h"
#include "infra/uLoggerSingleton.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int kProdutos = 300;
const int kVolumes = 5;
const int kLeituras = 500;
const qint64 kProdutoBase = Q_INT64_C(5000000000);
const qint64 kVolumeBase = 990001;

struct TAmostras {
    std::vector<double> ms;
    double Mediana() const { return Percentil(0.5); }
    double Percentil(double p) const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
    }
};

double Medir(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

void Sql(QSqlQuery& q, const QString& pSql, const QVariantList& pValores = {})
{
    q.prepare(pSql);
    for (int i = 0; i < pValores.size(); ++i)
        q.bindValue(i, pValores[i]);
    if (!q.exec()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(pSql), qUtf8Printable(q.lastError().text()));
        std::exit(1);
    }
}

QString Ean(int i) { return QStringLiteral("78950%1").arg(i, 8, 10, QLatin1Char('0')); }

void CriarVolumes()
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    Sql(q, "begin");
    Sql(q, "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) "
           "values (99001, '2026-12-01 08:00:00.000', 'BENCH', 1, 3, (select min(cdCliente) from tbCliente))");
    for (int i = 0; i < kProdutos; ++i) {
        const qint64 produto = kProdutoBase + i;
        Sql(q, "insert into tbProduto (cdProduto, nmProduto, cdFabricante, cdProdutoControle) values (?, ?, 1, 1)",
            {produto, QStringLiteral("PRODUTO %1").arg(i)});
        Sql(q, "insert into tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) values (?, ?, 1, 1)", {produto, Ean(i)});
        for (int l = 0; l < 2; ++l)
            Sql(q, "insert into tbLote (cdLote, cdProduto, nmLote, dtVencimento) values (?, ?, ?, '2028-01-31')",
                {900000 + i * 2 + l, produto, QStringLiteral("L%1-%2").arg(i).arg(l)});
    }
    for (int v = 0; v < kVolumes; ++v) {
        const qint64 volume = kVolumeBase + v;
        Sql(q, "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) values (?, 99001, ?, 0, 4)",
            {volume, v + 1});
        for (int i = 0; i < kProdutos; ++i) {
            Sql(q, "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
                   "values (?, ?, 20, 20, 1)",
                {volume, kProdutoBase + i});
            for (int l = 0; l < 2; ++l)
                Sql(q, "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
                       "values (?, ?, 4, NULL, 10, 10)",
                    {volume, 900000 + i * 2 + l});
        }
    }
    Sql(q, "commit");
}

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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString origem = QCoreApplication::applicationDirPath();
    QTemporaryDir pasta;
    for (const char* arquivo : {"conferencia.db", "cntPrincipal.udl"})
        if (!QFile::copy(origem + QLatin1Char('/') + QLatin1String(arquivo), pasta.filePath(QLatin1String(arquivo)))) {
            std::fprintf(stderr, "%s not found beside the benchmark: build the demo database first\n", arquivo);
            return 1;
        }
    Aplicacao::DefinirPasta(pasta.path());
    ModulosDados::Criar();
    if (!dmPrincipal || !dmPrincipal->Conectado())
        return 1;
    CriarVolumes();
    THistorico historico;
    historico.SetCodigoUsuario(12);

    TAmostras abrir, finalizar;
    std::vector<std::unique_ptr<TSaidaVolume>> volumes;
    for (int v = 0; v < kVolumes; ++v) {
        abrir.ms.push_back(Medir([&] {
            volumes.push_back(TSaidaVolume::PegarVolume(QString::number(kVolumeBase + v)));
            volumes.back()->IniciarNovaConferencia();
            volumes.back()->ListarConferenciaProdutos();
            volumes.back()->ListarConferenciaLotes();
        }));
        volumes.back()->RegistrarEmConferencia(historico);
    }

    TSaidaVolume& volume = *volumes.front();
    TAmostras leitura, piso;
    std::vector<int> contagem(kProdutos * 2, 0);
    TPiso bare;
    for (int n = 0; n < kLeituras; ++n) {
        const int i = (n * 7) % kProdutos;
        const bool doisLotes = n % 2 == 1;
        leitura.ms.push_back(Medir([&] {
            auto produto = TProduto::PegarProdutoConferencia(Ean(i));
            for (int l = 0; l < (doisLotes ? 2 : 1); ++l)
                volume.ConferirItem(900000 + i * 2 + l, 4, 0, ++contagem[i * 2 + l]);
            volume.ListarConferenciaProdutos();
            volume.ListarConferenciaLotes();
        }));
        piso.ms.push_back(Medir([&] {
            TPiso::Rodar(bare.produto, bare.nProduto, {{"pCdProduto", Ean(i).toLongLong()}, {"pNmEAN", Ean(i)}});
            for (int l = 0; l < (doisLotes ? 2 : 1); ++l)
                TPiso::Rodar(bare.conferir, bare.nConferir,
                             {{"pCdVolume", kVolumeBase}, {"pCdLote", 900000 + i * 2 + l}, {"pCdEstoqueTipo", 4},
                              {"pCdEndereco", 0}, {"pQtConferida", contagem[i * 2 + l]}});
            TPiso::Rodar(bare.produtos, bare.nProdutos, {{"pCdVolume", kVolumeBase}});
            TPiso::Rodar(bare.lotes, bare.nLotes, {{"pCdVolume", kVolumeBase}});
        }));
    }

    for (auto& v : volumes)
        finalizar.ms.push_back(Medir([&] { v->RegistrarConferido(historico); }));

    std::printf("volume of %d products x 2 lots, embedded database, log INFO\n", kProdutos);
    std::printf("open (PegarVolume, IniciarNovaConferencia, 2 lists): median %.2f ms over %d volumes\n",
                abrir.Mediana(), kVolumes);
    std::printf("one scan (lookup, 1-2 ConferirItem, 2 lists): median %.2f ms, p99 %.2f ms over %d scans\n",
                leitura.Mediana(), leitura.Percentil(0.99), kLeituras);
    std::printf("same statements bare through Qt SQL:          median %.2f ms, p99 %.2f ms\n", piso.Mediana(),
                piso.Percentil(0.99));
    std::printf("engine / bare ratio (medians): %.2f\n", leitura.Mediana() / piso.Mediana());
    std::printf("RegistrarConferido of a volume: median %.2f ms over %d volumes\n", finalizar.Mediana(), kVolumes);
    volumes.clear();
    ModulosDados::Destruir();
    return 0;
}
