#pragma once
#include "infra/uDataModule.h"

// Statements of manufacturers.
class TdmFabricante : public TDataModule {
public:
    TdmFabricante();
};

extern TdmFabricante* dmFabricante;
