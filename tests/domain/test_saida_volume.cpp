#include "domain/uTCaixa.h"
#include "domain/uTCaixaTipo.h"
#include "domain/uTHistorico.h"
#include "domain/uTProduto.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTSaidaVolumeStatus.h"
#include "domain/uTEstoqueReserva.h"
#include "infra/uClientDataSet.h"
#include "infra/uDmPrincipal.h"
#include "infra/uEConexaoPerdida.h"
#include "infra/uErro.h"
#include "infra/uLoggerSingleton.h"
#include "infra/uTransacao.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

#include <QSqlQuery>
#include <functional>
#include <QSqlRecord>

namespace {

const qint64 kP1 = Q_INT64_C(3000000001);
const qint64 kP2 = Q_INT64_C(3000000002);

QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EErro& e) {
        return e.Mensagem();
    }
    return QStringLiteral("(no error)");
}

}  // namespace

// Order 8040 with volume 777 (number 2, status 4, untracked box type 2):
// P1 picked from lot 1 at address 10 (10 units) and lot 2 at address 11 (5);
// P2 from lot 3 without address (4 units). A reservation of reason 2 on the
// same record code must never be touched.
class Volume : public TBancoTeste {
protected:
    void SetUp() override
    {
        TBancoTeste::SetUp();
        TSaidaVolume::PausaAposFalhaMs = 0;
        TCenario()
            .Usuario(12, "ANA")
            .Usuario(13, "BRUNO")
            .Usuario(14, "CARLOS")
            .TipoCaixa(1, 2, true)
            .TipoCaixa(2, 0, false)
            .Endereco(10, "01001003")
            .Endereco(11, "01001004")
            .Produto(kP1, "DIPIRONA", "7891000000011", "17891000000018", 12)
            .Produto(kP2, "PARACETAMOL", "7891000000028")
            .Lote(1, kP1, "L1", "2027-01-31")
            .Lote(2, kP1, "L2", "2027-06-30")
            .Lote(3, kP2, "L3")
            .Pedido(8040)
            .Volume(776, 8040, 1, 6)
            .Volume(777, 8040, 2, 4)
            .Item(777, kP1, 15, 15, 1)
            .Item(777, kP2, 4, 4, 1)
            .LoteVolume(777, 1, 10, 10, 10)
            .LoteVolume(777, 2, 5, 5, 11)
            .LoteVolume(777, 3, 4, 4, 0);
        Executar("insert into tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) "
                 "values (4, 10, 1, 1, 777, 10), (4, 10, 1, 2, 777, 99)");
    }

    THistorico Historico(int pUsuario)
    {
        THistorico h;
        h.SetCodigoUsuario(pUsuario);
        h.SetEstacao("EST01");
        h.SetModulo("Conferencia");
        h.SetVersao("3.3.0.0");
        return h;
    }

    std::unique_ptr<TSaidaVolume> Abrir(const QString& pCodigo = "777") { return TSaidaVolume::PegarVolume(pCodigo); }

    // A first check of volume 777 by user 12, counting the given quantities.
    std::unique_ptr<TSaidaVolume> Conferir(int pL1, int pL2, int pL3, int pUsuario = 12)
    {
        auto v = Abrir();
        THistorico h = Historico(pUsuario);
        v->IniciarConferencia(h);
        v->ConferirItens({{1, 4, 10, pL1}, {2, 4, 11, pL2}, {3, 4, 0, pL3}});
        return v;
    }

    int Status(qint64 pVolume = 777)
    {
        return Contar(QStringLiteral("select cdVolumeStatus from tbSaidaVolume where cdVolume = %1").arg(pVolume));
    }
    QString Linhas(const QString& pSql)
    {
        QStringList r;
        QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
        q.exec(pSql);
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i)
                campos << (q.value(i).isNull() ? QStringLiteral("null") : TextoGravado(q.value(i)));
            r << campos.join(QLatin1Char(','));
        }
        return r.join(QLatin1Char(' '));
    }
};

TEST_F(Volume, CodigoLidoPorVolumeOuPedidoPontoNumero)
{
    EXPECT_EQ(Abrir("8040.2")->Codigo(), 777);
    EXPECT_EQ(Abrir(" 777\r\n")->Codigo(), 777);
    EXPECT_EQ(Abrir("8040.1")->Codigo(), 776);
    for (const char* codigo : {"", "   ", "8040.x", "8040.2.1", "8040.", ".2", "abc", "77 7", "8040.99999999999",
                               "99999999999999999999"})
        EXPECT_EQ(Mensagem([&] { Abrir(codigo); }), "Código Inválido!") << codigo;
    EXPECT_EQ(Mensagem([&] { Abrir("778"); }), "Código do Volume não encontrado!");
    EXPECT_EQ(Mensagem([&] { Abrir("8040.3"); }), "Código do Volume não encontrado!");

    auto v = Abrir();
    EXPECT_EQ(v->Numero(), 2);
    EXPECT_EQ(v->Caixa(), nullptr) << "a NULL box reads as none";
    EXPECT_EQ(v->Status()->Nome(), "Separado");
    EXPECT_FALSE(v->CaixaFechada());
    Executar("update tbSaidaVolume set cdCaixaTipo = 0 where cdVolume = 777");
    EXPECT_TRUE(Abrir()->CaixaFechada()) << "type 0 is looked up like any other";
    EXPECT_EQ(Mensagem([] { TSaidaVolumeStatus::PegarStatus(55); }), "Código do Status do Volume inválido!");
}

TEST_F(Volume, PrimeiraConferenciaReconferenciaECancelamento)
{
    auto v = Conferir(10, 5, 4);
    EXPECT_EQ(Status(), 5);
    EXPECT_EQ(Linhas("select cdLote, qtSolicitada, qtConferida from tbSaidaVolumeConferencia order by cdLote"),
              "1,10,10 2,5,5 3,4,4");
    EXPECT_EQ(v->ListarConferenciaProdutos().Linhas.size(), 3u) << "P1 from two addresses: two rows";
    EXPECT_EQ(v->ListarConferenciaLotes().Linhas.size(), 3u);

    THistorico h = Historico(12);
    v->RegistrarConferido(h);
    EXPECT_EQ(Status(), 6);
    EXPECT_EQ(Linhas("select cdLote, coalesce(cdEndereco, 0), qtSolicitada, qtAtendida from tbSaidaVolumeLote "
                     "where cdVolume = 777 order by cdLote"),
              "1,10,10,10 2,11,5,5 3,0,4,4");
    EXPECT_EQ(Linhas("select cdProduto, qtSolicitada, qtAtendida from tbSaidaVolumeProduto where cdVolume = 777 "
                     "order by cdProduto"),
              "3000000001,15,15 3000000002,4,4");
    EXPECT_EQ(Linhas("select cdLote, coalesce(cdEndereco, 0), qtReservada, coalesce(cdUsuario, 0) from tbEstoqueReserva "
                     "where cdReservaMotivo = 1 and cdRegistro = 777 order by cdLote"),
              "1,10,10,0 2,11,5,0 3,0,4,0");
    EXPECT_EQ(Contar("select qtReservada from tbEstoqueReserva where cdReservaMotivo = 2"), 99);
    EXPECT_EQ(Linhas("select cdVolumeStatus, cdUsuario from tbSaidaVolumeHistorico where cdVolume = 777 "
                     "order by cdVolumeStatus"),
              "5,12 6,12");
    EXPECT_EQ(Linhas("select cdFuncao, cdRegistro, Observacao from tbHistorico order by cdHistorico"),
              "30,777,Em Conferência 30,777,Conferido");
    EXPECT_EQ(Contar("select cdSaidaStatus from tbSaida where cdSaida = 8040"), 3);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 0);
    EXPECT_TRUE(v->ValidarUsuarioConferencia(12));
    EXPECT_FALSE(v->ValidarUsuarioConferencia(13));

    // A re-check by another user expects what the first check served.
    auto r = Abrir();
    THistorico h13 = Historico(13);
    r->IniciarReconferencia(h13);
    EXPECT_EQ(Status(), 101);
    EXPECT_EQ(Linhas("select cdLote, qtSolicitada, qtConferida from tbSaidaVolumeConferencia order by cdLote"),
              "1,10,0 2,5,0 3,4,0");
    const QString inicio = Valor("select DataHora from tbSaidaVolumeHistorico where cdVolumeStatus = 101").toString();
    EXPECT_EQ(inicio.size(), 23) << "the server's time, with milliseconds: " << inicio.toStdString();
    r->ConferirItens({{1, 4, 10, 10}, {2, 4, 11, 5}, {3, 4, 0, 4}});
    r->RegistrarReconferido(h13);
    EXPECT_EQ(Status(), 102);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico where cdVolumeStatus = 102 and cdUsuario = 13"), 1);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 0);

    // A third user's re-check cancelled: back to the highest status of the others.
    auto c = Abrir();
    THistorico h14 = Historico(14);
    c->IniciarReconferencia(h14);
    c->CancelarReconferencia(h14);
    EXPECT_EQ(Status(), 102);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico where cdUsuario = 14"), 0);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 0);
}

TEST_F(Volume, CancelarReconferenciaSemOutrosUsuariosNaoGravaNulo)
{
    Executar("update tbSaidaVolume set cdVolumeStatus = 101 where cdVolume = 777");
    TCenario().Historico(777, 101, 13, "2026-01-05 10:00:00.000");
    auto v = Abrir();
    THistorico h = Historico(13);
    v->CancelarReconferencia(h);
    EXPECT_EQ(Status(), 101) << "no other user's history: left as it is";
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico"), 0) << "the user's own re-check row goes";
    Executar("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 777");
    TCenario().Historico(777, 6, 12, "2026-01-05 09:00:00.000").Historico(777, 101, 13, "2026-01-05 10:00:00.000");
    v->CancelarReconferencia(h);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico where cdVolumeStatus = 101"), 1)
        << "acts only while the volume is in re-check";
}

TEST_F(Volume, ConferenciaFinalizadaComPendencias)
{
    auto v = Conferir(7, 0, 4);
    THistorico h = Historico(12);
    v->RegistrarConferido(h);
    EXPECT_EQ(Linhas("select cdLote, qtSolicitada, qtAtendida from tbSaidaVolumeLote where cdVolume = 777 "
                     "order by cdLote"),
              "1,10,7 2,5,0 3,4,4");
    EXPECT_EQ(Linhas("select cdProduto, qtSolicitada, qtAtendida from tbSaidaVolumeProduto where cdVolume = 777 "
                     "order by cdProduto"),
              "3000000001,15,7 3000000002,4,4");
    EXPECT_EQ(Linhas("select cdLote, qtReservada from tbEstoqueReserva where cdReservaMotivo = 1 order by cdLote"),
              "1,7 3,4")
        << "the uncounted units are released";
}

TEST_F(Volume, FaltaVaiParaUmVolumeExtra)
{
    TCenario().Volume(778, 8040, 3, 4);
    Executar("update tbSaidaProduto set qtEmbalagem = 6 where cdSaida = 8040 and cdProduto = 3000000001");
    auto v = Conferir(4, 1, 4);
    THistorico h = Historico(12);
    const QString novo = v->CriarVolumeExtra(h, 4);
    EXPECT_EQ(novo, "779");
    EXPECT_EQ(Linhas("select nrVolume, cdVolumeStatus, coalesce(cdCaixa, 0), cdCaixaTipo from tbSaidaVolume "
                     "where cdVolume = 779"),
              "4,4,0,2");
    EXPECT_EQ(Linhas("select cdProduto, qtSolicitada, qtAtendida, qtEmbalagem from tbSaidaVolumeProduto "
                     "where cdVolume = 779"),
              "3000000001,10,10,6");
    EXPECT_EQ(Linhas("select cdLote, coalesce(cdEndereco, 0), qtSolicitada, qtAtendida from tbSaidaVolumeLote "
                     "where cdVolume = 779 order by cdLote"),
              "1,10,6,6 2,11,4,4");
    EXPECT_EQ(Linhas("select cdLote, qtReservada from tbEstoqueReserva where cdReservaMotivo = 1 and cdRegistro = 779 "
                     "order by cdLote"),
              "1,6 2,4");
    EXPECT_EQ(Linhas("select cdVolumeStatus, cdUsuario from tbSaidaVolumeHistorico where cdVolume = 779"), "4,12");

    v->RegistrarConferido(h);
    EXPECT_EQ(Linhas("select cdProduto, qtSolicitada, qtAtendida from tbSaidaVolumeProduto where cdVolume = 777 "
                     "order by cdProduto"),
              "3000000001,5,5 3000000002,4,4")
        << "the current volume requests what was counted";
    EXPECT_EQ(Linhas("select cdLote, qtSolicitada, qtAtendida from tbSaidaVolumeLote where cdVolume = 777 "
                     "order by cdLote"),
              "1,4,4 2,1,1 3,4,4");
    EXPECT_EQ(Status(), 6);
}

TEST_F(Volume, VolumeExtraVazioRecusadoSemNadaCriado)
{
    auto v = Conferir(0, 0, 0);
    THistorico h = Historico(12);
    EXPECT_EQ(Mensagem([&] { v->CriarVolumeExtra(h, 4); }),
              "Operação inválida! Não é permitida a criação de volumes vazios.");
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolume"), 2);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 3);
}

TEST_F(Volume, VolumeExtraParaSepararSemLotesNemReservas)
{
    Executar("delete from tbSaidaProduto");  // no order line: the volume's own package size
    auto v = Conferir(10, 0, 1);
    THistorico h = Historico(12);
    const QString novo = v->CriarVolumeExtra(h, 3);
    EXPECT_EQ(Linhas("select cdProduto, qtSolicitada, qtAtendida, qtEmbalagem from tbSaidaVolumeProduto "
                     "where cdVolume = " + novo + " order by cdProduto"),
              "3000000001,5,5,1 3000000002,3,3,1");
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeLote where cdVolume = " + novo), 0);
    EXPECT_EQ(Status(novo.toLongLong()), 3);
}

TEST_F(Volume, ContagemAbsolutaPorLoteEnderecoETipo)
{
    auto v = Conferir(3, 2, 1);
    v->ConferirItens({{1, 4, 10, 0}});
    v->ConferirItens({{9, 4, 10, 5}});  // a lot not in the volume changes nothing
    v->ConferirItens({{1, 4, 11, 5}});  // the same lot at another address is another row
    EXPECT_EQ(Linhas("select cdLote, qtConferida from tbSaidaVolumeConferencia order by cdLote"), "1,0 2,2 3,1");
}

TEST_F(Volume, AjustarLotesNaOrdemDadaOuRecusarSomaErrada)
{
    TCenario().Lote(4, kP1, "L4");
    auto v = Conferir(7, 0, 0);  // the dialog's count: the product's stored one
    TPacoteDados lotes;
    lotes.Colunas = {{"cdProduto", TTipoCampo::Inteiro64}, {"cdLote", TTipoCampo::Inteiro},
                     {"cdEstoqueTipo", TTipoCampo::Inteiro}, {"cdEndereco", TTipoCampo::Inteiro},
                     {"qtSolicitada", TTipoCampo::Inteiro}, {"qtConferida", TTipoCampo::Inteiro}};
    lotes.Linhas = {{kP1, 2, 4, 11, 5, 0}, {kP1, 1, 4, 10, 8, 0}, {kP1, 4, 4, 0, 2, 0}, {kP2, 3, 4, 0, 4, 0}};
    EXPECT_EQ(Mensagem([&] { v->AjustarLotes(kP1, 16, 7, lotes); }),
              "Operação inválida!\rA soma das quantidades dos Lotes deve ser igual à quantidade do Produto.");
    EXPECT_EQ(Linhas("select cdLote, qtSolicitada from tbSaidaVolumeConferencia order by cdLote"), "1,10 2,5 3,4");
    v->AjustarLotes(kP1, 15, 7, lotes);
    EXPECT_EQ(Linhas("select cdLote, coalesce(cdEndereco, 0), qtSolicitada, qtConferida from tbSaidaVolumeConferencia "
                     "order by cdLote"),
              "1,10,8,2 2,11,5,5 3,0,4,0 4,0,2,0");
}

TEST_F(Volume, CancelarConferenciaLiberaCaixaEVoltaParaSeparado)
{
    TCenario().Caixa(44, 1, 2);
    Executar("update tbSaidaVolume set cdCaixa = 44 where cdVolume = 777");
    auto v = Conferir(1, 1, 1);
    THistorico h = Historico(12);
    v->CancelarConferencia(h);
    EXPECT_EQ(Status(), 4);
    EXPECT_EQ(Linhas("select coalesce(cdCaixa, 0) from tbSaidaVolume where cdVolume = 777"), "0");
    EXPECT_EQ(Contar("select cdCaixaStatus from tbCaixa where cdCaixa = 44"), 1);
    EXPECT_EQ(Linhas("select cdVolumeStatus from tbSaidaVolumeHistorico where cdVolume = 777"), "4");
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 0);
    EXPECT_EQ(v->Caixa(), nullptr);
    const int auditoria = Contar("select count(*) from tbHistorico");
    v->CancelarConferencia(h);  // not in checking any more: nothing happens
    EXPECT_EQ(Contar("select count(*) from tbHistorico"), auditoria);
}

TEST_F(Volume, FinalizarRecusadoForaDeConferenciaSemMudarNada)
{
    const struct {
        int status;
        const char* mensagem;
    } casos[] = {{6, "Operação inválida!\r\nEste Volume já foi Conferido."},
                 {8, "Operação inválida!\r\nEste Volume já foi Conferido."},
                 {9, "Operação inválida!\r\nEste Volume já foi Finalizado."},
                 {11, "Operação inválida!\r\nEste Volume já foi Cancelado."},
                 {4, "Operação inválida!\r\nEste Volume não está em Conferência."}};
    auto v = Conferir(1, 1, 1);
    THistorico h = Historico(12);
    for (const auto& c : casos) {
        Executar(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = %1 where cdVolume = 777").arg(c.status));
        EXPECT_EQ(Mensagem([&] { v->RegistrarConferido(h); }), QString::fromUtf8(c.mensagem)) << c.status;
        EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeLote where cdVolume = 777"), 3);
        EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 3);
        EXPECT_EQ(Contar("select count(*) from tbEstoqueReserva"), 2);
    }
    Executar("update tbSaidaVolume set cdVolumeStatus = 5 where cdVolume = 777");
    Executar("delete from tbSaidaVolumeConferencia");
    EXPECT_EQ(Mensagem([&] { v->RegistrarConferido(h); }),
              "Operação inválida!\r\nEste Volume não possui itens em Conferência.");
    EXPECT_EQ(Mensagem([&] { v->RegistrarReconferido(h); }),
              "Operação inválida!\r\nEste Volume não está em Reconferência.");
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeLote where cdVolume = 777"), 3);
}

TEST_F(Volume, StatusAcimaDe100SoAuditaEMesmoStatusRenovaHistorico)
{
    auto v = Abrir();
    THistorico h = Historico(12);
    h.SetObservacao("observacao do chamador");
    v->AlterarStatus(150, h);
    EXPECT_EQ(Status(), 4);
    EXPECT_EQ(Linhas("select Observacao from tbHistorico"), "observacao do chamador");
    h.SetDataHora(QDateTime(QDate(2026, 1, 5), QTime(8, 0, 0)));
    v->AlterarStatus(4, h);
    h.SetDataHora(QDateTime(QDate(2026, 1, 5), QTime(9, 30, 15)));
    v->AlterarStatus(4, h);
    EXPECT_EQ(Linhas("select cdVolumeStatus, DataHora from tbSaidaVolumeHistorico"), "4,2026-01-05 09:30:15");
    EXPECT_EQ(Contar("select count(*) from tbHistorico"), 3);
}

TEST_F(Volume, StatusDeTransitoEEntregueMovemACaixa)
{
    TCenario().Caixa(55, 1, 2);
    Executar("update tbSaidaVolume set cdCaixa = 55 where cdVolume = 777");
    THistorico h = Historico(12);
    Abrir()->AlterarStatus(9, h);
    EXPECT_EQ(Contar("select cdCaixaStatus from tbCaixa where cdCaixa = 55"), 5);
    Abrir()->AlterarStatus(10, h);
    EXPECT_EQ(Contar("select cdCaixaStatus from tbCaixa where cdCaixa = 55"), 3);
}

TEST_F(Volume, VincularCaixa)
{
    TCenario().Caixa(44, 1, 2).Caixa(55, 1, 1).Caixa(66, 1, 2).Caixa(77, 1, 4, 1);
    Executar("insert into tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) "
             "select 1, 'Danificada' where not exists (select 1 from tbCaixaMotivoRetirada where cdCaixaMotivoRetirada = 1)");
    Executar("update tbSaidaVolume set cdCaixa = 44 where cdVolume = 777");
    auto v = Abrir();
    v->VincularCaixa(TCaixa::PegarCaixa(55));
    EXPECT_EQ(Linhas("select cdCaixa, cdCaixaStatus, coalesce(cdCaixaMotivoRetirada, 0) from tbCaixa "
                     "where cdCaixa in (44, 55) order by cdCaixa"),
              "44,1,0 55,2,0");
    EXPECT_EQ(v->Caixa()->Codigo(), 55);
    EXPECT_EQ(Mensagem([&] { v->VincularCaixa(TCaixa::PegarCaixa(66)); }),
              "Operação inválida!\rA Caixa informada já está vinculada a outro Volume.");
    EXPECT_NO_THROW(v->VincularCaixa(TCaixa::PegarCaixa(55))) << "its own box again";
    v->VincularCaixa(TCaixa::PegarCaixa(77));
    EXPECT_EQ(Linhas("select cdCaixaStatus, coalesce(cdCaixaMotivoRetirada, 0) from tbCaixa where cdCaixa = 77"), "2,0");
    EXPECT_EQ(Linhas("select cdCaixaStatus from tbCaixa where cdCaixa = 55"), "1");
}

TEST_F(Volume, LacresDeOutroVolumeRecusadosEMarcados)
{
    TCenario().Volume(900, 8040, 5, 7).Volume(901, 8040, 6, 10);
    Executar("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (900, 'B2'), (901, 'C3'), (777, 'Z9')");
    TClientDataSet lacres;
    lacres.AdicionarCampo("nrLacre", TTipoCampo::Texto, 255);
    lacres.AdicionarCampo("Erro", TTipoCampo::Inteiro);
    lacres.CriarDataSet();
    lacres.Adicionar({{"nrLacre", "A1"}, {"Erro", 0}});
    lacres.Adicionar({{"nrLacre", "B2"}, {"Erro", 0}});
    auto v = Conferir(1, 1, 1);  // seals close a check in progress
    EXPECT_EQ(Mensagem([&] { v->VincularLacres(lacres); }),
              "Operação inválida!\rExistem lacres vinculados a outros Volumes.");
    EXPECT_EQ(Linhas("select nrLacre from tbSaidaVolumeLacre where cdVolume = 777"), "Z9") << "kept as before";
    ASSERT_TRUE(lacres.Localizar("nrLacre", "B2"));
    EXPECT_EQ(lacres.AsInteger("Erro"), 1);
    ASSERT_TRUE(lacres.Localizar("nrLacre", "A1"));
    EXPECT_EQ(lacres.AsInteger("Erro"), 0);

    TClientDataSet aceitos;
    aceitos.AdicionarCampo("nrLacre", TTipoCampo::Texto, 255);
    aceitos.AdicionarCampo("Erro", TTipoCampo::Inteiro);
    aceitos.CriarDataSet();
    for (const char* n : {"C3", "Z9", "Z9"})  // a delivered volume's seal; its own seal; a repeat
        aceitos.Adicionar({{"nrLacre", n}, {"Erro", 0}});
    v->VincularLacres(aceitos);
    EXPECT_EQ(Linhas("select nrLacre from tbSaidaVolumeLacre where cdVolume = 777 order by nrLacre"), "C3 Z9");
}

TEST_F(Volume, EstoqueDasPendenciasPalletEEspera)
{
    TCenario()
        .Endereco(20, "040020101", 2)
        .Endereco(21, "040020102", 2)
        .EstoqueProducao(1, 20, 30)
        .EstoqueProducao(2, 21, 2)
        .EstoqueEspera(2, 8)
        .Volume(780, 8040, 9, 4)
        .LoteVolume(780, 1, 12, 12, 20)  // promised to another volume not yet shipped
        .LoteVolume(780, 2, 2, 2, 21);
    auto v = Conferir(10, 3, 4);  // P1 pending, P2 complete
    TCenario().Parametro("saiBuscarAreaEspera", "1");
    TPacoteDados p = v->ListarEstoquePendenciaConferencia();
    QStringList linhas;
    for (const auto& l : p.Linhas)
        linhas << QStringLiteral("%1:%2:%3:%4")
                      .arg(l[p.IndiceColuna("Ordem")].toInt())
                      .arg(l[p.IndiceColuna("cdLote")].toInt())
                      .arg(l[p.IndiceColuna("nmEndereco")].toString())
                      .arg(l[p.IndiceColuna("qtLote")].toInt());
    EXPECT_EQ(linhas.join(' '), "1:1:040020101:18 2:2:99.999.999:8")
        << "pallet stock less what was promised; lot 2's pallet is all promised";
    TCenario().Parametro("saiBuscarAreaEspera", "0");
    EXPECT_EQ(v->ListarEstoquePendenciaConferencia().Linhas.size(), 1u);
}

TEST_F(Volume, IniciarSemQuantidadesNaoCriaLinhas)
{
    Executar("update tbSaidaVolumeLote set qtSolicitada = 0 where cdVolume = 777");
    auto v = Abrir();
    THistorico h = Historico(12);
    EXPECT_THROW(v->IniciarConferencia(h), ERecusa);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia"), 0);
    EXPECT_EQ(Status(), 4);
}

TEST_F(Volume, FalhasDoBancoMostramCodigoDeSuporteEIniciarSoRepeteQuandoDono)
{
    auto v = Conferir(1, 1, 1);
    Executar("alter table tbSaidaVolumeConferencia rename to tbConferenciaFora");
    const QString item = Mensagem([&] { v->ConferirItens({{1, 4, 10, 2}}); });
    EXPECT_TRUE(item.startsWith("Informe esse Código(Orvik_854/121 ")) << item.toStdString();
    EXPECT_TRUE(Mensagem([&] { v->ListarConferenciaProdutos(); }).startsWith("Informe esse Código: Orvik_026/528 "));
    EXPECT_TRUE(Mensagem([&] { v->ListarConferenciaLotes(); }).startsWith("Informe esse Código: Orvik_038/038 "));
    ASSERT_EQ(FPrompts->Textos("erro").size(), 3) << "each shown once before it is raised";
    EXPECT_EQ(FPrompts->Textos("erro")[0], item);

    // Count the attempts by the start's first command in a DEBUG log.
    FPasta->Escrever("D8EDO.ini", "[Log]\r\nLevel=DEBUG\r\n");
    TLoggerSingleton::Descartar();
    auto tentativas = [&] { return FPasta->Log().count("[DEBUG] delete from tbSaidaVolumeConferencia where"); };
    Executar("update tbSaidaVolume set cdVolumeStatus = 4 where cdVolume = 777");
    auto w = Abrir();
    THistorico h = Historico(12);
    EXPECT_NE(Mensagem([&] { w->IniciarConferencia(h); }), "(no error)");
    EXPECT_EQ(tentativas(), 5);
    {
        TTransacao outra;
        EXPECT_NE(Mensagem([&] { w->IniciarConferencia(h); }), "(no error)");
    }
    EXPECT_EQ(tentativas(), 6) << "inside another operation's transaction: no retry";
    Executar("alter table tbConferenciaFora rename to tbSaidaVolumeConferencia");
}

// A session lost while the checking lists are read is no fault for support:
// the operator reads the station's own message once, raised with its kind,
// and the next list connects again.
TEST_F(Volume, ListasComConexaoPerdidaSemCodigoDeSuporte)
{
    auto v = Conferir(1, 1, 1);
    for (auto listar : {std::function<void()>([&] { v->ListarConferenciaLotes(); }),
                        std::function<void()>([&] { v->ListarConferenciaProdutos(); }),
                        std::function<void()>([&] { v->ListarConferenciaLotesProduto(kP1); })}) {
        {
            // Lost inside a unit: no statement may run on until it ends.
            TTransacao unidade;
            dmPrincipal->MarcarPerdida();
            EXPECT_THROW(listar(), EConexaoPerdida);
            try {
                listar();
            } catch (const EErro& e) {
                EXPECT_EQ(e.Mensagem().toStdString(), EConexaoPerdida::Mensagem().toStdString());
            }
        }
        EXPECT_TRUE(FPrompts->Textos("erro").isEmpty()) << FPrompts->Textos("erro").join(" / ").toStdString();
        EXPECT_NO_THROW(listar()) << "connected again";
    }
}

// The finish's other writes (the box's return, the reservations) keep a lost
// session's kind too: wrapped in a plain error the station would neither show
// its own message nor take the loss as a reason to connect again.
TEST_F(Volume, EscritasDaFinalizacaoComConexaoPerdidaMantemOTipo)
{
    auto v = Conferir(1, 1, 1);
    for (auto escrever : {std::function<void()>([&] { TCaixa::RegistrarRetorno(1); }),
                          std::function<void()>([&] { TEstoqueReserva::InserirVolumeConferido(v->Codigo()); })}) {
        {
            TTransacao unidade;
            dmPrincipal->MarcarPerdida();
            EXPECT_THROW(escrever(), EConexaoPerdida);
        }
        EXPECT_NO_THROW(escrever()) << "connected again";
    }
}

// A scan of a code of the volume's products is answered from what the open
// loaded, without a statement, and always with the product the server's
// lookup takes: a barcode another product shares (fewer units, or the same
// units and a lower code) is that product's. Other codes go to the server.
TEST_F(Volume, LeituraDeCodigoDoVolumeSemIrAoServidorComOMesmoProduto)
{
    const qint64 rival = Q_INT64_C(3000000000);
    TCenario()
        .Produto(rival, "DIPIRONA GENERICA")
        .CodigoBarras(rival, "7891000000011")
        .Produto(Q_INT64_C(3000000009), "OUTRO")
        .CodigoBarras(Q_INT64_C(3000000009), "7891000000028", 6)
        .CodigoBarras(kP2, "abc")
        .Produto(Q_INT64_C(3000000099), "DIPIRONA CAIXA MENOR")
        .CodigoBarras(Q_INT64_C(3000000099), "17891000000018", 6);
    auto v = Abrir();
    v->CarregarCodigos();
    struct TCaso {
        QString Codigo;
        bool SemServidor;
    };
    const TCaso casos[] = {
        {"7891000000011", true},         // shared: the rival (same units, lower code)
        {"17891000000018", true},        // P1's 12-unit carton code is another's 6-unit one: that one
        {"7891000000028", true},         // P2's, before another product's 6-unit code
        {" 7891000000028 ", true},       // blanks around a scan are not part of it
        {"abc", true},                   // written as stored
        {"ABC", false},                  // a server may compare without case: its answer
        {QString::number(kP2), false},   // a product code
        {"7890000000000", false},        // no product
    };
    int comandos = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Codigo.toStdString());
        QString esperado, obtido;
        try {
            const auto p = TProduto::PegarProdutoConferencia(c.Codigo);
            esperado = QStringLiteral("%1 %2 %3").arg(p->Codigo()).arg(p->Nome()).arg(p->QtdEAN());
        } catch (const std::exception& e) {
            esperado = MensagemDe(e);
        }
        comandos = 0;
        TdmPrincipal::ObservadorComandos() = [&](const QString&) { ++comandos; };
        try {
            const auto p = v->PegarProdutoConferencia(c.Codigo);
            obtido = QStringLiteral("%1 %2 %3").arg(p->Codigo()).arg(p->Nome()).arg(p->QtdEAN());
        } catch (const std::exception& e) {
            obtido = MensagemDe(e);
        }
        TdmPrincipal::ObservadorComandos() = nullptr;
        EXPECT_EQ(obtido, esperado);
        EXPECT_EQ(comandos == 0, c.SemServidor) << comandos << " statements";
    }
    EXPECT_EQ(v->PegarProdutoConferencia("7891000000011")->Codigo(), rival);
    EXPECT_EQ(v->PegarProdutoConferencia("17891000000018")->Codigo(), Q_INT64_C(3000000099));
}
