#pragma once
#include "domain/uTPadraoCodigoNome.h"

// A product's manufacturer.
class TFabricante : public TPadraoCodigoNome {
public:
    explicit TFabricante(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TFabricante", pCodigo, pNome) {}
};
