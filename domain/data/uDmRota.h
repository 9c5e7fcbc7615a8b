#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of delivery routes (tbRota).
class TDmRota : public TDataModule {
public:
    TDmRota();

    TQuery qryPegarRota;
};

extern TDmRota* DmRota;
