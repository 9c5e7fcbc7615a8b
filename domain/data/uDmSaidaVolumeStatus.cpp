#include "domain/data/uDmSaidaVolumeStatus.h"

TdmSaidaVolumeStatus* dmSaidaVolumeStatus = nullptr;

TdmSaidaVolumeStatus::TdmSaidaVolumeStatus()
    : TDataModule(QStringLiteral("dmSaidaVolumeStatus")),
      qryPegarStatus(QStringLiteral("qryPegarStatus"),
                     QStringLiteral("select cdVolumeStatus, nmVolumeStatus from tbSaidaVolumeStatus "
                                    "where cdVolumeStatus = :pCdVolumeStatus"))
{
}
