#include "domain/data/uDmCliente.h"

TdmCliente* dmCliente = nullptr;

TdmCliente::TdmCliente() : TDataModule(QStringLiteral("dmCliente")) {}
