#include "infra/uTransacao.h"

#include "infra/uDmPrincipal.h"

#include <QHash>

namespace {

// The transaction each connection has open, by the guard that opened it.
QHash<const void*, TTransacao*>& Donas()
{
    static QHash<const void*, TTransacao*> donas;
    return donas;
}

}  // namespace

TTransacao::TTransacao()
{
    if (!dmPrincipal)
        throw EErro(QStringLiteral("Conexão com o Banco de Dados não disponível."));
    FConexao = dmPrincipal;
    if (!dmPrincipal->EmTransacao()) {
        dmPrincipal->IniciarTransacao();
        FDona = true;
        Donas().insert(FConexao, this);
    } else {
        FDonaDaTransacao = Donas().value(FConexao, nullptr);
    }
}

TTransacao::~TTransacao()
{
    Desfazer();
    Encerrar();
}

void TTransacao::Encerrar()
{
    if (FDona && Donas().value(FConexao, nullptr) == this)
        Donas().remove(FConexao);
}

void TTransacao::Confirmar()
{
    if (FDona && !FEncerrada) {
        dmPrincipal->ConfirmarTransacao();
        FEncerrada = true;
        Encerrar();
    }
}

void TTransacao::Desfazer()
{
    if (FDona && !FEncerrada) {
        FEncerrada = true;
        Encerrar();
        if (dmPrincipal)
            dmPrincipal->DesfazerTransacao();
    }
}

// Guard: the lock stage is kept by the owner: a guard inside another one's transaction
// answers with the owner's locks (its own only when the transaction was
// opened without a guard).
TBloqueiosTransacao& TTransacao::Bloqueios()
{
    return FDonaDaTransacao ? FDonaDaTransacao->Bloqueios() : FBloqueios;
}
