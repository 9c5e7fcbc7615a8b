#pragma once
// Volumes of kProdutos products (300 unless a benchmark is given
// "--produtos N") with two lots each, built on the embedded database for the
// benchmarks of the checking engine and screen.
#include "infra/uDmPrincipal.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace VolumeGrande {

inline int kProdutos = 300;

// "--produtos N" among the arguments sets the volume's size.
inline void LerTamanho(const QStringList& pArgumentos)
{
    const int i = int(pArgumentos.indexOf(QStringLiteral("--produtos")));
    if (i >= 0 && i + 1 < pArgumentos.size())
        kProdutos = std::max(1, pArgumentos.at(i + 1).toInt());
}
const qint64 kProdutoBase = Q_INT64_C(5000000000);
const qint64 kVolumeBase = 990001;

inline QString Ean(int i) { return QStringLiteral("78950%1").arg(i, 8, 10, QLatin1Char('0')); }
inline int Lote(int i, int l) { return 900000 + i * 2 + l; }

inline void Sql(QSqlQuery& q, const QString& pSql, const QVariantList& pValores = {})
{
    q.prepare(pSql);
    for (int i = 0; i < pValores.size(); ++i)
        q.bindValue(i, pValores[i]);
    if (!q.exec()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(pSql), qUtf8Printable(q.lastError().text()));
        std::exit(1);
    }
}

// pVolumes volumes in status 4 (untracked box type 2), each product requested
// 2 x pPorLote units (pPorLote per lot), picked by the unit.
inline void Criar(int pVolumes, int pPorLote = 10)
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    // The client's own call: PostgreSQL cannot prepare a "begin".
    dmPrincipal->Banco(TConexao::Principal).transaction();
    Sql(q, "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) "
           "values (99001, '2026-12-01 08:00:00.000', 'BENCH', 1, 3, (select min(cdCliente) from tbCliente))");
    for (int i = 0; i < kProdutos; ++i) {
        const qint64 produto = kProdutoBase + i;
        Sql(q, "insert into tbProduto (cdProduto, nmProduto, cdFabricante, cdProdutoControle) values (?, ?, 1, 1)",
            {produto, QStringLiteral("PRODUTO %1").arg(i)});
        Sql(q, "insert into tbProdutoEAN (cdProduto, nmEAN, qtEAN, Principal) values (?, ?, 1, 1)", {produto, Ean(i)});
        for (int l = 0; l < 2; ++l)
            Sql(q, "insert into tbLote (cdLote, cdProduto, nmLote, dtVencimento) values (?, ?, ?, '2028-01-31')",
                {Lote(i, l), produto, QStringLiteral("L%1-%2").arg(i).arg(l)});
    }
    for (int v = 0; v < pVolumes; ++v) {
        const qint64 volume = kVolumeBase + v;
        Sql(q, "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) values (?, 99001, ?, 2, 4)",
            {volume, v + 1});
        for (int i = 0; i < kProdutos; ++i) {
            Sql(q, "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
                   "values (?, ?, ?, ?, 1)",
                {volume, kProdutoBase + i, 2 * pPorLote, 2 * pPorLote});
            for (int l = 0; l < 2; ++l)
                Sql(q, "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
                       "values (?, ?, 4, NULL, ?, ?)",
                    {volume, Lote(i, l), pPorLote, pPorLote});
        }
    }
    dmPrincipal->Banco(TConexao::Principal).commit();
}

struct TAmostras {
    std::vector<double> ms;
    double Percentil(double p) const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
    }
    double Mediana() const { return Percentil(0.5); }
};

inline double Medir(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace VolumeGrande
