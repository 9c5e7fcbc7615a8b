#include "domain/data/uDmCaminhaoStatus.h"

TdmCaminhaoStatus* dmCaminhaoStatus = nullptr;

TdmCaminhaoStatus::TdmCaminhaoStatus() : TDataModule(QStringLiteral("dmCaminhaoStatus")) {}
