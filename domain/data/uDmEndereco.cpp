#include "domain/data/uDmEndereco.h"

TdmEndereco* dmEndereco = nullptr;

TdmEndereco::TdmEndereco() : TDataModule(QStringLiteral("dmEndereco")) {}
