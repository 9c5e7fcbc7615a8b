#include "infra/uTransacao.h"

#include "infra/uDmPrincipal.h"

TTransacao::TTransacao()
{
    if (!dmPrincipal)
        throw EErro(QStringLiteral("Conexão com o Banco de Dados não disponível."));
    if (!dmPrincipal->EmTransacao()) {
        dmPrincipal->IniciarTransacao();
        FDona = true;
    }
}

TTransacao::~TTransacao() { Desfazer(); }

void TTransacao::Confirmar()
{
    if (FDona && !FEncerrada) {
        dmPrincipal->ConfirmarTransacao();
        FEncerrada = true;
    }
}

void TTransacao::Desfazer()
{
    if (FDona && !FEncerrada) {
        FEncerrada = true;
        if (dmPrincipal)
            dmPrincipal->DesfazerTransacao();
    }
}
