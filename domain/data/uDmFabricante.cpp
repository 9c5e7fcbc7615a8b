#include "domain/data/uDmFabricante.h"

TdmFabricante* dmFabricante = nullptr;

TdmFabricante::TdmFabricante() : TDataModule(QStringLiteral("dmFabricante")) {}
