#pragma once
#include "domain/uTPadrao.h"

// A system parameter of the installation; values are always text and are
// read from the database at every call, never cached.
class TParametro : public TPadrao {
public:
    TParametro() : TPadrao("TParametro") {}

    // The value of the named parameter ("" when it is NULL); raises
    // "Parâmetro \"<name>\" não encontrado!" when there is no such parameter.
    static QString PegarParametro(const QString& pNome);

    int Codigo() const { return FCodigo; }
    QString Nome() const { return FNome; }
    QString Valor() const { return FValor; }

private:
    int FCodigo = 0;
    QString FNome;
    QString FValor;
};
