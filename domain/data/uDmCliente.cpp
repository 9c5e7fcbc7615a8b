#include "domain/data/uDmCliente.h"

TdmCliente* dmCliente = nullptr;

TdmCliente::TdmCliente()
    : TDataModule(QStringLiteral("dmCliente")),
      qryPegarCliente(QStringLiteral("qryPegarCliente"),
                      QStringLiteral("select cdCliente, nmCliente, coalesce(cdRota, 0) as cdRota\n"
                                     "  from tbCliente\n"
                                     " where cdCliente = :pCdCliente"))
{
}
