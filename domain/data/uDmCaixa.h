#pragma once
#include "infra/uDataModule.h"

// Statements of returnable boxes.
class TdmCaixa : public TDataModule {
public:
    TdmCaixa();
};

extern TdmCaixa* dmCaixa;
