#include "domain/data/uDmEstoqueCrossDocking.h"

TdmEstoqueCrossDocking* dmEstoqueCrossDocking = nullptr;

TdmEstoqueCrossDocking::TdmEstoqueCrossDocking() : TDataModule(QStringLiteral("dmEstoqueCrossDocking")) {}
