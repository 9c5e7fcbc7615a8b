#pragma once
#include "domain/uTCliente.h"
#include "domain/uTPadrao.h"
#include "domain/uTSaidaStatus.h"
#include "domain/uTSaidaTipo.h"
#include "infra/uPacoteDados.h"

#include <QDateTime>
#include <memory>
#include <optional>

// An outbound order. Its status is derived from the statuses of its volumes
// and stored again at every volume status change.
class TSaida : public TPadrao {
public:
    TSaida();

    // The order by code; raises "Código da Saída(<code>) não encontrado!"
    // (also when the parameter "saiExibirDadosCliente" is missing). With that
    // parameter at 0 the customer code is kept negated: the customer then
    // loads with its data hidden.
    static std::unique_ptr<TSaida> PegarSaida(qint64 pCodigo);

    // The user's checked units, checking time and units per hour against the
    // targets, per hour of today (pTipo 0), day of this month (1) or month of
    // this year (2): columns Periodo, Unidades, Tempo, Produtividade, Meta and
    // Aceitavel, all 32-bit integers, one row per period in order. No rows
    // when a target parameter is missing.
    static TPacoteDados RelatorioProdutividadeIndividual(int pCodigoUsuario, int pTipo);

    // Derives the order's status from its volumes, stores it and refreshes
    // Status(); runs inside the caller's transaction when one is open.
    void AtualizarStatus();
    // The same for an order not held in memory: derived and stored, not read
    // back (two statements fewer than reading the order and its new status).
    static void AtualizarStatus(qint64 pCodigo);
    // True once the order is in expedition, finished or cancelled (status 4,
    // 5 or 6): handed to the ERP. Re-derives the status first.
    bool Integrada();

    qint64 Codigo() const { return FCodigo; }
    void SetCodigo(qint64 pCodigo) { FCodigo = pCodigo; }
    QDateTime Data() const { return FData; }
    void SetData(const QDateTime& pData) { FData = pData; }
    QString Documento() const { return FDocumento; }
    void SetDocumento(const QString& pDocumento) { FDocumento = pDocumento; }
    TSaidaTipo* Tipo() const { return FTipo.get(); }
    void SetTipo(std::unique_ptr<TSaidaTipo> pTipo) { FTipo = std::move(pTipo); }
    TSaidaStatus* Status() const { return FStatus.get(); }
    void SetStatus(std::unique_ptr<TSaidaStatus> pStatus) { FStatus = std::move(pStatus); }
    // Negative when the customer's data is hidden; 0 for none.
    int CodigoCliente() const { return FCodigoCliente; }
    // Loaded on first use; nullptr when the code is 0.
    TCliente* Cliente();
    void SetCliente(std::unique_ptr<TCliente> pCliente);
    // 0 when the order is on no load.
    int CodigoCarga() const { return FCodigoCarga; }

private:
    // The status the volumes give the order; none when it keeps its own.
    std::optional<int> StatusAGravar() const;
    void LerStatus();

    qint64 FCodigo = 0;
    QDateTime FData;
    QString FDocumento;
    std::unique_ptr<TSaidaTipo> FTipo;
    std::unique_ptr<TSaidaStatus> FStatus;
    int FCodigoCliente = 0;
    std::unique_ptr<TCliente> FCliente;
    int FCodigoCarga = 0;
};
