#include "domain/uTCaixaTipo.h"

#include "domain/data/uDmCaixaTipo.h"

#include <cmath>

TCaixaTipo::TCaixaTipo() : TPadrao("TCaixaTipo") {}

// A currency value: whatever binary fraction the driver hands over is
// rounded to the 4 decimal places a currency holds.
void TCaixaTipo::SetValorUnitario(double p) { FValorUnitario = std::round(p * 10000.0) / 10000.0; }

std::unique_ptr<TCaixaTipo> TCaixaTipo::PegarTipoCaixa(int pCodigo)
{
    auto q = dmCaixaTipo->qryPegarTipoCaixa.Usar();
    q->Param(QStringLiteral("pCdCaixaTipo"), pCodigo);
    q->Abrir();
    if (q->Eof())
        FalharBusca("TCaixaTipo", QStringLiteral("Código do Tipo de Caixa não encontrado!"));
    auto tipo = DaLinha(*q);
    return tipo;
}

std::unique_ptr<TCaixaTipo> TCaixaTipo::DaLinha(const TQuery& q)
{
    auto campo = [&q](const char* pNome) { return q.Campo(QLatin1String(pNome)); };
    auto tipo = std::make_unique<TCaixaTipo>();
    tipo->FCodigo = campo("cdCaixaTipo").AsInteger();
    tipo->FNome = campo("nmCaixaTipo").AsString();
    tipo->FAltura = campo("Altura").AsInteger();
    tipo->FLargura = campo("Largura").AsInteger();
    tipo->FComprimento = campo("Comprimento").AsInteger();
    tipo->FVolume = campo("Volume").AsInteger();
    tipo->FAproveitamento = campo("Aproveitamento").AsInteger();
    tipo->FPeso = campo("Peso").AsInteger();
    tipo->FCapacidade = campo("Capacidade").AsInteger();
    tipo->FQtdLacre = campo("qtLacre").AsInteger();
    tipo->SetValorUnitario(campo("vlUnitario").AsFloat());
    tipo->FRastrear = campo("Rastrear").AsInteger() == 1;
    auto status = std::make_unique<TCaixaTipoStatus>();
    status->SetCodigo(campo("cdCaixaTipoStatus").AsInteger());
    status->SetNome(campo("nmCaixaTipoStatus").AsString());
    tipo->FStatus = std::move(status);
    return tipo;
}
