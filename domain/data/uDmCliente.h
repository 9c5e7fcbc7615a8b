#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of clients (tbCliente).
class TdmCliente : public TDataModule {
public:
    TdmCliente();

    TQuery qryPegarCliente;
};

extern TdmCliente* dmCliente;
