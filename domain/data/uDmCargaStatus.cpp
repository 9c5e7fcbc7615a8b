#include "domain/data/uDmCargaStatus.h"

TdmCargaStatus* dmCargaStatus = nullptr;

TdmCargaStatus::TdmCargaStatus() : TDataModule(QStringLiteral("dmCargaStatus")) {}
