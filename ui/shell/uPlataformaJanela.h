#pragma once
#include <QString>
#include <QUrl>
#include <functional>

// What the shell asks of the desktop: whether a debugger watches the process,
// and opening addresses with the desktop's own programs.
namespace PlataformaJanela {

bool DepuradorPresente();

// Opens an address with the desktop (browser, help viewer). Tests replace it.
std::function<bool(const QUrl&)>& AbridorUrl();

// A web address the station may open: http or https with a host. Anything
// else (a file, a program, a script) is refused.
bool EnderecoWebValido(const QString& pEndereco);

}  // namespace PlataformaJanela
