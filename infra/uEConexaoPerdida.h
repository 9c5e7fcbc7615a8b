#pragma once
#include "infra/uErro.h"

// The session with the database server is gone (a restart, a fail-over, a
// session ended by an administrator, a dropped link). The server rolled back
// whatever the operation had written; the next operation connects again.
class EConexaoPerdida : public EErro {
public:
    EConexaoPerdida() : EErro(Mensagem()) {}
    static QString Mensagem()
    {
        return QStringLiteral("Conexão com o banco de dados perdida!\rA operação não foi concluída. Tente novamente.");
    }
};
