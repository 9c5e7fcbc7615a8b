#include "domain/data/uDmCaixaTipoStatus.h"

TdmCaixaTipoStatus* dmCaixaTipoStatus = nullptr;

TdmCaixaTipoStatus::TdmCaixaTipoStatus() : TDataModule(QStringLiteral("dmCaixaTipoStatus")) {}
