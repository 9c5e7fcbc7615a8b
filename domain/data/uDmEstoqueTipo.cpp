#include "domain/data/uDmEstoqueTipo.h"

TdmEstoqueTipo* dmEstoqueTipo = nullptr;

TdmEstoqueTipo::TdmEstoqueTipo() : TDataModule(QStringLiteral("dmEstoqueTipo")) {}
