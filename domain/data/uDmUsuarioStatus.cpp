#include "domain/data/uDmUsuarioStatus.h"

TdmUsuarioStatus* dmUsuarioStatus = nullptr;

TdmUsuarioStatus::TdmUsuarioStatus() : TDataModule(QStringLiteral("dmUsuarioStatus")) {}
