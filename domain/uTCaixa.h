#pragma once
#include "domain/uTCaixaMotivoRetirada.h"
#include "domain/uTCaixaStatus.h"
#include "domain/uTCaixaTipo.h"
#include "domain/uTPadrao.h"

#include <memory>

// A returnable box, identified by the code printed on it.
class TCaixa : public TPadrao {
public:
    TCaixa();

    // The box by code; raises "Código da Caixa não encontrado!" (and logs it).
    static std::unique_ptr<TCaixa> PegarCaixa(qint64 pCodigo);
    // The box has come back: available again, without a removal reason.
    // A failure is logged and raised as "Erro: " + message.
    static void RegistrarRetorno(qint64 pCodigoCaixa);

    qint64 Codigo() const { return FCodigo; }
    void SetCodigo(qint64 pCodigo) { FCodigo = pCodigo; }
    // -1 when the box has no type.
    int CodigoTipo() const { return FCodigoTipo; }
    // Loaded on first use.
    TCaixaTipo* Tipo();
    void SetTipo(std::unique_ptr<TCaixaTipo> pTipo);
    TCaixaStatus* Status() const { return FStatus.get(); }
    void SetStatus(std::unique_ptr<TCaixaStatus> pStatus) { FStatus = std::move(pStatus); }
    // nullptr when the box has no removal reason.
    TCaixaMotivoRetirada* MotivoRetirada() const { return FMotivoRetirada.get(); }
    void SetMotivoRetirada(std::unique_ptr<TCaixaMotivoRetirada> pMotivo) { FMotivoRetirada = std::move(pMotivo); }

private:
    qint64 FCodigo = 0;
    int FCodigoTipo = -1;
    std::unique_ptr<TCaixaTipo> FTipo;
    std::unique_ptr<TCaixaStatus> FStatus;
    std::unique_ptr<TCaixaMotivoRetirada> FMotivoRetirada;
};
