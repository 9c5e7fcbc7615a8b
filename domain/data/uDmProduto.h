#pragma once
#include "infra/uDataModule.h"

// Statements of products, lots and the stock of a product.
class TdmProduto : public TDataModule {
public:
    TdmProduto();
};

extern TdmProduto* dmProduto;
