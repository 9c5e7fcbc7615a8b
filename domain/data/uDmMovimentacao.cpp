#include "domain/data/uDmMovimentacao.h"

TdmMovimentacao* dmMovimentacao = nullptr;

TdmMovimentacao::TdmMovimentacao() : TDataModule(QStringLiteral("dmMovimentacao")) {}
