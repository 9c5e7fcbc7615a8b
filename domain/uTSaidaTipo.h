#pragma once
#include "domain/uTPadraoCodigoNome.h"

// The type of an outbound order: 1 regular, 2 cross-docking.
class TSaidaTipo : public TPadraoCodigoNome {
public:
    explicit TSaidaTipo(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TSaidaTipo", pCodigo, pNome) {}
};
