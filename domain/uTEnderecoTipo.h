#pragma once
#include "domain/uTPadraoCodigoNome.h"

// The type of a storage address (1 = picking, 2 = pallet).
class TEnderecoTipo : public TPadraoCodigoNome {
public:
    explicit TEnderecoTipo(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TEnderecoTipo", pCodigo, pNome) {}
};
