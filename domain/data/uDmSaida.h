#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of outbound orders and the productivity reports.
class TdmSaida : public TDataModule {
public:
    TdmSaida();

    TQuery qryPegarSaida;
    // The order status derivation, in three steps: the lowest and highest
    // status of the order's volumes, the update, and the status as stored.
    TQuery qryStatusVolumes;
    TQuery qryAtualizarStatus;
    TQuery qryPegarStatus;
    // The order row, held until the transaction ends: the first lock every
    // operation on an order or its volumes takes.
    TQuery qryBloquear;
    // Individual productivity of :pCdUsuario per hour of today, per day of
    // this month and per month of this year: one row per period, zeros
    // included (Periodo, Unidades, Tempo, Produtividade, Meta, Aceitavel).
    TQuery qryRelatorioProdutividadeIndividualNoDia;
    TQuery qryRelatorioProdutividadeIndividualNoMes;
    TQuery qryRelatorioProdutividadeIndividualNoAno;
};

extern TdmSaida* dmSaida;
