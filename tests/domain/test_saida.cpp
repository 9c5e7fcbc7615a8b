#include "domain/uTSaida.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uTransacao.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

#include <functional>
#include <vector>

namespace {

// The message of the failure f raises; empty when it raises none.
QString Falha(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EErro& e) {
        return e.Mensagem();
    }
    return QString();
}

}  // namespace

class Saida : public TBancoTeste {
protected:
    // An order of the given type, stored status and volume statuses.
    void PedidoComVolumes(qint64 pPedido, int pTipo, int pStatusInicial, const std::vector<int>& pVolumes)
    {
        TCenario cenario;
        cenario.Pedido(pPedido, pTipo);
        int numero = 0;
        for (int status : pVolumes) {
            ++numero;
            cenario.Volume(pPedido * 100 + numero, pPedido, numero, status);
        }
        Executar(QStringLiteral("update tbSaida set cdSaidaStatus = %1 where cdSaida = %2").arg(pStatusInicial).arg(pPedido));
    }
    int StatusGravado(qint64 pPedido)
    {
        return Valor(QStringLiteral("select cdSaidaStatus from tbSaida where cdSaida = %1").arg(pPedido)).toInt();
    }
};

TEST_F(Saida, StatusDerivadoDosVolumes)
{
    Executar("insert into tbSaidaTipo (cdSaidaTipo, nmSaidaTipo) values (3, 'Outro')");
    const struct {
        const char* caso;
        int tipo;
        int inicial;
        std::vector<int> volumes;
        int gravado;  // stored after the derivation
        int lido;     // what Status() reads: 0 when the stored code has no row
    } casos[] = {
        {"sem volumes", 1, 3, {}, 1, 1},
        {"so processados, normal", 1, 3, {1, 1}, 1, 1},
        {"so processados, cross-docking", 2, 1, {1}, 2, 2},
        {"processados de tipo sem regra mantem", 3, 3, {1}, 3, 3},
        {"impressos", 1, 1, {2, 2}, 2, 2},
        {"impresso e separado", 1, 1, {2, 4}, 3, 3},
        {"em conferencia e conferido", 1, 1, {5, 6}, 3, 3},
        {"expedicao e carregado", 1, 3, {7, 8}, 4, 4},
        {"expedicao e reconferencia mantem", 1, 2, {7, 101}, 2, 2},
        {"expedicao e reconferido mantem", 1, 3, {102, 7, 8}, 3, 3},
        {"carregado e entregue", 1, 4, {8, 10}, 5, 5},
        {"todos cancelados", 1, 3, {11, 11}, 6, 6},
        {"reconferencia", 1, 4, {101, 102}, 3, 3},
        {"status desconhecido mantem", 1, 3, {12}, 3, 3},
        {"mantido sem linha de status", 1, 9, {12}, 9, 0},
    };
    qint64 pedido = 8000;
    for (const auto& c : casos) {
        PedidoComVolumes(++pedido, c.tipo, c.inicial, c.volumes);
        std::unique_ptr<TSaida> saida = TSaida::PegarSaida(pedido);
        saida->AtualizarStatus();
        EXPECT_EQ(StatusGravado(pedido), c.gravado) << c.caso;
        EXPECT_EQ(saida->Status()->Codigo(), c.lido) << c.caso;
        const QString nome =
            Valor(QStringLiteral("select nmSaidaStatus from tbSaidaStatus where cdSaidaStatus = %1").arg(c.lido)).toString();
        EXPECT_EQ(saida->Status()->Nome().toStdString(), nome.toStdString()) << c.caso;
    }
    EXPECT_EQ(Contar("select count(*) from tbSaida where cdSaidaStatus is null"), 0) << "never cleared";
    EXPECT_FALSE(dmPrincipal->EmTransacao());
}

TEST_F(Saida, IntegradaSoEmExpedicaoFinalizadaOuCancelada)
{
    // Volume status that gives each order status 1..6.
    const int volumePara[] = {1, 2, 4, 7, 8, 11};
    for (int status = 1; status <= 6; ++status) {
        const qint64 pedido = 8100 + status;
        PedidoComVolumes(pedido, 1, 1, {volumePara[status - 1]});
        std::unique_ptr<TSaida> saida = TSaida::PegarSaida(pedido);
        EXPECT_EQ(saida->Integrada(), status >= 4) << status;
        EXPECT_EQ(saida->Status()->Codigo(), status);
    }
}

TEST_F(Saida, DerivacaoDesfeitaComATransacaoDoChamador)
{
    PedidoComVolumes(8040, 1, 2, {2, 2});
    std::unique_ptr<TSaida> saida = TSaida::PegarSaida(8040);
    {
        TTransacao transacao;
        Executar("update tbSaidaVolume set cdVolumeStatus = 5 where cdVolume = 804001");
        saida->AtualizarStatus();
        EXPECT_TRUE(dmPrincipal->EmTransacao()) << "the caller's transaction goes on";
        EXPECT_EQ(StatusGravado(8040), 3) << "written on the caller's connection";
    }  // rolled back
    EXPECT_EQ(StatusGravado(8040), 2);
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 804001"), 2);
}

TEST_F(Saida, PegarSaidaLeOsCamposEFalhaSemLinhaNoLog)
{
    TCenario().Pedido(8040, 2, 5);
    Executar("update tbSaida set cdCarga = 31, cdSaidaStatus = null where cdSaida = 8040");
    std::unique_ptr<TSaida> saida = TSaida::PegarSaida(8040);
    EXPECT_EQ(saida->Codigo(), 8040);
    EXPECT_EQ(saida->Data(), QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    EXPECT_EQ(saida->Documento(), "NF8040");
    EXPECT_EQ(saida->Tipo()->Codigo(), 2);
    EXPECT_EQ(saida->Tipo()->Nome(), "Cross-Docking");
    EXPECT_EQ(saida->Status()->Codigo(), 0) << "an order without a status still opens";
    EXPECT_EQ(saida->Status()->Nome(), "");
    EXPECT_EQ(saida->CodigoCliente(), 5);
    EXPECT_EQ(saida->CodigoCarga(), 31);

    EXPECT_EQ(Falha([] { TSaida::PegarSaida(Q_INT64_C(9000000001)); }), "Código da Saída(9000000001) não encontrado!");
    Executar("delete from tbParametro where nmParametro = 'saiExibirDadosCliente'");
    EXPECT_EQ(Falha([] { TSaida::PegarSaida(8040); }), "Código da Saída(8040) não encontrado!")
        << "without the parameter row the order is not found";
    EXPECT_FALSE(FPasta->Log().contains("[ERROR]"));
}

TEST_F(Saida, ClienteOcultoPeloParametroMantemARotaReal)
{
    TCenario().Rota(7, "ROTA NORTE").Cliente(5, "DROGARIA CENTRAL", 7).Pedido(8040, 1, 5);
    const struct {
        const char* valor;
        int codigoLido;
        int codigo;
        const char* nome;
    } casos[] = {
        {"1", 5, 5, "DROGARIA CENTRAL"},
        {"0", -5, 0, "DADOS DO CLIENTE OCULTOS"},
    };
    for (const auto& c : casos) {
        TCenario().Parametro("saiExibirDadosCliente", c.valor);
        std::unique_ptr<TSaida> saida = TSaida::PegarSaida(8040);
        EXPECT_EQ(saida->CodigoCliente(), c.codigoLido) << c.valor;
        TCliente* cliente = saida->Cliente();
        ASSERT_NE(cliente, nullptr);
        EXPECT_EQ(cliente->Codigo(), c.codigo) << c.valor;
        EXPECT_EQ(cliente->Nome(), c.nome) << c.valor;
        ASSERT_NE(cliente->Rota(), nullptr);
        EXPECT_EQ(cliente->Rota()->Codigo(), 7) << c.valor;
        EXPECT_EQ(cliente->Rota()->Nome(), "ROTA NORTE");
        EXPECT_EQ(cliente->Rota()->CodigoAnterior(), 7);
        EXPECT_EQ(cliente->Rota()->Status()->Codigo(), 1);
        EXPECT_EQ(cliente->Rota()->CodigoMotorista(), 7);
        EXPECT_EQ(cliente->Rota()->CodigoCaminhao(), 9);
    }
}

TEST_F(Saida, ClienteSemRotaBuscaARotaZero)
{
    TCenario().Cliente(6, "SEM ROTA", 0);
    std::unique_ptr<TCliente> cliente = TCliente::PegarCliente(6);
    EXPECT_EQ(cliente->CodigoRota(), 0);
    EXPECT_EQ(Falha([&] { cliente->Rota(); }), "Código da Rota não encontrado!");
    EXPECT_FALSE(FPasta->Log().contains("[ERROR]")) << "the route lookup writes no log line";

    TCenario().Rota(0, "SEM ROTA DEFINIDA");
    ASSERT_NE(cliente->Rota(), nullptr) << "route 0 is looked up like any other";
    EXPECT_EQ(cliente->Rota()->Nome(), "SEM ROTA DEFINIDA");
}

TEST_F(Saida, ClienteNaoEncontradoComLinhaNoLog)
{
    EXPECT_EQ(Falha([] { TCliente::PegarCliente(-77); }), "Código do Cliente não encontrado!");
    EXPECT_TRUE(FPasta->Log().contains("[ERROR] [TCliente] C\xF3" "digo do Cliente n\xE3o encontrado!\r\n"));
}
