#pragma once
#include "infra/uQuery.h"
#include "tests/corrida/uRegistroCorrida.h"

#include <QFile>
#include <QString>

// A race process's event file and its numbers of the race's sequence. The
// numbers come from the second connection, each in its own transaction, so
// taking one never joins the operation it brackets.
class TDiarioCorrida {
public:
    explicit TDiarioCorrida(const QString& pArquivo);
    bool Abrir();
    void Fechar() { FArquivo.close(); }

    // The next number of the sequence.
    static qint64 Numero();
    // Whether a session of this process still answers (on a server, where
    // the race's faults may have ended it).
    static bool SessaoViva(TConexao pConexao);
    // One line, written through at once: a killed process keeps every line
    // it wrote.
    void Escrever(const TEventoCorrida& pEvento);
    void Escrever(const QString& pLinha);

private:
    QFile FArquivo;
};
