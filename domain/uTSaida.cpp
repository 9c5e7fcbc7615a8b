#include "domain/uTSaida.h"

#include "domain/data/uDmSaida.h"
#include "domain/uCodigos.h"
#include "infra/uErro.h"
#include "domain/uTUnidadeTrabalho.h"

#include <optional>

namespace {

// The order status for the lowest and highest status of its volumes (0 when
// it has none). No value: the order keeps the status it has.
std::optional<int> StatusDerivado(int pMinimo, int pMaximo, int pTipoSaida)
{
    switch (pMinimo) {
    case 0: return ssAguardando;
    case svProcessado:
        // Only processed: waiting, but a cross-docking order counts as printed.
        if (pTipoSaida == tsNormal)
            return ssAguardando;
        if (pTipoSaida == tsCrossDocking)
            return ssImpresso;
        return std::nullopt;
    case svEtiquetaImpressa: return pMaximo == svEtiquetaImpressa ? ssImpresso : ssEmOperacao;
    case svEmSeparacao:
    case svSeparado:
    case svEmConferencia:
    case svConferido: return ssEmOperacao;
    case svRegistradoExpedicao: return ssEmExpedicao;
    case svCarregado:
    case svEmTransito:
    case svEntregue: return ssFinalizado;
    case svCancelado: return ssCancelado;
    case svEmReconferencia:
    case svReconferido: return ssEmOperacao;
    default: return std::nullopt;
    }
}

}  // namespace

TSaida::TSaida()
    : TPadrao("TSaida"), FTipo(std::make_unique<TSaidaTipo>()), FStatus(std::make_unique<TSaidaStatus>())
{
}

std::unique_ptr<TSaida> TSaida::PegarSaida(qint64 pCodigo)
{
    auto q = dmSaida->qryPegarSaida.Usar();
    q->Param(QStringLiteral("pCdSaida"), pCodigo);
    q->Abrir();
    if (q->Eof())
        throw EErro(QStringLiteral("Código da Saída(%1) não encontrado!").arg(pCodigo));
    auto saida = std::make_unique<TSaida>();
    saida->FCodigo = q->Campo(QStringLiteral("cdSaida")).AsInt64();
    saida->FData = q->Campo(QStringLiteral("dtSaida")).AsDateTime();
    saida->FDocumento = q->Campo(QStringLiteral("nrDocumento")).AsString();
    saida->FTipo->SetCodigo(q->Campo(QStringLiteral("cdSaidaTipo")).AsInteger());
    saida->FTipo->SetNome(q->Campo(QStringLiteral("nmSaidaTipo")).AsString());
    saida->FStatus->SetCodigo(q->Campo(QStringLiteral("cdSaidaStatus")).AsInteger());
    saida->FStatus->SetNome(q->Campo(QStringLiteral("nmSaidaStatus")).AsString());
    saida->FCodigoCliente = q->Campo(QStringLiteral("cdCliente")).AsInteger();
    saida->FCodigoCarga = q->Campo(QStringLiteral("cdCarga")).AsInteger();
    return saida;
}

void TSaida::AtualizarStatus()
{
    // Read, update and read back in one transaction (the caller's when there
    // is one), so the status stored is the one derived from what was read.
    EmUnidadeTrabalho([&](TUnidadeTrabalho&) {
        if (const std::optional<int> status = StatusAGravar()) {
            TQuery& q = dmSaida->qryAtualizarStatus;
            q.Param(QStringLiteral("pCdSaidaStatus"), *status);
            q.Param(QStringLiteral("pCdSaida"), FCodigo);
            q.Executar();
        }
        LerStatus();
    });
}

void TSaida::AtualizarStatus(qint64 pCodigo)
{
    TSaida saida;
    saida.FCodigo = pCodigo;
    EmTransacao([&] {
        if (const std::optional<int> status = saida.StatusAGravar()) {
            TQuery& q = dmSaida->qryAtualizarStatus;
            q.Param(QStringLiteral("pCdSaidaStatus"), *status);
            q.Param(QStringLiteral("pCdSaida"), pCodigo);
            q.Executar();
        }
    });
}

std::optional<int> TSaida::StatusAGravar() const
{
    auto q = dmSaida->qryStatusVolumes.Usar();
    q->Param(QStringLiteral("pCdSaida"), FCodigo);
    q->Abrir();
    if (q->Eof())
        return std::nullopt;
    const int minimo = q->Campo(QStringLiteral("Minimo")).AsInteger();
    const int maximo = q->Campo(QStringLiteral("Maximo")).AsInteger();
    const int tipo = q->Campo(QStringLiteral("cdSaidaTipo")).AsInteger();
    const bool emReconferencia = q->Campo(QStringLiteral("EmReconferencia")).AsInteger() > 0;
    const int gravado = q->Campo(QStringLiteral("cdSaidaStatus")).AsInteger();
    // Every volume in expedition but some in the re-check cycle: the order
    // stays as it was until the re-checks end.
    if (minimo == svRegistradoExpedicao && emReconferencia)
        return std::nullopt;
    // A status already stored is not written again (a round trip saved on
    // most volumes of an order).
    const std::optional<int> derivado = StatusDerivado(minimo, maximo, tipo);
    if (derivado && *derivado == gravado)
        return std::nullopt;
    return derivado;
}

// A stored status without a row in tbSaidaStatus reads as code 0, no name.
void TSaida::LerStatus()
{
    auto q = dmSaida->qryPegarStatus.Usar();
    q->Param(QStringLiteral("pCdSaida"), FCodigo);
    q->Abrir();
    auto status = std::make_unique<TSaidaStatus>();
    if (!q->Eof()) {
        status->SetCodigo(q->Campo(QStringLiteral("cdSaidaStatus")).AsInteger());
        status->SetNome(q->Campo(QStringLiteral("nmSaidaStatus")).AsString());
    }
    FStatus = std::move(status);
}

TPacoteDados TSaida::RelatorioProdutividadeIndividual(int pCodigoUsuario, int pTipo)
{
    TQuery* consultas[] = {&dmSaida->qryRelatorioProdutividadeIndividualNoDia,
                           &dmSaida->qryRelatorioProdutividadeIndividualNoMes,
                           &dmSaida->qryRelatorioProdutividadeIndividualNoAno};
    if (pTipo < 0 || pTipo > 2)
        throw EErro(QStringLiteral("Tipo de relatório de produtividade inválido: %1.").arg(pTipo));
    auto q = consultas[pTipo]->Usar();
    q->Param(QStringLiteral("pCdUsuario"), pCodigoUsuario);
    q->Abrir();
    TPacoteDados pacote = q->Pacote();
    // The embedded database types a computed column by its first value;
    // the chart's data set expects the same integer columns every time.
    for (TColunaPacote& coluna : pacote.Colunas)
        coluna.Tipo = TTipoCampo::Inteiro;
    for (auto& linha : pacote.Linhas)
        for (QVariant& valor : linha)
            valor = valor.toInt();
    return pacote;
}

bool TSaida::Integrada()
{
    AtualizarStatus();
    const int status = FStatus ? FStatus->Codigo() : 0;
    return status == ssEmExpedicao || status == ssFinalizado || status == ssCancelado;
}

TCliente* TSaida::Cliente()
{
    if (!FCliente && FCodigoCliente != 0)
        FCliente = TCliente::PegarCliente(FCodigoCliente);
    return FCliente.get();
}

void TSaida::SetCliente(std::unique_ptr<TCliente> pCliente)
{
    FCodigoCliente = pCliente ? pCliente->Codigo() : 0;
    FCliente = std::move(pCliente);
}
