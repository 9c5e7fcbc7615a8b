#pragma once
#include "infra/uDataModule.h"

// Statements of the list of box type statuses.
class TdmCaixaTipoStatus : public TDataModule {
public:
    TdmCaixaTipoStatus();
};

extern TdmCaixaTipoStatus* dmCaixaTipoStatus;
