#pragma once
#include "infra/uDataModule.h"

// Statements of the list of user statuses (tbUsuarioStatus).
class TdmUsuarioStatus : public TDataModule {
public:
    TdmUsuarioStatus();
};

extern TdmUsuarioStatus* dmUsuarioStatus;
