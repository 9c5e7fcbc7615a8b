#include "domain/uTSaidaVolumeStatus.h"

#include "domain/data/uDmSaidaVolumeStatus.h"
#include "infra/uErro.h"

std::unique_ptr<TSaidaVolumeStatus> TSaidaVolumeStatus::PegarStatus(int pCodigo)
{
    auto q = dmSaidaVolumeStatus->qryPegarStatus.Usar();
    q->Param(QStringLiteral("pCdVolumeStatus"), pCodigo);
    q->Abrir();
    if (q->Eof())
        throw EErro(QStringLiteral("Código do Status do Volume inválido!"));
    auto status = std::make_unique<TSaidaVolumeStatus>(q->Campo(QStringLiteral("cdVolumeStatus")).AsInteger(),
                                                       q->Campo(QStringLiteral("nmVolumeStatus")).AsString());
    return status;
}
