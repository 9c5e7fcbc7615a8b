#pragma once
#include "infra/uDataModule.h"

// Generic search and truck-link statements.
class TDmCadastroGeral : public TDataModule {
public:
    TDmCadastroGeral();
};

extern TDmCadastroGeral* DmCadastroGeral;
