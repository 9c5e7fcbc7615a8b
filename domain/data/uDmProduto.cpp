#include "domain/data/uDmProduto.h"

TdmProduto* dmProduto = nullptr;

TdmProduto::TdmProduto() : TDataModule(QStringLiteral("dmProduto")) {}
