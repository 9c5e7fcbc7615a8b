#pragma once
#include "infra/uErro.h"

// A statement or transaction that another station's lock stopped: the wait
// limit ran out ([Banco] EsperaBloqueioMs), the server chose this session as
// a deadlock victim, or the embedded database stayed busy. Nothing of the
// operation was written (its transaction is rolled back on the way out) and
// trying again later may succeed.
class EBloqueio : public EErro {
public:
    EBloqueio() : EErro(Mensagem()) {}
    static QString Mensagem()
    {
        return QStringLiteral("Operação não concluída!\rOutra estação está alterando este Volume. Tente novamente.");
    }
};
