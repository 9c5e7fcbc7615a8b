#include "domain/data/uDmHistorico.h"
#include "domain/data/uDmProduto.h"
#include "domain/uModulosDados.h"
#include "domain/uTHistorico.h"
#include "infra/uAplicacao.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uLoggerSingleton.h"
#include "infra/uTransacao.h"
#include "tests/fixtures/banco/uBancoTeste.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTimer>

// Start-up with a connection file that does not lead to a database.
class ConexaoFalha : public ::testing::Test {
protected:
    void Iniciar()
    {
        Aplicacao::RedefinirTermino();
        ModulosDados::Criar();
    }
    void TearDown() override
    {
        ModulosDados::Destruir();
        Aplicacao::RedefinirTermino();
    }
    TPastaTeste pasta;
    TPromptsRoteiro prompts;
};

TEST_F(ConexaoFalha, ArquivosQueNaoLevamAoBancoMostramErroEEncerram)
{
    const struct {
        const char* caso;
        QByteArray udl;
    } casos[] = {
        {"ausente", QByteArray()},
        {"vazio", QByteArray("")},
        {"sem provider", "[oledb]\r\n; nothing\r\n"},
        {"provedor desconhecido", "[oledb]\r\nProvider=Oracle;Data Source=x\r\n"},
        {"banco inexistente", "[oledb]\r\nProvider=SQLite;Data Source=naoexiste.db\r\n"},
        {"arquivo que nao e banco", "[oledb]\r\nProvider=SQLite;Data Source=lixo.db\r\n"},
    };
    pasta.Escrever("lixo.db", QByteArray(4096, 'x'));
    for (const auto& c : casos) {
        QFile::remove(pasta.Caminho("cntPrincipal.udl"));
        if (!c.udl.isNull())
            pasta.Escrever("cntPrincipal.udl", c.udl);
        prompts.Limpar();
        Iniciar();
        ASSERT_FALSE(prompts.Mensagens().empty()) << c.caso;
        EXPECT_EQ(prompts.Mensagens().front().Texto, "Erro de conexão com Banco de Dados.") << c.caso;
        EXPECT_EQ(prompts.Mensagens().front().Titulo, "Erro") << c.caso;
        EXPECT_TRUE(Aplicacao::TerminoSolicitado()) << c.caso;
        EXPECT_EQ(ModulosDados::Criados().size(), 44) << "the remaining objects are still created";
        EXPECT_FALSE(QFile::exists(pasta.Caminho("naoexiste.db"))) << "nothing is created on a failed start";
        ModulosDados::Destruir();
    }
    EXPECT_EQ(pasta.Ler("lixo.db"), QByteArray(4096, 'x')) << "nothing written";
}

TEST_F(ConexaoFalha, ServidorInalcancavelTentaAcertarORelogioEMostraOErro)
{
    pasta.Escrever("D8EDO.ini", "[Banco]\r\nTempoLimiteLogin=2\r\n");
    pasta.Escrever("cntPrincipal.udl",
                   "[oledb]\r\nProvider=SQLOLEDB.1;Password=segredo;Persist Security Info=True;User ID=sa;"
                   "Initial Catalog=WMS;Data Source=127.0.0.1,1\r\n");
    Iniciar();
    const QStringList textos = prompts.Textos();
    ASSERT_EQ(textos.size(), 2) << textos.join(" | ").toStdString();
    EXPECT_EQ(textos[0], "Erro de conexão com Banco de Dados.");
    EXPECT_EQ(textos[1], "Banco de Dados não conectado.") << "the clock query's error, by the general report";
    EXPECT_FALSE(pasta.Log().contains("segredo")) << "no password in the log";
    for (const QString& t : textos)
        EXPECT_FALSE(t.contains("segredo"));
}

TEST_F(ConexaoFalha, TerminoPedidoNaCriacaoEncerraNaPrimeiraMensagem)
{
    Iniciar();
    ASSERT_TRUE(Aplicacao::TerminoSolicitado());
    bool limite = false;
    QTimer::singleShot(5000, [&] {
        limite = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(limite);
}

class Conexao : public TBancoTeste {};

TEST_F(Conexao, ModulosCriadosNaOrdemEAlcancaveis)
{
    const QStringList ordem = {
        "dmHistorico", "dmPrincipal", "dmUsuario", "dmUsuarioPerfil", "dmUsuarioStatus", "dmParametro",
        "dmProduto", "dmProdutoControle", "dmProdutoEAN", "dmEndereco", "dmEnderecoSetor",
        "dmEstoqueCrossDocking", "dmEstoqueEspera", "dmEstoqueExpedicao", "dmEstoqueProducao",
        "dmEstoqueSegregado", "dmCaixa", "dmCaixaMotivoRetirada", "dmCaixaTipo", "dmCaixaTipoStatus",
        "dmCaminhao", "dmCaminhaoStatus", "dmCarga", "dmCargaStatus", "dmCliente", "dmMotorista",
        "dmMotoristaStatus", "DmRota", "dmRotaStatus", "dmSaida", "dmSaidaTipo", "dmSaidaVolume",
        "dmTransportadora", "dmTransportadoraStatus", "dmMovimentacao", "dmSaidaVolumeErro", "dmCaixaStatus",
        "dmFabricante", "dmSaidaVolumeStatus", "dmSaidaStatus", "dmEstoqueReserva", "dmEstoqueReservaMotivo",
        "dmLote", "dmEstoqueTipo"};
    EXPECT_EQ(ModulosDados::Criados(), ordem);
    EXPECT_TRUE(FPrompts->Mensagens().empty());
    EXPECT_FALSE(Aplicacao::TerminoSolicitado());
    ASSERT_NE(dmHistorico, nullptr);
    ModulosDados::CriarCadastroGeral();
    EXPECT_EQ(ModulosDados::Criados().last(), "DmCadastroGeral");
}

// The statement catalogue lists each module's statements from the module
// itself: every member, in declaration order, and nothing built elsewhere.
TEST_F(Conexao, ModulosListamSuasConsultas)
{
    auto nomes = [](const TDataModule* pModulo) {
        QStringList r;
        for (const TQuery* q : pModulo->Consultas())
            r << q->Nome();
        return r;
    };
    EXPECT_EQ(nomes(dmProduto), QStringList({"qryPegarProduto", "qryPegarProdutoConferencia", "qryListarLotes"}));
    EXPECT_EQ(nomes(dmPrincipal),
              QStringList({"qryData", "FdQryData", "QryVersionAutorizhed", "QryAutorizhedNewVersion", "qryAtualizarVersao"}));
    TQuery avulsa(QStringLiteral("qryAvulsa"), QStringLiteral("select 1"));
    for (const TDataModule* m : ModulosDados::Modulos())
        EXPECT_FALSE(nomes(m).contains("qryAvulsa")) << m->Nome().toStdString();
    EXPECT_EQ(ModulosDados::Modulos().size(), size_t(ModulosDados::Criados().size()));
}

TEST_F(Conexao, ComandosDaConexaoPrincipalNoLogEmDebugSemValores)
{
    // The level is read when the log starts: restart it with DEBUG.
    FPasta->Escrever("D8EDO.ini", "[Log]\r\nLevel=DEBUG\r\n");
    TLoggerSingleton::Descartar();
    THistorico h;
    h.SetCodigoUsuario(4242);
    h.SetObservacao(QStringLiteral("valor-secreto"));
    h.Salvar();
    const QByteArray log = FPasta->Log();
    const QByteArray texto = dmHistorico->qrySalvar.Sql().toLatin1();
    EXPECT_EQ(log.count("[DEBUG] " + texto.left(40)), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(":pCdUsuario"));
    EXPECT_FALSE(log.contains("4242"));
    EXPECT_FALSE(log.contains("valor-secreto"));
}

TEST_F(Conexao, VersaoRegistradaSoParaModuloExistente)
{
    EXPECT_EQ(dmPrincipal->AutorizarNovaVersao(7, QStringLiteral("3.3.0.0")), std::optional<QString>("3.3.0.0"));
    EXPECT_EQ(Valor("select Versao from TbModulo where cdModulo = 7").toString(), "3.3.0.0");
    const int modulos = Contar("select count(*) from TbModulo");
    EXPECT_EQ(dmPrincipal->AutorizarNovaVersao(99, QStringLiteral("1.0.0.0")), std::nullopt);
    EXPECT_EQ(Contar("select count(*) from TbModulo"), modulos) << "never inserts";
}

TEST_F(Conexao, TransacaoAninhadaSoAExternaConfirma)
{
    auto inserir = [&](int pCodigo) {
        Executar(QStringLiteral("insert into tbParametro (cdParametro, nmParametro, vlParametro) values (%1, 'p%1', 'x')")
                     .arg(pCodigo));
    };
    {
        TTransacao externa;
        ASSERT_TRUE(externa.Dona());
        inserir(9001);
        EmTransacao([&] { inserir(9002); });
        EXPECT_TRUE(dmPrincipal->EmTransacao()) << "the inner operation did not commit";
        try {
            EmTransacao([&] {
                inserir(9003);
                throw std::runtime_error("interna falhou");
            });
        } catch (const EErro& e) {
            EXPECT_EQ(e.Mensagem(), "interna falhou");
        }
        EXPECT_TRUE(dmPrincipal->EmTransacao()) << "the inner operation did not roll back";
    }  // never confirmed: everything goes
    EXPECT_FALSE(dmPrincipal->EmTransacao());
    EXPECT_EQ(Contar("select count(*) from tbParametro where cdParametro > 9000"), 0);
    EmTransacao([&] { inserir(9004); });
    EXPECT_EQ(Contar("select count(*) from tbParametro where cdParametro > 9000"), 1);
}

TEST_F(Conexao, RelogioNaoAcertadoNoBancoEmbutido)
{
    if (!EmBancoEmbutido())
        GTEST_SKIP() << "a server's clock is aligned with";
    int chamadas = 0;
    auto original = TdmPrincipal::AjustadorRelogio();
    TdmPrincipal::AjustadorRelogio() = [&](const QDateTime&) { return ++chamadas > 0; };
    dmPrincipal->SincronizarDataHora();
    TdmPrincipal::AjustadorRelogio() = original;
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(dmPrincipal->NomeBanco(), "conferencia.db");
}

TEST_F(Conexao, PacoteTrazCodigosDe64BitsEDatasComoDataHora)
{
    TQuery q(QStringLiteral("qryTeste"),
             QStringLiteral("select 3000000000 as cdProduto, '2027-01-31' as dtVencimento, "
                            "'2026-01-05 10:00:00.000' as DataHora, 'dt' as dtx, null as dtFabricacao"));
    q.Abrir();
    const TPacoteDados p = q.Pacote();
    ASSERT_EQ(p.Linhas.size(), 1u);
    EXPECT_EQ(p.Colunas[0].Tipo, TTipoCampo::Inteiro64);
    EXPECT_EQ(p.Linhas[0][0].toLongLong(), Q_INT64_C(3000000000));
    EXPECT_EQ(p.Colunas[1].Tipo, TTipoCampo::Data) << "plain dates stay dates";
    EXPECT_EQ(p.Linhas[0][1].toDate(), QDate(2027, 1, 31));
    EXPECT_EQ(p.Colunas[2].Tipo, TTipoCampo::DataHora);
    EXPECT_EQ(p.Linhas[0][2].toDateTime(), QDateTime(QDate(2026, 1, 5), QTime(10, 0)));
    EXPECT_EQ(p.Colunas[3].Tipo, TTipoCampo::Texto) << "only the schema's date names";
    EXPECT_TRUE(p.Linhas[0][4].isNull());
}
