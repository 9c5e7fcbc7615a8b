#include "domain/data/uDmCaixaTipo.h"

TdmCaixaTipo* dmCaixaTipo = nullptr;

TdmCaixaTipo::TdmCaixaTipo()
    : TDataModule(QStringLiteral("dmCaixaTipo")),
      qryPegarTipoCaixa(QStringLiteral("qryPegarTipoCaixa"),
                        QStringLiteral("select tip.cdCaixaTipo, tip.nmCaixaTipo, tip.Altura, tip.Largura, tip.Comprimento,\n"
                                       "       tip.Volume, tip.Aproveitamento, tip.Peso, tip.Capacidade, tip.qtLacre,\n"
                                       "       tip.vlUnitario, tip.Rastrear, tip.cdCaixaTipoStatus, sts.nmCaixaTipoStatus\n"
                                       "  from tbCaixaTipo tip\n"
                                       " inner join tbCaixaTipoStatus sts on sts.cdCaixaTipoStatus = tip.cdCaixaTipoStatus\n"
                                       " where tip.cdCaixaTipo = :pCdCaixaTipo"))
{
}
