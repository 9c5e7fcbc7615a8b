#pragma once
#include "domain/uTPadraoCodigoNome.h"

// The status of a delivery route.
class TRotaStatus : public TPadraoCodigoNome {
public:
    explicit TRotaStatus(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TRotaStatus", pCodigo, pNome) {}
};
