#pragma once
#include "infra/uErro.h"

#include <QSet>
#include <QPair>

// What a transaction holds locked, and how far along the one lock order it
// is. It belongs to the transaction, not to the operation that took a lock:
// an operation run inside another one's transaction goes on from the locks
// already held.
struct TBloqueiosTransacao {
    int Etapa = 0;
    QSet<QPair<int, qint64>> Tomados;  // (stage, code) of every lock held
};

// The transaction pattern of every operation that writes more than one
// statement: open a transaction on the primary connection only when none is
// open, commit only the one it opened, roll back on any failure. An operation
// called inside another one's transaction neither commits nor rolls back; its
// failure reaches the outer operation, which rolls back everything.
class TTransacao {
public:
    TTransacao();
    ~TTransacao();
    TTransacao(const TTransacao&) = delete;
    TTransacao& operator=(const TTransacao&) = delete;

    bool Dona() const { return FDona; }
    void Confirmar();
    // Rolls back now (when owned); the destructor then does nothing.
    void Desfazer();

    // The locks of the transaction: those of the one that owns it.
    TBloqueiosTransacao& Bloqueios();

private:
    void Encerrar();

    bool FDona = false;
    bool FEncerrada = false;
    const void* FConexao = nullptr;
    TTransacao* FDonaDaTransacao = nullptr;
    TBloqueiosTransacao FBloqueios;
};

// Runs pPassos in the pattern and re-raises a failure as a plain EErro with
// the same message.
template <typename F>
void EmTransacao(F&& pPassos)
{
    TTransacao transacao;
    try {
        pPassos();
        transacao.Confirmar();
    } catch (const std::exception& e) {
        transacao.Desfazer();
        RelancarComMesmaMensagem(e);
    }
}
