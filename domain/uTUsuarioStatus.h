#pragma once
#include "domain/uTPadraoCodigoNome.h"

// A user's status; code 2 is inactive, any other is active.
class TUsuarioStatus : public TPadraoCodigoNome {
public:
    TUsuarioStatus(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TUsuarioStatus", pCodigo, pNome) {}
};
