#include "domain/uTEstoqueReserva.h"

#include "domain/data/uDmEstoqueReserva.h"
#include "infra/uErro.h"
#include "infra/uLoggerSingleton.h"
#include "infra/uTransacao.h"

TEstoqueReserva::TEstoqueReserva() : TPadrao("TEstoqueReserva") {}

void TEstoqueReserva::ExcluirVolume(qint64 pCodigoVolume)
{
    TQuery& q = dmEstoqueReserva->qryExcluirVolume;
    q.Param(QStringLiteral("pCdVolume"), pCodigoVolume);
    q.Executar();
}

void TEstoqueReserva::InserirVolumeConferido(qint64 pCodigoVolume)
{
    TTransacao transacao;
    try {
        ExcluirVolume(pCodigoVolume);
        TQuery& q = dmEstoqueReserva->qryInserirVolumeConferido;
        q.Param(QStringLiteral("pCdVolume"), pCodigoVolume);
        q.Executar();
        transacao.Confirmar();
    } catch (const std::exception& e) {
        transacao.Desfazer();
        const QString mensagem = MensagemDe(e);
        LogError(QStringLiteral("[TEstoqueReserva] ") + mensagem);
        throw EErro(mensagem);
    }
}
