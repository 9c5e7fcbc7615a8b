#pragma once
#include "infra/uDataModule.h"

// Statements of the list of driver statuses.
class TdmMotoristaStatus : public TDataModule {
public:
    TdmMotoristaStatus();
};

extern TdmMotoristaStatus* dmMotoristaStatus;
