#include "domain/uTEstoqueReserva.h"

#include "domain/data/uDmEstoqueReserva.h"
#include "infra/uEBloqueio.h"
#include "infra/uEConexaoPerdida.h"
#include "infra/uErro.h"
#include "infra/uLoggerSingleton.h"
#include "domain/uTUnidadeTrabalho.h"

TEstoqueReserva::TEstoqueReserva() : TPadrao("TEstoqueReserva") {}

void TEstoqueReserva::ExcluirVolume(qint64 pCodigoVolume)
{
    TQuery& q = dmEstoqueReserva->qryExcluirVolume;
    q.Param(QStringLiteral("pCdVolume"), pCodigoVolume);
    q.Executar();
}

void TEstoqueReserva::InserirVolumeConferido(qint64 pCodigoVolume)
{
    try {
        EmUnidadeTrabalho([&](TUnidadeTrabalho&) {
            ExcluirVolume(pCodigoVolume);
            TQuery& q = dmEstoqueReserva->qryInserirVolumeConferido;
            q.Param(QStringLiteral("pCdVolume"), pCodigoVolume);
            q.Executar();
        });
    } catch (const EBloqueio&) {
        throw;  // another station's lock and a lost session keep their own
    } catch (const EConexaoPerdida&) {
        throw;  // message and kind, for the screen to show once
    } catch (const std::exception& e) {
        const QString mensagem = MensagemDe(e);
        LogError(QStringLiteral("[TEstoqueReserva] ") + mensagem);
        throw EErro(mensagem);
    }
}
