#include "infra/uAplicacao.h"
#include "infra/uArquivoUdl.h"
#include "infra/uDialetoPostgres.h"
#include "infra/uDialetoSqlServer.h"
#include "infra/uDmPrincipal.h"
#include "infra/uEBloqueio.h"
#include "infra/uEConexaoPerdida.h"
#include "infra/uFalhaBanco.h"
#include "infra/uQuery.h"
#include "infra/uTransacao.h"
#include "tests/fixtures/uPastaTeste.h"
#include "tests/fixtures/uPromptsRoteiro.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

// The records a SQL Server sends through its ODBC drivers, as the station
// reads them: every record counts, message texts never do.
TEST(DiagnosticoOdbc, RegistrosDoSqlServer)
{
    const TDialetoSqlServer sqlServer;
    const TDialetoPostgres postgres;
    const struct {
        const char* Caso;
        std::vector<TRegistroDiagnostico> Registros;
        const TDialeto* Dialeto;
        TClasseFalha Classe;
    } casos[] = {
        {"lock timeout on a write: 1222 then 3621", {{"HY000", 1222}, {"01000", 3621}}, &sqlServer, TClasseFalha::Bloqueio},
        {"lock timeout, records the other way", {{"01000", 3621}, {"HY000", 1222}}, &sqlServer, TClasseFalha::Bloqueio},
        {"deadlock victim", {{"40001", 1205}}, &sqlServer, TClasseFalha::Bloqueio},
        {"dropped link", {{"08S01", 0}}, &sqlServer, TClasseFalha::ConexaoPerdida},
        {"dropped link after a statement record", {{"01000", 3621}, {"08S01", 20004}}, &sqlServer,
         TClasseFalha::ConexaoPerdida},
        {"connection closed", {{"08003", 0}}, &sqlServer, TClasseFalha::ConexaoPerdida},
        {"statement terminated alone", {{"01000", 3621}}, &sqlServer, TClasseFalha::Outra},
        {"key violation", {{"23000", 2627}, {"01000", 3621}}, &sqlServer, TClasseFalha::Outra},
        {"no records", {}, &sqlServer, TClasseFalha::Outra},
        {"PostgreSQL lock timeout", {{"55P03", 7}}, &postgres, TClasseFalha::Bloqueio},
        {"PostgreSQL deadlock", {{"40P01", 7}}, &postgres, TClasseFalha::Bloqueio},
        {"SQL Server number on PostgreSQL", {{"HY000", 1222}}, &postgres, TClasseFalha::Outra},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ClassificarOdbc(c.Registros, *c.Dialeto), c.Classe) << c.Caso;
    for (const char* estado : {"57P01", "57P02", "57P03", "08006", "08001"})
        EXPECT_TRUE(EhConexaoPerdidaPostgres(estado)) << estado;
    for (const char* estado : {"", "55P03", "40P01", "23505", "57014"})
        EXPECT_FALSE(EhConexaoPerdidaPostgres(estado)) << estado;
}

// A station on the PostgreSQL test server (CONFERENCIA_TEST_PG), through
// PostgreSQL's own client or, with CONFERENCIA_TEST_ODBC=1, through the
// station's ODBC path (psqlODBC, rows fetched one at a time). Another
// session plays the administrator who ends the station's session.
class ConexaoPerdida : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("CONFERENCIA_TEST_PG"))
            GTEST_SKIP() << "needs a PostgreSQL test database (CONFERENCIA_TEST_PG, scripts/pg_teste.sh)";
        FPasta = std::make_unique<TPastaTeste>();
        const bool odbc = qgetenv("CONFERENCIA_TEST_ODBC") == "1";
        FPasta->Escrever("D8EDO.ini", odbc ? "[Banco]\r\nEsperaBloqueioMs=300\r\nDriverODBC=PostgreSQL Unicode\r\n"
                                             "DialetoOdbc=PostgreSQL\r\nTempoLimiteLogin=5\r\n"
                                           : "[Banco]\r\nEsperaBloqueioMs=300\r\nTempoLimiteLogin=5\r\n");
        FPasta->Escrever("cntPrincipal.udl", "[oledb]\r\n" + QByteArray(odbc ? "Provider=SQLOLEDB.1;" : "Provider=PostgreSQL;")
                                                 + qgetenv("CONFERENCIA_TEST_PG") + "\r\n");
        FAjustador = TdmPrincipal::AjustadorRelogio();
        TdmPrincipal::AjustadorRelogio() = [](const QDateTime&) { return true; };
        FEstacao = std::make_unique<TdmPrincipal>();
        dmPrincipal = FEstacao.get();
        try {
            FEstacao->DataModuleCreate();
        } catch (const std::exception& e) {
            FAIL() << MensagemDe(e).toStdString() << "\n" << FPasta->Log().toStdString();
        }
        ASSERT_TRUE(FEstacao->Conectado()) << FPrompts.Textos().join(" ").toStdString();
        ASSERT_EQ(FEstacao->Dialeto().Nome(), "PostgreSQL");

        const TParametrosConexao p =
            InterpretarStringInicializacao(QStringLiteral("PostgreSQL;") + qEnvironmentVariable("CONFERENCIA_TEST_PG"));
        FOutra = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("administrador"));
        FOutra.setHostName(p.FonteDados);
        FOutra.setDatabaseName(p.Catalogo);
        FOutra.setUserName(p.Usuario);
        FOutra.setPassword(p.Senha);
        ASSERT_TRUE(FOutra.open());
        Outra("delete from tbParametro where cdParametro = 990002");
        Outra("insert into tbParametro (cdParametro, nmParametro, vlParametro) values (990002, 'tstPerdida', '0')");
    }
    void TearDown() override
    {
        if (FOutra.isOpen())
            QSqlQuery(FOutra).exec("delete from tbParametro where cdParametro = 990002");
        FOutra = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("administrador"));
        FEstacao.reset();
        dmPrincipal = nullptr;
        if (FAjustador)
            TdmPrincipal::AjustadorRelogio() = FAjustador;
        FPasta.reset();
    }

    QVariant Outra(const QString& pSql)
    {
        QSqlQuery q(FOutra);
        EXPECT_TRUE(q.exec(pSql)) << pSql.toStdString() << ": " << q.lastError().text().toStdString();
        return q.next() ? q.value(0) : QVariant();
    }

    // Ends every session of the station (both connections), as an
    // administrator or a server restart does.
    void DerrubarEstacao()
    {
        Outra("select count(pg_terminate_backend(pid)) from pg_stat_activity where pid <> pg_backend_pid() "
              "and datname = current_database() and backend_type = 'client backend'");
        QThread::msleep(50);
    }

    template <typename F>
    void EsperaPerda(F&& pPasso, const char* pCaso)
    {
        try {
            pPasso();
            ADD_FAILURE() << pCaso << ": ran on a session that was ended";
        } catch (const EConexaoPerdida& e) {
            EXPECT_EQ(e.Mensagem(), "Conexão com o banco de dados perdida!\rA operação não foi concluída. Tente novamente.");
        } catch (const std::exception& e) {
            ADD_FAILURE() << pCaso << ": " << MensagemDe(e).toStdString();
        }
        EXPECT_FALSE(FEstacao->Conectado()) << pCaso;
    }

    std::unique_ptr<TPastaTeste> FPasta;
    TPromptsRoteiro FPrompts;
    std::unique_ptr<TdmPrincipal> FEstacao;
    QSqlDatabase FOutra;
    std::function<bool(const QDateTime&)> FAjustador;
};

// An error on the second of three rows fails the read: a list is whole or
// the read fails (rows fetched one at a time on the ODBC path).
TEST_F(ConexaoPerdida, ErroNaLeituraDasLinhasNaoEFimDosDados)
{
    TQuery lista(QStringLiteral("qryLista"),
                 QStringLiteral("select 10 / (2 - x) as v from generate_series(1, 3) x"));
    int linhas = 0;
    try {
        lista.Abrir();
        for (; !lista.Eof(); lista.Proximo())
            ++linhas;
        ADD_FAILURE() << "read " << linhas << " rows and no error";
    } catch (const EErro& e) {
        EXPECT_FALSE(e.Mensagem().isEmpty());
    }
    TQuery pacote(QStringLiteral("qryPacote"),
                  QStringLiteral("select x, 10 / (2 - x) as v from generate_series(1, 3) x"));
    EXPECT_THROW({ pacote.Abrir(); pacote.Pacote(); }, EErro);
    EXPECT_TRUE(FEstacao->Conectado()) << "a failed statement is no lost session";
}

// A session ended while a unit of work was refused: its rollback finds the
// session gone without an error to read (PostgreSQL's driver then reports
// the connection closed). The next operation still ends with the one
// message at most, and the one after it reads.
// The secondary connection found closed (its session gone unseen) is the
// pair's loss too: the next operation connects both again, instead of every
// read on the secondary answering "not connected" until a restart.
TEST_F(ConexaoPerdida, SecundariaFechadaReconectaOPar)
{
    FEstacao->Banco(TConexao::Secundaria).close();
    TQuery nova(QStringLiteral("qryNovaSecundaria"),
                QStringLiteral("select vlParametro from tbParametro where cdParametro = 990002"));
    EXPECT_NO_THROW(nova.Abrir());
    EXPECT_EQ(FEstacao->Reconexoes(), 1u);
    EXPECT_NO_THROW(FEstacao->Banco(TConexao::Secundaria));
}

TEST_F(ConexaoPerdida, SessaoPerdidaNoDesfazerReconecta)
{
    TQuery ler(QStringLiteral("qryLer"),
               QStringLiteral("select vlParametro from tbParametro where cdParametro = :pCd"));
    try {
        TTransacao unidade;
        ler.Param("pCd", 990002).Abrir();
        ler.Fechar();
        DerrubarEstacao();
        throw ERecusa(QStringLiteral("Operação inválida!"));
    } catch (const ERecusa&) {
    }
    for (int vez = 1; vez <= 2; ++vez) {
        // A statement not prepared yet on this session, as most of a screen's.
        TQuery nova(QStringLiteral("qryNova%1").arg(vez),
                    QStringLiteral("select vlParametro from tbParametro where cdParametro = 990002"));
        try {
            nova.Abrir();
            EXPECT_EQ(nova.Campo("vlParametro").AsString(), "0");
            break;
        } catch (const EConexaoPerdida&) {
            EXPECT_EQ(vez, 1) << "only the first operation may find the session gone";
        } catch (const std::exception& e) {
            ADD_FAILURE() << vez << ": " << MensagemDe(e).toStdString();
        }
    }
    EXPECT_TRUE(FEstacao->Conectado());
    EXPECT_EQ(FEstacao->Reconexoes(), 1u);
}

// The session ended: the statement fails with the one message, the station
// says it is not connected, and the next operation connects both
// connections again, with the session settings sent anew and every
// statement prepared again.
TEST_F(ConexaoPerdida, ProximaOperacaoReconecta)
{
    TQuery ler(QStringLiteral("qryLer"),
               QStringLiteral("select vlParametro from tbParametro where cdParametro = :pCd"));
    TQuery espera(QStringLiteral("qryEspera"), QStringLiteral("select current_setting('lock_timeout') as v"));
    ler.Param("pCd", 990002).Abrir();
    ler.Fechar();
    const quint64 geracao = FEstacao->Geracao();
    DerrubarEstacao();
    EsperaPerda([&] { ler.Abrir(); }, "read");
    EXPECT_EQ(FEstacao->Reconexoes(), 0u);

    std::vector<bool> avisos;
    TdmPrincipal::AoAguardarReconexao() = [&](bool pAguardando) { avisos.push_back(pAguardando); };
    ler.Abrir();
    TdmPrincipal::AoAguardarReconexao() = nullptr;
    EXPECT_EQ(ler.Campo("vlParametro").AsString(), "0");
    EXPECT_TRUE(FEstacao->Conectado());
    EXPECT_EQ(FEstacao->Reconexoes(), 1u);
    EXPECT_NE(FEstacao->Geracao(), geracao);
    EXPECT_EQ(avisos, (std::vector<bool>{true, false})) << "the wait window opens and closes around the wait";
    espera.Abrir();
    EXPECT_EQ(espera.Campo("v").AsString(), "300ms") << "session settings sent again";
    EXPECT_EQ(Outra("select count(*) from pg_stat_activity where datname = current_database() "
                    "and backend_type = 'client backend' and pid <> pg_backend_pid()")
                  .toInt(),
              2)
        << "both connections open again";
    EXPECT_FALSE(FPasta->Log().isEmpty());
    EXPECT_TRUE(FPrompts.Textos().isEmpty()) << FPrompts.Textos().join(" ").toStdString();
}

// A transaction whose session ends: nothing of it is written, its commit is
// never taken for done, no later statement of it runs on a new session, and
// the next operation works.
TEST_F(ConexaoPerdida, TransacaoPerdidaNadaGravadoEAProximaFunciona)
{
    TQuery gravar(QStringLiteral("qryGravar"),
                  QStringLiteral("update tbParametro set vlParametro = :pVl where cdParametro = 990002"));
    for (const bool antesDoCommit : {true, false}) {
        bool confirmou = false;
        EsperaPerda(
            [&] {
                TTransacao transacao;
                gravar.Param("pVl", "perdido").Executar();
                DerrubarEstacao();
                if (antesDoCommit)
                    gravar.Param("pVl", "segundo").Executar();
                transacao.Confirmar();
                confirmou = true;
            },
            antesDoCommit ? "statement inside the lost transaction" : "commit of the lost transaction");
        EXPECT_FALSE(confirmou);
        EXPECT_FALSE(FEstacao->EmTransacao());
        EXPECT_EQ(Outra("select vlParametro from tbParametro where cdParametro = 990002").toString(), "0");
        EmTransacao([&] { gravar.Param("pVl", "1").Executar(); });
        EXPECT_EQ(Outra("select vlParametro from tbParametro where cdParametro = 990002").toString(), "1");
        Outra("update tbParametro set vlParametro = '0' where cdParametro = 990002");
    }
}

// A server still away: one clear message, nothing raw, and a later attempt
// connects once it is back (here: a connection file pointing nowhere for the
// first attempt).
TEST_F(ConexaoPerdida, ServidorAindaAusenteUmaMensagemEOutraTentativaDepois)
{
    TQuery ler(QStringLiteral("qryLer"), QStringLiteral("select 1 as v"));
    DerrubarEstacao();
    EsperaPerda([&] { ler.Abrir(); }, "read");
    // A database that refuses new sessions stands in for a server that is
    // still away; an administrator's session on another database says so.
    QSqlDatabase admin = QSqlDatabase::cloneDatabase(FOutra, QStringLiteral("admin"));
    admin.setDatabaseName(QStringLiteral("postgres"));
    ASSERT_TRUE(admin.open());
    auto comando = [&](const QString& pSql) {
        QSqlQuery q(admin);
        EXPECT_TRUE(q.exec(pSql)) << q.lastError().text().toStdString();
    };
    comando("alter database " + FOutra.databaseName() + " with allow_connections false");
    try {
        ler.Abrir();
        ADD_FAILURE() << "connected to a database that refuses sessions";
    } catch (const EErro& e) {
        EXPECT_EQ(e.Mensagem(), "Não foi possível restabelecer a conexão com o banco de dados.\r"
                                "Verifique a rede e tente novamente em instantes.");
    }
    comando("alter database " + FOutra.databaseName() + " with allow_connections true");
    admin.close();
    admin = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    EXPECT_FALSE(FEstacao->Conectado());
    ler.Abrir();
    EXPECT_EQ(ler.Campo("v").AsInteger(), 1);
    EXPECT_TRUE(FEstacao->Conectado());
}

// The diagnostic records are read from the failed statement's own handle
// (ODBC path only): the server's SQLSTATE reaches the station, and a reader
// playing other records makes the same failure a lock or a lost link, a
// notice before them or not.
TEST_F(ConexaoPerdida, RegistrosLidosDoHandleDaInstrucao)
{
    if (qgetenv("CONFERENCIA_TEST_ODBC") != "1")
        GTEST_SKIP() << "ODBC path only";
    std::vector<TRegistroDiagnostico> lidos;
    auto& leitor = LeitorDiagnosticosOdbc();
    leitor = [&](const QVariant& h) { return lidos = LerDiagnosticosOdbc(h); };
    TQuery divisao(QStringLiteral("qryDivisao"), QStringLiteral("select 1 / 0 as v"));
    EXPECT_THROW(divisao.Abrir(), EErro);
    ASSERT_FALSE(lidos.empty());
    EXPECT_EQ(lidos.front().Estado, "22012");

    const struct {
        std::vector<TRegistroDiagnostico> Registros;
        bool Bloqueio;
    } casos[] = {{{{"55P03", 7}, {"01000", 1}}, true}, {{{"01000", 1}, {"40P01", 7}}, true}, {{{"08S01", 0}}, false}};
    for (const auto& c : casos) {
        lidos.clear();
        leitor = [&](const QVariant&) { return c.Registros; };
        try {
            divisao.Abrir();
            ADD_FAILURE();
        } catch (const EBloqueio&) {
            EXPECT_TRUE(c.Bloqueio);
        } catch (const EConexaoPerdida&) {
            EXPECT_FALSE(c.Bloqueio);
        }
    }
    leitor = &LerDiagnosticosOdbc;
}
