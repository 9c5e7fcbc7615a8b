#include "domain/uTRota.h"

#include "domain/data/uDmRota.h"
#include "infra/uErro.h"

TRota::TRota() : TPadrao("TRota") {}

std::unique_ptr<TRota> TRota::PegarRota(int pCodigo)
{
    auto q = DmRota->qryPegarRota.Usar();
    q->Param(QStringLiteral("pCdRota"), pCodigo);
    q->Abrir();
    if (q->Eof()) {
        // Unlike the other lookups, a missing route writes no log line.
        throw EErro(QStringLiteral("Código da Rota não encontrado!"));
    }
    auto rota = std::make_unique<TRota>();
    rota->FCodigo = q->Campo(QStringLiteral("cdRota")).AsInteger();
    rota->FCodigoAnterior = rota->FCodigo;
    rota->FNome = q->Campo(QStringLiteral("nmRota")).AsString();
    auto status = std::make_unique<TRotaStatus>();
    status->SetCodigo(q->Campo(QStringLiteral("cdRotaStatus")).AsInteger());
    status->SetNome(q->Campo(QStringLiteral("nmRotaStatus")).AsString());
    rota->FStatus = std::move(status);
    rota->FCodigoTipoCaixa = q->Campo(QStringLiteral("cdCaixaTipo")).AsInteger();
    rota->FCodigoMotorista = q->Campo(QStringLiteral("cdMotorista")).AsInteger();
    rota->FCodigoCaminhao = q->Campo(QStringLiteral("cdCaminhao")).AsInteger();
    return rota;
}
