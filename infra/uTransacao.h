#pragma once
#include "infra/uErro.h"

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

private:
    bool FDona = false;
    bool FEncerrada = false;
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
