#pragma once
#include "domain/uTPadraoCodigoNome.h"

// The status of a box type.
class TCaixaTipoStatus : public TPadraoCodigoNome {
public:
    explicit TCaixaTipoStatus(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TCaixaTipoStatus", pCodigo, pNome) {}
};
