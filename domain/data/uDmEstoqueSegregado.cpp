#include "domain/data/uDmEstoqueSegregado.h"

TdmEstoqueSegregado* dmEstoqueSegregado = nullptr;

TdmEstoqueSegregado::TdmEstoqueSegregado() : TDataModule(QStringLiteral("dmEstoqueSegregado")) {}
