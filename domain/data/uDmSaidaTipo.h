#pragma once
#include "infra/uDataModule.h"

// Statements of the list of outbound order types.
class TdmSaidaTipo : public TDataModule {
public:
    TdmSaidaTipo();
};

extern TdmSaidaTipo* dmSaidaTipo;
