#include "domain/data/uDmCadastroGeral.h"

TDmCadastroGeral* DmCadastroGeral = nullptr;

TDmCadastroGeral::TDmCadastroGeral() : TDataModule(QStringLiteral("DmCadastroGeral")) {}
