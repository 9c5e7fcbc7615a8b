#pragma once
#include "domain/uTPadrao.h"

// How a product's stock is controlled (1 = by lot; 3 = lots may not be
// edited at the checking station).
class TProdutoControle : public TPadrao {
public:
    explicit TProdutoControle(int pCodigo = 0, const QString& pNome = QString());

    int Codigo() const { return FCodigo; }
    void SetCodigo(int p) { FCodigo = p; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& p) { FNome = p; }

private:
    int FCodigo = 0;
    QString FNome;
};
