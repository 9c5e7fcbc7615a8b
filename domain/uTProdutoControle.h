#pragma once
#include "domain/uTPadraoCodigoNome.h"

// How a product's stock is controlled (1 = by lot; 3 = lots may not be
// edited at the checking station).
class TProdutoControle : public TPadraoCodigoNome {
public:
    explicit TProdutoControle(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TProdutoControle", pCodigo, pNome) {}
};
