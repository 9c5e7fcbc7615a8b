#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of the volumes of outbound orders: their products, lots, seals,
// status history and the working rows of a check in progress. Each is one
// statement; operations that the warehouse's batches did in one go are steps
// over these inside one transaction.
class TdmSaidaVolume : public TDataModule {
public:
    TdmSaidaVolume();

    // Record and status
    TQuery qryPegar;
    TQuery qryAtualizarStatus;
    TQuery qryStatusParaAtualizar;  // the same read, holding the row until the transaction ends
    TQuery qryAlterarStatus;
    TQuery qryGravarStatus;         // unconditional, for the re-check cycle
    TQuery qryAtualizarHistorico;   // history upsert: refresh an existing row...
    TQuery qryInserirHistorico;     // ...or insert it
    TQuery qryAtualizarStatusCaixa;
    TQuery qryNomesStatus;
    TQuery qryInicioConferencia;    // the newest start of a check (status 5 or 101)
    TQuery qryCaixaDoVolume;

    // Checking
    TQuery qryIniciarConferencia;
    TQuery qryValidarUsuarioConferencia;
    TQuery qryConferirItem;
    TQuery qryContagemLote;
    TQuery qryListarCodigosConferencia;
    TQuery qryConferirItemSeIgual;
    TQuery qryConferirDoisItensSeIguais;
    TQuery qryContarConferencia;
    TQuery qryListarConferenciaProdutos;
    TQuery qryListarConferenciaProduto;
    TQuery qryListarConferenciaLotes;
    TQuery qryListarConferenciaLotesProduto;
    TQuery qryListarEstoquePendenciaConferencia;
    TQuery qryAjustarLote;
    TQuery qryLimparConferenciaProduto;
    TQuery qryLimparConferencia;
    TQuery qryLimparLotes;
    TQuery qryFinalizarConferencia;
    TQuery qryAtualizarQuantidadesAtendidas;
    TQuery qryCancelarConferenciaHistorico;
    TQuery qryCancelarConferenciaCaixa;
    TQuery qryCancelarConferenciaVolume;
    TQuery qryCancelarReconferenciaHistorico;
    TQuery qryCancelarReconferencia;

    // Box, seals and extra volumes
    TQuery qryDesvincularCaixa;
    TQuery qryVincularCaixa;
    TQuery qryOcuparCaixa;
    TQuery qryValidarLacre;
    TQuery qryVincularLacre;
    TQuery qryLimparLacres;
    TQuery qryBloquearLacres;           // the volume's seal numbers, on every volume
    TQuery qryLacresEmOutrosVolumes;
    TQuery qryProximoVolume;
    TQuery qryCriarVolumeExtra;
    TQuery qryVolumeExtraProdutosSeparar;
    TQuery qryVolumeExtraProdutos;
    TQuery qryVolumeExtraLotes;
    TQuery qryVolumeExtraReservas;
    TQuery qryReduzirConferencia;
    TQuery qryReduzirProdutos;
    TQuery qryExcluirProdutosVazios;
    TQuery qryExcluirLotesVazios;
    TQuery qryExcluirConferenciaVazia;
};

extern TdmSaidaVolume* dmSaidaVolume;
