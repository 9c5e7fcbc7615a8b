#include "domain/data/uDmRota.h"

TDmRota* DmRota = nullptr;

TDmRota::TDmRota()
    : TDataModule(QStringLiteral("DmRota")),
      qryPegarRota(QStringLiteral("qryPegarRota"),
                   QStringLiteral("select rot.cdRota, rot.nmRota, rot.cdRotaStatus, sts.nmRotaStatus,\n"
                                  "       rot.cdCaixaTipo, rot.cdMotorista, rot.cdCaminhao\n"
                                  "  from tbRota rot\n"
                                  " inner join tbRotaStatus sts on sts.cdRotaStatus = rot.cdRotaStatus\n"
                                  " where rot.cdRota = :pCdRota"))
{
}
