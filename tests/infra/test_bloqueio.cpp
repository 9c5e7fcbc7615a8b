#include "infra/uAplicacao.h"
#include "infra/uArquivoUdl.h"
#include "infra/uDialetoPostgres.h"
#include "infra/uDmPrincipal.h"
#include "infra/uEBloqueio.h"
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
#include <thread>

// A station whose statement meets another session's lock: after the wait
// limit ([Banco] EsperaBloqueioMs) it fails with EBloqueio and its one
// message, nothing written, and the station goes on working. The other
// session is a plain connection holding a write (embedded database) or a row
// lock (PostgreSQL, with CONFERENCIA_TEST_PG).
class Bloqueio : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPasta = std::make_unique<TPastaTeste>();
        FPasta->Escrever("D8EDO.ini", "[Banco]\r\nEsperaBloqueioMs=200\r\n");
    }
    void TearDown() override
    {
        FOutra = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("outra"));
        FEstacao.reset();
        dmPrincipal = nullptr;
        FPasta.reset();
    }

    void AbrirEstacao(const QByteArray& pLinhaConexao)
    {
        FPasta->Escrever("cntPrincipal.udl", "[oledb]\r\n" + pLinhaConexao + "\r\n");
        FEstacao = std::make_unique<TdmPrincipal>();
        dmPrincipal = FEstacao.get();
        FEstacao->DataModuleCreate();
        ASSERT_TRUE(FEstacao->Conectado()) << FPrompts.Textos().join(" ").toStdString();
    }

    void Outra(const QString& pSql)
    {
        QSqlQuery q(FOutra);
        ASSERT_TRUE(q.exec(pSql)) << pSql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // The station's statement fails with EBloqueio; the failure is its kind,
    // not only its text.
    void EsperaBloqueio(TQuery& pQuery)
    {
        try {
            pQuery.Executar();
            ADD_FAILURE() << pQuery.Nome().toStdString() << " ran through another session's lock";
        } catch (const EBloqueio& e) {
            EXPECT_EQ(e.Mensagem(), "Operação não concluída!\rOutra estação está alterando este Volume. Tente novamente.");
        }
    }

    QVariant Valor(const QString& pSql)
    {
        QSqlQuery q(FEstacao->Banco(TConexao::Principal));
        EXPECT_TRUE(q.exec(pSql)) << q.lastError().text().toStdString();
        return q.next() ? q.value(0) : QVariant();
    }

    std::unique_ptr<TPastaTeste> FPasta;
    TPromptsRoteiro FPrompts;
    std::unique_ptr<TdmPrincipal> FEstacao;
    QSqlDatabase FOutra;
};

TEST_F(Bloqueio, BancoEmbutidoOcupadoPorOutraConexao)
{
    {
        QSqlDatabase criar = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("criar"));
        criar.setDatabaseName(FPasta->Caminho("conferencia.db"));
        ASSERT_TRUE(criar.open());
        QSqlQuery q(criar);
        ASSERT_TRUE(q.exec("create table tbTeste (cd integer primary key, vl integer)"));
        ASSERT_TRUE(q.exec("insert into tbTeste values (1, 1)"));
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=WAL"));
        q = QSqlQuery();
        criar.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("criar"));
    AbrirEstacao("Provider=SQLite;Data Source=conferencia.db");

    FOutra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outra"));
    FOutra.setDatabaseName(FPasta->Caminho("conferencia.db"));
    ASSERT_TRUE(FOutra.open());
    Outra("BEGIN IMMEDIATE");
    Outra("update tbTeste set vl = 2 where cd = 1");

    TQuery gravar(QStringLiteral("qryGravar"), QStringLiteral("update tbTeste set vl = 3 where cd = 1"));
    EsperaBloqueio(gravar);
    // A write transaction of the station cannot even begin.
    EXPECT_THROW(TTransacao transacao, EBloqueio);
    EXPECT_FALSE(FEstacao->EmTransacao());

    Outra("ROLLBACK");
    EXPECT_NO_THROW(gravar.Executar()) << "the station works on once the lock is gone";
    EXPECT_EQ(Valor("select vl from tbTeste").toInt(), 3);

    // Other failures keep their own message and kind.
    TQuery duplicar(QStringLiteral("qryDuplicar"), QStringLiteral("insert into tbTeste values (1, 9)"));
    try {
        duplicar.Executar();
        ADD_FAILURE();
    } catch (const EBloqueio&) {
        ADD_FAILURE() << "a key violation is no lock";
    } catch (const EErro& e) {
        EXPECT_TRUE(e.Mensagem().contains("UNIQUE")) << e.Mensagem().toStdString();
    }
}

// PostgreSQL: the other session holds the row with FOR UPDATE; the station's
// session waits lock_timeout (EsperaBloqueioMs) and its transaction, aborted
// on the server by the failed statement, is rolled back by the guard.
class BloqueioPostgres : public Bloqueio {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("CONFERENCIA_TEST_PG"))
            GTEST_SKIP() << "needs a PostgreSQL test database (CONFERENCIA_TEST_PG, scripts/pg_teste.sh)";
        Bloqueio::SetUp();
        AbrirEstacao("Provider=PostgreSQL;" + qgetenv("CONFERENCIA_TEST_PG"));
        FOutra = AbrirConexao(QStringLiteral("outra"));
        ASSERT_TRUE(FOutra.isOpen());
        Outra("delete from tbParametro where cdParametro = 990001");
        Outra("insert into tbParametro (cdParametro, nmParametro, vlParametro) values (990001, 'tstBloqueio', '0')");
    }
    void TearDown() override
    {
        if (FOutra.isOpen()) {
            QSqlQuery(FOutra).exec("ROLLBACK");
            QSqlQuery(FOutra).exec("delete from tbParametro where cdParametro = 990001");
        }
        Bloqueio::TearDown();
    }

    // A plain session on the test database, in the calling thread.
    static QSqlDatabase AbrirConexao(const QString& pNome)
    {
        const TParametrosConexao p =
            InterpretarStringInicializacao(QStringLiteral("PostgreSQL;") + qEnvironmentVariable("CONFERENCIA_TEST_PG"));
        QString servidor;
        int porta = 0;
        SepararServidorPorta(p.FonteDados, servidor, porta);
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), pNome);
        banco.setHostName(servidor);
        if (porta > 0)
            banco.setPort(porta);
        banco.setDatabaseName(p.Catalogo);
        banco.setUserName(p.Usuario);
        banco.setPassword(p.Senha);
        banco.open();
        return banco;
    }
};

TEST_F(BloqueioPostgres, LinhaPresaPorOutraSessaoAlemDoLimite)
{
    EXPECT_EQ(Valor("show lock_timeout").toString(), "200ms") << "the station file's wait, on every session";
    EXPECT_EQ(Valor("show join_collapse_limit").toString(), "16");
    Outra("BEGIN");
    Outra("select vlParametro from tbParametro where cdParametro = 990001 for update");

    TQuery gravar(QStringLiteral("qryGravar"),
                  QStringLiteral("update tbParametro set vlParametro = '1' where cdParametro = 990001"));
    {
        TTransacao transacao;
        EsperaBloqueio(gravar);
    }
    EXPECT_FALSE(FEstacao->EmTransacao());
    EXPECT_EQ(Valor("select count(*) from tbParametro").toInt() > 0, true)
        << "the station's session is usable again: its aborted transaction was rolled back";

    // Inside the guard the failure keeps the message on its way out.
    try {
        EmTransacao([&] { gravar.Executar(); });
        ADD_FAILURE();
    } catch (const EErro& e) {
        EXPECT_EQ(e.Mensagem(), EBloqueio::Mensagem());
    }

    Outra("ROLLBACK");
    EmTransacao([&] { gravar.Executar(); });
    EXPECT_EQ(Valor("select vlParametro from tbParametro where cdParametro = 990001").toString(), "1");
}

// "MAX + 1" waits for the station that took the lock first and then sees
// what it committed, so the two never take the same code: the first holds the
// lock and inserts code N in its transaction while the second waits in a
// thread of its own; the second must answer N + 1.
TEST_F(BloqueioPostgres, ProximoCodigoEsperaEVeOQueOPrimeiroGravou)
{
    const QString proximo =
        QStringLiteral("select %1").arg(TDialetoPostgres().ProximoCodigo("cdParametro", "tbParametro"));
    Outra("BEGIN");
    QSqlQuery primeiro(FOutra);
    ASSERT_TRUE(primeiro.exec(proximo) && primeiro.next()) << primeiro.lastError().text().toStdString();
    const qint64 codigo = primeiro.value(0).toLongLong();
    EXPECT_EQ(codigo, Valor("select max(cdParametro) + 1 from tbParametro").toLongLong());

    qint64 segundo = 0;
    QString erro;
    std::thread estacaoB([&] {
        {
            QSqlDatabase b = AbrirConexao(QStringLiteral("estacaoB"));
            QSqlQuery q(b);
            q.exec("SET lock_timeout = 10000");
            if (q.exec(proximo) && q.next())
                segundo = q.value(0).toLongLong();
            else
                erro = q.lastError().text();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("estacaoB"));
    });
    // The second is waiting for the lock; now the first writes and commits.
    QThread::msleep(300);
    Outra(QStringLiteral("insert into tbParametro (cdParametro, nmParametro) values (%1, 'tstProximo')").arg(codigo));
    Outra("COMMIT");
    estacaoB.join();
    Outra(QStringLiteral("delete from tbParametro where cdParametro = %1").arg(codigo));
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(segundo, codigo + 1);
}

// The station's statement that needs the code waits no longer than the limit.
TEST_F(BloqueioPostgres, ProximoCodigoPresoAlemDoLimite)
{
    const QString proximo = TDialetoPostgres().ProximoCodigo("cdParametro", "tbParametro");
    Outra("BEGIN");
    Outra("select " + proximo);
    TQuery tomar(QStringLiteral("qryProximo"), QStringLiteral("select %1 as Codigo").arg(proximo));
    try {
        tomar.Abrir();
        ADD_FAILURE();
    } catch (const EBloqueio&) {
    }
}

// A session that the server ends in the middle of a transaction (a restart, a
// dropped network): the commit fails, the station does not believe it
// committed, and nothing of the transaction is in the database.
TEST_F(BloqueioPostgres, ConexaoPerdidaNoMeioDaTransacaoNaoConfirma)
{
    const QString pid = Valor("select pg_backend_pid()").toString();
    TQuery gravar(QStringLiteral("qryGravar"),
                  QStringLiteral("update tbParametro set vlParametro = 'perdido' where cdParametro = 990001"));
    bool confirmou = false;
    try {
        TTransacao transacao;
        gravar.Executar();
        Outra("select pg_terminate_backend(" + pid + ")");
        QThread::msleep(100);
        transacao.Confirmar();
        confirmou = true;
    } catch (const EErro& e) {
        EXPECT_FALSE(e.Mensagem().isEmpty());
    }
    EXPECT_FALSE(confirmou);
    EXPECT_FALSE(FEstacao->EmTransacao());
    QSqlQuery q(FOutra);
    ASSERT_TRUE(q.exec("select vlParametro from tbParametro where cdParametro = 990001") && q.next());
    EXPECT_EQ(q.value(0).toString(), "0");
}

// A server that is not there, a wrong password, a database that does not
// exist: the operator reads one sentence, the program is asked to end, and
// the password reaches neither the message nor the log.
TEST_F(BloqueioPostgres, ServidorAusenteSenhaOuBancoErradosDaoUmaMensagem)
{
    const TParametrosConexao p =
        InterpretarStringInicializacao(QStringLiteral("PostgreSQL;") + qEnvironmentVariable("CONFERENCIA_TEST_PG"));
    const struct {
        const char* Caso;
        QString Entradas;
    } casos[] = {
        {"servidor ausente", QStringLiteral("Data Source=%1/naoexiste;Initial Catalog=%2;User ID=%3;Password=%4")
                                 .arg(p.FonteDados, p.Catalogo, p.Usuario, p.Senha)},
        {"senha errada", QStringLiteral("Data Source=%1;Initial Catalog=%2;User ID=%3;Password=Errada%4")
                             .arg(p.FonteDados, p.Catalogo, p.Usuario, p.Senha)},
        {"banco inexistente", QStringLiteral("Data Source=%1;Initial Catalog=naoexiste;User ID=%2;Password=%3")
                                  .arg(p.FonteDados, p.Usuario, p.Senha)},
    };
    for (const auto& c : casos) {
        FPrompts.Limpar();
        Aplicacao::RedefinirTermino();
        FPasta->Escrever("cntPrincipal.udl", "[oledb]\r\nProvider=PostgreSQL;" + c.Entradas.toUtf8() + "\r\n");
        TdmPrincipal estacao;
        dmPrincipal = &estacao;
        // The clock alignment is still attempted after the message and fails
        // on its own: the application's general error report shows that.
        EXPECT_THROW(estacao.DataModuleCreate(), EErro) << c.Caso;
        EXPECT_FALSE(estacao.Conectado()) << c.Caso;
        EXPECT_EQ(FPrompts.Textos(), QStringList{"Erro de conexão com Banco de Dados."}) << c.Caso;
        EXPECT_TRUE(Aplicacao::TerminoSolicitado()) << c.Caso;
        EXPECT_FALSE(FPasta->Log().contains(p.Senha.toUtf8())) << c.Caso;
        dmPrincipal = FEstacao.get();
    }
    Aplicacao::RedefinirTermino();
}

// The PostgreSQL fragments are run, as the embedded database's are: they must
// compute what SQL Server's compute.
TEST_F(BloqueioPostgres, FragmentosDoDialetoCalculamComoOsOutros)
{
    const TDialetoPostgres d;
    auto valor = [&](const QString& pExpr) {
        QSqlQuery q(FOutra);
        EXPECT_TRUE(q.exec("select " + pExpr) && q.next()) << pExpr.toStdString() << q.lastError().text().toStdString();
        return q.value(0);
    };
    const QString t = QStringLiteral("CAST('2024-01-31 14:05:09.042' AS timestamp(3))");
    EXPECT_EQ(valor(d.Hora(t)).toInt(), 14);
    EXPECT_EQ(valor(d.Dia(t)).toInt(), 31);
    EXPECT_EQ(valor(d.Mes(t)).toInt(), 1);
    EXPECT_EQ(valor(d.Ano(t)).toInt(), 2024);
    EXPECT_EQ(valor(d.DiaDe(t)).toDateTime(), QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
    EXPECT_EQ(valor(d.SomarDias(t, -31)).toDateTime(), QDateTime(QDate(2023, 12, 31), QTime(14, 5, 9, 42)));
    EXPECT_EQ(valor(d.SegundosEntre(d.TextoParaDataHora("'2024-01-31 23:59:30'"), d.TextoParaDataHora("'2024-02-01 01:00:00'")))
                  .toInt(),
              3630);
    EXPECT_EQ(valor(d.SemZerosAEsquerda("'0007891'")).toString(), "7891");
    EXPECT_EQ(valor(d.Concatenar("'A'", d.ParaTexto("12"))).toString(), "A12");
    EXPECT_EQ(valor(d.ParteInteira("CAST(8 AS float) / 3")).toInt(), 2) << "truncated, as SQL Server's CAST";
    EXPECT_EQ(valor("7 / 2").toInt(), 3) << "integer division truncates, as on SQL Server";
    for (const auto& [texto, numero] : {std::pair{"' 12 '", 12}, {"'-3'", -3}, {"'+4'", 4}, {"''", 0}, {"'  '", 0}})
        EXPECT_EQ(valor(d.TextoParaInteiro(texto)).toInt(), numero) << texto;
    QSqlQuery falha(FOutra);
    EXPECT_FALSE(falha.exec("select " + d.TextoParaInteiro("'12abc'"))) << "no integer: the statement fails";
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(valor(d.Hoje()).toDateTime(), QDateTime(hoje, QTime(0, 0)));
    EXPECT_EQ(valor(d.InicioDoMes()).toDateTime(), QDateTime(QDate(hoje.year(), hoje.month(), 1), QTime(0, 0)));
    EXPECT_EQ(valor(d.InicioDoProximoMes()).toDateTime(),
              QDateTime(QDate(hoje.year(), hoje.month(), 1).addMonths(1), QTime(0, 0)));
    EXPECT_EQ(valor(d.InicioDoAno()).toDateTime(), QDateTime(QDate(hoje.year(), 1, 1), QTime(0, 0)));
    const QString agora = valor(d.DataHoraAtual()).toString();
    EXPECT_TRUE(QDateTime::fromString(agora, "yyyy-MM-dd HH:mm:ss.zzz").isValid()) << agora.toStdString();
    // Codes and names compare without regard to case, with = and LIKE alike.
    EXPECT_EQ(valor("count(*) from tbParametro where nmParametro = 'TSTBLOQUEIO' and nmParametro like 'tst%'").toInt(), 1);
    EXPECT_EQ(valor("count(*) from tbParametro where vlParametro <> '0' and cdParametro = 990001").toInt(), 0);
}
