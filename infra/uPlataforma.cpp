#include "infra/uPlataforma.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace Plataforma {

quint64 IdentificadorThread()
{
#ifdef Q_OS_WIN
    return GetCurrentThreadId();
#elif defined(SYS_gettid)
    return quint64(syscall(SYS_gettid));
#else
    return quint64(getpid());
#endif
}

int UltimoErro()
{
#ifdef Q_OS_WIN
    return int(GetLastError());
#else
    return errno;
#endif
}

bool DefinirRelogioLocal(const QDateTime& pDataHora)
{
    if (!pDataHora.isValid())
        return false;
#ifdef Q_OS_WIN
    SYSTEMTIME st{};
    QDate d = pDataHora.date();
    QTime t = pDataHora.time();
    st.wYear = WORD(d.year());
    st.wMonth = WORD(d.month());
    st.wDay = WORD(d.day());
    st.wHour = WORD(t.hour());
    st.wMinute = WORD(t.minute());
    st.wSecond = WORD(t.second());
    st.wMilliseconds = WORD(t.msec());
    return SetLocalTime(&st) != 0;
#else
    qint64 ms = pDataHora.toMSecsSinceEpoch();
    timespec ts{};
    ts.tv_sec = time_t(ms / 1000);
    ts.tv_nsec = long(ms % 1000) * 1000000L;
    return clock_settime(CLOCK_REALTIME, &ts) == 0;
#endif
}

}  // namespace Plataforma
