#include "domain/data/uDmCaixaTipo.h"

TdmCaixaTipo* dmCaixaTipo = nullptr;

TdmCaixaTipo::TdmCaixaTipo() : TDataModule(QStringLiteral("dmCaixaTipo")) {}
