#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of the audit history (tbHistorico).
class TdmHistorico : public TDataModule {
public:
    TdmHistorico();

    TQuery qrySalvar;
};

extern TdmHistorico* dmHistorico;
