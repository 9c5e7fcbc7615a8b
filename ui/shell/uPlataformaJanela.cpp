#include "ui/shell/uPlataformaJanela.h"

#include <QDesktopServices>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace PlataformaJanela {

bool DepuradorPresente()
{
#ifdef Q_OS_WIN
    return IsDebuggerPresent() != FALSE;
#else
    // Linux names the tracing process in the process's status file.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!status.atEnd()) {
        const QByteArray linha = status.readLine();
        if (linha.startsWith("TracerPid:"))
            return linha.mid(10).trimmed().toLongLong() != 0;
    }
    return false;
#endif
}

std::function<bool(const QUrl&)>& AbridorUrl()
{
    static std::function<bool(const QUrl&)> abridor = [](const QUrl& pUrl) { return QDesktopServices::openUrl(pUrl); };
    return abridor;
}

bool EnderecoWebValido(const QString& pEndereco)
{
    const QUrl url(pEndereco.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
           && !url.host().isEmpty();
}

}  // namespace PlataformaJanela
