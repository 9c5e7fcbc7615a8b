#include "domain/uTSaidaVolume.h"

#include "domain/data/uDmSaidaVolume.h"
#include "domain/uCodigos.h"
#include "domain/uTCaixa.h"
#include "domain/uTCaixaTipo.h"
#include "domain/uTHistorico.h"
#include "domain/uTSaida.h"
#include "domain/uTSaidaVolumeStatus.h"
#include "domain/uTUnidadeTrabalho.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include <algorithm>

int TSaidaVolume::PausaAposFalhaMs = 1000;

namespace {

const QString kCodigoInvalido = QStringLiteral("Código Inválido!");

// Blanks and control characters around a scanned code are not part of it.
QString SemBrancosEControles(const QString& pTexto)
{
    int inicio = 0;
    int fim = pTexto.size();
    while (inicio < fim && pTexto[inicio].unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && pTexto[fim - 1].unicode() <= 0x20)
        --fim;
    return pTexto.mid(inicio, fim - inicio);
}

// Whole decimal numbers only: no blanks, no signs other than a leading minus.
bool LerInteiro64(const QString& pTexto, qint64& pValor)
{
    bool ok = false;
    pValor = pTexto.toLongLong(&ok);
    return ok && !pTexto.isEmpty() && pTexto.trimmed() == pTexto;
}

// Replaces an owned related record and keeps its code in step (pVazio when
// none). Handing over the object already held keeps it, with one owner.
template <typename T, typename C>
void Substituir(std::unique_ptr<T>& pAtual, std::unique_ptr<T> pNovo, C& pCodigo, C pVazio)
{
    if (pNovo && pNovo.get() == pAtual.get()) {
        pNovo.release();
        return;
    }
    pCodigo = pNovo ? C(pNovo->Codigo()) : pVazio;
    pAtual = std::move(pNovo);
}

}  // namespace

TSaidaVolume::TSaidaVolume() : TPadrao("TSaidaVolume") {}

TSaidaVolume::~TSaidaVolume() = default;

std::unique_ptr<TSaidaVolume> TSaidaVolume::PegarVolume(const QString& pCodigo)
{
    const QString codigo = SemBrancosEControles(pCodigo);
    if (codigo.isEmpty())
        throw EErro(kCodigoInvalido);
    qint64 volume = 0;
    qint64 saida = 0;
    qint64 numero = 0;
    const int ponto = codigo.indexOf(QLatin1Char('.'));
    if (ponto >= 0) {
        if (!LerInteiro64(codigo.left(ponto), saida) || !LerInteiro64(codigo.mid(ponto + 1), numero)
            || numero < INT_MIN || numero > INT_MAX)
            throw EErro(kCodigoInvalido);
    } else if (!LerInteiro64(codigo, volume)) {
        throw EErro(kCodigoInvalido);
    }

    auto v = std::make_unique<TSaidaVolume>();
    {
        auto q = dmSaidaVolume->qryPegar.Usar();
        q->Param(QStringLiteral("pCdVolume"), volume)
            .Param(QStringLiteral("pCdSaida"), saida)
            .Param(QStringLiteral("pNrVolume"), int(numero));
        q->Abrir();
        if (q->Eof())
            throw EErro(QStringLiteral("Código do Volume não encontrado!"));
        v->FCodigo = q->Campo(QStringLiteral("cdVolume")).AsInt64();
        v->FNumero = q->Campo(QStringLiteral("nrVolume")).AsInteger();
        v->FCodigoStatus = q->Campo(QStringLiteral("cdVolumeStatus")).AsInteger();
        v->FCodigoSaida = q->Campo(QStringLiteral("cdSaida")).AsInt64();
        const TCampo tipo = q->Campo(QStringLiteral("cdCaixaTipo"));
        v->FCodigoTipoCaixa = tipo.IsNull() ? -1 : tipo.AsInteger();
        v->FCodigoCaixa = q->Campo(QStringLiteral("cdCaixa")).AsInt64();
        v->FCodigoRota = q->Campo(QStringLiteral("cdRota")).AsInteger();
        // A type without its row (or its status's) is left to TipoCaixa(), which
        // reports it when asked.
        if (v->FCodigoTipoCaixa >= 0 && !q->Campo(QStringLiteral("cdCaixaTipoStatus")).IsNull())
            v->FTipoCaixa = TCaixaTipo::DaLinha(*q);
    }
    // A check in progress is opened as the check it is now.
    if (v->FCodigoStatus == svEmConferencia || v->FCodigoStatus == svEmReconferencia)
        v->LerInicioConferencia(v->FCodigoStatus);
    return v;
}

TSaidaVolumeStatus* TSaidaVolume::Status()
{
    if (!FStatus && FCodigoStatus > 0)
        FStatus = TSaidaVolumeStatus::PegarStatus(FCodigoStatus);
    return FStatus.get();
}

void TSaidaVolume::SetStatus(std::unique_ptr<TSaidaVolumeStatus> pStatus) { Substituir(FStatus, std::move(pStatus), FCodigoStatus, 0); }

TSaida* TSaidaVolume::Saida()
{
    if (!FSaida && FCodigoSaida > 0)
        FSaida = TSaida::PegarSaida(FCodigoSaida);
    return FSaida.get();
}

void TSaidaVolume::SetSaida(std::unique_ptr<TSaida> pSaida) { Substituir(FSaida, std::move(pSaida), FCodigoSaida, qint64(0)); }

TCaixaTipo* TSaidaVolume::TipoCaixa()
{
    if (!FTipoCaixa && FCodigoTipoCaixa >= 0)
        FTipoCaixa = TCaixaTipo::PegarTipoCaixa(FCodigoTipoCaixa);
    return FTipoCaixa.get();
}

void TSaidaVolume::SetTipoCaixa(std::unique_ptr<TCaixaTipo> pTipo) { Substituir(FTipoCaixa, std::move(pTipo), FCodigoTipoCaixa, -1); }

TCaixa* TSaidaVolume::Caixa()
{
    if (!FCaixa && FCodigoCaixa > 0)
        FCaixa = TCaixa::PegarCaixa(FCodigoCaixa);
    return FCaixa.get();
}

void TSaidaVolume::SetCaixa(std::unique_ptr<TCaixa> pCaixa) { Substituir(FCaixa, std::move(pCaixa), FCodigoCaixa, qint64(0)); }

bool TSaidaVolume::CaixaFechada()
{
    TCaixaTipo* tipo = TipoCaixa();
    return tipo && tipo->Codigo() == tcCaixaFechada;
}

void TSaidaVolume::ExecutarNoVolume(TQuery& pQuery)
{
    pQuery.Param(QStringLiteral("pCdVolume"), FCodigo);
    pQuery.Executar();
}

void TSaidaVolume::AtualizarStatus()
{
    LerStatus(dmSaidaVolume->qryAtualizarStatus);
}

int TSaidaVolume::Bloquear(TUnidadeTrabalho& pUnidade, bool pSemSaida)
{
    const int status = pSemSaida ? pUnidade.BloquearVolume(FCodigo)
                                 : pUnidade.BloquearSaidaEVolume(FCodigoSaida, FCodigo);
    FStatus.reset();
    FCodigoStatus = status;
    return status;
}

namespace {

QString NomeDoStatus(int pStatus)
{
    try {
        return TSaidaVolumeStatus::PegarStatus(pStatus)->Nome().toUpper();
    } catch (const std::exception&) {
        return QString::number(pStatus);
    }
}

[[noreturn]] void RecusarVolumeAlterado(int pAtual)
{
    throw ERecusa(QStringLiteral("Operação não concluída!\rO Volume foi alterado por outra estação. "
                                 "Seu status atual é: %1.\rLeia o Volume novamente.")
                      .arg(NomeDoStatus(pAtual)));
}

}  // namespace

void TSaidaVolume::ExigirStatusLido(int pLido, int pAtual, std::initializer_list<int> pPermitidos)
{
    if (pAtual != pLido || std::find(pPermitidos.begin(), pPermitidos.end(), pAtual) == pPermitidos.end())
        RecusarVolumeAlterado(pAtual);
}

// Counts, lot splits, seals and the extra volume belong to a check in progress.
void TSaidaVolume::ExigirEmConferencia(int pAtual)
{
    if (pAtual != svEmConferencia && pAtual != svEmReconferencia)
        RecusarVolumeAlterado(pAtual);
}

int TSaidaVolume::LerStatus(TQuery& pQuery)
{
    auto q = pQuery.Usar();
    q->Param(QStringLiteral("pCdVolume"), FCodigo);
    q->Abrir();
    const int status = q->Eof() ? 0 : q->Campo(QStringLiteral("cdVolumeStatus")).AsInteger();
    FStatus.reset();
    FCodigoStatus = status;
    return status;
}

// One entry per volume, status and user: a new one, or the time of the one
// there renewed (one statement when the entry is new, the usual case).
void TSaidaVolume::GravarHistorico(int pCodigoStatus, int pCodigoUsuario, const QString& pDataHora)
{
    auto parametros = [&](TQuery& q) -> TQuery& {
        return q.Param(QStringLiteral("pCdVolume"), FCodigo)
            .Param(QStringLiteral("pCdVolumeStatus"), pCodigoStatus)
            .Param(QStringLiteral("pCdUsuario"), pCodigoUsuario)
            .Param(QStringLiteral("pDataHora"), pDataHora);
    };
    bool inserida = false;
    {
        auto inserir = dmSaidaVolume->qryInserirHistorico.Usar();
        parametros(*inserir).Abrir();
        inserida = !inserir->Eof();
    }
    if (!inserida)
        parametros(dmSaidaVolume->qryAtualizarHistorico).Executar();
}

// The status names are a code table: read once per connection, not at every
// status change (each read is a round trip to the server). Empty for a code
// without a row.
QString TSaidaVolume::NomeDoStatus(int pCodigo)
{
    static QHash<int, QString> nomes;
    static quint64 geracao = 0;
    if (nomes.isEmpty() || geracao != dmPrincipal->Geracao()) {
        auto q = dmSaidaVolume->qryNomesStatus.Usar();
        q->Abrir();
        QHash<int, QString> lidos;
        for (; !q->Eof(); q->Proximo())
            lidos.insert(q->Campo(QStringLiteral("cdVolumeStatus")).AsInteger(),
                         q->Campo(QStringLiteral("nmVolumeStatus")).AsString());
        nomes = lidos;
        geracao = dmPrincipal->Geracao();
    }
    return nomes.value(pCodigo);
}

void TSaidaVolume::SalvarAuditoria(THistorico& pHistorico, const QString& pObservacao)
{
    pHistorico.SetCodigoFuncao(fnAlterarStatusVolume);
    pHistorico.SetCodigoRegistro(FCodigo);
    pHistorico.SetObservacao(pObservacao);
    pHistorico.Salvar();
}

// A failing status change pauses after its rollback before it reports, only
// when it owns the transaction: inside another operation the failure goes to
// that operation at once, whose locks nobody should wait on longer.
void TSaidaVolume::AlterarStatus(int pCodigoStatus, THistorico& pHistorico)
{
    TAposFalha aposFalha;
    aposFalha.PausaMs = PausaAposFalhaMs;
    EmUnidadeTrabalho(
        [&](TUnidadeTrabalho& pUnidade) {
            // The order's status is derived from all its volumes: its row first.
            if (pCodigoStatus < svEmReconferencia)
                pUnidade.BloquearSaidaEVolume(FCodigoSaida, FCodigo);
            GravarNovoStatus(pCodigoStatus, pHistorico);
        },
        aposFalha);
}

void TSaidaVolume::GravarNovoStatus(int pCodigoStatus, THistorico& pHistorico)
{
    QString observacao = pHistorico.Observacao();
    // Codes above 100 belong to the re-check cycle: only the audit entry.
    if (pCodigoStatus < svEmReconferencia) {
        TQuery& alterar = dmSaidaVolume->qryAlterarStatus;
        alterar.Param(QStringLiteral("pCdVolume"), FCodigo).Param(QStringLiteral("pCdVolumeStatus"), pCodigoStatus);
        alterar.Executar();
        const QDateTime quando = pHistorico.DataHora();
        GravarHistorico(pCodigoStatus, pHistorico.CodigoUsuario(),
                        quando.isValid() ? quando.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString());
        if (pCodigoStatus == svEmTransito || pCodigoStatus == svEntregue) {
            TQuery& caixa = dmSaidaVolume->qryAtualizarStatusCaixa;
            caixa.Param(QStringLiteral("pCdCaixaStatus"), pCodigoStatus == svEmTransito ? scEmTransito : scNaLoja);
            ExecutarNoVolume(caixa);
        }
        observacao = NomeDoStatus(pCodigoStatus);
        FStatus.reset();
        FCodigoStatus = pCodigoStatus;
        AtualizarStatusDoPedido();
    }
    SalvarAuditoria(pHistorico, observacao);
}

void TSaidaVolume::AtualizarStatusDoPedido()
{
    // An order already read is kept in step; otherwise it is not read.
    if (FSaida)
        FSaida->AtualizarStatus();
    else if (FCodigoSaida > 0)
        TSaida::AtualizarStatus(FCodigoSaida);
}

// The re-check cycle keeps its own history time (the server's) and leaves the
// order's status alone; the caller keeps treating the volume as in re-check.
void TSaidaVolume::RegistrarReconferencia(int pCodigoStatus, THistorico& pHistorico)
{
    EmUnidadeTrabalho([&](TUnidadeTrabalho&) {
        GravarHistorico(pCodigoStatus, pHistorico.CodigoUsuario(), QString());
        TQuery& gravar = dmSaidaVolume->qryGravarStatus;
        gravar.Param(QStringLiteral("pCdVolumeStatus"), pCodigoStatus);
        ExecutarNoVolume(gravar);
        SalvarAuditoria(pHistorico, NomeDoStatus(pCodigoStatus));
        LimparConferencia();
    });
}

void TSaidaVolume::LerInicioConferencia(int pStatus)
{
    auto q = dmSaidaVolume->qryInicioConferencia.Usar();
    q->Param(QStringLiteral("pCdVolume"), FCodigo).Param(QStringLiteral("pCdVolumeStatus"), pStatus);
    q->Abrir();
    FInicioUsuario = q->Eof() ? 0 : q->Campo(QStringLiteral("cdUsuario")).AsInteger();
    FInicioDataHora = q->Eof() ? QString() : q->Campo(QStringLiteral("DataHora")).AsString();
}

// Guard: the very check. Another station that cancelled this check and
// started it again (or cancelled a re-check and began another) left the
// status as it was, but the start it stored is not this object's.
void TSaidaVolume::ExigirMesmaConferencia(int pStatus)
{
    const int usuario = FInicioUsuario;
    const QString dataHora = FInicioDataHora;
    LerInicioConferencia(pStatus);
    if (FInicioUsuario != usuario || FInicioDataHora != dataHora) {
        FInicioUsuario = usuario;
        FInicioDataHora = dataHora;
        throw ERecusa(QStringLiteral("Operação não concluída!\rA conferência deste Volume foi reiniciada por outra "
                                     "estação.\rLeia o Volume novamente."));
    }
}
