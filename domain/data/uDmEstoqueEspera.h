#pragma once
#include "infra/uDataModule.h"

// Statements of stock in the waiting area.
class TdmEstoqueEspera : public TDataModule {
public:
    TdmEstoqueEspera();
};

extern TdmEstoqueEspera* dmEstoqueEspera;
