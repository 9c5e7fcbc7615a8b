#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of returnable boxes.
class TdmCaixa : public TDataModule {
public:
    TdmCaixa();

    TQuery qryPegarCaixa;
    TQuery qryRegistrarRetorno;
    // The box row, held until the transaction ends: its status as stored now.
    TQuery qryBloquear;
};

extern TdmCaixa* dmCaixa;
