#include "domain/data/uDmEnderecoSetor.h"

TdmEnderecoSetor* dmEnderecoSetor = nullptr;

TdmEnderecoSetor::TdmEnderecoSetor() : TDataModule(QStringLiteral("dmEnderecoSetor")) {}
