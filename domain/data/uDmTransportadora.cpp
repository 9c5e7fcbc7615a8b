#include "domain/data/uDmTransportadora.h"

TdmTransportadora* dmTransportadora = nullptr;

TdmTransportadora::TdmTransportadora() : TDataModule(QStringLiteral("dmTransportadora")) {}
