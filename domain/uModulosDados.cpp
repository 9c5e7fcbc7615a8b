#include "domain/uModulosDados.h"

#include "domain/data/uDmCaixa.h"
#include "domain/data/uDmCaixaMotivoRetirada.h"
#include "domain/data/uDmCaixaStatus.h"
#include "domain/data/uDmCaixaTipo.h"
#include "domain/data/uDmCaixaTipoStatus.h"
#include "domain/data/uDmCaminhao.h"
#include "domain/data/uDmCaminhaoStatus.h"
#include "domain/data/uDmCarga.h"
#include "domain/data/uDmCargaStatus.h"
#include "domain/data/uDmCliente.h"
#include "domain/data/uDmEndereco.h"
#include "domain/data/uDmEnderecoSetor.h"
#include "domain/data/uDmEstoqueCrossDocking.h"
#include "domain/data/uDmEstoqueEspera.h"
#include "domain/data/uDmEstoqueExpedicao.h"
#include "domain/data/uDmEstoqueProducao.h"
#include "domain/data/uDmEstoqueReserva.h"
#include "domain/data/uDmEstoqueReservaMotivo.h"
#include "domain/data/uDmEstoqueSegregado.h"
#include "domain/data/uDmEstoqueTipo.h"
#include "domain/data/uDmFabricante.h"
#include "domain/data/uDmHistorico.h"
#include "domain/data/uDmLote.h"
#include "domain/data/uDmMotorista.h"
#include "domain/data/uDmMotoristaStatus.h"
#include "domain/data/uDmMovimentacao.h"
#include "domain/data/uDmParametro.h"
#include "domain/data/uDmProduto.h"
#include "domain/data/uDmProdutoControle.h"
#include "domain/data/uDmProdutoEAN.h"
#include "domain/data/uDmRota.h"
#include "domain/data/uDmRotaStatus.h"
#include "domain/data/uDmSaida.h"
#include "domain/data/uDmSaidaStatus.h"
#include "domain/data/uDmSaidaTipo.h"
#include "domain/data/uDmSaidaVolume.h"
#include "domain/data/uDmSaidaVolumeErro.h"
#include "domain/data/uDmSaidaVolumeStatus.h"
#include "domain/data/uDmTransportadora.h"
#include "domain/data/uDmTransportadoraStatus.h"
#include "domain/data/uDmUsuario.h"
#include "domain/data/uDmUsuarioPerfil.h"
#include "domain/data/uDmUsuarioStatus.h"
#include "infra/uDmPrincipal.h"
#include "domain/data/uDmCadastroGeral.h"
#include "infra/uErro.h"
#include "infra/uPrompts.h"

#include <functional>
#include <vector>

namespace ModulosDados {

namespace {

std::vector<std::function<void()>> gDestruidores;
QStringList gCriados;
std::vector<const TDataModule*> gModulos;
bool gRodarCriacao = true;

template <typename T>
void Criar(T*& pGlobal)
{
    pGlobal = new T();
    TDataModule::EncerrarCriacao();
    gCriados << pGlobal->Nome();
    gModulos.push_back(pGlobal);
    gDestruidores.push_back([&pGlobal] {
        delete pGlobal;
        pGlobal = nullptr;
    });
    if (!gRodarCriacao)
        return;
    try {
        pGlobal->DataModuleCreate();
    } catch (const std::exception& e) {
        Prompts().MostrarErro(MensagemDe(e));
    }
}

}  // namespace

void Criar()
{
    Criar(dmHistorico);
    Criar(dmPrincipal);
    Criar(dmUsuario);
    Criar(dmUsuarioPerfil);
    Criar(dmUsuarioStatus);
    Criar(dmParametro);
    Criar(dmProduto);
    Criar(dmProdutoControle);
    Criar(dmProdutoEAN);
    Criar(dmEndereco);
    Criar(dmEnderecoSetor);
    Criar(dmEstoqueCrossDocking);
    Criar(dmEstoqueEspera);
    Criar(dmEstoqueExpedicao);
    Criar(dmEstoqueProducao);
    Criar(dmEstoqueSegregado);
    Criar(dmCaixa);
    Criar(dmCaixaMotivoRetirada);
    Criar(dmCaixaTipo);
    Criar(dmCaixaTipoStatus);
    Criar(dmCaminhao);
    Criar(dmCaminhaoStatus);
    Criar(dmCarga);
    Criar(dmCargaStatus);
    Criar(dmCliente);
    Criar(dmMotorista);
    Criar(dmMotoristaStatus);
    Criar(DmRota);
    Criar(dmRotaStatus);
    Criar(dmSaida);
    Criar(dmSaidaTipo);
    Criar(dmSaidaVolume);
    Criar(dmTransportadora);
    Criar(dmTransportadoraStatus);
    Criar(dmMovimentacao);
    Criar(dmSaidaVolumeErro);
    Criar(dmCaixaStatus);
    Criar(dmFabricante);
    Criar(dmSaidaVolumeStatus);
    Criar(dmSaidaStatus);
    Criar(dmEstoqueReserva);
    Criar(dmEstoqueReservaMotivo);
    Criar(dmLote);
    Criar(dmEstoqueTipo);
}

void CriarCadastroGeral() { Criar(DmCadastroGeral); }

void CriarSemConectar()
{
    gRodarCriacao = false;
    Criar();
    CriarCadastroGeral();
    gRodarCriacao = true;
}

QStringList Criados() { return gCriados; }

const std::vector<const TDataModule*>& Modulos() { return gModulos; }

void Destruir()
{
    while (!gDestruidores.empty()) {
        gDestruidores.back()();
        gDestruidores.pop_back();
        gCriados.removeLast();
        gModulos.pop_back();
    }
}

}  // namespace ModulosDados
