#include "domain/uTUnidadeTrabalho.h"

#include "domain/data/uDmCaixa.h"
#include "domain/data/uDmSaida.h"
#include "domain/data/uDmSaidaVolume.h"
#include "infra/uErro.h"
#include "infra/uQuery.h"

namespace {

int LerInteiroBloqueado(TQuery& pQuery, const QString& pParametro, qint64 pCodigo, const QString& pColuna)
{
    pQuery.Fechar();
    pQuery.Param(pParametro, pCodigo);
    pQuery.Abrir();
    const int valor = pQuery.Eof() ? 0 : pQuery.Campo(pColuna).AsInteger();
    pQuery.Fechar();
    return valor;
}

}  // namespace

// Taking a lock out of order is a fault of the program, not of the data: it
// is refused before any statement runs, so tests find it on any backend.
void TUnidadeTrabalho::Avancar(TEtapa pEtapa)
{
    if (pEtapa < FEtapa)
        throw EErro(QStringLiteral("Ordem de bloqueio inválida: pedido, volume, caixa."));
    FEtapa = pEtapa;
}

int TUnidadeTrabalho::BloquearSaidaEVolume(qint64 pCodigoSaida, qint64 pCodigoVolume)
{
    Avancar(Saida);
    LerInteiroBloqueado(dmSaida->qryBloquear, QStringLiteral("pCdSaida"), pCodigoSaida,
                        QStringLiteral("cdSaidaStatus"));
    return BloquearVolume(pCodigoVolume);
}

int TUnidadeTrabalho::BloquearVolume(qint64 pCodigoVolume)
{
    Avancar(Volume);
    return LerInteiroBloqueado(dmSaidaVolume->qryStatusParaAtualizar, QStringLiteral("pCdVolume"), pCodigoVolume,
                               QStringLiteral("cdVolumeStatus"));
}

int TUnidadeTrabalho::BloquearCaixa(qint64 pCodigoCaixa)
{
    Avancar(Caixa);
    return LerInteiroBloqueado(dmCaixa->qryBloquear, QStringLiteral("pCdCaixa"), pCodigoCaixa,
                               QStringLiteral("cdCaixaStatus"));
}
