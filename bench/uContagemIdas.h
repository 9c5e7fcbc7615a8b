#pragma once
// Round trips of an operation, counted from what the primary connection
// sends: every statement, BEGIN, COMMIT and ROLLBACK passes its one hook.
#include "infra/uDialetoSqlServer.h"
#include "infra/uDmPrincipal.h"

#include <cstdio>
#include <functional>

namespace ContagemIdas {

struct TIdas {
    int Comandos = 0;    // statements, the session's own commands among them
    int Inicios = 0;     // transactions opened
    int Fins = 0;        // COMMIT or ROLLBACK
    int Total() const { return Comandos + Inicios + Fins; }
    // The same operation on SQL Server: its statements are the ones sent
    // here (one text per statement, fragments swapped); what differs is the
    // dialect's own commands around each transaction.
    int SqlServer() const
    {
        const TDialetoSqlServer d;
        const int porTransacao = (d.PreambuloTransacao().isEmpty() ? 0 : 1) + 1;  // the preamble, then the begin
        return Comandos + Inicios * porTransacao + Fins;
    }
};

// When set, each command counted is printed (its first line), to see where
// an operation's round trips go.
inline bool gMostrar = false;

inline TIdas Contar(const std::function<void()>& pOperacao)
{
    TIdas idas;
    const QString preambulo = dmPrincipal->Dialeto().PreambuloTransacao().trimmed();
    TdmPrincipal::ObservadorComandos() = [&](const QString& pTexto) {
        const QString t = pTexto.trimmed().toUpper();
        if (gMostrar)
            std::printf("    > %s\n", qUtf8Printable(pTexto.simplified().left(150)));
        if (t == QLatin1String("BEGIN") || t.startsWith(QLatin1String("BEGIN ")))
            ++idas.Inicios;
        else if (t == QLatin1String("COMMIT") || t == QLatin1String("ROLLBACK"))
            ++idas.Fins;
        else if (preambulo.isEmpty() || pTexto.trimmed() != preambulo)
            ++idas.Comandos;
    };
    try {
        pOperacao();
    } catch (...) {
        TdmPrincipal::ObservadorComandos() = nullptr;
        throw;
    }
    TdmPrincipal::ObservadorComandos() = nullptr;
    return idas;
}

}  // namespace ContagemIdas
