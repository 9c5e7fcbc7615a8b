#pragma once
#include "infra/uDataModule.h"

// Statements of stock in the shipping area.
class TdmEstoqueExpedicao : public TDataModule {
public:
    TdmEstoqueExpedicao();
};

extern TdmEstoqueExpedicao* dmEstoqueExpedicao;
