#pragma once
#include "domain/uTPadraoCodigoNome.h"

// Why a box was withdrawn from circulation.
class TCaixaMotivoRetirada : public TPadraoCodigoNome {
public:
    explicit TCaixaMotivoRetirada(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TCaixaMotivoRetirada", pCodigo, pNome) {}
};
