#pragma once
#include "infra/uDataModule.h"

// Statements of stock at storage addresses.
class TdmEstoqueProducao : public TDataModule {
public:
    TdmEstoqueProducao();
};

extern TdmEstoqueProducao* dmEstoqueProducao;
