#include "domain/data/uDmTransportadoraStatus.h"

TdmTransportadoraStatus* dmTransportadoraStatus = nullptr;

TdmTransportadoraStatus::TdmTransportadoraStatus() : TDataModule(QStringLiteral("dmTransportadoraStatus")) {}
