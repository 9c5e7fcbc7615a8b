#pragma once
#include "infra/uDataModule.h"

// Statements of volume statuses (tbSaidaVolumeStatus).
class TdmSaidaVolumeStatus : public TDataModule {
public:
    TdmSaidaVolumeStatus();
};

extern TdmSaidaVolumeStatus* dmSaidaVolumeStatus;
