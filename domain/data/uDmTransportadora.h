#pragma once
#include "infra/uDataModule.h"

// Statements of carriers.
class TdmTransportadora : public TDataModule {
public:
    TdmTransportadora();
};

extern TdmTransportadora* dmTransportadora;
