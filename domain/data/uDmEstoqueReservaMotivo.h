#pragma once
#include "infra/uDataModule.h"

// Statements of reservation reasons.
class TdmEstoqueReservaMotivo : public TDataModule {
public:
    TdmEstoqueReservaMotivo();
};

extern TdmEstoqueReservaMotivo* dmEstoqueReservaMotivo;
