#pragma once
#include "domain/uTPadraoCodigoNome.h"

// The street of a storage address.
class TEnderecoRua : public TPadraoCodigoNome {
public:
    explicit TEnderecoRua(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TEnderecoRua", pCodigo, pNome) {}
};
