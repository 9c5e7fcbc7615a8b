#pragma once
#include "infra/uDataModule.h"

// Statements of box types.
class TdmCaixaTipo : public TDataModule {
public:
    TdmCaixaTipo();
};

extern TdmCaixaTipo* dmCaixaTipo;
