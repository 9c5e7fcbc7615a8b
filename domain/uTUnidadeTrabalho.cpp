#include "domain/uTUnidadeTrabalho.h"

#include "domain/data/uDmCaixa.h"
#include "domain/data/uDmSaida.h"
#include "domain/data/uDmSaidaVolume.h"
#include "infra/uConfiguracaoEstacao.h"
#include "infra/uDmPrincipal.h"
#include "infra/uEBloqueio.h"
#include "infra/uErro.h"
#include "infra/uQuery.h"

#include <QThread>

namespace {

int LerInteiroBloqueado(TQuery& pQuery, const QString& pParametro, qint64 pCodigo, const QString& pColuna)
{
    auto q = pQuery.Usar();
    q->Param(pParametro, pCodigo);
    q->Abrir();
    const int valor = q->Eof() ? 0 : q->Campo(pColuna).AsInteger();
    return valor;
}

}  // namespace

// Guard: taking a lock out of order is a fault of the program, not of the data: it
// is refused before any statement runs, so tests find it on any backend. The
// stage is the transaction's: a lock already held may be taken again.
void TUnidadeTrabalho::Avancar(TEtapa pEtapa, qint64 pCodigo)
{
    TBloqueiosTransacao& bloqueios = FTransacao.Bloqueios();
    const QPair<int, qint64> chave(pEtapa, pCodigo);
    if (bloqueios.Tomados.contains(chave))
        return;
    if (pEtapa < bloqueios.Etapa)
        throw EErro(QStringLiteral("Ordem de bloqueio inválida: pedido, volume, caixa."));
    bloqueios.Etapa = pEtapa;
    bloqueios.Tomados.insert(chave);
}

int TUnidadeTrabalho::BloquearSaidaEVolume(qint64 pCodigoSaida, qint64 pCodigoVolume)
{
    Avancar(Saida, pCodigoSaida);
    LerInteiroBloqueado(dmSaida->qryBloquear, QStringLiteral("pCdSaida"), pCodigoSaida,
                        QStringLiteral("cdSaidaStatus"));
    return BloquearVolume(pCodigoVolume);
}

int TUnidadeTrabalho::BloquearVolume(qint64 pCodigoVolume)
{
    Avancar(Volume, pCodigoVolume);
    return LerInteiroBloqueado(dmSaidaVolume->qryStatusParaAtualizar, QStringLiteral("pCdVolume"), pCodigoVolume,
                               QStringLiteral("cdVolumeStatus"));
}

int TUnidadeTrabalho::BloquearCaixa(qint64 pCodigoCaixa)
{
    Avancar(Caixa, pCodigoCaixa);
    return LerInteiroBloqueado(dmCaixa->qryBloquear, QStringLiteral("pCdCaixa"), pCodigoCaixa,
                               QStringLiteral("cdCaixaStatus"));
}

bool UnidadeTrabalho::TransacaoAberta() { return dmPrincipal && dmPrincipal->EmTransacao(); }

int UnidadeTrabalho::EsperaTotalMs() { return ConfiguracaoEstacao::EsperaBloqueioMs(); }

void UnidadeTrabalho::Pausar(int pMs)
{
    if (pMs > 0)
        QThread::msleep(pMs);
}

bool UnidadeTrabalho::EhBloqueio(const std::exception& e) { return dynamic_cast<const EBloqueio*>(&e) != nullptr; }

UnidadeTrabalho::TEsperaVisivel::TEsperaVisivel(int pEsperaCurtaMs)
{
    if (pEsperaCurtaMs <= 0 || !dmPrincipal || pEsperaCurtaMs >= EsperaTotalMs())
        return;
    dmPrincipal->DefinirEsperaBloqueio(pEsperaCurtaMs);
    FCurta = true;
}

void UnidadeTrabalho::TEsperaVisivel::Mostrar(int pRestanteMs)
{
    FCurta = false;
    dmPrincipal->DefinirEsperaBloqueio(pRestanteMs);
    const std::function<void(bool)> aviso = TdmPrincipal::AoAguardarReconexao();
    if (aviso) {
        FMostrada = true;
        aviso(true);
    }
}

UnidadeTrabalho::TEsperaVisivel::~TEsperaVisivel()
{
    try {
        if (FMostrada) {
            const std::function<void(bool)> aviso = TdmPrincipal::AoAguardarReconexao();
            if (aviso)
                aviso(false);
        }
        if (FCurta || FMostrada)
            dmPrincipal->DefinirEsperaBloqueio(EsperaTotalMs());
    } catch (...) {
        // A lost session gets the station's lock wait back when it reconnects.
    }
}
