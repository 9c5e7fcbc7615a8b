#include "domain/uTSaidaVolumeErro.h"

#include "domain/data/uDmSaidaVolumeErro.h"
#include "domain/uTUnidadeTrabalho.h"

namespace {

// The first error of a volume's product stays: the insert skips a row that
// exists. Under the volume's lock, so that two stations recording the same
// error at once wait for each other instead of both inserting (a server's row
// locks cannot hold a row that does not exist yet).
void Gravar(TQuery& q, qint64 pCodigoVolume, qint64 pCodigoProduto, int pCodigoTipo)
{
    EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
        pUnidade.BloquearVolume(pCodigoVolume);
        q.Param(QStringLiteral("pCdVolume"), pCodigoVolume);
        q.Param(QStringLiteral("pCdProduto"), pCodigoProduto);
        q.Param(QStringLiteral("pCdErroTipo"), pCodigoTipo);
        q.Executar();
    });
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
