#include "domain/data/uDmParametro.h"

#include "infra/uDialeto.h"

TdmParametro* dmParametro = nullptr;

TdmParametro::TdmParametro()
    : TDataModule(QStringLiteral("dmParametro")),
      qryPegarParametro(QStringLiteral("qryPegarParametro"), [](const TDialeto& d) {
          return QStringLiteral("select vlParametro from tbParametro where nmParametro = %1")
              .arg(d.ParametroTexto(QStringLiteral(":pNmParametro")));
      })
{
}
