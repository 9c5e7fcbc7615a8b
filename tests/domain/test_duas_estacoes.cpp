#include "domain/uTHistorico.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uTransacao.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

// Two stations on one database: each with its own pair of connections, as two
// station processes would have. The global dmPrincipal is pointed at the
// station that acts.
class DuasEstacoes : public TBancoTeste {
protected:
    void SetUp() override
    {
        TBancoTeste::SetUp();
        if (EmSqlServer())
            GTEST_SKIP() << "the second station opens the embedded database file";
        TSaidaVolume::PausaAposFalhaMs = 0;
        // A station waiting for another's write gives up quickly here.
        FPasta->Escrever("D8EDO.ini", "[Banco]\r\nEsperaBloqueioMs=300\r\n");
        FEstacaoA = dmPrincipal;
        FEstacaoB = std::make_unique<TdmPrincipal>();
        FEstacaoB->DataModuleCreate();
        ASSERT_TRUE(FEstacaoB->Conectado());
        dmPrincipal = FEstacaoA;
        TCenario()
            .Usuario(12, "ANA")
            .Usuario(13, "BRUNO")
            .TipoCaixa(2, 0, false)
            .Produto(Q_INT64_C(3000000001), "DIPIRONA", "7891000000011")
            .Lote(1, Q_INT64_C(3000000001), "L1")
            .Pedido(8040)
            .Volume(777, 8040, 1, 4)
            .Volume(778, 8040, 2, 4)
            .Item(777, Q_INT64_C(3000000001), 10, 10)
            .Item(778, Q_INT64_C(3000000001), 10, 10)
            .LoteVolume(777, 1, 10, 10)
            .LoteVolume(778, 1, 10, 10);
    }
    void TearDown() override
    {
        dmPrincipal = FEstacaoA;
        FEstacaoB.reset();
        dmPrincipal = FEstacaoA;
        TBancoTeste::TearDown();
    }

    template <typename F>
    void NaEstacaoB(F&& f)
    {
        dmPrincipal = FEstacaoB.get();
        try {
            f();
        } catch (...) {
            dmPrincipal = FEstacaoA;
            throw;
        }
        dmPrincipal = FEstacaoA;
    }

    THistorico Historico(int pUsuario)
    {
        THistorico h;
        h.SetCodigoUsuario(pUsuario);
        return h;
    }

    // A check of a volume started and counted (count 4 of 10), open.
    std::unique_ptr<TSaidaVolume> Iniciar(const QString& pVolume, int pUsuario)
    {
        auto v = TSaidaVolume::PegarVolume(pVolume);
        THistorico h = Historico(pUsuario);
        v->IniciarNovaConferencia();
        v->RegistrarEmConferencia(h);
        v->ConferirItem(1, 4, 0, 4);
        return v;
    }

    TdmPrincipal* FEstacaoA = nullptr;
    std::unique_ptr<TdmPrincipal> FEstacaoB;
};

TEST_F(DuasEstacoes, VolumeFinalizadoPorUmaRecusadoNaOutra)
{
    auto a = Iniciar("777", 12);
    std::unique_ptr<TSaidaVolume> b;
    NaEstacaoB([&] { b = TSaidaVolume::PegarVolume("777"); });  // B opened it while A counted
    THistorico ha = Historico(12);
    a->RegistrarConferido(ha);
    const QString antes = Valor("select group_concat(qtSolicitada || '/' || qtAtendida) from tbSaidaVolumeLote "
                                "where cdVolume = 777").toString();
    QString mensagem;
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        try {
            b->RegistrarConferido(hb);
        } catch (const EErro& e) {
            mensagem = e.Mensagem();
        }
    });
    EXPECT_EQ(mensagem, "Operação inválida!\r\nEste Volume já foi Conferido.");
    EXPECT_EQ(Valor("select group_concat(qtSolicitada || '/' || qtAtendida) from tbSaidaVolumeLote "
                    "where cdVolume = 777").toString(),
              antes);
    EXPECT_EQ(antes, "10/4");
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico where cdUsuario = 13"), 0);
}

TEST_F(DuasEstacoes, VolumesExtrasDoMesmoPedidoNuncaRepetemCodigoOuNumero)
{
    auto a = Iniciar("777", 12);
    std::unique_ptr<TSaidaVolume> b;
    NaEstacaoB([&] { b = Iniciar("778", 13); });

    // A holds its transaction open while B tries: B must not take A's keys.
    {
        TTransacao transacaoA;
        THistorico ha = Historico(12);
        EXPECT_EQ(a->CriarVolumeExtra(ha, 4), "779");
        NaEstacaoB([&] {
            THistorico hb = Historico(13);
            EXPECT_THROW(b->CriarVolumeExtra(hb, 4), EErro) << "waits for A's lock, then gives up";
        });
        transacaoA.Confirmar();
    }
    QString codigoB;
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        codigoB = b->CriarVolumeExtra(hb, 4);
    });
    EXPECT_EQ(codigoB, "780");
    EXPECT_EQ(Valor("select group_concat(cdVolume || ':' || nrVolume) from (select cdVolume, nrVolume from "
                    "tbSaidaVolume order by cdVolume) ordenados").toString(),
              "777:1,778:2,779:3,780:4");
}

TEST_F(DuasEstacoes, ConferenciaCanceladaPorUmaEnquantoAOutraConta)
{
    auto a = Iniciar("777", 12);
    std::unique_ptr<TSaidaVolume> b;
    NaEstacaoB([&] { b = TSaidaVolume::PegarVolume("777"); });
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        b->CancelarConferencia(hb);
    });
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 4);
    a->ConferirItem(1, 4, 0, 9);  // A goes on counting: nothing left to count into
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 0);
    THistorico ha = Historico(12);
    try {
        a->RegistrarConferido(ha);
        FAIL() << "a cancelled check cannot be finished";
    } catch (const EErro& e) {
        EXPECT_EQ(e.Mensagem(), "Operação inválida!\r\nEste Volume não está em Conferência.");
    }
    EXPECT_EQ(Valor("select qtSolicitada || '/' || qtAtendida from tbSaidaVolumeLote where cdVolume = 777").toString(),
              "10/10")
        << "lot rows and reservations of the separated volume untouched";
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 4);
}
