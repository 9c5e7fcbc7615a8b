#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of stock reservations.
class TdmEstoqueReserva : public TDataModule {
public:
    TdmEstoqueReserva();

    TQuery qryExcluirVolume;
    TQuery qryInserirVolumeConferido;
};

extern TdmEstoqueReserva* dmEstoqueReserva;
