// The checking operations of a volume: start, count, lists, lot split,
// pending stock, finish and cancel.
#include "domain/data/uDmSaidaVolume.h"
#include "domain/uCodigos.h"
#include "domain/uTCaixa.h"
#include "domain/uTEstoqueReserva.h"
#include "domain/uTHistorico.h"
#include "domain/uTProduto.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTSaidaVolumeErro.h"
#include "domain/uTSaidaVolumeStatus.h"
#include "domain/uTUnidadeTrabalho.h"
#include "infra/uDmPrincipal.h"
#include "infra/uEBloqueio.h"
#include "infra/uEConexaoPerdida.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uPrompts.h"

#include <algorithm>

namespace {

const int kTentativasInicio = 5;
// A start blocked longer than this shows the wait window.
const int kEsperaCurtaInicioMs = 250;
const QString kCodigoProdutos = QStringLiteral("Informe esse Código: Orvik_026/528 ");
const QString kCodigoLotes = QStringLiteral("Informe esse Código: Orvik_038/038 ");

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
    auto q = pQuery.Usar();
    q->Param(QStringLiteral("pCdVolume"), pVolume);
    q->Abrir();
    TPacoteDados pacote = q->Pacote();
    return pacote;
}

QString Refusa(const char* pMotivo) { return QStringLiteral("Operação inválida!\r\n") + QString::fromUtf8(pMotivo); }

}  // namespace

// A start is tried again after a failure (another station's lock among
// them, so the transaction's own begin is inside the attempt), for as long
// as the station's lock wait; a refusal is final at once. The operator waits
// for it: a wait on another station's lock goes on under the wait window.
static TAposFalha TentativasDeInicio()
{
    TAposFalha tentativas;
    tentativas.PausaMs = TSaidaVolume::PausaAposFalhaMs;
    tentativas.Tentativas = kTentativasInicio;
    tentativas.EsperaCurtaMs = qMin(kEsperaCurtaInicioMs, UnidadeTrabalho::EsperaTotalMs() / 2);
    return tentativas;
}

void TSaidaVolume::IniciarNovaConferencia()
{
    LimparConferencia();
    CriarLinhasConferencia();
}

void TSaidaVolume::IniciarConferencia(THistorico& pHistorico)
{
    const int lido = FCodigoStatus;
    EmUnidadeTrabalho(
        [&](TUnidadeTrabalho& pUnidade) {
            ExigirStatusLido(lido, Bloquear(pUnidade), {svEtiquetaImpressa, svEmSeparacao, svSeparado});
            LimparConferencia();
            ExigirItensParaConferir(CriarLinhasConferencia());
            // The status under the locks this unit holds already.
            GravarNovoStatus(svEmConferencia, pHistorico);
            LerInicioConferencia(svEmConferencia);
        },
        TentativasDeInicio());
}

void TSaidaVolume::IniciarReconferencia(THistorico& pHistorico)
{
    const int lido = FCodigoStatus;
    EmUnidadeTrabalho(
        [&](TUnidadeTrabalho& pUnidade) {
            ExigirStatusLido(lido, Bloquear(pUnidade), {svConferido, svReconferido});
            RegistrarReconferencia(svEmReconferencia, pHistorico);
            ExigirItensParaConferir(CriarLinhasConferencia());
            LerInicioConferencia(svEmReconferencia);
        },
        TentativasDeInicio());
    FLacresReconferencia.reset();
    FStatus.reset();
    FCodigoStatus = svEmReconferencia;
}

bool TSaidaVolume::ValidarUsuarioConferencia(int pCodigoUsuario)
{
    auto q = dmSaidaVolume->qryValidarUsuarioConferencia.Usar();
    q->Param(QStringLiteral("pCdVolume"), FCodigo).Param(QStringLiteral("pCdUsuario"), pCodigoUsuario);
    q->Abrir();
    const bool conferiu = q->Campo(QStringLiteral("Quantidade")).AsInteger() > 0;
    return conferiu;
}

void TSaidaVolume::GravarContagem(const TContagemLote& pContagem)
{
    TQuery& q = dmSaidaVolume->qryConferirItem;
    q.Param(QStringLiteral("pCdLote"), pContagem.Lote)
        .Param(QStringLiteral("pCdEstoqueTipo"), pContagem.EstoqueTipo)
        .Param(QStringLiteral("pCdEndereco"), pContagem.Endereco)
        .Param(QStringLiteral("pQtConferida"), pContagem.Quantidade);
    ExecutarNoVolume(q);
}

int TSaidaVolume::GravarContagensSeIguais(const TContagemLote* pContagens, size_t pQuantas)
{
    auto q = (pQuantas == 2 ? dmSaidaVolume->qryConferirDoisItensSeIguais : dmSaidaVolume->qryConferirItemSeIgual).Usar();
    const TContagemLote& a = pContagens[0];
    q->Param(QStringLiteral("pCdVolume"), FCodigo)
        .Param(QStringLiteral("pCdLote1"), a.Lote)
        .Param(QStringLiteral("pCdEstoqueTipo1"), a.EstoqueTipo)
        .Param(QStringLiteral("pCdEndereco1"), a.Endereco)
        .Param(QStringLiteral("pQtConferida1"), a.Quantidade)
        .Param(QStringLiteral("pQtAnterior1"), a.Anterior);
    if (pQuantas == 2) {
        const TContagemLote& b = pContagens[1];
        q->Param(QStringLiteral("pCdLote2"), b.Lote)
            .Param(QStringLiteral("pCdEstoqueTipo2"), b.EstoqueTipo)
            .Param(QStringLiteral("pCdEndereco2"), b.Endereco)
            .Param(QStringLiteral("pQtConferida2"), b.Quantidade)
            .Param(QStringLiteral("pQtAnterior2"), b.Anterior);
    }
    q->Abrir();
    int escritas = 0;
    for (; !q->Eof(); q->Proximo())
        ++escritas;
    return escritas;
}

bool TSaidaVolume::LinhaNaoGravada(const TContagemLote& pContagem)
{
    auto q = dmSaidaVolume->qryContagemLote.Usar();
    q->Param(QStringLiteral("pCdVolume"), FCodigo)
        .Param(QStringLiteral("pCdLote"), pContagem.Lote)
        .Param(QStringLiteral("pCdEstoqueTipo"), pContagem.EstoqueTipo)
        .Param(QStringLiteral("pCdEndereco"), pContagem.Endereco);
    q->Abrir();
    return !q->Eof() && q->Campo(QStringLiteral("qtConferida")).AsInteger() != pContagem.Quantidade;
}

// The counts go only into a check still in progress; a failure is shown after
// the rollback, never while other stations wait on this one's locks.
void TSaidaVolume::ConferirItens(const std::vector<TContagemLote>& pContagens)
{
    try {
        EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
            ExigirEmConferencia(Bloquear(pUnidade, true));
            // Each write carries its own check and returns the rows it wrote:
            // a row whose count another station changed, or (a list read
            // before another station finished the check and started it
            // again) that now asks for fewer units than the new total, is
            // left as it is, and the whole scan is refused and rolled back.
            for (size_t i = 0; i < pContagens.size(); i += 2) {
                const size_t n = std::min<size_t>(2, pContagens.size() - i);
                if (GravarContagensSeIguais(&pContagens[i], n) == int(n))
                    continue;
                // An unchecked count (no total shown before it) of a row the
                // volume does not hold changes nothing; any other row left
                // unwritten was stale or past its units.
                for (size_t k = i; k < i + n; ++k)
                    if (pContagens[k].Anterior >= 0 || LinhaNaoGravada(pContagens[k]))
                        throw ERecusa(QStringLiteral("Operação não concluída!\rOutra estação conferiu este Produto ao "
                                                     "mesmo tempo. A lista foi atualizada: leia o Produto novamente."));
            }
        });
    } catch (const ERecusa&) {
        throw;
    } catch (const EBloqueio&) {
        throw;  // another station's lock: its own message, once, by the screen
    } catch (const EConexaoPerdida&) {
        throw;  // a lost session: its own message, once, by the screen
    } catch (const std::exception& e) {
        MostrarELevantar(QStringLiteral("Informe esse Código(Orvik_854/121 "), e);
    }
}

// A list of the volume's checking rows; a failure is shown with its support
// code, then raised. Another station's lock and a lost session are no fault
// to report: they keep their own message and kind, for the screen to show
// once (and to connect again on the next operation).
static TPacoteDados ListarComCodigo(TQuery& pQuery, qint64 pVolume, const QString& pCodigo)
{
    try {
        return ListarDoVolume(pQuery, pVolume);
    } catch (const EBloqueio&) {
        throw;
    } catch (const EConexaoPerdida&) {
        throw;
    } catch (const std::exception& e) {
        MostrarELevantar(pCodigo, e);
    }
}

namespace {

QString ChaveDoCodigo(const QString& pCodigo)
{
    int fim = int(pCodigo.size());
    while (fim > 0 && pCodigo[fim - 1] == QLatin1Char(' '))
        --fim;
    return pCodigo.left(fim).toUpper();
}

}  // namespace

void TSaidaVolume::CarregarCodigos()
{
    auto q = dmSaidaVolume->qryListarCodigosConferencia.Usar();
    q->Param(QStringLiteral("pCdVolume"), FCodigo);
    q->Abrir();
    FCodigos.clear();
    for (; !q->Eof(); q->Proximo()) {
        const QString codigo = q->Campo(QStringLiteral("nmEAN")).AsString();
        FCodigos[ChaveDoCodigo(codigo)].push_back({codigo, q->Campo(QStringLiteral("cdProduto")).AsInt64(),
                                                   q->Campo(QStringLiteral("nmProduto")).AsString(),
                                                   q->Campo(QStringLiteral("qtEAN")).AsInteger()});
    }
    // The lookup takes, among a barcode's products, the fewest units, then
    // the lowest product code.
    for (auto& candidatos : FCodigos)
        std::sort(candidatos.begin(), candidatos.end(), [](const TCandidatoCodigo& a, const TCandidatoCodigo& b) {
            return std::make_pair(a.QtdEAN, a.Produto) < std::make_pair(b.QtdEAN, b.Produto);
        });
}

// Answered here only when every candidate is written exactly as scanned: a
// server that compares without case or trailing blanks and one that does not
// would take the same product. Anything else is the server's to answer.
std::unique_ptr<TProduto> TSaidaVolume::PegarProdutoConferencia(const QString& pCodigo) const
{
    const QString codigo = RemoverEspacos(pCodigo);
    const auto candidatos = FCodigos.constFind(ChaveDoCodigo(codigo));
    const bool exatos = candidatos != FCodigos.cend() && !candidatos->empty()
                        && std::all_of(candidatos->begin(), candidatos->end(),
                                       [&](const TCandidatoCodigo& c) { return c.Codigo == codigo; });
    if (!exatos)
        return TProduto::PegarProdutoConferencia(codigo);
    const TCandidatoCodigo& primeiro = candidatos->front();
    auto produto = std::make_unique<TProduto>();
    produto->SetCodigo(primeiro.Produto);
    produto->SetNome(primeiro.Nome);
    produto->SetQtdEAN(primeiro.QtdEAN);
    return produto;
}

TPacoteDados TSaidaVolume::ListarConferenciaProdutos()
{
    return ListarComCodigo(dmSaidaVolume->qryListarConferenciaProdutos, FCodigo, kCodigoProdutos);
}

TPacoteDados TSaidaVolume::ListarConferenciaLotes()
{
    return ListarComCodigo(dmSaidaVolume->qryListarConferenciaLotes, FCodigo, kCodigoLotes);
}

TPacoteDados TSaidaVolume::ListarConferenciaProduto(qint64 pCodigoProduto)
{
    dmSaidaVolume->qryListarConferenciaProduto.Param(QStringLiteral("pCdProduto"), pCodigoProduto);
    return ListarComCodigo(dmSaidaVolume->qryListarConferenciaProduto, FCodigo, kCodigoProdutos);
}

TPacoteDados TSaidaVolume::ListarConferenciaLotesProduto(qint64 pCodigoProduto)
{
    dmSaidaVolume->qryListarConferenciaLotesProduto.Param(QStringLiteral("pCdProduto"), pCodigoProduto);
    return ListarComCodigo(dmSaidaVolume->qryListarConferenciaLotesProduto, FCodigo, kCodigoLotes);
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

    EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
        // Only in a first check, as the screen offers it: a split that finds
        // the volume in re-check was made on the lists of a check another
        // station has since finished, and would put back lot rows (and
        // quantities) the re-check does not hold.
        ExigirStatusLido(svEmConferencia, Bloquear(pUnidade, true), {svEmConferencia});
        ExigirMesmaConferencia(svEmConferencia);
        ExigirContagemDoProduto(pCodigoProduto, pQtdConferida);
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

// Guard: the split's stale count. The dialog spreads the count it read; units
// another station counted while it was open would be lost by the rewrite.
void TSaidaVolume::ExigirContagemDoProduto(qint64 pCodigoProduto, int pConferida)
{
    dmSaidaVolume->qryListarConferenciaProduto.Param(QStringLiteral("pCdProduto"), pCodigoProduto);
    const TPacoteDados produto = ListarDoVolume(dmSaidaVolume->qryListarConferenciaProduto, FCodigo);
    const int coluna = produto.IndiceColuna(QStringLiteral("qtConferida"));
    qint64 gravada = 0;
    for (const auto& linha : produto.Linhas)
        gravada += linha[size_t(coluna)].toLongLong();
    if (gravada != pConferida)
        throw ERecusa(QStringLiteral("Operação não concluída!\rOutra estação conferiu este Produto ao mesmo tempo. "
                                     "A lista foi atualizada: ajuste os Lotes novamente."));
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
    } catch (const EBloqueio&) {
        throw;  // another station's lock and a lost session keep their own
    } catch (const EConexaoPerdida&) {
        throw;  // message and kind, for the screen to show once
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

// A start that found nothing to check (a volume holding only demand never
// picked, as a new volume may; a re-check of a volume whose check served
// nothing) is refused with nothing written: in checking with no checking rows
// the volume could be neither counted nor finished, only cancelled.
int TSaidaVolume::CriarLinhasConferencia()
{
    auto q = dmSaidaVolume->qryIniciarConferencia.Usar();
    q->Param(QStringLiteral("pCdVolume"), FCodigo);
    q->Abrir();
    int linhas = 0;
    for (; !q->Eof(); q->Proximo())
        ++linhas;
    return linhas;
}

void TSaidaVolume::ExigirItensParaConferir(int pLinhas)
{
    if (pLinhas == 0)
        throw ERecusa(QStringLiteral(
            "Operação não permitida!\rO Volume selecionado não possui nenhum item para conferência."));
}

// A finish needs the check still open: a volume another station finished,
// cancelled or never started is refused before anything is written.
void TSaidaVolume::ExigirItensEmConferencia()
{
    auto q = dmSaidaVolume->qryContarConferencia.Usar();
    q->Param(QStringLiteral("pCdVolume"), FCodigo);
    q->Abrir();
    if (q->Campo(QStringLiteral("Quantidade")).AsInteger() == 0)
        throw EErro(Refusa("Este Volume não possui itens em Conferência."));
}

void TSaidaVolume::RegistrarConferido(THistorico& pHistorico, bool pPendencias)
{
    EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
        switch (Bloquear(pUnidade)) {
        case svEmConferencia: break;
        case svConferido:
        case svRegistradoExpedicao:
        case svCarregado: throw EErro(Refusa("Este Volume já foi Conferido."));
        case svEmTransito:
        case svEntregue: throw EErro(Refusa("Este Volume já foi Finalizado."));
        case svCancelado: throw EErro(Refusa("Este Volume já foi Cancelado."));
        default: throw EErro(Refusa("Este Volume não está em Conferência."));
        }
        ExigirMesmaConferencia(svEmConferencia);
        ExigirItensEmConferencia();
        ExigirLacresSoDoVolume();
        if (pPendencias)
            RegistrarPendencias(false);
        LimparLotes();
        FinalizarConferencia();
        InserirReservasConferidas();
        AlterarStatus(svConferido, pHistorico);
        LimparConferencia();
        AtualizarQuantidadesAtendidas();
    });
}

void TSaidaVolume::RegistrarReconferido(THistorico& pHistorico, bool pPendencias)
{
    EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
        switch (Bloquear(pUnidade)) {
        case svEmReconferencia: break;
        case svReconferido: throw EErro(Refusa("Este Volume já foi Reconferido."));
        case svEmTransito:
        case svEntregue: throw EErro(Refusa("Este Volume já foi Finalizado."));
        case svCancelado: throw EErro(Refusa("Este Volume já foi Cancelado."));
        default: throw EErro(Refusa("Este Volume não está em Reconferência."));
        }
        ExigirMesmaConferencia(svEmReconferencia);
        ExigirItensEmConferencia();
        if (FLacresReconferencia)
            GravarLacres(*FLacresReconferencia);
        ExigirLacresSoDoVolume();
        if (pPendencias)
            RegistrarPendencias(true);
        LimparLotes();
        FinalizarConferencia();
        InserirReservasConferidas();
        AtualizarQuantidadesAtendidas();
        RegistrarReconferencia(svReconferido, pHistorico);
    });
    FLacresReconferencia.reset();
}

QString TSaidaVolume::FinalizarComVolumeExtra(THistorico& pHistorico, bool pReconferencia)
{
    QString codigoNovo;
    EmUnidadeTrabalho([&](TUnidadeTrabalho&) {
        codigoNovo = CriarVolumeExtra(pHistorico, 4);
        if (pReconferencia)
            RegistrarReconferido(pHistorico);
        else
            RegistrarConferido(pHistorico);
    });
    return codigoNovo;
}

// The products still pending, as stored under the finish's lock, charged to
// separation in a first check and to the first check in a re-check. A closed
// case charges nobody.
void TSaidaVolume::RegistrarPendencias(bool pReconferencia)
{
    if (CaixaFechada())
        return;
    const TPacoteDados produtos = ListarDoVolume(dmSaidaVolume->qryListarConferenciaProdutos, FCodigo);
    const int produto = produtos.IndiceColuna(QStringLiteral("cdProduto"));
    const int solicitada = produtos.IndiceColuna(QStringLiteral("qtSolicitada"));
    const int conferida = produtos.IndiceColuna(QStringLiteral("qtConferida"));
    for (const auto& linha : produtos.Linhas) {
        if (linha[size_t(solicitada)].toLongLong() <= linha[size_t(conferida)].toLongLong())
            continue;
        const qint64 codigo = linha[size_t(produto)].toLongLong();
        if (pReconferencia)
            TSaidaVolumeErro::RegistrarErroConferencia(FCodigo, codigo, 1);
        else
            TSaidaVolumeErro::RegistrarErroSeparacao(FCodigo, codigo, 1);
    }
}

// Guard: one seal, one finished volume. Two stations may each have linked
// the same seal to their volume while both were in checking; the seal
// numbers are locked (a seal another finish has stored but not yet committed
// included) and checked again here, so the second finish sees the first one's.
void TSaidaVolume::ExigirLacresSoDoVolume()
{
    {
        auto bloquear = dmSaidaVolume->qryBloquearLacres.Usar();
        bloquear->Param(QStringLiteral("pCdVolume"), FCodigo);
        bloquear->Abrir();
    }
    auto q = dmSaidaVolume->qryLacresEmOutrosVolumes.Usar();
    q->Param(QStringLiteral("pCdVolume"), FCodigo);
    q->Abrir();
    if (q->Campo(QStringLiteral("Quantidade")).AsInteger() > 0)
        throw ERecusa(QStringLiteral("Operação inválida!\rExistem lacres vinculados a outros Volumes."));
}

bool TSaidaVolume::CancelarConferencia(THistorico& pHistorico)
{
    bool cancelada = false;
    EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
        if (Bloquear(pUnidade) != svEmConferencia)
            return;  // no longer in checking: nothing to cancel
        // A check another station cancelled and started again is not this
        // screen's to cancel.
        ExigirMesmaConferencia(svEmConferencia);
        cancelada = true;
        LimparConferencia();
        ExecutarNoVolume(dmSaidaVolume->qryCancelarConferenciaHistorico);
        ExecutarNoVolume(dmSaidaVolume->qryCancelarConferenciaCaixa);
        ExecutarNoVolume(dmSaidaVolume->qryCancelarConferenciaVolume);
        SetCaixa(nullptr);
        AlterarStatus(svSeparado, pHistorico);
    });
    return cancelada;
}

void TSaidaVolume::CancelarReconferencia(THistorico& pHistorico)
{
    EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
        if (Bloquear(pUnidade) != svEmReconferencia)
            return;  // another station finished or cancelled it meanwhile
        // Back in re-check is not the same re-check: another station may have
        // cancelled this one and begun its own, which this cancel must not wipe.
        ExigirMesmaConferencia(svEmReconferencia);
        LimparConferencia();
        for (TQuery* q : {&dmSaidaVolume->qryCancelarReconferenciaHistorico, &dmSaidaVolume->qryCancelarReconferencia}) {
            q->Param(QStringLiteral("pCdUsuario"), pHistorico.CodigoUsuario());
            ExecutarNoVolume(*q);
        }
        // Back to a status of its own (out of the re-check cycle, which leaves
        // the order alone): the order is derived again from its volumes, or it
        // keeps what the others gave it meanwhile (finished while this one was
        // re-checked). Under the order's lock this unit holds.
        AtualizarStatusDoPedido();
    });
    FLacresReconferencia.reset();
}
