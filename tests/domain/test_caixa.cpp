#include "domain/uTCaixa.h"
#include "domain/uTCaixaTipo.h"
#include "infra/uErro.h"
#include "infra/uTransacao.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

#include <functional>

namespace {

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

class Caixa : public TBancoTeste {};

TEST_F(Caixa, RetornoDeCaixaRetiradaLimpaOMotivo)
{
    TCenario().TipoCaixa(3, 2, true).Caixa(55, 3, 4, 2);
    std::unique_ptr<TCaixa> antes = TCaixa::PegarCaixa(55);
    EXPECT_EQ(antes->Codigo(), 55);
    EXPECT_EQ(antes->Status()->Codigo(), 4);
    EXPECT_EQ(antes->Status()->Nome(), "Retirada de Circulação");
    ASSERT_NE(antes->MotivoRetirada(), nullptr);
    EXPECT_EQ(antes->MotivoRetirada()->Codigo(), 2);
    EXPECT_EQ(antes->MotivoRetirada()->Nome(), "Extraviada");
    ASSERT_NE(antes->Tipo(), nullptr) << "loaded on first use";
    EXPECT_EQ(antes->Tipo()->QtdLacre(), 2);
    EXPECT_TRUE(antes->Tipo()->Rastrear());

    TCaixa::RegistrarRetorno(55);
    std::unique_ptr<TCaixa> depois = TCaixa::PegarCaixa(55);
    EXPECT_EQ(depois->Status()->Codigo(), 1);
    EXPECT_EQ(depois->MotivoRetirada(), nullptr);
    EXPECT_EQ(Contar("select count(*) from tbCaixa where cdCaixa = 55 and cdCaixaMotivoRetirada is null"), 1);
}

TEST_F(Caixa, TipoDeCaixaComTodosOsCamposETipoZeroEncontrado)
{
    Executar("insert into tbCaixaTipo (cdCaixaTipo, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento,"
             " Peso, Capacidade, qtLacre, vlUnitario, Rastrear, cdCaixaTipoStatus)"
             " values (4, 'CAIXA AZUL', 30, 40, 60, 72000, 85, 2, 25, 3, 12.35, 1, 2)");
    std::unique_ptr<TCaixaTipo> tipo = TCaixaTipo::PegarTipoCaixa(4);
    EXPECT_EQ(tipo->Codigo(), 4);
    EXPECT_EQ(tipo->Nome(), "CAIXA AZUL");
    EXPECT_EQ(tipo->Altura(), 30);
    EXPECT_EQ(tipo->Largura(), 40);
    EXPECT_EQ(tipo->Comprimento(), 60);
    EXPECT_EQ(tipo->Volume(), 72000);
    EXPECT_EQ(tipo->Aproveitamento(), 85);
    EXPECT_EQ(tipo->Peso(), 2);
    EXPECT_EQ(tipo->Capacidade(), 25);
    EXPECT_EQ(tipo->QtdLacre(), 3);
    EXPECT_DOUBLE_EQ(tipo->ValorUnitario(), 12.35);
    EXPECT_TRUE(tipo->Rastrear());
    EXPECT_EQ(tipo->Status()->Codigo(), 2);
    EXPECT_EQ(tipo->Status()->Nome(), "Inativo");

    std::unique_ptr<TCaixaTipo> fechada = TCaixaTipo::PegarTipoCaixa(0);
    EXPECT_EQ(fechada->Codigo(), 0);
    EXPECT_EQ(fechada->Nome(), "Caixa Fechada");
    EXPECT_FALSE(fechada->Rastrear());
    EXPECT_EQ(fechada->QtdLacre(), 0);
}

TEST_F(Caixa, NaoEncontradosComMensagemELinhaNoLog)
{
    const struct {
        std::function<void()> busca;
        const char* mensagem;
        QByteArray log;
    } casos[] = {
        {[] { TCaixa::PegarCaixa(Q_INT64_C(9000000001)); }, "Código da Caixa não encontrado!",
         "[ERROR] [TCaixa] C\xF3" "digo da Caixa n\xE3o encontrado!\r\n"},
        {[] { TCaixaTipo::PegarTipoCaixa(99); }, "Código do Tipo de Caixa não encontrado!",
         "[ERROR] [TCaixaTipo] C\xF3" "digo do Tipo de Caixa n\xE3o encontrado!\r\n"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Falha(c.busca), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(FPasta->Log().count(c.log), 1) << c.mensagem;
    }
}

TEST_F(Caixa, FalhaDoRetornoRegistradaComPrefixoErro)
{
    TTransacao transacao;  // undoes the dropped table
    Executar("drop table tbCaixa");
    const QString mensagem = Falha([] { TCaixa::RegistrarRetorno(55); });
    ASSERT_TRUE(mensagem.startsWith("Erro: ")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains("tbCaixa", Qt::CaseInsensitive));
    const QByteArray linha = "[ERROR] [TCaixa] " + mensagem.toLatin1() + "\r\n";
    EXPECT_EQ(FPasta->Log().count(linha), 1) << FPasta->Log().toStdString();
}
