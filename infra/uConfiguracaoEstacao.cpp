/*
 * Reads the station's INI settings, each through its own TArquivoIni on Arquivo(), and falls back
 * to a default when a key is missing or a number is out of range. Text settings go through Ler.
 * Integer settings call LerInteiro directly so they can check the range. No state is shared, so
 * calls may come in any order, and GravarImpressora is the only writer.
 */
#include "infra/uConfiguracaoEstacao.h"

#include "infra/uAplicacao.h"
#include "infra/uArquivoIni.h"

namespace ConfiguracaoEstacao {

namespace {
QString Ler(const char* pSecao, const char* pChave, const QString& pPadrao)
{
    return TArquivoIni(Arquivo()).LerTexto(QLatin1String(pSecao), QLatin1String(pChave), pPadrao);
}
}  // namespace

// Pasta() is joined straight to the file name, with no separator added between them.
QString Arquivo() { return Aplicacao::Pasta() + QStringLiteral("D8EDO.ini"); }

QString NivelLog() { return Ler("Log", "Level", QStringLiteral("INFO")); }

QString ChaveEmbaralhamento()
{
    return Ler("Seguranca", "ChaveEmbaralhamento", QStringLiteral("D8#Cnf@Saida7Cn"));
}

QString SenhaPadrao() { return Ler("Seguranca", "SenhaPadrao", QStringLiteral("846")); }

int Impressora()
{
    const int modelo = TArquivoIni(Arquivo()).LerInteiro(QStringLiteral("ESTACAO"), QStringLiteral("Impressora"), 0);
    // Any value outside 0..2 reads as 0: both 5 and -1 give 0.
    return modelo >= 0 && modelo <= 2 ? modelo : 0;
}

QString Porta() { return Ler("ESTACAO", "Porta", QStringLiteral("LPT1")); }

void GravarImpressora(int pModelo, const QString& pPorta)
{
    // A line break in the value would start a new line of the file.
    QString porta = pPorta;
    porta.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    TArquivoIni ini(Arquivo());
    // pModelo is written as given; Impressora() folds a value outside 0..2 back to 0 when reading.
    ini.EscreverInteiro(QStringLiteral("ESTACAO"), QStringLiteral("Impressora"), pModelo);
    ini.EscreverTexto(QStringLiteral("ESTACAO"), QStringLiteral("Porta"), porta);
}

QString SiteFabricante() { return Ler("Fabricante", "Site", QString()).trimmed(); }

QString DriverOdbc()
{
#ifdef Q_OS_WIN
    const QString padrao = QStringLiteral("ODBC Driver 17 for SQL Server");
#else
    const QString padrao = QStringLiteral("FreeTDS");
#endif
    return Ler("Banco", "DriverODBC", padrao);
}

QString DialetoOdbc() { return Ler("Banco", "DialetoOdbc", QStringLiteral("SqlServer")).trimmed(); }

int TempoLimiteLogin()
{
    int segundos = TArquivoIni(Arquivo()).LerInteiro(QStringLiteral("Banco"),
                                                      QStringLiteral("TempoLimiteLogin"), 15);
    // A value of 0 or a negative one reads as 15 seconds.
    return segundos > 0 ? segundos : 15;
}

}  // namespace ConfiguracaoEstacao

int ConfiguracaoEstacao::EsperaBloqueioMs()
{
    int ms = TArquivoIni(Arquivo()).LerInteiro(QStringLiteral("Banco"), QStringLiteral("EsperaBloqueioMs"), 10000);
    // A value of 0 is kept; only a negative one reads as 10000.
    return ms >= 0 ? ms : 10000;
}

int ConfiguracaoEstacao::IntervaloLeitorMs()
{
    const int ms = TArquivoIni(Arquivo()).LerInteiro(QStringLiteral("Leitor"), QStringLiteral("IntervaloMaximoMs"), 50);
    // A value of 0 is kept, turning the check off; -5 reads as 50.
    return ms >= 0 ? ms : 50;
}
