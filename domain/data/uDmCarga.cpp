#include "domain/data/uDmCarga.h"

TdmCarga* dmCarga = nullptr;

TdmCarga::TdmCarga() : TDataModule(QStringLiteral("dmCarga")) {}
