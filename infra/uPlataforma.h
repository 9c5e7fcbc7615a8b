#pragma once
#include <QDateTime>
#include <QtGlobal>

// The few operating-system calls the program makes, each with a Windows and a
// POSIX branch.
namespace Plataforma {

// The operating system's identifier of the calling thread.
quint64 IdentificadorThread();

// The system error code of the last failed call of this thread.
int UltimoErro();

// Sets the workstation's local clock with the process's own rights. The result
// tells whether the system accepted it; callers may ignore it.
bool DefinirRelogioLocal(const QDateTime& pDataHora);

}  // namespace Plataforma
