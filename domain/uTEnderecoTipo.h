#pragma once
#include "domain/uTPadrao.h"

// The type of a storage address (1 = picking, 2 = pallet).
class TEnderecoTipo : public TPadrao {
public:
    explicit TEnderecoTipo(int pCodigo = 0, const QString& pNome = QString());

    int Codigo() const { return FCodigo; }
    void SetCodigo(int p) { FCodigo = p; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& p) { FNome = p; }

private:
    int FCodigo = 0;
    QString FNome;
};
