#include "domain/uTEnderecoSetor.h"

#include "domain/uTProdutoControle.h"

TEnderecoSetor::TEnderecoSetor(int pCodigo, const QString& pNome)
    : TPadrao("TEnderecoSetor"), FCodigo(pCodigo), FNome(pNome), FControle(std::make_unique<TProdutoControle>())
{
}

TEnderecoSetor::~TEnderecoSetor() = default;

void TEnderecoSetor::SetControle(std::unique_ptr<TProdutoControle> p) { FControle = std::move(p); }
