// The checking operations of a volume: start, count, lists, lot split,
// pending stock, finish and cancel.
#include "domain/data/uDmSaidaVolume.h"
#include "domain/uTCaixa.h"
#include "domain/uTEstoqueReserva.h"
#include "domain/uTHistorico.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uPrompts.h"
#include "infra/uTransacao.h"

#include <QThread>

namespace {

const int kTentativasInicio = 5;

// A failure the operator must report to support: shown at once, then raised
// with the same text.
[[noreturn]] void MostrarELevantar(const QString& pPrefixo, const std::exception& e)
{
    const QString texto = pPrefixo + MensagemDe(e);
    Prompts().MostrarErro(texto);
    throw EErro(texto);
}

TPacoteDados ListarDoVolume(TQuery& pQuery, qint64 pVolume)
{
    pQuery.Fechar();
    pQuery.Param(QStringLiteral("pCdVolume"), pVolume);
    pQuery.Abrir();
    TPacoteDados pacote = pQuery.Pacote();
    pQuery.Fechar();
    return pacote;
}

QString Refusa(const char* pMotivo) { return QStringLiteral("Operação inválida!\r\n") + QString::fromUtf8(pMotivo); }

}  // namespace

void TSaidaVolume::IniciarNovaConferencia()
{
    for (int tentativa = 1;; ++tentativa) {
        TTransacao transacao;
        try {
            LimparConferencia();
            ExecutarNoVolume(dmSaidaVolume->qryIniciarConferencia);
            transacao.Confirmar();
            return;
        } catch (const std::exception& e) {
            // Inside another operation's transaction a retry would run on a
            // transaction already doomed: the failure goes to that operation.
            if (!transacao.Dona() || tentativa == kTentativasInicio)
                throw EErro(MensagemDe(e));
            transacao.Desfazer();
            QThread::msleep(PausaAposFalhaMs);
        }
    }
}

bool TSaidaVolume::ValidarUsuarioConferencia(int pCodigoUsuario)
{
    TQuery& q = dmSaidaVolume->qryValidarUsuarioConferencia;
    q.Fechar();
    q.Param(QStringLiteral("pCdVolume"), FCodigo).Param(QStringLiteral("pCdUsuario"), pCodigoUsuario);
    q.Abrir();
    const bool conferiu = q.Campo(QStringLiteral("Quantidade")).AsInteger() > 0;
    q.Fechar();
    return conferiu;
}

void TSaidaVolume::ConferirItem(int pCodigoLote, int pCodigoEstoqueTipo, int pCodigoEndereco, int pQuantidade)
{
    try {
        TQuery& q = dmSaidaVolume->qryConferirItem;
        q.Param(QStringLiteral("pCdLote"), pCodigoLote)
            .Param(QStringLiteral("pCdEstoqueTipo"), pCodigoEstoqueTipo)
            .Param(QStringLiteral("pCdEndereco"), pCodigoEndereco)
            .Param(QStringLiteral("pQtConferida"), pQuantidade);
        ExecutarNoVolume(q);
    } catch (const std::exception& e) {
        MostrarELevantar(QStringLiteral("Informe esse Código(Orvik_854/121 "), e);
    }
}

void TSaidaVolume::ConferirItens(const std::vector<TContagemLote>& pContagens)
{
    EmTransacao([&] {
        for (const TContagemLote& c : pContagens)
            ConferirItem(c.Lote, c.EstoqueTipo, c.Endereco, c.Quantidade);
    });
}

TPacoteDados TSaidaVolume::ListarConferenciaProdutos()
{
    try {
        return ListarDoVolume(dmSaidaVolume->qryListarConferenciaProdutos, FCodigo);
    } catch (const std::exception& e) {
        MostrarELevantar(QStringLiteral("Informe esse Código: Orvik_026/528 "), e);
    }
}

TPacoteDados TSaidaVolume::ListarConferenciaLotes()
{
    try {
        return ListarDoVolume(dmSaidaVolume->qryListarConferenciaLotes, FCodigo);
    } catch (const std::exception& e) {
        MostrarELevantar(QStringLiteral("Informe esse Código: Orvik_038/038 "), e);
    }
}

TPacoteDados TSaidaVolume::ListarEstoquePendenciaConferencia()
{
    return ListarDoVolume(dmSaidaVolume->qryListarEstoquePendenciaConferencia, FCodigo);
}

void TSaidaVolume::AjustarLotes(qint64 pCodigoProduto, int pQtdProduto, int pQtdConferida,
                                const TPacoteDados& pLotes)
{
    const int colProduto = pLotes.IndiceColuna(QStringLiteral("cdProduto"));
    const int colLote = pLotes.IndiceColuna(QStringLiteral("cdLote"));
    const int colTipo = pLotes.IndiceColuna(QStringLiteral("cdEstoqueTipo"));
    const int colEndereco = pLotes.IndiceColuna(QStringLiteral("cdEndereco"));
    const int colSolicitada = pLotes.IndiceColuna(QStringLiteral("qtSolicitada"));
    if (colProduto < 0 || colLote < 0 || colTipo < 0 || colEndereco < 0 || colSolicitada < 0)
        throw EErro(QStringLiteral("Lista de lotes incompleta."));

    std::vector<const std::vector<QVariant>*> lotes;
    qint64 totalSolicitado = 0;
    for (const auto& linha : pLotes.Linhas)
        if (linha[colProduto].toLongLong() == pCodigoProduto) {
            lotes.push_back(&linha);
            totalSolicitado += linha[colSolicitada].toLongLong();
        }
    if (totalSolicitado != pQtdProduto)
        throw EErro(QStringLiteral(
            "Operação inválida!\rA soma das quantidades dos Lotes deve ser igual à quantidade do Produto."));

    EmTransacao([&] {
        LimparConferenciaProduto(pCodigoProduto);
        // The count fills the lots in the given order; what is left over past
        // their quantities is dropped.
        qint64 restante = pQtdConferida;
        TQuery& q = dmSaidaVolume->qryAjustarLote;
        for (const auto* linha : lotes) {
            const qint64 solicitada = (*linha)[colSolicitada].toLongLong();
            const qint64 conferida = qMax<qint64>(0, qMin(solicitada, restante));
            restante -= conferida;
            q.Param(QStringLiteral("pCdLote"), (*linha)[colLote].toInt())
                .Param(QStringLiteral("pCdEstoqueTipo"), (*linha)[colTipo].toInt())
                .Param(QStringLiteral("pCdEndereco"), (*linha)[colEndereco].toInt())
                .Param(QStringLiteral("pQtSolicitada"), int(solicitada))
                .Param(QStringLiteral("pQtConferida"), int(conferida));
            ExecutarNoVolume(q);
        }
    });
}

void TSaidaVolume::LimparConferenciaProduto(qint64 pCodigoProduto)
{
    TQuery& q = dmSaidaVolume->qryLimparConferenciaProduto;
    q.Param(QStringLiteral("pCdProduto"), pCodigoProduto);
    ExecutarNoVolume(q);
}

void TSaidaVolume::LimparConferencia() { ExecutarNoVolume(dmSaidaVolume->qryLimparConferencia); }

void TSaidaVolume::LimparLotes()
{
    try {
        ExecutarNoVolume(dmSaidaVolume->qryLimparLotes);
    } catch (const std::exception&) {
        throw EErro(QStringLiteral("Erro ao atualizar Lotes conforme conferência!!!"));
    }
}

void TSaidaVolume::FinalizarConferencia() { ExecutarNoVolume(dmSaidaVolume->qryFinalizarConferencia); }

void TSaidaVolume::AtualizarQuantidadesAtendidas()
{
    ExecutarNoVolume(dmSaidaVolume->qryAtualizarQuantidadesAtendidas);
}

void TSaidaVolume::InserirReservasConferidas() { TEstoqueReserva::InserirVolumeConferido(FCodigo); }

// A finish needs the check still open: a volume another station finished,
// cancelled or never started is refused before anything is written.
void TSaidaVolume::ExigirItensEmConferencia()
{
    TQuery& q = dmSaidaVolume->qryContarConferencia;
    q.Fechar();
    q.Param(QStringLiteral("pCdVolume"), FCodigo);
    q.Abrir();
    const int linhas = q.Campo(QStringLiteral("Quantidade")).AsInteger();
    q.Fechar();
    if (linhas == 0)
        throw EErro(Refusa("Este Volume não possui itens em Conferência."));
}

void TSaidaVolume::RegistrarConferido(THistorico& pHistorico)
{
    EmTransacao([&] {
        switch (LerStatusParaAtualizar()) {
        case 5: break;
        case 6:
        case 7:
        case 8: throw EErro(Refusa("Este Volume já foi Conferido."));
        case 9:
        case 10: throw EErro(Refusa("Este Volume já foi Finalizado."));
        case 11: throw EErro(Refusa("Este Volume já foi Cancelado."));
        default: throw EErro(Refusa("Este Volume não está em Conferência."));
        }
        ExigirItensEmConferencia();
        LimparLotes();
        FinalizarConferencia();
        InserirReservasConferidas();
        AlterarStatus(6, pHistorico);
        LimparConferencia();
        AtualizarQuantidadesAtendidas();
    });
}

void TSaidaVolume::RegistrarReconferido(THistorico& pHistorico)
{
    EmTransacao([&] {
        switch (LerStatusParaAtualizar()) {
        case 101: break;
        case 102: throw EErro(Refusa("Este Volume já foi Reconferido."));
        case 9:
        case 10: throw EErro(Refusa("Este Volume já foi Finalizado."));
        case 11: throw EErro(Refusa("Este Volume já foi Cancelado."));
        default: throw EErro(Refusa("Este Volume não está em Reconferência."));
        }
        ExigirItensEmConferencia();
        LimparLotes();
        FinalizarConferencia();
        InserirReservasConferidas();
        AtualizarQuantidadesAtendidas();
        RegistrarReconferencia(102, pHistorico);
    });
}

void TSaidaVolume::CancelarConferencia(THistorico& pHistorico)
{
    EmTransacao([&] {
        if (LerStatusParaAtualizar() != 5)
            return;  // no longer in checking: nothing to cancel
        LimparConferencia();
        ExecutarNoVolume(dmSaidaVolume->qryCancelarConferenciaHistorico);
        ExecutarNoVolume(dmSaidaVolume->qryCancelarConferenciaCaixa);
        ExecutarNoVolume(dmSaidaVolume->qryCancelarConferenciaVolume);
        SetCaixa(nullptr);
        AlterarStatus(4, pHistorico);
    });
}

void TSaidaVolume::CancelarReconferencia(THistorico& pHistorico)
{
    EmTransacao([&] {
        if (LerStatusParaAtualizar() != 101)
            return;  // another station finished or cancelled it meanwhile
        LimparConferencia();
        for (TQuery* q : {&dmSaidaVolume->qryCancelarReconferenciaHistorico, &dmSaidaVolume->qryCancelarReconferencia}) {
            q->Param(QStringLiteral("pCdUsuario"), pHistorico.CodigoUsuario());
            ExecutarNoVolume(*q);
        }
    });
}
