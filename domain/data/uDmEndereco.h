#pragma once
#include "infra/uDataModule.h"

// Statements of storage addresses, sectors and address types.
class TdmEndereco : public TDataModule {
public:
    TdmEndereco();
};

extern TdmEndereco* dmEndereco;
