#include "infra/uDialetoPostgres.h"
#include "infra/uDialetoSqlServer.h"
#include "infra/uDialetoSqlite.h"
#include "infra/uDmPrincipal.h"
#include "infra/uQuery.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

TEST(Dialeto, FragmentosDoSqlServer)
{
    TDialetoSqlServer d;
    EXPECT_EQ(d.DataHoraAtual(), "CONVERT(varchar(255), GETDATE(), 121)");
    EXPECT_EQ(d.Hoje(), "DATEADD(d, 0, DATEDIFF(d, 0, GETDATE()))");
    EXPECT_EQ(d.SegundosEntre("emc.Inicio", "cnf.Termino"), "DATEDIFF(SECOND, emc.Inicio, cnf.Termino)");
    EXPECT_EQ(d.Hora("MAX(hst.DataHora)"), "DATEPART(HOUR, MAX(hst.DataHora))");
    EXPECT_EQ(d.SemZerosAEsquerda("ean.nmEAN"), "STUFF(ean.nmEAN, 1, PATINDEX('%[^0]%', ean.nmEAN)-1, '')");
    EXPECT_EQ(d.SemBloqueio(), " WITH (READUNCOMMITTED)");
    EXPECT_EQ(d.ProximoCodigo("cdVolume", "tbSaidaVolume"),
              "(SELECT COALESCE(MAX(cdVolume), 0) + 1 FROM tbSaidaVolume WITH (UPDLOCK, HOLDLOCK))");
    EXPECT_TRUE(d.PreambuloTransacao().isEmpty());
    EXPECT_EQ(d.AjustesSessao(), "SET NOCOUNT ON");
    EXPECT_TRUE(d.InicioTransacao().isEmpty());
}

// The SQLite fragments are run, not only compared: they must compute what the
// SQL Server ones compute.
class DialetoSqlite : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dialeto"));
        banco.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(banco.open());
    }
    void TearDown() override
    {
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("dialeto"));
    }
    QVariant Valor(const QString& pExpr)
    {
        QSqlQuery q(banco);
        EXPECT_TRUE(q.exec(QStringLiteral("select ") + pExpr)) << pExpr.toStdString();
        EXPECT_TRUE(q.next());
        return q.value(0);
    }
    TDialetoSqlite d;
    QSqlDatabase banco;
};

TEST_F(DialetoSqlite, DatasEHoras)
{
    const QString t = QStringLiteral("'2024-01-31 14:05:09.042'");
    EXPECT_EQ(Valor(d.Hora(t)).toInt(), 14);
    EXPECT_EQ(Valor(d.Dia(t)).toInt(), 31);
    EXPECT_EQ(Valor(d.Mes(t)).toInt(), 1);
    EXPECT_EQ(Valor(d.Ano(t)).toInt(), 2024);
    EXPECT_EQ(Valor(d.DiaDe(t)).toString(), "2024-01-31 00:00:00.000");
    EXPECT_EQ(Valor(d.SomarDias(t, 1)).toString(), "2024-02-01 14:05:09.042");
    EXPECT_EQ(Valor(d.SomarDias(t, -31)).toString(), "2023-12-31 14:05:09.042");
    EXPECT_EQ(Valor(d.SegundosEntre("'2024-01-31 23:59:30.000'", "'2024-02-01 01:00:00.000'")).toInt(), 3630);
    EXPECT_EQ(Valor(d.SemZerosAEsquerda("'0007891'")).toString(), "7891");
    EXPECT_EQ(Valor(d.Concatenar("'A'", d.ParaTexto("12"))).toString(), "A12");

    const QString agora = Valor(d.DataHoraAtual()).toString();
    EXPECT_EQ(agora, QDateTime::fromString(agora, "yyyy-MM-dd HH:mm:ss.zzz").toString("yyyy-MM-dd HH:mm:ss.zzz"));
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(Valor(d.Hoje()).toString(), hoje.toString("yyyy-MM-dd") + " 00:00:00.000");
    EXPECT_EQ(Valor(d.InicioDoMes()).toString(), QDate(hoje.year(), hoje.month(), 1).toString("yyyy-MM-dd") + " 00:00:00.000");
    EXPECT_EQ(Valor(d.InicioDoProximoMes()).toString(),
              QDate(hoje.year(), hoje.month(), 1).addMonths(1).toString("yyyy-MM-dd") + " 00:00:00.000");
    EXPECT_EQ(Valor(d.InicioDoAno()).toString(), QString::number(hoje.year()) + "-01-01 00:00:00.000");
}

// Targets are read from text parameters: an integer is read as SQL Server's
// CAST reads it, and anything else must stop the statement, not become 0.
TEST_F(DialetoSqlite, TextoParaInteiroComoOCastDoSqlServer)
{
    const QVariant falha(QStringLiteral("falha"));
    const QVariant nulo;
    const std::pair<const char*, QVariant> casos[] = {
        {"'500'", 500},      {"' 42 '", 42},       {"'-7'", -7},      {"'+8'", 8},
        {"''", 0},           {"'  '", 0},          {"NULL", nulo},    {"'abc'", falha},
        {"'12abc'", falha},  {"'1 2'", falha},     {"'+-5'", falha},  {"'5.0'", falha},
        {"'-'", falha},
    };
    for (const auto& [texto, esperado] : casos) {
        QSqlQuery q(banco);
        const bool leu = q.exec(QStringLiteral("select ") + d.TextoParaInteiro(QString::fromLatin1(texto))) && q.next();
        if (esperado == falha) {
            EXPECT_FALSE(leu) << texto << " read as " << q.value(0).toString().toStdString();
            continue;
        }
        ASSERT_TRUE(leu) << texto << ": " << q.lastError().text().toStdString();
        EXPECT_EQ(q.value(0).isNull(), esperado.isNull()) << texto;
        EXPECT_EQ(q.value(0).toLongLong(), esperado.toLongLong()) << texto;
    }
    EXPECT_EQ(TDialetoSqlServer().TextoParaInteiro("par.vlParametro"), "CAST(par.vlParametro AS int)");
}

TEST_F(DialetoSqlite, ProximoCodigoMaisUmDentroDoFiltro)
{
    QSqlQuery q(banco);
    ASSERT_TRUE(q.exec("create table t (c integer, g integer)"));
    EXPECT_EQ(Valor(d.ProximoCodigo("c", "t")).toInt(), 1) << "empty table";
    ASSERT_TRUE(q.exec("insert into t values (7, 1), (3, 2)"));
    EXPECT_EQ(Valor(d.ProximoCodigo("c", "t")).toInt(), 8);
    EXPECT_EQ(Valor(d.ProximoCodigo("c", "t", "g", "2")).toInt(), 4);
    EXPECT_EQ(d.InicioTransacao(), "BEGIN IMMEDIATE");
}

TEST(Query, ParametrosNomeadosViramPosicionais)
{
    QStringList nomes;
    const QString sql = ConverterParametros(
        "select ':pNao', \"a:b\", [x:y] from t -- :pComentario\nwhere a = :pCdVolume and (b = :pCdVolume or c=:p_2) "
        "and d::int = 1",
        nomes);
    EXPECT_EQ(sql, "select ':pNao', \"a:b\", [x:y] from t -- :pComentario\nwhere a = ? and (b = ? or c=?) and d::int = 1");
    EXPECT_EQ(nomes, QStringList({"pCdVolume", "pCdVolume", "p_2"}));
}

TEST(Conexao, StringOdbcComValoresEntreChaves)
{
    EXPECT_EQ(StringConexaoOdbc("FreeTDS", "db01,1433", "WMS", "wms", "p}w;d=x", false),
              "DRIVER={FreeTDS};SERVER={db01};PORT={1433};DATABASE={WMS};UID={wms};PWD={p}}w;d=x};");
    EXPECT_EQ(StringConexaoOdbc("ODBC Driver 18 for SQL Server", "db01,1433", "WMS", "", "", true),
              "DRIVER={ODBC Driver 18 for SQL Server};SERVER={db01,1433};DATABASE={WMS};Trusted_Connection=yes;");
}

TEST(Dialeto, FragmentosDoPostgres)
{
    TDialetoPostgres d;
    EXPECT_EQ(d.BloqueioAtualizacao(), "");
    EXPECT_EQ(d.BloqueioAtualizacaoFinal(), " FOR UPDATE");
    EXPECT_EQ(d.SemBloqueio(), "");
    EXPECT_EQ(d.Recursivo(), "RECURSIVE ");
    EXPECT_EQ(d.ProximoCodigo("nrVolume", "tbSaidaVolume", "cdSaida", ":pCdSaida"),
              "fnProximoCodigo('tbSaidaVolume', 'nrVolume', 'cdSaida', CAST(:pCdSaida AS bigint))");
    EXPECT_EQ(d.EsperaBloqueio(10000), "SET lock_timeout = 10000");
    EXPECT_EQ(d.EsperaBloqueio(0), "SET lock_timeout = 1") << "0 would wait forever on PostgreSQL";
    EXPECT_EQ(TDialetoSqlServer().EsperaBloqueio(250), "SET LOCK_TIMEOUT 250");
    EXPECT_EQ(TDialetoSqlServer().BloqueioAtualizacaoFinal(), "");
    EXPECT_EQ(TDialetoSqlServer().ProximoCodigo("nrVolume", "tbSaidaVolume", "cdSaida", ":pCdSaida"),
              "(SELECT COALESCE(MAX(nrVolume), 0) + 1 FROM tbSaidaVolume WITH (UPDLOCK, HOLDLOCK) WHERE cdSaida = :pCdSaida)");
    EXPECT_EQ(TDialetoSqlite().EsperaBloqueio(250), "") << "the busy timeout is a connection option";
}

// Which failures are another station's lock, by the codes each client gives.
TEST(Dialeto, ErrosDeBloqueioPorServidor)
{
    const TDialetoSqlServer mssql;
    const TDialetoPostgres pg;
    const TDialetoSqlite sqlite;
    const struct {
        const TDialeto* Dialeto;
        const char* Codigo;
        const char* Texto;
        bool Bloqueio;
    } casos[] = {
        {&mssql, "1222", "Lock request time out period exceeded.", true},
        {&mssql, "1205", "Transaction was deadlocked", true},
        {&mssql, "2627", "Violation of PRIMARY KEY constraint", false},
        {&mssql, "517", "Adding a value to a 'datetime' column caused an overflow.", false},
        {&pg, "55P03", "canceling statement due to lock timeout", true},
        {&pg, "40P01", "deadlock detected", true},
        {&pg, "40001", "could not serialize access", true},
        {&pg, "23505", "duplicate key value violates unique constraint", false},
        {&pg, "57014", "canceling statement due to statement timeout", false},
        {&sqlite, "5", "database is locked", true},
        {&sqlite, "6", "database table is locked", true},
        {&sqlite, "517", "database is locked", true},
        {&sqlite, "", "database is locked Unable to fetch row", true},
        {&sqlite, "19", "UNIQUE constraint failed: tbTeste.cd", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.Dialeto->EhErroBloqueio(c.Codigo, c.Texto), c.Bloqueio)
            << c.Dialeto->Nome().toStdString() << " " << c.Codigo;
}
