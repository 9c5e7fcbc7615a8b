#include "domain/data/uDmLote.h"

TdmLote* dmLote = nullptr;

TdmLote::TdmLote() : TDataModule(QStringLiteral("dmLote")) {}
