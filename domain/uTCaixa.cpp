#include "domain/uTCaixa.h"

#include "domain/data/uDmCaixa.h"
#include "infra/uErro.h"
#include "infra/uLoggerSingleton.h"

TCaixa::TCaixa() : TPadrao("TCaixa") {}

std::unique_ptr<TCaixa> TCaixa::PegarCaixa(qint64 pCodigo)
{
    auto q = dmCaixa->qryPegarCaixa.Usar();
    q->Param(QStringLiteral("pCdCaixa"), pCodigo);
    q->Abrir();
    if (q->Eof())
        FalharBusca("TCaixa", QStringLiteral("Código da Caixa não encontrado!"));
    auto caixa = std::make_unique<TCaixa>();
    caixa->FCodigo = q->Campo(QStringLiteral("cdCaixa")).AsInt64();
    caixa->FCodigoTipo = q->Campo(QStringLiteral("cdCaixaTipo")).AsInteger();
    auto status = std::make_unique<TCaixaStatus>();
    status->SetCodigo(q->Campo(QStringLiteral("cdCaixaStatus")).AsInteger());
    status->SetNome(q->Campo(QStringLiteral("nmCaixaStatus")).AsString());
    caixa->FStatus = std::move(status);
    const int motivo = q->Campo(QStringLiteral("cdCaixaMotivoRetirada")).AsInteger();
    if (motivo != 0) {
        auto motivoRetirada = std::make_unique<TCaixaMotivoRetirada>();
        motivoRetirada->SetCodigo(motivo);
        motivoRetirada->SetNome(q->Campo(QStringLiteral("nmCaixaMotivoRetirada")).AsString());
        caixa->FMotivoRetirada = std::move(motivoRetirada);
    }
    return caixa;
}

void TCaixa::RegistrarRetorno(qint64 pCodigoCaixa)
{
    try {
        TQuery& q = dmCaixa->qryRegistrarRetorno;
        q.Param(QStringLiteral("pCdCaixa"), pCodigoCaixa);
        q.Executar();
    } catch (const std::exception& e) {
        const QString mensagem = QStringLiteral("Erro: ") + MensagemDe(e);
        LogError(QStringLiteral("[TCaixa] ") + mensagem);
        throw EErro(mensagem);
    }
}

TCaixaTipo* TCaixa::Tipo()
{
    if (!FTipo && FCodigoTipo >= 0)
        FTipo = TCaixaTipo::PegarTipoCaixa(FCodigoTipo);
    return FTipo.get();
}

void TCaixa::SetTipo(std::unique_ptr<TCaixaTipo> pTipo)
{
    FCodigoTipo = pTipo ? pTipo->Codigo() : -1;
    FTipo = std::move(pTipo);
}
