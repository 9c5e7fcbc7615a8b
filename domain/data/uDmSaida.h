#pragma once
#include "infra/uDataModule.h"

// Statements of outbound orders and the productivity reports.
class TdmSaida : public TDataModule {
public:
    TdmSaida();
};

extern TdmSaida* dmSaida;
