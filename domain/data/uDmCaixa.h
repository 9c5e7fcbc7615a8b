#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of returnable boxes.
class TdmCaixa : public TDataModule {
public:
    TdmCaixa();

    TQuery qryPegarCaixa;
    TQuery qryRegistrarRetorno;
};

extern TdmCaixa* dmCaixa;
