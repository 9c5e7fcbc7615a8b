#include "domain/data/uDmUsuario.h"

TdmUsuario* dmUsuario = nullptr;

TdmUsuario::TdmUsuario() : TDataModule(QStringLiteral("dmUsuario")) {}
