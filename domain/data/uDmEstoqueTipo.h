#pragma once
#include "infra/uDataModule.h"

// Statements of stock types.
class TdmEstoqueTipo : public TDataModule {
public:
    TdmEstoqueTipo();
};

extern TdmEstoqueTipo* dmEstoqueTipo;
