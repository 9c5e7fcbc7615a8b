#include "domain/uTHistorico.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTUnidadeTrabalho.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

#include <QElapsedTimer>

// The unit of work keeps one lock order per transaction and pauses after a
// failure only once the locks are gone.
class UnidadeDeTrabalho : public TBancoTeste {
protected:
    void SetUp() override
    {
        TBancoTeste::SetUp();
        FPausa = TSaidaVolume::PausaAposFalhaMs;
        TCenario()
            .Usuario(12, "ANA")
            .TipoCaixa(1, 0, true)
            .Caixa(500, 1)
            .Pedido(8040)
            .Volume(777, 8040, 1, 4);
    }
    void TearDown() override
    {
        TSaidaVolume::PausaAposFalhaMs = FPausa;
        TBancoTeste::TearDown();
    }
    int FPausa = 0;
};

namespace {
const char* const kOrdem = "Ordem de bloqueio inválida: pedido, volume, caixa.";
}

// The order belongs to the transaction: a unit opened inside another, after
// the box was locked, may not lock a volume it does not hold yet; taking
// again a lock the transaction holds is no new lock.
TEST_F(UnidadeDeTrabalho, OrdemDosBloqueiosValeParaUnidadesAninhadas)
{
    QString mensagem;
    try {
        EmUnidadeTrabalho([&](TUnidadeTrabalho& pFora) {
            pFora.BloquearSaidaEVolume(8040, 777);
            pFora.BloquearCaixa(500);
            EmUnidadeTrabalho([&](TUnidadeTrabalho& pDentro) {
                pDentro.BloquearSaidaEVolume(8040, 777);  // held already
                pDentro.BloquearVolume(778);
            });
        });
    } catch (const EErro& e) {
        mensagem = e.Mensagem();
    }
    EXPECT_EQ(mensagem, kOrdem);
    EXPECT_FALSE(dmPrincipal->EmTransacao());
}

// A failing status change pauses before it reports only when it owns the
// transaction; inside another operation the owner rolls back at once, and
// the volume's and order's locks are not held through the pause.
TEST_F(UnidadeDeTrabalho, PausaSoDepoisDoRollbackDoDono)
{
    TSaidaVolume::PausaAposFalhaMs = 600;
    Executar("create trigger tgFalha before insert on tbSaidaVolumeHistorico "
             "begin select raise(abort, 'disco cheio'); end");
    auto v = TSaidaVolume::PegarVolume("777");
    THistorico h;
    h.SetCodigoUsuario(12);

    QElapsedTimer relogio;
    relogio.start();
    EXPECT_THROW(EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
                     pUnidade.BloquearSaidaEVolume(8040, 777);
                     v->AlterarStatus(5, h);
                 }),
                 EErro);
    EXPECT_LT(relogio.elapsed(), 400) << "no pause with the outer unit's locks held";
    EXPECT_FALSE(dmPrincipal->EmTransacao());

    relogio.restart();
    EXPECT_THROW(v->AlterarStatus(5, h), EErro);
    EXPECT_GE(relogio.elapsed(), 600) << "the owner pauses after its rollback";
    EXPECT_FALSE(dmPrincipal->EmTransacao());
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 4);
}
