#pragma once
#include "domain/uTPadrao.h"

// Why a box was withdrawn from circulation.
class TCaixaMotivoRetirada : public TPadrao {
public:
    TCaixaMotivoRetirada();

    int Codigo() const { return FCodigo; }
    void SetCodigo(int pCodigo) { FCodigo = pCodigo; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& pNome) { FNome = pNome; }

private:
    int FCodigo = 0;
    QString FNome;
};
