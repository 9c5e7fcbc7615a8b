#include "domain/data/uDmProdutoControle.h"

TdmProdutoControle* dmProdutoControle = nullptr;

TdmProdutoControle::TdmProdutoControle() : TDataModule(QStringLiteral("dmProdutoControle")) {}
