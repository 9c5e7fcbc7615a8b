#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of the system parameters (tbParametro).
class TdmParametro : public TDataModule {
public:
    TdmParametro();

    TQuery qryPegarParametro;
};

extern TdmParametro* dmParametro;
