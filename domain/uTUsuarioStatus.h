#pragma once
#include "domain/uTPadrao.h"

// A user's status; code 2 is inactive, any other is active.
class TUsuarioStatus : public TPadrao {
public:
    static constexpr int Inativo = 2;

    TUsuarioStatus(int pCodigo = 0, const QString& pNome = QString())
        : TPadrao("TUsuarioStatus"), FCodigo(pCodigo), FNome(pNome)
    {
    }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int p) { FCodigo = p; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& p) { FNome = p; }

private:
    int FCodigo = 0;
    QString FNome;
};
