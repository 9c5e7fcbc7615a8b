#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

// The scenario builder and the schema's product view agree: what a test states
// is what the station's statements will read.
class Cenario : public TBancoTeste {};

TEST_F(Cenario, ProdutoComBarrasLoteEVolumeLidosPelaVisaoDeProdutos)
{
    TCenario()
        .Endereco(10, "01001003")
        .Produto(Q_INT64_C(3000000001), "DIPIRONA 500MG", "7891000000011", "17891000000018", 12, 10)
        .Lote(1, Q_INT64_C(3000000001), "L01")
        .Pedido(8040)
        .Volume(777, 8040, 2, 4)
        .Item(777, Q_INT64_C(3000000001), 24, 0, 12)
        .LoteVolume(777, 1, 24, 0, 10)
        .Parametro("saiEficienciaMinima", "85");
    EXPECT_EQ(Valor("select nmEAN from vwProduto where cdProduto = 3000000001").toString(), "7891000000011");
    EXPECT_EQ(Valor("select nmEndereco from vwProduto where cdProduto = 3000000001").toString(), "01001003");
    EXPECT_EQ(Contar("select count(*) from vwProduto"), 1);
    EXPECT_EQ(Contar("select qtEmbalagem from tbSaidaProduto where cdSaida = 8040"), 12);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeLote where cdVolume = 777 and cdEndereco = 10"), 1);
    EXPECT_EQ(Valor("select vlParametro from tbParametro where nmParametro = 'saiEficienciaMinima'").toString(), "85");
}
