#include "domain/data/uDmSaidaTipo.h"

TdmSaidaTipo* dmSaidaTipo = nullptr;

TdmSaidaTipo::TdmSaidaTipo() : TDataModule(QStringLiteral("dmSaidaTipo")) {}
