#pragma once
#include "tests/corrida/uDiarioCorrida.h"

#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QStringList>
#include <random>

// The warehouse's other programs during a race, in one process: the
// expedition moves checked volumes on (registered, loaded, in transit,
// delivered), the order desk cancels some, and new picked orders arrive
// whenever few volumes wait for a first check, so that every checking
// operation keeps its share for the whole run. Each move locks as the
// stations do and decides on the status under the lock. Between moves it
// checks what must hold at every moment (seals, boxes) and writes any breach
// as a "!" line.
class TOutrosProgramasCorrida {
public:
    TOutrosProgramasCorrida(int pNumero, quint32 pSemente, int pSegundos, const QString& pPasta);
    int Executar();

private:
    void Passo();
    void Mover(qint64 pVolume, int pDe, int pPara);
    qint64 UltimoConferido(int& pStatus);
    void NovoPedido();
    void Verificar();
    int Sortear(int pLimite) { return int(FAleatorio() % quint32(pLimite)); }

    int FNumero;
    int FSegundos;
    QString FPasta;
    std::mt19937 FAleatorio;
    TDiarioCorrida FDiario;
    QElapsedTimer FRelogio;
    int FPedidos = 0;
    QMap<QString, int> FOperacoes;
    QMap<QString, int> FConcluidas;
    QMap<QString, int> FRecusas;
    QMap<QString, int> FBrutas;
    QMap<QString, qint64> FDemanda;  // "order:product" of the orders it created
};
