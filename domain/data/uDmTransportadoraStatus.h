#pragma once
#include "infra/uDataModule.h"

// Statements of the list of carrier statuses.
class TdmTransportadoraStatus : public TDataModule {
public:
    TdmTransportadoraStatus();
};

extern TdmTransportadoraStatus* dmTransportadoraStatus;
