#include "domain/data/uDmMotorista.h"

TdmMotorista* dmMotorista = nullptr;

TdmMotorista::TdmMotorista() : TDataModule(QStringLiteral("dmMotorista")) {}
