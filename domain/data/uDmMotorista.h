#pragma once
#include "infra/uDataModule.h"

// Statements of drivers of a carrier.
class TdmMotorista : public TDataModule {
public:
    TdmMotorista();
};

extern TdmMotorista* dmMotorista;
