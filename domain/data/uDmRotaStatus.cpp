#include "domain/data/uDmRotaStatus.h"

TdmRotaStatus* dmRotaStatus = nullptr;

TdmRotaStatus::TdmRotaStatus() : TDataModule(QStringLiteral("dmRotaStatus")) {}
