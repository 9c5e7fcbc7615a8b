#pragma once
#include "infra/uDataModule.h"

// Statements of segregated stock.
class TdmEstoqueSegregado : public TDataModule {
public:
    TdmEstoqueSegregado();
};

extern TdmEstoqueSegregado* dmEstoqueSegregado;
