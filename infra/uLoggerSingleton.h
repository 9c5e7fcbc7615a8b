#pragma once
#include <QString>
#include <QVariantList>
#include <mutex>

class QFile;

enum TLogLevel { llDebug = 0, llInfo = 1, llWarn = 2, llError = 3 };

// The day's diagnostic log beside the program: "Log/LogYYYYMMDD.txt", one line
// per event, Windows-1252 bytes, CRLF. The file is opened and closed for every
// line so that no line is lost when the process ends abruptly and other
// programs may read or truncate it between lines.
class TLoggerSingleton {
public:
    // The one instance, created on first use. A failed creation stores nothing
    // and raises EEntradaSaida; the next call tries again.
    static TLoggerSingleton& ObterInstancia();

    // Writes one line when pLevel reaches the configured level. File errors
    // raise EEntradaSaida with the system error code.
    void RegistrarLog(const QString& psTexto, TLogLevel ALevel);

    TLogLevel Nivel() const { return FLogLevel; }
    const QString& Caminho() const { return FLogFilePath; }

    // Drops the instance so that the next use reads the station file again.
    // For tests, which point the program folder elsewhere.
    static void Descartar();

    static TLogLevel InterpretarNivel(const QString& pTexto);

private:
    TLoggerSingleton();
    void LerNivelLog();
    void AbrirArquivoLog(QFile& pArquivo);

    TLogLevel FLogLevel = llInfo;
    QString FLogFilePath;
    std::mutex FTrava;
};

void LogDebug(const QString& pTexto);
void LogInfo(const QString& pTexto);
void LogWarn(const QString& pTexto);
void LogError(const QString& pTexto);
void LogInfoFmt(const QString& pFormato, const QVariantList& pArgumentos);
[[noreturn]] void LogErrorAndRaise(const QString& pMensagem);
