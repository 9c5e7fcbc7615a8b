#include "domain/data/uDmCaixaStatus.h"

TdmCaixaStatus* dmCaixaStatus = nullptr;

TdmCaixaStatus::TdmCaixaStatus() : TDataModule(QStringLiteral("dmCaixaStatus")) {}
