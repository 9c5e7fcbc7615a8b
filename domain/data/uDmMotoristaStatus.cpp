#include "domain/data/uDmMotoristaStatus.h"

TdmMotoristaStatus* dmMotoristaStatus = nullptr;

TdmMotoristaStatus::TdmMotoristaStatus() : TDataModule(QStringLiteral("dmMotoristaStatus")) {}
