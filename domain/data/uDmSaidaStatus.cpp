#include "domain/data/uDmSaidaStatus.h"

TdmSaidaStatus* dmSaidaStatus = nullptr;

TdmSaidaStatus::TdmSaidaStatus() : TDataModule(QStringLiteral("dmSaidaStatus")) {}
