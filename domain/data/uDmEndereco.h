#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of storage addresses, sectors and address types.
class TdmEndereco : public TDataModule {
public:
    TdmEndereco();

    TQuery QryPegarEndereco;
    TQuery QryGetMascara;
};

extern TdmEndereco* dmEndereco;
