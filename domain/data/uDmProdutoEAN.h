#pragma once
#include "infra/uDataModule.h"

// Statements of product bar codes (tbProdutoEAN).
class TdmProdutoEAN : public TDataModule {
public:
    TdmProdutoEAN();
};

extern TdmProdutoEAN* dmProdutoEAN;
