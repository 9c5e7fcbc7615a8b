#pragma once
#include "tests/corrida/uRegistroCorrida.h"

#include <QMap>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

// What one volume is, as the events tell it: its status, the counts of the
// check in progress, what its last finish served, its seals and history.
struct TEstadoVolume {
    int Status = 0;
    qint64 Sessao = 0;  // the start of the check in progress (its number before)
    qint64 Conferencia = 0;  // the check in progress, as its start told it (0 unknown)
    QMap<QString, int> Contagens;
    bool AtendidasConhecidas = false;
    QMap<QString, int> Atendidas;
    QStringList Lacres;                     // upper case, sorted
    // The seals a station typed in the re-check in progress: its screen keeps
    // them and its finish stores them; until then the volume keeps Lacres.
    QMap<int, QStringList> LacresReconferencia;
    std::set<std::pair<int, int>> Historico;  // (status, user)

    QString Chave() const;
};

// The rules every committed event must keep on its volume. Aplicar changes
// pEstado and answers an empty text, or answers why the event is not
// allowed there (pEstado then undefined).
QString Aplicar(const TEventoCorrida& pEvento, TEstadoVolume& pEstado);

// The events of one volume, in any order: is there a commit order, each
// event committed between its two numbers (an uncertain event perhaps never),
// that the rules allow? Violations are added to pViolacoes.
class TBuscaVolume {
public:
    TBuscaVolume(qint64 pVolume, std::vector<TEventoCorrida> pEventos);
    // False with the reason when no order is allowed.
    bool Verificar(QString& pMotivo);
    // Searches cut short (too many orders to try): the volume was checked
    // only in part.
    int Interrompidas() const { return FInterrompidas; }

private:
    using TEstados = std::vector<TEstadoVolume>;
    void Grupo(size_t pInicio, size_t pFim, const TEstados& pEntrada, TEstados& pSaida);
    void Profundidade(const std::vector<int>& pIndices, quint64 pFeitos, const TEstadoVolume& pEstado,
                      TEstados& pSaida, QSet<QString>& pSaidaChaves, QSet<QString>& pVisitados);

    qint64 FVolume;
    std::vector<TEventoCorrida> FEventos;
    QString FMotivo;
    qint64 FPassos = 0;
    int FInterrompidas = 0;
};
