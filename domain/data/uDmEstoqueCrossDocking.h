#pragma once
#include "infra/uDataModule.h"

// Statements of cross-docking stock.
class TdmEstoqueCrossDocking : public TDataModule {
public:
    TdmEstoqueCrossDocking();
};

extern TdmEstoqueCrossDocking* dmEstoqueCrossDocking;
