#include "infra/uLoggerSingleton.h"

#include "infra/uAplicacao.h"
#include "infra/uConfiguracaoEstacao.h"
#include "infra/uErro.h"
#include "infra/uFormatar.h"
#include "infra/uPlataforma.h"
#include "infra/uWindows1252.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <memory>

namespace {

std::unique_ptr<TLoggerSingleton> gInstancia;

const char* TextoNivel(TLogLevel pNivel)
{
    switch (pNivel) {
    case llDebug: return "DEBUG";
    case llInfo: return "INFO";
    case llWarn: return "WARN";
    case llError: return "ERROR";
    }
    return "INFO";
}

[[noreturn]] void FalhaArquivo(const QString& pOperacao, const QString& pCaminho, int pCodigo)
{
    throw EEntradaSaida(QStringLiteral("Erro de E/S %1 ao %2 o arquivo de log %3")
                            .arg(pCodigo)
                            .arg(pOperacao, QDir::toNativeSeparators(pCaminho)),
                        pCodigo);
}

}  // namespace

TLoggerSingleton& TLoggerSingleton::ObterInstancia()
{
    if (!gInstancia)
        gInstancia.reset(new TLoggerSingleton());  // raises before storing on failure
    return *gInstancia;
}

void TLoggerSingleton::Descartar() { gInstancia.reset(); }

TLogLevel TLoggerSingleton::InterpretarNivel(const QString& pTexto)
{
    const QString nivel = pTexto.trimmed().toUpper();
    if (nivel == QLatin1String("DEBUG"))
        return llDebug;
    if (nivel == QLatin1String("WARN"))
        return llWarn;
    if (nivel == QLatin1String("ERROR"))
        return llError;
    return llInfo;
}

TLoggerSingleton::TLoggerSingleton()
{
    LerNivelLog();
    const QString pasta = Aplicacao::Pasta();
    QDir().mkdir(pasta + QStringLiteral("Log"));
    QDir().mkdir(pasta + QStringLiteral("Relatorio"));
    FLogFilePath = pasta + QStringLiteral("Log/Log")
                   + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
    QFile arquivo(FLogFilePath);
    if (!arquivo.exists()) {
        errno = 0;
        if (!arquivo.open(QIODevice::WriteOnly))
            FalhaArquivo(QStringLiteral("criar"), FLogFilePath, Plataforma::UltimoErro());
    }
}

void TLoggerSingleton::LerNivelLog() { FLogLevel = InterpretarNivel(ConfiguracaoEstacao::NivelLog()); }

void TLoggerSingleton::RegistrarLog(const QString& psTexto, TLogLevel ALevel)
{
    if (ALevel < FLogLevel)
        return;
    std::lock_guard<std::mutex> trava(FTrava);
    const QString prefixo = QStringLiteral("[%1 - %2] [%3] ")
                                .arg(QDateTime::currentDateTime().toString(
                                         QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz")))
                                .arg(Plataforma::IdentificadorThread())
                                .arg(QLatin1String(TextoNivel(ALevel)));
    const QByteArray linha = ParaWindows1252(prefixo + psTexto) + "\r\n";

    QFile arquivo(FLogFilePath);
    AbrirArquivoLog(arquivo);
    if (arquivo.write(linha) != linha.size() || !arquivo.flush())
        FalhaArquivo(QStringLiteral("gravar"), FLogFilePath, Plataforma::UltimoErro());
    arquivo.close();
}

void TLoggerSingleton::AbrirArquivoLog(QFile& pArquivo)
{
    // Opening for append also brings back a day's file deleted while the
    // program runs, so one removed diagnostic file cannot stop the station.
    errno = 0;
    if (!pArquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        FalhaArquivo(QStringLiteral("abrir"), FLogFilePath, Plataforma::UltimoErro());
}

void LogDebug(const QString& pTexto) { TLoggerSingleton::ObterInstancia().RegistrarLog(pTexto, llDebug); }
void LogInfo(const QString& pTexto) { TLoggerSingleton::ObterInstancia().RegistrarLog(pTexto, llInfo); }
void LogWarn(const QString& pTexto) { TLoggerSingleton::ObterInstancia().RegistrarLog(pTexto, llWarn); }
void LogError(const QString& pTexto) { TLoggerSingleton::ObterInstancia().RegistrarLog(pTexto, llError); }

void LogInfoFmt(const QString& pFormato, const QVariantList& pArgumentos)
{
    LogInfo(Formatar(pFormato, pArgumentos));
}

void LogErrorAndRaise(const QString& pMensagem)
{
    LogError(pMensagem);
    throw EErro(pMensagem);
}
