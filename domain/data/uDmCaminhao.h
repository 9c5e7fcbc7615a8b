#pragma once
#include "infra/uDataModule.h"

// Statements of trucks of a carrier.
class TdmCaminhao : public TDataModule {
public:
    TdmCaminhao();
};

extern TdmCaminhao* dmCaminhao;
