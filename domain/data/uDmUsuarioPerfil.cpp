#include "domain/data/uDmUsuarioPerfil.h"

TdmUsuarioPerfil* dmUsuarioPerfil = nullptr;

TdmUsuarioPerfil::TdmUsuarioPerfil() : TDataModule(QStringLiteral("dmUsuarioPerfil")) {}
