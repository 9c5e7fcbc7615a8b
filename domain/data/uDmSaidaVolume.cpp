#include "domain/data/uDmSaidaVolume.h"

TdmSaidaVolume* dmSaidaVolume = nullptr;

TdmSaidaVolume::TdmSaidaVolume() : TDataModule(QStringLiteral("dmSaidaVolume")) {}
