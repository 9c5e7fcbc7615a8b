#include "domain/data/uDmEstoqueEspera.h"

TdmEstoqueEspera* dmEstoqueEspera = nullptr;

TdmEstoqueEspera::TdmEstoqueEspera() : TDataModule(QStringLiteral("dmEstoqueEspera")) {}
