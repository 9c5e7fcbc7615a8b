#pragma once
#include "infra/uDataModule.h"

// Statements of stock movements.
class TdmMovimentacao : public TDataModule {
public:
    TdmMovimentacao();
};

extern TdmMovimentacao* dmMovimentacao;
