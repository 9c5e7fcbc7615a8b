#pragma once
// A year of checking history for the benchmarks: 200,000 volumes of 50 users,
// one or two lot rows each, a start (status 5) and an end (status 6) spread
// over the last 365 days, on the connected embedded database.
#include "infra/uDmPrincipal.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>

namespace HistoricoAno {

inline int kVolumes = 200000;  // fewer in a short run
const int kUsuarios = 50;
const int kVolumesPorSaida = 10;
const int kUsuarioBase = 1000;
const qint64 kSaidaBase = 5000000;
const qint64 kVolumeBase = 50000000;

inline QSqlQuery Preparar(const QString& pSql)
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    if (!q.prepare(pSql)) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(pSql), qUtf8Printable(q.lastError().text()));
        std::exit(1);
    }
    return q;
}

inline void Rodar(QSqlQuery& q, const QVariantList& pValores)
{
    for (int i = 0; i < pValores.size(); ++i)
        q.bindValue(i, pValores[i]);
    if (!q.exec()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(q.lastQuery()), qUtf8Printable(q.lastError().text()));
        std::exit(1);
    }
}

inline QString Texto(const QDateTime& pMomento) { return pMomento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

// The year of history, in one transaction with statements prepared once.
inline void GerarHistorico()
{
    QRandomGenerator sorteio(20260101);
    const QDateTime agora = QDateTime::currentDateTime();
    QSqlQuery sql(dmPrincipal->Banco(TConexao::Principal));
    // The indexes take rows in random order: a cache that holds them all
    // keeps the build in memory until the commit.
    sql.exec(QStringLiteral("PRAGMA cache_size = -262144"));
    sql.exec(QStringLiteral("BEGIN IMMEDIATE"));
    QSqlQuery saida = Preparar(
        "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) "
        "values (?, ?, ?, 1, 5, (select min(cdCliente) from tbCliente))");
    QSqlQuery volume = Preparar(
        "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) values (?, ?, ?, ?, 6)");
    QSqlQuery lote = Preparar(
        "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
        "values (?, ?, 4, NULL, ?, ?)");
    QSqlQuery historico = Preparar(
        "insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (?, ?, ?, ?)");

    for (int v = 0; v < kVolumes; ++v) {
        const qint64 cdSaida = kSaidaBase + v / kVolumesPorSaida;
        // A start in the last 365 days, during the working day (06:00-22:00),
        // never ahead of now; the check takes 2 to 20 minutes.
        const QDate dia = agora.date().addDays(-qint64(sorteio.bounded(365)));
        QDateTime inicio(dia, QTime(6, 0).addSecs(sorteio.bounded(16 * 3600)));
        if (inicio > agora)
            inicio = agora.addSecs(-sorteio.bounded(3600) - 1200);
        const QDateTime termino = inicio.addSecs(120 + sorteio.bounded(18 * 60));
        if (v % kVolumesPorSaida == 0)
            Rodar(saida, {cdSaida, Texto(inicio.addSecs(-7200)), QStringLiteral("PED-%1").arg(cdSaida)});
        const qint64 cdVolume = kVolumeBase + v;
        const int caixa = sorteio.bounded(10) == 0 ? 0 : 1 + sorteio.bounded(2);
        Rodar(volume, {cdVolume, cdSaida, v % kVolumesPorSaida + 1, caixa});
        const int lotes = 1 + sorteio.bounded(2);
        for (int l = 0; l < lotes; ++l) {
            const int qt = 1 + sorteio.bounded(40);
            Rodar(lote, {cdVolume, 900000 + sorteio.bounded(5000), qt, qt});
        }
        const int usuario = kUsuarioBase + v % kUsuarios;
        Rodar(historico, {cdVolume, 5, usuario, Texto(inicio)});
        Rodar(historico, {cdVolume, 6, usuario, Texto(termino)});
    }
    sql.exec(QStringLiteral("COMMIT"));
    sql.exec(QStringLiteral("PRAGMA cache_size = -2000"));
}

}  // namespace HistoricoAno
