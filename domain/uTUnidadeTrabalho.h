#pragma once
#include "infra/uTransacao.h"

#include <QElapsedTimer>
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
// written (the transaction guard rolls back). The order is kept by the
// transaction: a unit opened inside another goes on from the locks it holds,
// so taking a lock held already is allowed, and a new lock out of order is
// refused wherever it is taken.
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
    void Avancar(TEtapa pEtapa, qint64 pCodigo);

    TTransacao FTransacao;
};

// What a unit does when it fails, once its own transaction is rolled back.
// Inside another operation's transaction a unit does neither: the failure
// goes to the owner at once, and nobody waits while the owner's locks are
// still held.
struct TAposFalha {
    // Pause before reporting (or before the next attempt).
    int PausaMs = 0;
    // Try again while the station's lock wait ([Banco] EsperaBloqueioMs) has
    // time left, at most this many attempts; a refusal is final at once.
    int Tentativas = 1;
    // When set (an operation the operator waits for), the first attempt
    // waits only this long for another station's lock; blocked, the unit
    // shows the wait window and goes on waiting for what is left of the
    // station's lock wait. The window never opens while a transaction is.
    int EsperaCurtaMs = 0;
};

namespace UnidadeTrabalho {
bool TransacaoAberta();
int EsperaTotalMs();
void Pausar(int pMs);
bool EhBloqueio(const std::exception& e);

// The wait of a unit whose operator watches it: a short first wait for a
// lock, then the wait window over the rest. Gives the connection its whole
// lock wait back, and closes the window, when it goes.
class TEsperaVisivel {
public:
    explicit TEsperaVisivel(int pEsperaCurtaMs);
    ~TEsperaVisivel();
    TEsperaVisivel(const TEsperaVisivel&) = delete;
    TEsperaVisivel& operator=(const TEsperaVisivel&) = delete;
    // Still on the short wait: only then may a lock wait go on visibly.
    bool Curta() const { return FCurta; }
    // Opens the wait window and waits up to pRestanteMs from now on.
    void Mostrar(int pRestanteMs);

private:
    bool FCurta = false;
    bool FMostrada = false;
};
}  // namespace UnidadeTrabalho

// Runs pPassos(unit of work) in one transaction, as EmTransacao does: the
// one way every domain operation opens its transaction.
template <typename F>
void EmUnidadeTrabalho(F&& pPassos, TAposFalha pAposFalha = {})
{
    QElapsedTimer relogio;
    relogio.start();
    UnidadeTrabalho::TEsperaVisivel espera(UnidadeTrabalho::TransacaoAberta() ? 0 : pAposFalha.EsperaCurtaMs);
    for (int tentativa = 1;; ++tentativa) {
        // The begin itself may meet another station's lock: it is part of
        // the attempt.
        const bool dona = !UnidadeTrabalho::TransacaoAberta();
        try {
            TUnidadeTrabalho unidade;
            try {
                pPassos(unidade);
                unidade.Confirmar();
                return;
            } catch (...) {
                unidade.Desfazer();
                throw;
            }
        } catch (const ERecusa&) {
            throw;
        } catch (const std::exception& e) {
            // Guard: pause and retry only after the owner's rollback.
            if (!dona)
                RelancarComMesmaMensagem(e);
            // Blocked on the short wait: the rest of the wait, in sight.
            const int restante = UnidadeTrabalho::EsperaTotalMs() - int(relogio.elapsed());
            if (espera.Curta() && UnidadeTrabalho::EhBloqueio(e) && restante > 0) {
                espera.Mostrar(restante);
                continue;
            }
            // Guard: the whole wait is bounded by the station's lock wait.
            const bool deNovo = tentativa < pAposFalha.Tentativas
                                && relogio.elapsed() + pAposFalha.PausaMs < UnidadeTrabalho::EsperaTotalMs();
            if (deNovo || pAposFalha.Tentativas == 1)
                UnidadeTrabalho::Pausar(pAposFalha.PausaMs);
            if (!deNovo)
                RelancarComMesmaMensagem(e);
        }
    }
}
