#include "domain/data/uDmEstoqueProducao.h"

TdmEstoqueProducao* dmEstoqueProducao = nullptr;

TdmEstoqueProducao::TdmEstoqueProducao() : TDataModule(QStringLiteral("dmEstoqueProducao")) {}
