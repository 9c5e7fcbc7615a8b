#include "domain/data/uDmCaixa.h"

TdmCaixa* dmCaixa = nullptr;

TdmCaixa::TdmCaixa() : TDataModule(QStringLiteral("dmCaixa")) {}
