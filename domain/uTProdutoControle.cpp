#include "domain/uTProdutoControle.h"

TProdutoControle::TProdutoControle(int pCodigo, const QString& pNome) : TPadrao("TProdutoControle"), FCodigo(pCodigo), FNome(pNome) {}
