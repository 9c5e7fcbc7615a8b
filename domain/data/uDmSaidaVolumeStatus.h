#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of the volume statuses (tbSaidaVolumeStatus).
class TdmSaidaVolumeStatus : public TDataModule {
public:
    TdmSaidaVolumeStatus();

    TQuery qryPegarStatus;
};

extern TdmSaidaVolumeStatus* dmSaidaVolumeStatus;
