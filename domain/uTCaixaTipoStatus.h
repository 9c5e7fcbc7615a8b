#pragma once
#include "domain/uTPadrao.h"

// The status of a box type.
class TCaixaTipoStatus : public TPadrao {
public:
    TCaixaTipoStatus();

    int Codigo() const { return FCodigo; }
    void SetCodigo(int pCodigo) { FCodigo = pCodigo; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& pNome) { FNome = pNome; }

private:
    int FCodigo = 0;
    QString FNome;
};
