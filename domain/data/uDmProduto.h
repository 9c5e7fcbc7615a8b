#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of products, lots and the stock of a product.
class TdmProduto : public TDataModule {
public:
    TdmProduto();

    TQuery qryPegarProduto;
    TQuery qryPegarProdutoConferencia;
    TQuery qryListarLotes;
};

extern TdmProduto* dmProduto;
