#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of checking and separation errors.
class TdmSaidaVolumeErro : public TDataModule {
public:
    TdmSaidaVolumeErro();

    TQuery qryRegistrarErroSeparacao;
    TQuery qryRegistrarErroConferencia;
};

extern TdmSaidaVolumeErro* dmSaidaVolumeErro;
