#pragma once
#include "infra/uDataModule.h"

// Statements of users, their modules and profile functions.
class TdmUsuario : public TDataModule {
public:
    TdmUsuario();
};

extern TdmUsuario* dmUsuario;
