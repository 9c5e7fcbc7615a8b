#pragma once
#include "domain/uTPadrao.h"

// The type of an outbound order: 1 regular, 2 cross-docking.
class TSaidaTipo : public TPadrao {
public:
    TSaidaTipo();

    int Codigo() const { return FCodigo; }
    void SetCodigo(int pCodigo) { FCodigo = pCodigo; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& pNome) { FNome = pNome; }

private:
    int FCodigo = 0;
    QString FNome;
};
