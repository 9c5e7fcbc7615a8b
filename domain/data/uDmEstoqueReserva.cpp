#include "domain/data/uDmEstoqueReserva.h"

TdmEstoqueReserva* dmEstoqueReserva = nullptr;

TdmEstoqueReserva::TdmEstoqueReserva() : TDataModule(QStringLiteral("dmEstoqueReserva")) {}
