#pragma once
#include "infra/uDataModule.h"

// Statements of delivery routes (tbRota).
class TDmRota : public TDataModule {
public:
    TDmRota();
};

extern TDmRota* DmRota;
