#include "domain/data/uDmCaixaMotivoRetirada.h"

TdmCaixaMotivoRetirada* dmCaixaMotivoRetirada = nullptr;

TdmCaixaMotivoRetirada::TdmCaixaMotivoRetirada() : TDataModule(QStringLiteral("dmCaixaMotivoRetirada")) {}
