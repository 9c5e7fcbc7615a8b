#pragma once
#include "infra/uDataModule.h"

// Statements of the list of outbound order statuses.
class TdmSaidaStatus : public TDataModule {
public:
    TdmSaidaStatus();
};

extern TdmSaidaStatus* dmSaidaStatus;
