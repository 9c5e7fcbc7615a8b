#include "infra/uErro.h"
#include "infra/uLoggerSingleton.h"
#include "tests/fixtures/uPastaTeste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Log, NivelLidoDoArquivoDaEstacao)
{
    const struct {
        const char* valor;
        TLogLevel nivel;
    } casos[] = {{"  debug ", llDebug}, {"Warn", llWarn}, {"ERROR", llError}, {"INFO", llInfo},
                 {"verbose", llInfo},   {"", llInfo}};
    for (const auto& c : casos) {
        TPastaTeste pasta;
        pasta.Escrever("D8EDO.ini", QByteArray("[ESTACAO]\r\nPorta=LPT1\r\n[ log ]\r\n  LEVEL =") + c.valor + "\r\n");
        EXPECT_EQ(TLoggerSingleton::ObterInstancia().Nivel(), c.nivel) << c.valor;
    }
    TPastaTeste semArquivo;
    EXPECT_EQ(TLoggerSingleton::ObterInstancia().Nivel(), llInfo);
}

TEST(Log, LinhaNoFormatoEmWindows1252ComCrlf)
{
    TPastaTeste pasta;
    LogInfo(QStringLiteral("ANA iniciou a aplicação."));
    LogInfo(QStringLiteral("select 1\nfrom x"));
    const QByteArray log = pasta.Log();
    const QRegularExpression linha(QStringLiteral(
        R"(^\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\.\d{3} - \d+\] \[INFO\] ANA iniciou a aplica\x{e7}\x{e3}o\.\r\n)"));
    EXPECT_TRUE(linha.match(QString::fromLatin1(log)).hasMatch()) << log.toStdString();
    EXPECT_TRUE(log.contains("aplica\xE7\xE3o.\r\n")) << "Windows-1252 bytes";
    EXPECT_TRUE(log.endsWith("] [INFO] select 1\nfrom x\r\n")) << "multi-line text kept unchanged";
}

TEST(Log, AbaixoDoNivelNaoEscreveMasCriaPastas)
{
    TPastaTeste pasta;
    pasta.Escrever("D8EDO.ini", "[Log]\r\nLevel=ERROR\r\n");
    LogInfo(QStringLiteral("nada"));
    LogDebug(QStringLiteral("nada"));
    EXPECT_TRUE(QDir(pasta.Caminho("Log")).exists());
    EXPECT_TRUE(QDir(pasta.Caminho("Relatorio")).exists());
    EXPECT_TRUE(pasta.Log().isEmpty());
    EXPECT_TRUE(QFile::exists(TLoggerSingleton::ObterInstancia().Caminho())) << "the day's file exists, empty";
    LogError(QStringLiteral("falhou"));
    EXPECT_TRUE(pasta.Log().endsWith("[ERROR] falhou\r\n"));
}

TEST(Log, MesmoMilissegundoMantemOrdemDasChamadas)
{
    TPastaTeste pasta;
    for (int i = 0; i < 50; ++i)
        LogInfo(QString::number(i));
    const QList<QByteArray> linhas = pasta.Log().split('\n');
    ASSERT_GE(linhas.size(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(linhas[i].endsWith("] " + QByteArray::number(i) + "\r")) << i;
}

TEST(Log, ArquivoApagadoDuranteAExecucaoVoltaNaProximaLinha)
{
    TPastaTeste pasta;
    LogInfo(QStringLiteral("primeira"));
    ASSERT_TRUE(QFile::remove(TLoggerSingleton::ObterInstancia().Caminho()));
    EXPECT_NO_THROW(LogInfo(QStringLiteral("segunda")));
    EXPECT_TRUE(pasta.Log().endsWith("[INFO] segunda\r\n"));
}

TEST(Log, ErroDeArquivoChegaAoChamadorComCodigoDoSistema)
{
    TPastaTeste pasta;
    // A folder where the day's file should be: it can be neither created nor opened.
    LogInfo(QStringLiteral("antes"));
    const QString arquivo = TLoggerSingleton::ObterInstancia().Caminho();
    QFile::remove(arquivo);
    QDir().mkpath(arquivo);
    try {
        LogInfo(QStringLiteral("depois"));
        FAIL() << "expected an I/O error";
    } catch (const EEntradaSaida& e) {
        EXPECT_NE(e.CodigoSistema(), 0);
    }
    QDir(arquivo).removeRecursively();

    // A plain file where the "Log" folder should be: the day's file cannot be created.
    TLoggerSingleton::Descartar();
    QDir(pasta.Caminho("Log")).removeRecursively();
    pasta.Escrever("Log", "x");
    EXPECT_THROW(TLoggerSingleton::ObterInstancia(), EEntradaSaida);
    QFile::remove(pasta.Caminho("Log"));
    EXPECT_NO_THROW(LogInfo(QStringLiteral("de novo"))) << "the next call tries to create it again";
}

TEST(Log, LogErrorAndRaiseRegistraELevanta)
{
    TPastaTeste pasta;
    try {
        LogErrorAndRaise(QStringLiteral("Falha na versão"));
        FAIL();
    } catch (const EErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Falha na versão"));
    }
    LogInfoFmt(QStringLiteral("%s encerrou %d%%"), {QStringLiteral("ANA"), 3});
    const QByteArray log = pasta.Log();
    EXPECT_TRUE(log.contains("[ERROR] Falha na vers\xE3o\r\n"));
    EXPECT_TRUE(log.contains("[INFO] ANA encerrou 3%\r\n"));
}
