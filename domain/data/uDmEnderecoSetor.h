#pragma once
#include "infra/uDataModule.h"

// Statements of address sectors.
class TdmEnderecoSetor : public TDataModule {
public:
    TdmEnderecoSetor();
};

extern TdmEnderecoSetor* dmEnderecoSetor;
