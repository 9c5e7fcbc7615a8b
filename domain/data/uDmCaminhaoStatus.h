#pragma once
#include "infra/uDataModule.h"

// Statements of the list of truck statuses.
class TdmCaminhaoStatus : public TDataModule {
public:
    TdmCaminhaoStatus();
};

extern TdmCaminhaoStatus* dmCaminhaoStatus;
