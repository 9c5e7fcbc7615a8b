#pragma once
#include "tests/corrida/uRegistroCorrida.h"

#include <QMap>
#include <QPair>
#include <QStringList>
#include <vector>

// What must hold after a race, on the stations' merged events and on the
// database as the stations left it. Each failed check adds a line.
class TVerificacaoCorrida {
public:
    // The served units per key of the volumes checked before the race.
    static QMap<qint64, QMap<QString, int>> AtendidasConferidas();
    // The events of all stations, in commit order: every count acknowledged
    // in a check is what the finish of that check stored as served, and a
    // re-check serves no unit the finish before it did not (pAtendidas: the
    // volumes checked before the race).
    void VerificarEventos(std::vector<TEventoCorrida> pEventos, qint64 pUltimaSequencia,
                          QMap<qint64, QMap<QString, int>> pAtendidas);
    // The database's own invariants; pDemanda is the seeded demand per order
    // and product.
    void VerificarBanco(const QMap<QPair<qint64, qint64>, qint64>& pDemanda);

    const QStringList& Violacoes() const { return FViolacoes; }
    int Finalizacoes() const { return FFinalizacoes; }

private:
    void Violacao(const QString& pTexto) { FViolacoes << pTexto; }
    // Each row of pSql is one violation, described by its columns.
    void NenhumaLinha(const QString& pRegra, const QString& pSql);
    void StatusDosPedidos();

    QStringList FViolacoes;
    int FFinalizacoes = 0;
};
