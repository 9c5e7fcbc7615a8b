#pragma once
#include "infra/uDataModule.h"

// Statements of lots.
class TdmLote : public TDataModule {
public:
    TdmLote();
};

extern TdmLote* dmLote;
