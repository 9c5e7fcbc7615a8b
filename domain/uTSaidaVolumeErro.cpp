#include "domain/uTSaidaVolumeErro.h"

#include "domain/data/uDmSaidaVolumeErro.h"

namespace {

void Gravar(TQuery& q, qint64 pCodigoVolume, qint64 pCodigoProduto, int pCodigoTipo)
{
    q.Param(QStringLiteral("pCdVolume"), pCodigoVolume);
    q.Param(QStringLiteral("pCdProduto"), pCodigoProduto);
    q.Param(QStringLiteral("pCdErroTipo"), pCodigoTipo);
    q.Executar();
}

}  // namespace

TSaidaVolumeErro::TSaidaVolumeErro() : TPadrao("TSaidaVolumeErro") {}

void TSaidaVolumeErro::RegistrarErroSeparacao(qint64 pCodigoVolume, qint64 pCodigoProduto, int pCodigoTipo)
{
    Gravar(dmSaidaVolumeErro->qryRegistrarErroSeparacao, pCodigoVolume, pCodigoProduto, pCodigoTipo);
}

void TSaidaVolumeErro::RegistrarErroConferencia(qint64 pCodigoVolume, qint64 pCodigoProduto, int pCodigoTipo)
{
    Gravar(dmSaidaVolumeErro->qryRegistrarErroConferencia, pCodigoVolume, pCodigoProduto, pCodigoTipo);
}
