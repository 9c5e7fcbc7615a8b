#pragma once
#include "infra/uDataModule.h"

// Statements of the list of route statuses.
class TdmRotaStatus : public TDataModule {
public:
    TdmRotaStatus();
};

extern TdmRotaStatus* dmRotaStatus;
