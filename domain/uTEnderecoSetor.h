#pragma once
#include "domain/uTPadrao.h"

#include <memory>

class TProdutoControle;

// The sector of a storage address. Its control type is created empty with it:
// the address lookups read only the sector's code and name.
class TEnderecoSetor : public TPadrao {
public:
    explicit TEnderecoSetor(int pCodigo = 0, const QString& pNome = QString());
    ~TEnderecoSetor() override;

    int Codigo() const { return FCodigo; }
    void SetCodigo(int p) { FCodigo = p; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& p) { FNome = p; }
    TProdutoControle* Controle() const { return FControle.get(); }
    void SetControle(std::unique_ptr<TProdutoControle> p);
    int ProdutoControle() const { return FProdutoControle; }
    void SetProdutoControle(int p) { FProdutoControle = p; }

private:
    int FCodigo = 0;
    QString FNome;
    std::unique_ptr<TProdutoControle> FControle;
    int FProdutoControle = 0;
};
