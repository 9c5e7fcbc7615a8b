#pragma once
#include "infra/uDataModule.h"

// Statements of product control classes (tbProdutoControle).
class TdmProdutoControle : public TDataModule {
public:
    TdmProdutoControle();
};

extern TdmProdutoControle* dmProdutoControle;
