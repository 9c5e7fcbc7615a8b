#include "domain/uTCliente.h"

#include "domain/data/uDmCliente.h"

TCliente::TCliente() : TPadrao("TCliente") {}

std::unique_ptr<TCliente> TCliente::PegarCliente(int pCodigo)
{
    auto q = dmCliente->qryPegarCliente.Usar();
    // Widened first: the absolute value of the lowest int does not fit an int.
    q->Param(QStringLiteral("pCdCliente"), qAbs(qint64(pCodigo)));
    q->Abrir();
    if (q->Eof())
        FalharBusca("TCliente", QStringLiteral("Código do Cliente não encontrado!"));
    auto cliente = std::make_unique<TCliente>();
    if (pCodigo < 0) {
        cliente->FCodigo = 0;
        cliente->FNome = QStringLiteral("DADOS DO CLIENTE OCULTOS");
    } else {
        cliente->FCodigo = q->Campo(QStringLiteral("cdCliente")).AsInteger();
        cliente->FNome = q->Campo(QStringLiteral("nmCliente")).AsString();
    }
    cliente->FCodigoRota = q->Campo(QStringLiteral("cdRota")).AsInteger();
    return cliente;
}

TRota* TCliente::Rota()
{
    if (!FRota && FCodigoRota >= 0)
        FRota = TRota::PegarRota(FCodigoRota);
    return FRota.get();
}

void TCliente::SetRota(std::unique_ptr<TRota> pRota)
{
    FCodigoRota = pRota ? pRota->Codigo() : 0;
    FRota = std::move(pRota);
}
