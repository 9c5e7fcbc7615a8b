#pragma once
#include <QMap>
#include <QPair>
#include <QString>

class TCenario;

// The shared set of orders a race runs on, written once by the coordinator
// into a fresh embedded database: orders of three or four volumes, each
// volume with two or three products whose rows are plain, split over two
// lots, duplicated (two identical lot rows), short of their lot rows (demand
// never picked), without any lot row, or picked from two addresses. Half the
// volumes use a tracked box type with seals; a few are already checked.
class TSementeCorrida {
public:
    // Station i's operators are users 1000 * i + k (k below kUsuariosPorEstacao):
    // no two stations share a user, and a station logs in anew now and then,
    // as shifts change, so that volumes keep being re-checked.
    static const int kUsuariosPorEstacao = 500;
    static int Usuario(int pEstacao, int pOrdem) { return 1000 * pEstacao + pOrdem; }
    static const int kUsuarioAnterior = 90;  // who checked the volumes seeded as checked
    static const int kUsuarioExpedicao = 80;  // who moves volumes on, for the other programs

    // Creates the database file, its connection file and the station file in
    // pPasta (the program folder), with pEsperaMs as the lock wait.
    static void CriarPasta(const QString& pPasta, int pEsperaMs);
    // Writes the orders on the primary connection; pEstacoes users.
    static void Semear(int pEstacoes);
    // Writes one order of three or four volumes (see the .cpp), inside the
    // caller's transaction.
    static void Pedido(TCenario& c, qint64 pPedido, qint64 pPrimeiroVolume, int pVariante, int* pCaixa);
    // The total requested per order and product, over the order's volumes.
    static QMap<QPair<qint64, qint64>, qint64> Demanda();

private:
    static void RetardarFinalizacoes();
};
