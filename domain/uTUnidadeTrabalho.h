#pragma once
#include "infra/uTransacao.h"

#include <QtGlobal>
#include <utility>

// The lock protocol of every operation that changes an order, a volume or a
// box. Many stations share one database, so what a window read before an
// operation is only a hint: the operation takes its locks inside its
// transaction, always in the same order, and decides on what it reads under
// them:
//   1. the order row (an operation that derives the order's status, or that
//      adds a volume to it);
//   2. the volume row, whose status is read here;
//   3. the volume's own rows (checking, lot, product rows), by writing them;
//   4. the box row, whose status is read here.
// Two stations that follow one order can wait for each other but never
// deadlock. A lock wait that runs out ends the operation with nothing
// written (the transaction guard rolls back).
class TUnidadeTrabalho {
public:
    TUnidadeTrabalho() = default;
    TUnidadeTrabalho(const TUnidadeTrabalho&) = delete;
    TUnidadeTrabalho& operator=(const TUnidadeTrabalho&) = delete;

    // Locks the order row, then the volume row; the volume's status now
    // (0 when the volume is gone).
    int BloquearSaidaEVolume(qint64 pCodigoSaida, qint64 pCodigoVolume);
    // Locks the volume row alone, for an operation that touches nothing of
    // its order; the volume's status now.
    int BloquearVolume(qint64 pCodigoVolume);
    // Locks the box row; its status now (0 when the box is gone).
    int BloquearCaixa(qint64 pCodigoCaixa);

    bool Dona() const { return FTransacao.Dona(); }
    void Confirmar() { FTransacao.Confirmar(); }
    void Desfazer() { FTransacao.Desfazer(); }

private:
    enum TEtapa { Nenhuma, Saida, Volume, Caixa };
    void Avancar(TEtapa pEtapa);

    TTransacao FTransacao;
    TEtapa FEtapa = Nenhuma;
};

// Runs pPassos(unit of work) in one transaction, as EmTransacao does.
template <typename F>
void EmUnidadeTrabalho(F&& pPassos)
{
    TUnidadeTrabalho unidade;
    try {
        pPassos(unidade);
        unidade.Confirmar();
    } catch (const std::exception& e) {
        unidade.Desfazer();
        RelancarComMesmaMensagem(e);
    }
}
