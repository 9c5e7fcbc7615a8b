#include "domain/data/uDmCaminhao.h"

TdmCaminhao* dmCaminhao = nullptr;

TdmCaminhao::TdmCaminhao() : TDataModule(QStringLiteral("dmCaminhao")) {}
