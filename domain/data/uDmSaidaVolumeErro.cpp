#include "domain/data/uDmSaidaVolumeErro.h"

TdmSaidaVolumeErro* dmSaidaVolumeErro = nullptr;

TdmSaidaVolumeErro::TdmSaidaVolumeErro() : TDataModule(QStringLiteral("dmSaidaVolumeErro")) {}
