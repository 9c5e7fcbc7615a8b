#include "domain/data/uDmRota.h"

TDmRota* DmRota = nullptr;

TDmRota::TDmRota() : TDataModule(QStringLiteral("DmRota")) {}
