#pragma once
#include "domain/uTPadraoCodigoNome.h"
#include "infra/uPacoteDados.h"

// A user profile (role). Its module and function lists belong to the user
// registration of the product and stay empty in this program.
class TUsuarioPerfil : public TPadraoCodigoNome {
public:
    TUsuarioPerfil(int pCodigo = 0, const QString& pNome = QString()) : TPadraoCodigoNome("TUsuarioPerfil", pCodigo, pNome) {}

    const TPacoteDados& Modulos() const { return FModulos; }
    const TPacoteDados& Funcoes() const { return FFuncoes; }

private:
    TPacoteDados FModulos;
    TPacoteDados FFuncoes;
};
