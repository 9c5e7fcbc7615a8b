#pragma once
#include "domain/uTPadrao.h"

// A product's manufacturer.
class TFabricante : public TPadrao {
public:
    explicit TFabricante(int pCodigo = 0, const QString& pNome = QString());

    int Codigo() const { return FCodigo; }
    void SetCodigo(int p) { FCodigo = p; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& p) { FNome = p; }

private:
    int FCodigo = 0;
    QString FNome;
};
