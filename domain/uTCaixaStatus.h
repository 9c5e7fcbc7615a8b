#pragma once
#include "domain/uTPadraoCodigoNome.h"

// The status of a returnable box (1 available ... 5 travelling).
class TCaixaStatus : public TPadraoCodigoNome {
public:
    explicit TCaixaStatus(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TCaixaStatus", pCodigo, pNome) {}
};
