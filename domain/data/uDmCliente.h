#pragma once
#include "infra/uDataModule.h"

// Statements of clients (tbCliente).
class TdmCliente : public TDataModule {
public:
    TdmCliente();
};

extern TdmCliente* dmCliente;
