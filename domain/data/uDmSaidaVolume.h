#pragma once
#include "infra/uDataModule.h"

// Statements of volumes of outbound orders, their products, lots, seals and checking rows.
class TdmSaidaVolume : public TDataModule {
public:
    TdmSaidaVolume();
};

extern TdmSaidaVolume* dmSaidaVolume;
