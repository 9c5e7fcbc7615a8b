#include "domain/data/uDmEstoqueExpedicao.h"

TdmEstoqueExpedicao* dmEstoqueExpedicao = nullptr;

TdmEstoqueExpedicao::TdmEstoqueExpedicao() : TDataModule(QStringLiteral("dmEstoqueExpedicao")) {}
