#pragma once
#include "infra/uDataModule.h"

// Statements of reasons for taking a box out of use.
class TdmCaixaMotivoRetirada : public TDataModule {
public:
    TdmCaixaMotivoRetirada();
};

extern TdmCaixaMotivoRetirada* dmCaixaMotivoRetirada;
