#pragma once
#include "infra/uDataModule.h"

// Statements of the list of load statuses.
class TdmCargaStatus : public TDataModule {
public:
    TdmCargaStatus();
};

extern TdmCargaStatus* dmCargaStatus;
