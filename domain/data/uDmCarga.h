#pragma once
#include "infra/uDataModule.h"

// Statements of loads (truck loading).
class TdmCarga : public TDataModule {
public:
    TdmCarga();
};

extern TdmCarga* dmCarga;
