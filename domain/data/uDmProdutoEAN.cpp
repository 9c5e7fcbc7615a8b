#include "domain/data/uDmProdutoEAN.h"

TdmProdutoEAN* dmProdutoEAN = nullptr;

TdmProdutoEAN::TdmProdutoEAN() : TDataModule(QStringLiteral("dmProdutoEAN")) {}
