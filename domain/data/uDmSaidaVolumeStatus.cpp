#include "domain/data/uDmSaidaVolumeStatus.h"

TdmSaidaVolumeStatus* dmSaidaVolumeStatus = nullptr;

TdmSaidaVolumeStatus::TdmSaidaVolumeStatus() : TDataModule(QStringLiteral("dmSaidaVolumeStatus")) {}
