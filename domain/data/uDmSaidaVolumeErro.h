#pragma once
#include "infra/uDataModule.h"

// Statements of checking and separation errors.
class TdmSaidaVolumeErro : public TDataModule {
public:
    TdmSaidaVolumeErro();
};

extern TdmSaidaVolumeErro* dmSaidaVolumeErro;
