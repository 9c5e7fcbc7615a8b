#include "domain/data/uDmEstoqueReservaMotivo.h"

TdmEstoqueReservaMotivo* dmEstoqueReservaMotivo = nullptr;

TdmEstoqueReservaMotivo::TdmEstoqueReservaMotivo() : TDataModule(QStringLiteral("dmEstoqueReservaMotivo")) {}
