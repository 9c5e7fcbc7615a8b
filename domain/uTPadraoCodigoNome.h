#pragma once
#include "domain/uTPadrao.h"

// Base of the small records that are only a code and a name: statuses,
// types, reasons, manufacturers, streets.
class TPadraoCodigoNome : public TPadrao {
public:
    int Codigo() const { return FCodigo; }
    void SetCodigo(int pCodigo) { FCodigo = pCodigo; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& pNome) { FNome = pNome; }

protected:
    TPadraoCodigoNome(const char* pNomeClasse, int pCodigo, const QString& pNome)
        : TPadrao(pNomeClasse), FCodigo(pCodigo), FNome(pNome)
    {
    }

private:
    int FCodigo = 0;
    QString FNome;
};
