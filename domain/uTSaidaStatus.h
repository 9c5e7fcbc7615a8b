#pragma once
#include "domain/uTPadrao.h"

// The status of an outbound order, derived from its volumes (1 to 6).
class TSaidaStatus : public TPadrao {
public:
    TSaidaStatus();

    int Codigo() const { return FCodigo; }
    void SetCodigo(int pCodigo) { FCodigo = pCodigo; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& pNome) { FNome = pNome; }

private:
    int FCodigo = 0;
    QString FNome;
};
