#include "domain/data/uDmParametro.h"

TdmParametro* dmParametro = nullptr;

TdmParametro::TdmParametro()
    : TDataModule(QStringLiteral("dmParametro")),
      qryPegarParametro(QStringLiteral("qryPegarParametro"),
                        QStringLiteral("select vlParametro from tbParametro where nmParametro = :pNmParametro"))
{
}
