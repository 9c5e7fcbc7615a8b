#pragma once
#include "infra/uDataModule.h"

// Statements of user profiles, profile modules and functions.
class TdmUsuarioPerfil : public TDataModule {
public:
    TdmUsuarioPerfil();
};

extern TdmUsuarioPerfil* dmUsuarioPerfil;
