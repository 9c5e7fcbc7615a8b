#pragma once
#include "infra/uDataModule.h"

// Statements of stock reservations.
class TdmEstoqueReserva : public TDataModule {
public:
    TdmEstoqueReserva();
};

extern TdmEstoqueReserva* dmEstoqueReserva;
