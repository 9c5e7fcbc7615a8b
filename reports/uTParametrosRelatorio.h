#pragma once
#include <QString>

// The three text parameters every report of the project receives.
struct TParametrosRelatorio {
    QString Modulo;
    QString Versao;
    QString Usuario;

    // The running station's: the application's name, the program's version
    // and the user as "12 - ANA".
    static TParametrosRelatorio DaEstacao(int pCodigoUsuario, const QString& pNomeUsuario);
};
