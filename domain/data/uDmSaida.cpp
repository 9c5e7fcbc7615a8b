#include "domain/data/uDmSaida.h"

TdmSaida* dmSaida = nullptr;

TdmSaida::TdmSaida() : TDataModule(QStringLiteral("dmSaida")) {}
