#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of box types.
class TdmCaixaTipo : public TDataModule {
public:
    TdmCaixaTipo();

    TQuery qryPegarTipoCaixa;
};

extern TdmCaixaTipo* dmCaixaTipo;
