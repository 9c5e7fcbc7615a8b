#pragma once
#include "domain/uTPadraoCodigoNome.h"

// The status of an outbound order, derived from its volumes (1 to 6).
class TSaidaStatus : public TPadraoCodigoNome {
public:
    explicit TSaidaStatus(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TSaidaStatus", pCodigo, pNome) {}
};
