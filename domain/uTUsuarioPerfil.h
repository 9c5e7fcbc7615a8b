#pragma once
#include "domain/uTPadrao.h"
#include "infra/uPacoteDados.h"

// A user profile (role). Its module and function lists belong to the user
// registration of the product and stay empty in this program.
class TUsuarioPerfil : public TPadrao {
public:
    TUsuarioPerfil(int pCodigo = 0, const QString& pNome = QString())
        : TPadrao("TUsuarioPerfil"), FCodigo(pCodigo), FNome(pNome)
    {
    }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int p) { FCodigo = p; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& p) { FNome = p; }
    const TPacoteDados& Modulos() const { return FModulos; }
    const TPacoteDados& Funcoes() const { return FFuncoes; }

private:
    int FCodigo = 0;
    QString FNome;
    TPacoteDados FModulos;
    TPacoteDados FFuncoes;
};
