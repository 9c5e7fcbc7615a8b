#pragma once
#include "infra/uDataModule.h"

// Statements of the list of box statuses.
class TdmCaixaStatus : public TDataModule {
public:
    TdmCaixaStatus();
};

extern TdmCaixaStatus* dmCaixaStatus;
