#include "domain/uTCaixa.h"
#include "domain/uTHistorico.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uClientDataSet.h"
#include "infra/uDmPrincipal.h"
#include "infra/uEBloqueio.h"
#include "infra/uErro.h"
#include "infra/uPacoteDados.h"
#include "infra/uPrompts.h"
#include "infra/uTransacao.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <gtest/gtest-spi.h>
#include <thread>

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

    // Each row's columns joined by ":", rows by " ".
    static QString Linhas(const QString& pSql)
    {
        QStringList r;
        QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
        q.exec(pSql);
        while (q.next())
            r << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        return r.join(QLatin1Char(' '));
    }
    THistorico Historico(int pUsuario)
    {
        THistorico h;
        h.SetCodigoUsuario(pUsuario);
        return h;
    }

    // Another station's open transaction that holds volume 777: its row on
    // PostgreSQL, the whole database file on the embedded one.
    void SegurarVolume777(QSqlQuery& q)
    {
        if (EmPostgres()) {
            q.exec(QStringLiteral("BEGIN"));
            q.exec(QStringLiteral("select cdVolume from tbSaidaVolume where cdVolume = 777 for update"));
        } else {
            q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        }
    }

    // A check of a volume started and counted (count 4 of 10), open.
    std::unique_ptr<TSaidaVolume> Iniciar(const QString& pVolume, int pUsuario)
    {
        auto v = TSaidaVolume::PegarVolume(pVolume);
        THistorico h = Historico(pUsuario);
        v->IniciarConferencia(h);
        v->ConferirItens({{1, 4, 0, 4}});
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
    EXPECT_THROW(a->ConferirItens({{1, 4, 0, 9}}), ERecusa);  // A goes on counting: refused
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

// ------------------------------------------------------------------
// What one station read is only a hint: each operation decides on the state
// stored now, under its locks, and refuses with nothing written.

namespace {

// The message of an operation expected to be refused (empty when it was not).
template <typename F>
QString Recusa(F&& f)
{
    try {
        f();
    } catch (const ERecusa& e) {
        return e.Mensagem();
    } catch (const std::exception& e) {
        return QStringLiteral("not a refusal: ") + MensagemDe(e);
    }
    return QString();
}

const char* const kAlterado = "Operação não concluída!\rO Volume foi alterado por outra estação. Seu status atual é: ";

}  // namespace

TEST_F(DuasEstacoes, InicioDeConferenciaDeUmVolumeQueOutraEstacaoJaConferiuERecusado)
{
    TCenario().TipoCaixa(1, 0, true).Caixa(500, 1);
    Executar("update tbSaidaVolume set cdCaixaTipo = 1 where cdVolume = 777");
    std::unique_ptr<TSaidaVolume> b;
    NaEstacaoB([&] { b = TSaidaVolume::PegarVolume("777"); });  // B at the box dialog, status 4
    auto a = TSaidaVolume::PegarVolume("777");
    THistorico ha = Historico(12);
    a->IniciarConferencia(ha);
    a->ConferirItens({{1, 4, 0, 10}});
    a->RegistrarConferido(ha);

    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        EXPECT_TRUE(Recusa([&] { b->VincularCaixa(TCaixa::PegarCaixa(500)); }).startsWith(kAlterado));
        EXPECT_EQ(Recusa([&] { b->IniciarConferencia(hb); }), QString(kAlterado) + "CONFERIDO.\rLeia o Volume novamente.");
    });
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 6);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 0);
    EXPECT_EQ(Contar("select cdCaixaStatus from tbCaixa where cdCaixa = 500"), 1);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico where cdUsuario = 13"), 0);
    EXPECT_EQ(Valor("select qtAtendida from tbSaidaVolumeLote where cdVolume = 777").toInt(), 10);
}

TEST_F(DuasEstacoes, ReconferenciaSoComecaDeUmVolumeConferido)
{
    for (int outro : {11, 7, 10, 5}) {
        Executar("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 777");
        auto v = TSaidaVolume::PegarVolume("777");  // the screen asked its questions on status 6
        Executar(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = %1 where cdVolume = 777").arg(outro));
        THistorico h = Historico(13);
        EXPECT_TRUE(Recusa([&] { v->IniciarReconferencia(h); }).startsWith(kAlterado)) << outro;
        EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), outro);
        EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 0) << outro;
        EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico"), 0) << outro;
    }
    Executar("update tbSaidaVolume set cdVolumeStatus = 102 where cdVolume = 777");
    auto v = TSaidaVolume::PegarVolume("777");
    THistorico h = Historico(13);
    v->IniciarReconferencia(h);
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 101);
    EXPECT_EQ(Contar("select qtSolicitada from tbSaidaVolumeConferencia where cdVolume = 777"), 10);
}

TEST_F(DuasEstacoes, UmaCaixaNuncaVaiParaDoisVolumes)
{
    TCenario().TipoCaixa(1, 0, true).Caixa(500, 1);
    auto a = TSaidaVolume::PegarVolume("777");
    std::unique_ptr<TSaidaVolume> b;
    std::unique_ptr<TCaixa> caixaB;
    NaEstacaoB([&] {
        b = TSaidaVolume::PegarVolume("778");
        caixaB = TCaixa::PegarCaixa(500);  // B's dialog read the box as available
    });
    a->VincularCaixa(TCaixa::PegarCaixa(500));
    NaEstacaoB([&] {
        EXPECT_EQ(Recusa([&] { b->VincularCaixa(std::move(caixaB)); }),
                  "Operação inválida!\rA Caixa informada já está vinculada a outro Volume.");
    });
    EXPECT_EQ(Valor("select group_concat(cdVolume) from tbSaidaVolume where cdCaixa = 500").toString(), "777");
    EXPECT_EQ(Contar("select cdCaixaStatus from tbCaixa where cdCaixa = 500"), 2);
}

TEST_F(DuasEstacoes, ReconferenciaQueFalhaNoMeioNaoDeixaNada)
{
    Executar("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 777");
    Executar("create trigger tgFalha before insert on tbSaidaVolumeConferencia "
             "begin select raise(abort, 'disco cheio'); end");
    auto v = TSaidaVolume::PegarVolume("777");
    THistorico h = Historico(13);
    EXPECT_THROW(v->IniciarReconferencia(h), EErro);
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 6);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico"), 0);
    EXPECT_EQ(Contar("select count(*) from tbHistorico"), 0);
}

TEST_F(DuasEstacoes, InicioEsperaUmBloqueioCurtoDeOutraEstacao)
{
    // Another station's write holds the database for half a lock wait (300
    // ms here); the start waits for it and succeeds. On PostgreSQL the other
    // station holds the volume's row.
    const QString arquivo = EmPostgres() ? QString()
                                         : Valor("select file from pragma_database_list where name = 'main'").toString();
    std::atomic<bool> bloqueado{false};
    std::thread outra([&] {
        QSqlDatabase db = AbrirSessao(QStringLiteral("outraEstacao"), arquivo);
        {
            QSqlQuery q(db);
            SegurarVolume777(q);
            bloqueado = true;
            QThread::msleep(150);
            q.exec(QStringLiteral("COMMIT"));
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("outraEstacao"));
    });
    while (!bloqueado)
        QThread::msleep(5);
    // Station B waits 300 ms for a lock (see SetUp).
    NaEstacaoB([&] {
        auto v = TSaidaVolume::PegarVolume("777");
        THistorico h = Historico(12);
        EXPECT_NO_THROW(v->IniciarConferencia(h));
    });
    outra.join();
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 5);
}

TEST_F(DuasEstacoes, NovoVolumeLevaADemandaNuncaSeparada)
{
    // 777 asks 15 of P1 but its lots hold 10; P2 is asked (3) and was never
    // picked. 6 of P1 are counted; the rest goes to the new volume.
    TCenario().Produto(Q_INT64_C(3000000002), "PARACETAMOL", "7891000000028").Item(777, Q_INT64_C(3000000002), 3, 0);
    Executar("update tbSaidaVolumeProduto set qtSolicitada = 15 where cdVolume = 777 and cdProduto = 3000000001");
    const char* const demanda = "select group_concat(cdProduto || ':' || total) from (select vpr.cdProduto, "
                                "SUM(vpr.qtSolicitada) as total from tbSaidaVolumeProduto vpr inner join tbSaidaVolume "
                                "vlm on vlm.cdVolume = vpr.cdVolume where vlm.cdSaida = 8040 group by vpr.cdProduto "
                                "order by vpr.cdProduto) demanda";
    const QString antes = Valor(demanda).toString();
    auto v = TSaidaVolume::PegarVolume("777");
    THistorico h = Historico(12);
    v->IniciarConferencia(h);
    v->ConferirItens({{1, 4, 0, 6}});
    QString novo;
    EmTransacao([&] {
        novo = v->CriarVolumeExtra(h, 4);
        v->RegistrarConferido(h);
    });
    EXPECT_EQ(Valor(demanda).toString(), antes);
    EXPECT_EQ(Valor("select group_concat(cdProduto || ':' || qtSolicitada || '/' || qtAtendida) from (select * from "
                    "tbSaidaVolumeProduto where cdVolume = " + novo + " order by cdProduto) novo").toString(),
              "3000000001:9/4,3000000002:3/0")
        << "picked and uncounted: served; never picked: demand not yet served";
    EXPECT_EQ(Valor("select group_concat(cdProduto || ':' || qtSolicitada || '/' || qtAtendida) from "
                    "tbSaidaVolumeProduto where cdVolume = 777").toString(),
              "3000000001:6/6");
    EXPECT_EQ(Valor("select SUM(qtSolicitada) from tbSaidaVolumeLote where cdVolume = " + novo).toInt(), 4);
}

TEST_F(DuasEstacoes, LinhasDeLoteIguaisContamCadaUnidadeUmaVez)
{
    Executar("delete from tbSaidaVolumeLote where cdVolume = 777");
    TCenario().LoteVolume(777, 1, 5, 5).LoteVolume(777, 1, 5, 5);
    auto v = TSaidaVolume::PegarVolume("777");
    THistorico h = Historico(12);
    v->IniciarConferencia(h);
    v->ConferirItens({{1, 4, 0, 5}});
    EXPECT_EQ(Valor("select SUM(qtConferida) || '/' || SUM(qtSolicitada) from tbSaidaVolumeConferencia").toString(),
              "5/10");
    QString novo;
    EmTransacao([&] {
        novo = v->CriarVolumeExtra(h, 4);
        v->RegistrarConferido(h);
    });
    EXPECT_EQ(Valor("select SUM(qtSolicitada) || '/' || SUM(qtAtendida) from tbSaidaVolumeLote where cdVolume = 777")
                  .toString(),
              "5/5");
    EXPECT_EQ(Valor("select qtAtendida from tbSaidaVolumeProduto where cdVolume = 777").toInt(), 5);
    EXPECT_EQ(Valor("select SUM(qtReservada) from tbEstoqueReserva where cdRegistro = 777").toInt(), 5);
    EXPECT_EQ(Valor("select SUM(qtSolicitada) from tbSaidaVolumeLote where cdVolume = " + novo).toInt(), 5);
}

TEST_F(DuasEstacoes, AjusteDeLotesSoComAConferenciaAberta)
{
    auto a = Iniciar("777", 12);
    std::unique_ptr<TSaidaVolume> b;
    NaEstacaoB([&] { b = TSaidaVolume::PegarVolume("777"); });
    THistorico ha = Historico(12);
    a->RegistrarConferido(ha);
    TPacoteDados lotes;
    for (const char* c : {"cdProduto", "cdLote", "cdEstoqueTipo", "cdEndereco", "qtSolicitada", "qtConferida"})
        lotes.Colunas.push_back({c, TTipoCampo::Inteiro64});
    lotes.Linhas = {{Q_INT64_C(3000000001), 1, 4, 0, 10, 10}};
    NaEstacaoB([&] {
        EXPECT_TRUE(Recusa([&] { b->AjustarLotes(Q_INT64_C(3000000001), 10, 10, lotes); }).startsWith(kAlterado));
    });
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 0);
}

TEST_F(DuasEstacoes, ContagemDeUmVolumeQueOutraEstacaoFinalizouERecusada)
{
    auto a = Iniciar("777", 12);
    std::unique_ptr<TSaidaVolume> b;
    NaEstacaoB([&] { b = TSaidaVolume::PegarVolume("777"); });
    THistorico ha = Historico(12);
    a->RegistrarConferido(ha);
    NaEstacaoB([&] { EXPECT_TRUE(Recusa([&] { b->ConferirItens({{1, 4, 0, 8}}); }).startsWith(kAlterado)); });
}

// A failing count is shown only after its transaction is gone: the scripted
// prompts fail the test on any message shown inside a transaction.
TEST_F(DuasEstacoes, ErroDeUmaContagemApareceDepoisDoRollback)
{
    auto a = Iniciar("777", 12);
    Executar("create trigger tgFalha before update on tbSaidaVolumeConferencia "
             "begin select raise(abort, 'disco cheio'); end");
    EXPECT_THROW(a->ConferirItens({{1, 4, 0, 5}}), EErro);
    EXPECT_FALSE(dmPrincipal->EmTransacao());
    ASSERT_FALSE(FPrompts->Textos("erro").isEmpty());
    EXPECT_TRUE(FPrompts->Textos("erro").last().startsWith("Informe esse Código(Orvik_854/121 "));
}

TEST_F(DuasEstacoes, NenhumaMensagemComTransacaoAberta)
{
    TTransacao transacao;
    EXPECT_NONFATAL_FAILURE(Prompts().Informar("texto", "titulo", TIcone::Informacao),
                            "message shown inside an open transaction");
}

// Two stations counting into one check: a count made on a stale list is
// refused, never written over the other station's units.
TEST_F(DuasEstacoes, ContagemSobreUmaListaDesatualizadaERecusada)
{
    auto a = TSaidaVolume::PegarVolume("777");
    THistorico ha = Historico(12);
    a->IniciarConferencia(ha);
    std::unique_ptr<TSaidaVolume> b;
    NaEstacaoB([&] { b = TSaidaVolume::PegarVolume("777"); });
    a->ConferirItens({{1, 4, 0, 4, 0}});
    NaEstacaoB([&] {
        EXPECT_TRUE(Recusa([&] { b->ConferirItens({{1, 4, 0, 1, 0}}); }).startsWith("Operação não concluída!\rOutra "
                                                                                     "estação conferiu este Produto"));
        b->ConferirItens({{1, 4, 0, 5, 4}});  // after reading the list again
    });
    EXPECT_EQ(Contar("select qtConferida from tbSaidaVolumeConferencia where cdVolume = 777"), 5);
}

// A scan spread over two lots is written by one statement carrying both
// rows' checks: when the second row changed meanwhile, neither is written.
TEST_F(DuasEstacoes, ContagemEmDoisLotesComUmDesatualizadoNaoGravaNenhum)
{
    TCenario().Lote(2, Q_INT64_C(3000000001), "L2").LoteVolume(777, 2, 10, 10);
    auto a = TSaidaVolume::PegarVolume("777");
    THistorico ha = Historico(12);
    a->IniciarConferencia(ha);
    a->ConferirItens({{1, 4, 0, 3, 0}});
    NaEstacaoB([&] { TSaidaVolume::PegarVolume("777")->ConferirItens({{2, 4, 0, 1, 0}}); });
    auto contagens = [&] {
        return Linhas("select cdLote, qtConferida from tbSaidaVolumeConferencia where cdVolume = 777 order by cdLote");
    };
    EXPECT_TRUE(Recusa([&] { a->ConferirItens({{1, 4, 0, 10, 3}, {2, 4, 0, 2, 0}}); }).startsWith("Operação não concluída!\rOutra "));
    EXPECT_EQ(contagens(), "1:3 2:1");
    a->ConferirItens({{1, 4, 0, 10, 3}, {2, 4, 0, 2, 1}});  // after reading the list again
    EXPECT_EQ(contagens(), "1:10 2:2");
    // Three lots go as a pair and a single row, still all or none.
    EXPECT_TRUE(Recusa([&] { a->ConferirItens({{1, 4, 0, 10, 10}, {2, 4, 0, 3, 2}, {2, 4, 0, 4, 9}}); }).startsWith("Operação não concluída!"));
    EXPECT_EQ(contagens(), "1:10 2:2");
}

// A start that would leave a volume in checking with nothing to check (no
// checking row: it could then be neither counted nor finished) is refused
// with nothing written: the new volume that took only demand never picked,
// and the re-check of a volume whose check served nothing.
TEST_F(DuasEstacoes, InicioSemNadaParaConferirERecusado)
{
    const QString nada = "Operação não permitida!\rO Volume selecionado não possui nenhum item para conferência.";
    Executar("update tbSaidaVolumeProduto set qtSolicitada = 15 where cdVolume = 777");
    auto v = TSaidaVolume::PegarVolume("777");
    THistorico h = Historico(12);
    v->IniciarConferencia(h);
    v->ConferirItens({{1, 4, 0, 10}});
    QString novo;
    EmTransacao([&] {
        novo = v->CriarVolumeExtra(h, 4);
        v->RegistrarConferido(h);
    });
    ASSERT_EQ(Valor("select qtSolicitada || '/' || qtAtendida from tbSaidaVolumeProduto where cdVolume = " + novo)
                  .toString(),
              "5/0");
    auto w = TSaidaVolume::PegarVolume("778");
    w->IniciarConferencia(h);
    w->RegistrarConferido(h);  // finished short, nothing counted
    ASSERT_EQ(Contar("select SUM(qtAtendida) from tbSaidaVolumeLote where cdVolume = 778"), 0);

    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        auto n = TSaidaVolume::PegarVolume(novo);
        EXPECT_EQ(Recusa([&] { n->IniciarConferencia(hb); }), nada);
        auto r = TSaidaVolume::PegarVolume("778");
        EXPECT_EQ(Recusa([&] { r->IniciarReconferencia(hb); }), nada);
    });
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = " + novo), 4);
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 778"), 6);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 0);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico where cdUsuario = 13"), 0);
}

// The lot split belongs to a first check: one made on the lists of a check
// that was finished and re-checked meanwhile is refused, and the re-check
// keeps the rows of what the check served.
TEST_F(DuasEstacoes, AjusteDeLotesDeUmaConferenciaJaReconferidaERecusado)
{
    auto a = Iniciar("777", 12);  // A counted 4 of 10 and opens the lot dialog
    const TPacoteDados lotes = a->ListarConferenciaLotes();
    NaEstacaoB([&] {
        auto b = TSaidaVolume::PegarVolume("777");
        THistorico hb = Historico(13);
        b->RegistrarConferido(hb);  // served 4
        auto r = TSaidaVolume::PegarVolume("777");
        THistorico hr = Historico(14);
        r->IniciarReconferencia(hr);
    });
    EXPECT_EQ(Recusa([&] { a->AjustarLotes(Q_INT64_C(3000000001), 10, 10, lotes); }),
              QString(kAlterado) + "EM RECONFERÊNCIA.\rLeia o Volume novamente.");
    EXPECT_EQ(Valor("select group_concat(qtSolicitada || '/' || qtConferida) from tbSaidaVolumeConferencia "
                    "where cdVolume = 777").toString(),
              "4/0");
}

// A scan made on the list of a check that was finished short and started
// again may find the same count it showed, on a row that now asks for fewer
// units: refused, never counted above what the row asks for.
TEST_F(DuasEstacoes, ContagemAcimaDoQueALinhaPedeAgoraERecusada)
{
    auto a = TSaidaVolume::PegarVolume("777");
    THistorico ha = Historico(12);
    a->IniciarConferencia(ha);
    a->ConferirItens({{1, 4, 0, 2, 0}});  // A's list now shows 2 of 10
    NaEstacaoB([&] {
        auto b = TSaidaVolume::PegarVolume("777");
        THistorico hb = Historico(13);
        b->RegistrarConferido(hb);  // served 2
        auto r = TSaidaVolume::PegarVolume("777");
        THistorico hr = Historico(14);
        r->IniciarReconferencia(hr);  // the re-check asks for 2
        r->ConferirItens({{1, 4, 0, 2, 0}});
    });
    EXPECT_EQ(Recusa([&] { a->ConferirItens({{1, 4, 0, 3, 2}}); }),
              "Operação não concluída!\rOutra estação conferiu este Produto ao mesmo tempo. A lista foi atualizada: "
              "leia o Produto novamente.");
    EXPECT_EQ(Valor("select qtSolicitada || '/' || qtConferida from tbSaidaVolumeConferencia where cdVolume = 777")
                  .toString(),
              "2/2");
}

// ------------------------------------------------------------------
// A check is the one it was started as: what one station does on the lists of
// a check that another station cancelled, started again or finished is
// refused, with nothing written.

namespace {

const char* const kReiniciada =
    "Operação não concluída!\rA conferência deste Volume foi reiniciada por outra estação.\rLeia o Volume novamente.";

std::unique_ptr<TClientDataSet> Lacres(std::initializer_list<const char*> pNumeros)
{
    auto lacres = std::make_unique<TClientDataSet>();
    TClientDataSet& l = *lacres;
    l.AdicionarCampo(QStringLiteral("nrLacre"), TTipoCampo::Texto, 255);
    l.AdicionarCampo(QStringLiteral("Erro"), TTipoCampo::Inteiro);
    l.CriarDataSet();
    for (const char* n : pNumeros)
        l.Adicionar({{QStringLiteral("nrLacre"), QString::fromUtf8(n)}, {QStringLiteral("Erro"), 0}});
    return lacres;
}

}  // namespace

// A re-check began with 777 in box 501. Station B moved 777 to box 600 and
// gave 501 to 778; A's cancel links back "the box the volume already has",
// which is no longer so: refused, and each box stays on one volume.
TEST_F(DuasEstacoes, CaixaDeVoltaNaReconferenciaCanceladaNaoVaiParaDoisVolumes)
{
    TCenario().TipoCaixa(1, 0, true).Caixa(501, 1, 2).Caixa(600, 1);
    Executar("update tbSaidaVolume set cdCaixaTipo = 1, cdCaixa = 501, cdVolumeStatus = 6 where cdVolume = 777");
    Executar("update tbSaidaVolume set cdCaixaTipo = 1 where cdVolume = 778");
    auto a = TSaidaVolume::PegarVolume("777");
    THistorico ha = Historico(12);
    a->IniciarReconferencia(ha);
    NaEstacaoB([&] {
        auto b = TSaidaVolume::PegarVolume("777");
        b->VincularCaixa(TCaixa::PegarCaixa(600));
        auto c = TSaidaVolume::PegarVolume("778");
        c->VincularCaixa(TCaixa::PegarCaixa(501));
    });
    EXPECT_EQ(Recusa([&] { a->VincularCaixa(TCaixa::PegarCaixa(501)); }),
              "Operação inválida!\rA Caixa informada já está vinculada a outro Volume.");
    EXPECT_EQ(Valor("select group_concat(cdVolume) from tbSaidaVolume where cdCaixa = 501").toString(), "778");
    EXPECT_EQ(Valor("select group_concat(cdVolume) from tbSaidaVolume where cdCaixa = 600").toString(), "777");
    EXPECT_EQ(Contar("select cdCaixaStatus from tbCaixa where cdCaixa = 600"), 2);
}

// A counted 10 of 10 and is at F10; B restarts the check (first check) or
// the re-check is cancelled and another user starts one. A's finish must not
// close the check B started: refused, B's check left as it is.
TEST_F(DuasEstacoes, FinalizacaoDeUmaConferenciaReiniciadaPorOutraEstacaoERecusada)
{
    auto a = TSaidaVolume::PegarVolume("777");
    THistorico ha = Historico(12);
    a->IniciarConferencia(ha);
    a->ConferirItens({{1, 4, 0, 10, 0}});
    const TPacoteDados lotesA = a->ListarConferenciaLotes();
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        auto b = TSaidaVolume::PegarVolume("777");
        b->CancelarConferencia(hb);  // "REINICIAR?" Yes
        b = TSaidaVolume::PegarVolume("777");
        b->IniciarConferencia(hb);
    });
    EXPECT_EQ(Recusa([&] { a->RegistrarConferido(ha); }), kReiniciada);
    EXPECT_EQ(Recusa([&] { a->AjustarLotes(Q_INT64_C(3000000001), 10, 10, lotesA); }), kReiniciada);
    EXPECT_EQ(Recusa([&] { a->CriarVolumeExtra(ha, 4); }), kReiniciada);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolume"), 2);
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 5);
    EXPECT_EQ(Valor("select qtSolicitada || '/' || qtConferida from tbSaidaVolumeConferencia where cdVolume = 777")
                  .toString(),
              "10/0");

    // The re-check: A's is cancelled (by A at another station) and C starts
    // another one.
    Executar("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 778");
    TCenario().Historico(778, 6, 11, "2026-01-05 10:00:00");
    auto r = TSaidaVolume::PegarVolume("778");
    r->IniciarReconferencia(ha);
    r->ConferirItens({{1, 4, 0, 10, 0}});
    NaEstacaoB([&] {
        THistorico outraDeA = Historico(12);
        TSaidaVolume::PegarVolume("778")->CancelarReconferencia(outraDeA);
        THistorico hc = Historico(14);
        TSaidaVolume::PegarVolume("778")->IniciarReconferencia(hc);
    });
    EXPECT_EQ(Recusa([&] { r->RegistrarReconferido(ha); }), kReiniciada);
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 778"), 101);
    EXPECT_EQ(Contar("select qtConferida from tbSaidaVolumeConferencia where cdVolume = 778"), 0);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico where cdVolume = 778 and cdVolumeStatus = 102"), 0);
}

// A cancel from a screen that still shows a check another station cancelled
// and started again would wipe the new check: refused, the new one stays.
TEST_F(DuasEstacoes, CancelamentoDeUmaConferenciaReiniciadaPorOutraEstacaoERecusado)
{
    auto a = Iniciar("777", 12);
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        auto b = TSaidaVolume::PegarVolume("777");
        b->CancelarConferencia(hb);  // "REINICIAR?" Yes
        b = TSaidaVolume::PegarVolume("777");
        b->IniciarConferencia(hb);
        b->ConferirItens({{1, 4, 0, 2, 0}});
    });
    THistorico ha = Historico(12);
    EXPECT_EQ(Recusa([&] { a->CancelarConferencia(ha); }), kReiniciada);
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 5);
    EXPECT_EQ(Linhas("select cdUsuario, qtConferida from tbSaidaVolumeConferencia con, tbSaidaVolumeHistorico hst "
                     "where con.cdVolume = 777 and hst.cdVolume = 777 and hst.cdVolumeStatus = 5"),
              "13:2");

    // The re-check of 778, begun in box 501: A's is cancelled (by A at
    // another station) and C moves it to box 600, starts another re-check and
    // counts; A's screen then gives it back its box and cancels the one it
    // shows.
    TCenario().TipoCaixa(1, 0, true).Caixa(501, 1, 2).Caixa(600, 1).Historico(778, 6, 11, "2026-01-05 10:00:00");
    Executar("update tbSaidaVolume set cdCaixaTipo = 1, cdCaixa = 501, cdVolumeStatus = 6 where cdVolume = 778");
    auto r = TSaidaVolume::PegarVolume("778");
    r->IniciarReconferencia(ha);
    NaEstacaoB([&] {
        THistorico outraDeA = Historico(12);
        TSaidaVolume::PegarVolume("778")->CancelarReconferencia(outraDeA);
        THistorico hc = Historico(14);
        auto c = TSaidaVolume::PegarVolume("778");
        c->VincularCaixa(TCaixa::PegarCaixa(600));
        c->IniciarReconferencia(hc);
        c->ConferirItens({{1, 4, 0, 3, 0}});
    });
    EXPECT_EQ(Recusa([&] { r->VincularCaixa(TCaixa::PegarCaixa(501)); }), kReiniciada);
    EXPECT_EQ(Recusa([&] { r->CancelarReconferencia(ha); }), kReiniciada);
    EXPECT_EQ(Linhas("select cdCaixa, cdVolume from tbSaidaVolume where cdCaixa is not null"), "600:778");
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 778"), 101);
    EXPECT_EQ(Linhas("select cdUsuario, qtConferida from tbSaidaVolumeConferencia con, tbSaidaVolumeHistorico hst "
                     "where con.cdVolume = 778 and hst.cdVolume = 778 and hst.cdVolumeStatus = 101"),
              "14:3");
}

// 777 and 778 were finished with S1 and S2 and are re-checked at once. A
// re-check's seals replace the finished ones only at its finish: until then
// S1 is 777's, and a cancelled re-check gives the volume back as finished.
TEST_F(DuasEstacoes, ReconferenciaCanceladaDevolveOsLacresDaFinalizacao)
{
    TCenario()
        .Historico(777, 6, 11, "2026-01-05 10:00:00")
        .Historico(778, 6, 11, "2026-01-05 10:00:00");
    Executar("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume in (777, 778)");
    Executar("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (777, 'S1'), (778, 'S2')");
    const QString lacres = QStringLiteral("select cdVolume, nrLacre from tbSaidaVolumeLacre order by cdVolume, nrLacre");
    THistorico ha = Historico(12);
    auto a = TSaidaVolume::PegarVolume("777");
    a->IniciarReconferencia(ha);
    auto lacresA = Lacres({"T1"});
    a->VincularLacres(*lacresA);
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        auto b = TSaidaVolume::PegarVolume("778");
        b->IniciarReconferencia(hb);
        auto lacresB = Lacres({"S1"});
        EXPECT_EQ(Recusa([&] { b->VincularLacres(*lacresB); }),
                  "not a refusal: Operação inválida!\rExistem lacres vinculados a outros Volumes.");
        b->CancelarReconferencia(hb);
    });
    a->CancelarReconferencia(ha);
    EXPECT_EQ(Linhas("select cdVolume, cdVolumeStatus from tbSaidaVolume order by cdVolume"), "777:6 778:6");
    EXPECT_EQ(Linhas(lacres), "777:S1 778:S2");

    // The next re-check types its own seal again and a new one: stored by
    // its finish, not before.
    a = TSaidaVolume::PegarVolume("777");
    a->IniciarReconferencia(ha);
    a->ConferirItens({{1, 4, 0, 10, 0}});
    auto novos = Lacres({"S1", "T2"});
    a->VincularLacres(*novos);
    EXPECT_EQ(Linhas(lacres), "777:S1 778:S2");
    a->RegistrarReconferido(ha);
    EXPECT_EQ(Linhas(lacres), "777:S1 777:T2 778:S2");
}

// A opens the lot dialog with 2 counted; B counts 3 more; A's split of the 2
// it read would erase B's units: refused.
TEST_F(DuasEstacoes, AjusteDeLotesSobreUmaContagemDesatualizadaERecusado)
{
    auto a = TSaidaVolume::PegarVolume("777");
    THistorico ha = Historico(12);
    a->IniciarConferencia(ha);
    a->ConferirItens({{1, 4, 0, 2, 0}});
    const TPacoteDados lotes = a->ListarConferenciaLotes();
    NaEstacaoB([&] { TSaidaVolume::PegarVolume("777")->ConferirItens({{1, 4, 0, 5, 2}}); });
    EXPECT_TRUE(Recusa([&] { a->AjustarLotes(Q_INT64_C(3000000001), 10, 2, lotes); })
                    .startsWith("Operação não concluída!\rOutra estação conferiu este Produto"));
    EXPECT_EQ(Contar("select qtConferida from tbSaidaVolumeConferencia where cdVolume = 777"), 5);
    a->AjustarLotes(Q_INT64_C(3000000001), 10, 5, a->ListarConferenciaLotes());  // on the list read again
    EXPECT_EQ(Contar("select qtConferida from tbSaidaVolumeConferencia where cdVolume = 777"), 5);
}

// A finished 777 with seals A1, A2; B, still showing the check, links B1, B2:
// refused, A's seals stay.
TEST_F(DuasEstacoes, LacresDeUmVolumeQueOutraEstacaoFinalizouNaoMudam)
{
    auto a = Iniciar("777", 12);
    std::unique_ptr<TSaidaVolume> b;
    NaEstacaoB([&] { b = TSaidaVolume::PegarVolume("777"); });
    auto lacresA = Lacres({"A1", "A2"});
    a->VincularLacres(*lacresA);
    THistorico ha = Historico(12);
    a->RegistrarConferido(ha);
    NaEstacaoB([&] {
        auto lacresB = Lacres({"B1", "B2"});
        EXPECT_TRUE(Recusa([&] { b->VincularLacres(*lacresB); }).startsWith(kAlterado));
    });
    EXPECT_EQ(Valor("select group_concat(nrLacre) from (select nrLacre from tbSaidaVolumeLacre where cdVolume = 777 "
                    "order by nrLacre) l").toString(),
              "A1,A2");

    // The same when the check was started again: the seals belong to the
    // check they were typed for.
    auto c = Iniciar("778", 12);
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        auto d = TSaidaVolume::PegarVolume("778");
        d->CancelarConferencia(hb);
        d = TSaidaVolume::PegarVolume("778");
        d->IniciarConferencia(hb);
    });
    auto lacresC = Lacres({"C1"});
    EXPECT_EQ(Recusa([&] { c->VincularLacres(*lacresC); }), kReiniciada);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeLacre where cdVolume = 778"), 0);
}

// A links X1 to 777, B links X1 to 778 while both are in checking; the first
// finish keeps it, the second is refused: a seal identifies one box.
TEST_F(DuasEstacoes, UmLacreNuncaFechaDoisVolumesFinalizados)
{
    auto a = Iniciar("777", 12);
    std::unique_ptr<TSaidaVolume> b;
    NaEstacaoB([&] { b = Iniciar("778", 13); });
    auto lacresA = Lacres({"X1"});
    a->VincularLacres(*lacresA);
    NaEstacaoB([&] {
        auto lacresB = Lacres({"x1"});
        b->VincularLacres(*lacresB);
    });
    THistorico ha = Historico(12);
    a->RegistrarConferido(ha);
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        EXPECT_EQ(Recusa([&] { b->RegistrarConferido(hb); }),
                  "Operação inválida!\rExistem lacres vinculados a outros Volumes.");
    });
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 778"), 5);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeLacre lcr inner join tbSaidaVolume vlm on vlm.cdVolume = "
                     "lcr.cdVolume where vlm.cdVolumeStatus in (6, 7, 8, 9)"),
              1);
}

// The pendencies of a finish are recorded by the finish: one refused because
// another station finished the volume charges nobody.
TEST_F(DuasEstacoes, PendenciasSoComAFinalizacao)
{
    auto a = Iniciar("777", 12);  // 4 of 10
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        TSaidaVolume::PegarVolume("777")->RegistrarConferido(hb);
    });
    THistorico ha = Historico(12);
    EXPECT_THROW(a->RegistrarConferido(ha, true), EErro);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeErroSeparacao"), 0);

    auto c = Iniciar("778", 12);
    c->RegistrarConferido(ha, true);
    EXPECT_EQ(Valor("select cdProduto || ':' || cdErroTipo from tbSaidaVolumeErroSeparacao where cdVolume = 778")
                  .toString(),
              "3000000001:1");

    // A re-check charges the first check's user.
    auto r = TSaidaVolume::PegarVolume("778");
    THistorico hr = Historico(13);
    r->IniciarReconferencia(hr);
    r->ConferirItens({{1, 4, 0, 1, 0}});  // 1 of the 4 served
    r->RegistrarReconferido(hr, true);
    EXPECT_EQ(Valor("select cdProduto || ':' || cdErroTipo || ':' || cdUsuario from tbSaidaVolumeErroConferencia "
                    "where cdVolume = 778").toString(),
              "3000000001:1:12");
}

// A start blocked by another station's lock gives up after the station's
// lock wait (300 ms here) in all, not after one wait per attempt; the wait
// window shows while it waits, never with a transaction open. When the other
// station lets go meanwhile, the start goes through.
TEST_F(DuasEstacoes, InicioBloqueadoEsperaNoMaximoAEsperaDaEstacaoComAJanelaDeEspera)
{
    const QString arquivo = EmPostgres() ? QString()
                                         : Valor("select file from pragma_database_list where name = 'main'").toString();
    for (bool soltarAoMostrar : {false, true}) {
        Executar("update tbSaidaVolume set cdVolumeStatus = 4 where cdVolume = 777");
        Executar("delete from tbSaidaVolumeConferencia");
        std::atomic<bool> bloqueado{false};
        std::atomic<bool> soltar{false};
        std::thread outra([&] {
            QSqlDatabase db = AbrirSessao(QStringLiteral("outraEstacao"), arquivo);
            {
                QSqlQuery q(db);
                SegurarVolume777(q);
                bloqueado = true;
                while (!soltar)
                    QThread::msleep(5);
                q.exec(QStringLiteral("COMMIT"));
            }
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("outraEstacao"));
        });
        while (!bloqueado)
            QThread::msleep(5);
        QStringList avisos;  // "shown/closed:transaction open:lock held"
        TdmPrincipal::AoAguardarReconexao() = [&](bool pAguardando) {
            avisos << QStringLiteral("%1:%2:%3")
                          .arg(pAguardando ? "mostrada" : "fechada")
                          .arg(dmPrincipal->EmTransacao())
                          .arg(!soltar);
            if (pAguardando && soltarAoMostrar)
                soltar = true;
        };
        QString mensagem;
        QElapsedTimer relogio;
        NaEstacaoB([&] {
            auto v = TSaidaVolume::PegarVolume("777");
            THistorico h = Historico(12);
            relogio.start();
            mensagem = Recusa([&] { v->IniciarConferencia(h); });
        });
        const qint64 ms = relogio.elapsed();
        TdmPrincipal::AoAguardarReconexao() = nullptr;
        soltar = true;
        outra.join();
        EXPECT_EQ(avisos, QStringList({QStringLiteral("mostrada:0:1"),
                                       QStringLiteral("fechada:0:%1").arg(soltarAoMostrar ? 0 : 1)}))
            << soltarAoMostrar;
        if (soltarAoMostrar) {
            EXPECT_EQ(mensagem, QString());
            EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 5);
        } else {
            EXPECT_EQ(mensagem, QStringLiteral("not a refusal: ") + EBloqueio::Mensagem());
            EXPECT_LT(ms, 800) << "one lock wait of 300 ms, not five";
            EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 777"), 4);
        }
    }
    // Not blocked: no window.
    bool mostrada = false;
    TdmPrincipal::AoAguardarReconexao() = [&](bool) { mostrada = true; };
    NaEstacaoB([&] {
        THistorico h = Historico(12);
        TSaidaVolume::PegarVolume("778")->IniciarConferencia(h);
    });
    TdmPrincipal::AoAguardarReconexao() = nullptr;
    EXPECT_FALSE(mostrada);
}

// 778 is being re-checked: the seal it was finished with comes back to it if
// that re-check is cancelled, so no other volume may take it meanwhile. Both
// re-checks cancelled, no seal is on two checked volumes.
TEST_F(DuasEstacoes, LacreDeUmVolumeEmReconferenciaNaoVaiParaOutro)
{
    TCenario()
        .Historico(777, 6, 12, "2026-01-01 10:00:00")
        .Historico(778, 6, 12, "2026-01-01 10:00:00");
    Executar("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume in (777, 778)");
    Executar("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (777, 'S1'), (778, 'S2')");
    THistorico ha = Historico(13);
    auto a = TSaidaVolume::PegarVolume("777");
    a->IniciarReconferencia(ha);
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        TSaidaVolume::PegarVolume("778")->IniciarReconferencia(hb);
    });
    auto lacres = Lacres({"s2"});
    EXPECT_EQ(Recusa([&] { a->VincularLacres(*lacres); }),
              "not a refusal: Operação inválida!\rExistem lacres vinculados a outros Volumes.");
    a->CancelarReconferencia(ha);
    NaEstacaoB([&] {
        THistorico hb = Historico(13);
        TSaidaVolume::PegarVolume("778")->CancelarReconferencia(hb);
    });
    EXPECT_EQ(Linhas("select cdVolume, nrLacre from tbSaidaVolumeLacre lcr inner join tbSaidaVolume vlm using (cdVolume) "
                     "where vlm.cdVolumeStatus = 6 order by cdVolume"),
              "777:S1 778:S2");
}

// 777 is re-checked while the expedition loads 778: the order, derived then
// from 778 alone, reads as finished. Cancelled, the re-check gives 777 back its
// checked status, and the order follows its volumes again.
TEST_F(DuasEstacoes, ReconferenciaCanceladaDevolveOPedidoAoStatusDosVolumes)
{
    TCenario().Historico(777, 6, 12, "2026-01-01 10:00:00");
    Executar("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 777");
    Executar("update tbSaidaVolume set cdVolumeStatus = 7 where cdVolume = 778");
    THistorico ha = Historico(13);
    auto a = TSaidaVolume::PegarVolume("777");
    a->IniciarReconferencia(ha);
    NaEstacaoB([&] {
        THistorico expedicao = Historico(12);
        TSaidaVolume::PegarVolume("778")->AlterarStatus(8, expedicao);
    });
    EXPECT_EQ(Valor("select cdSaidaStatus from tbSaida where cdSaida = 8040").toInt(), 5);
    a->CancelarReconferencia(ha);
    EXPECT_EQ(Linhas("select cdVolume, cdVolumeStatus from tbSaidaVolume where cdSaida = 8040 order by cdVolume"),
              "777:6 778:8");
    EXPECT_EQ(Valor("select cdSaidaStatus from tbSaida where cdSaida = 8040").toInt(), 3);
}

// 501 travels with 778 (in transit): the box in A's hands is not free, even
// though the volume that had it is no longer being checked. Once 778 is
// delivered the box is at the store, held by no open volume.
TEST_F(DuasEstacoes, CaixaEmTransitoComOutroVolumeNaoVaiParaOutro)
{
    TCenario().TipoCaixa(1, 0, true).Caixa(501, 1, 2);
    Executar("update tbSaidaVolume set cdCaixaTipo = 1, cdCaixa = 501, cdVolumeStatus = 8 where cdVolume = 778");
    Executar("update tbSaidaVolume set cdCaixaTipo = 1 where cdVolume = 777");
    auto a = TSaidaVolume::PegarVolume("777");
    auto caixa = TCaixa::PegarCaixa(501);  // the dialog read the box in use
    THistorico expedicao = Historico(13);
    NaEstacaoB([&] { TSaidaVolume::PegarVolume("778")->AlterarStatus(9, expedicao); });
    EXPECT_EQ(Recusa([&] { a->VincularCaixa(std::move(caixa)); }),
              "Operação inválida!\rA Caixa informada já está vinculada a outro Volume.");
    NaEstacaoB([&] { TSaidaVolume::PegarVolume("778")->AlterarStatus(10, expedicao); });
    EXPECT_EQ(Linhas("select cdVolume, cdVolumeStatus from tbSaidaVolume where cdCaixa = 501"), "778:10");
    EXPECT_EQ(Contar("select cdCaixaStatus from tbCaixa where cdCaixa = 501"), 3);
}

// Two finishes holding the same seal on two orders: B's re-check finish has
// stored its seal but not committed when A links the same seal and finishes.
// No row of A's seal existed when B locked the seal's rows, and A's finish
// cannot see B's row yet: A must wait for B's seal, then see it and refuse.
TEST_F(DuasEstacoes, LacreDeUmaFinalizacaoAindaAbertaNaoFechaOutroVolume)
{
    if (!EmPostgres())
        GTEST_SKIP() << "the embedded database lets one station write at a time";
    TCenario()
        .Produto(Q_INT64_C(3000000002), "OUTRO", "7891000000028")
        .Lote(2, Q_INT64_C(3000000002), "L2")
        .Pedido(8041)
        .Volume(779, 8041, 1, 6)
        .Item(779, Q_INT64_C(3000000002), 10, 10)
        .LoteVolume(779, 2, 10, 10)
        .Historico(779, 6, 11, "2026-01-05 10:00:00");
    auto a = Iniciar("777", 12);
    THistorico hb = Historico(13);
    std::unique_ptr<TSaidaVolume> b;
    NaEstacaoB([&] {
        b = TSaidaVolume::PegarVolume("779");
        b->IniciarReconferencia(hb);
        auto lacresB = Lacres({"x1"});
        b->VincularLacres(*lacresB);
    });
    dmPrincipal = FEstacaoB.get();
    auto finalizacaoB = std::make_unique<TTransacao>();
    b->RegistrarReconferido(hb);
    dmPrincipal = FEstacaoA;

    auto lacresA = Lacres({"X1"});
    a->VincularLacres(*lacresA);  // B's seal is not committed: not seen yet
    THistorico ha = Historico(12);
    EXPECT_THROW(a->RegistrarConferido(ha), EBloqueio);

    dmPrincipal = FEstacaoB.get();
    finalizacaoB->Confirmar();
    finalizacaoB.reset();
    dmPrincipal = FEstacaoA;
    EXPECT_EQ(Recusa([&] { a->RegistrarConferido(ha); }),
              "Operação inválida!\rExistem lacres vinculados a outros Volumes.");
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeLacre lcr inner join tbSaidaVolume vlm on vlm.cdVolume = "
                     "lcr.cdVolume where vlm.cdVolumeStatus in (6, 7, 8, 9, 102)"),
              1);
}
