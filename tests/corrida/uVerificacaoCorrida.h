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
    // Every volume as stored now (before the stations start): its status,
    // served units, seals and history, as "V" events.
    static std::vector<TEventoCorrida> Volumes();
    // The events of all processes: each volume's must have a commit order
    // the rules of TModeloCorrida allow (a new volume begins where the
    // volume it was taken from finished).
    void VerificarEventos(const std::vector<TEventoCorrida>& pEventos);
    // The database's own invariants; pDemanda is the seeded demand per order
    // and product.
    void VerificarBanco(const QMap<QPair<qint64, qint64>, qint64>& pDemanda);

    const QStringList& Violacoes() const { return FViolacoes; }
    void Violacao(const QString& pTexto) { FViolacoes << pTexto; }
    int VolumesVerificados() const { return FVolumesVerificados; }
    int BuscasInterrompidas() const { return FInterrompidas; }

private:
    // Each row of pSql is one violation, described by its columns.
    void NenhumaLinha(const QString& pRegra, const QString& pSql);
    void StatusDosPedidos();

    QStringList FViolacoes;
    int FVolumesVerificados = 0;
    int FInterrompidas = 0;
};
