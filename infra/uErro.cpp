#include "infra/uErro.h"

#include "infra/uEBloqueio.h"
#include "infra/uEConexaoPerdida.h"

EErro::EErro(const QString& pMensagem) : FMensagem(pMensagem), FUtf8(pMensagem.toUtf8()) {}

EEntradaSaida::EEntradaSaida(const QString& pMensagem, int pCodigoSistema)
    : EErro(pMensagem), FCodigoSistema(pCodigoSistema)
{
}

void RelancarComMesmaMensagem(const std::exception& e)
{
    if (auto recusa = dynamic_cast<const ERecusa*>(&e))
        throw ERecusa(recusa->Mensagem());
    // Another station's lock: worth trying again, so the kind goes along.
    if (dynamic_cast<const EBloqueio*>(&e))
        throw EBloqueio();
    // A lost session: the next operation connects again.
    if (dynamic_cast<const EConexaoPerdida*>(&e))
        throw EConexaoPerdida();
    throw EErro(MensagemDe(e));
}

QString MensagemDe(const std::exception& e)
{
    if (auto erro = dynamic_cast<const EErro*>(&e))
        return erro->Mensagem();
    return QString::fromUtf8(e.what());
}
