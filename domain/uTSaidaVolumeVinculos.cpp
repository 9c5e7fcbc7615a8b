// What ties a volume to the physical means of shipping: its box, its seals,
// and the extra volume that takes the units a check did not find.
#include "domain/data/uDmSaidaVolume.h"
#include "domain/uCodigos.h"
#include "domain/uTCaixa.h"
#include "domain/uTCaixaStatus.h"
#include "domain/uTHistorico.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTUnidadeTrabalho.h"
#include "infra/uClientDataSet.h"
#include "infra/uErro.h"

#include <QSet>

void TSaidaVolume::DesvincularCaixa() { ExecutarNoVolume(dmSaidaVolume->qryDesvincularCaixa); }

// The box's status the dialog showed is a hint: the link decides on the
// volume and the box as stored now, under their locks.
void TSaidaVolume::VincularCaixa(std::unique_ptr<TCaixa> pCaixa)
{
    const qint64 caixa = pCaixa->Codigo();
    const int lido = FCodigoStatus;
    EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
        ExigirStatusLido(lido, Bloquear(pUnidade, true), {svEtiquetaImpressa, svEmSeparacao, svSeparado, svEmConferencia, svConferido, svEmReconferencia, svReconferido});
        // During a check, the very check this object knows: a cancelled
        // re-check gives its box back only to the volume it still is.
        if (lido == svEmConferencia || lido == svEmReconferencia)
            ExigirMesmaConferencia(lido);
        // Guard: "the box the volume already has" is the box stored now, under
        // the volume's lock; another station may have moved the volume to
        // another box since this one read it.
        const qint64 caixaAtual = [&] {
            auto atual = dmSaidaVolume->qryCaixaDoVolume.Usar();
            atual->Param(QStringLiteral("pCdVolume"), FCodigo);
            atual->Abrir();
            return atual->Eof() ? 0 : atual->Campo(QStringLiteral("cdCaixa")).AsInt64();
        }();
        const bool outraCaixa = caixaAtual == 0 || caixaAtual != caixa;
        const int status = pUnidade.BloquearCaixa(caixa);
        // Guard: a box in use, or travelling with a volume on its way to the
        // store, belongs to that volume; taken here, its delivery would mark
        // it at the store while this volume still holds it.
        if (outraCaixa && (status == scOcupada || status == scEmTransito))
            throw ERecusa(QStringLiteral("Operação inválida!\rA Caixa informada já está vinculada a outro Volume."));
        // A box back from a store or from withdrawal returns to circulation
        // in the same transaction, so a failed link leaves it as it was.
        if (outraCaixa && (status == scNaLoja || status == scRetiradaCirculacao))
            TCaixa::RegistrarRetorno(caixa);
        DesvincularCaixa();
        TQuery& vincular = dmSaidaVolume->qryVincularCaixa;
        vincular.Param(QStringLiteral("pCdCaixa"), caixa);
        ExecutarNoVolume(vincular);
        TQuery& ocupar = dmSaidaVolume->qryOcuparCaixa;
        ocupar.Param(QStringLiteral("pCdCaixa"), caixa);
        ocupar.Executar();
    });
    SetCaixa(std::move(pCaixa));
}

bool TSaidaVolume::ValidarLacre(const QString& pNumeroLacre)
{
    auto q = dmSaidaVolume->qryValidarLacre.Usar();
    q->Param(QStringLiteral("pNrLacre"), pNumeroLacre).Param(QStringLiteral("pCdVolume"), FCodigo);
    q->Abrir();
    const bool livre = q->Campo(QStringLiteral("Quantidade")).AsInteger() == 0;
    return livre;
}

void TSaidaVolume::LimparLacres() { ExecutarNoVolume(dmSaidaVolume->qryLimparLacres); }

void TSaidaVolume::GravarLacres(const QStringList& pLacres)
{
    LimparLacres();
    TQuery& inserir = dmSaidaVolume->qryVincularLacre;
    for (const QString& lacre : pLacres) {
        inserir.Param(QStringLiteral("pNrLacre"), lacre);
        ExecutarNoVolume(inserir);
    }
}

// A first check's seals are stored at once. A re-check's are only checked
// here and kept for its finish: until then the volume keeps (and holds
// against every other volume) the seals it was finished with.
void TSaidaVolume::VincularLacres(TClientDataSet& pLacres)
{
    QStringList aceitos;
    bool reconferencia = false;
    EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
        // Guard: seals close a check in progress, the very one this object
        // knows; a volume another station finished keeps its seals.
        const int status = Bloquear(pUnidade, true);
        ExigirEmConferencia(status);
        ExigirMesmaConferencia(status);
        reconferencia = status == svEmReconferencia;
        QSet<QString> vistos;
        bool recusado = false;
        for (pLacres.Primeiro(); !pLacres.Eof(); pLacres.Proximo()) {
            const QString lacre = pLacres.AsString(QStringLiteral("nrLacre"));
            if (!ValidarLacre(lacre)) {
                pLacres.Editar(QStringLiteral("Erro"), 1);
            } else if (!vistos.contains(lacre.toUpper())) {
                vistos.insert(lacre.toUpper());
                aceitos << lacre;
            }
            recusado = recusado || pLacres.AsInteger(QStringLiteral("Erro")) == 1;
        }
        if (recusado)
            throw EErro(QStringLiteral("Operação inválida!\rExistem lacres vinculados a outros Volumes."));
        if (!reconferencia)
            GravarLacres(aceitos);
    });
    if (reconferencia)
        FLacresReconferencia = aceitos;
}

QString TSaidaVolume::CriarVolumeExtra(THistorico& pHistorico, int pCodigoStatus)
{
    QString codigoNovo;
    EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
        // The order gains a volume, and this volume's rows change: both
        // locked before anything is read or written.
        const int status = Bloquear(pUnidade);
        ExigirEmConferencia(status);
        ExigirMesmaConferencia(status);
        bool algumConferido = false;
        {
            auto contar = dmSaidaVolume->qryListarConferenciaLotes.Usar();
            contar->Param(QStringLiteral("pCdVolume"), FCodigo);
            contar->Abrir();
            for (; !contar->Eof() && !algumConferido; contar->Proximo())
                algumConferido = contar->Campo(QStringLiteral("qtConferida")).AsInteger() > 0;
        }
        if (!algumConferido)
            throw EErro(QStringLiteral("Operação inválida! Não é permitida a criação de volumes vazios."));

        // MAX + 1 under the transaction's lock: two stations never take the
        // same code or number.
        qint64 novo = 0;
        int numero = 0;
        {
            auto proximo = dmSaidaVolume->qryProximoVolume.Usar();
            proximo->Param(QStringLiteral("pCdSaida"), FCodigoSaida);
            proximo->Abrir();
            novo = proximo->Campo(QStringLiteral("cdVolume")).AsInt64();
            numero = proximo->Campo(QStringLiteral("nrVolume")).AsInteger();
        }

        auto paraNovo = [&](TQuery& q) {
            q.Param(QStringLiteral("pCdVolumeNovo"), novo).Param(QStringLiteral("pNrVolumeNovo"), numero);
            ExecutarNoVolume(q);
        };
        paraNovo(dmSaidaVolume->qryCriarVolumeExtra);
        if (pCodigoStatus == svEmSeparacao) {
            paraNovo(dmSaidaVolume->qryVolumeExtraProdutosSeparar);
        } else {
            paraNovo(dmSaidaVolume->qryVolumeExtraProdutos);
            paraNovo(dmSaidaVolume->qryVolumeExtraLotes);
            paraNovo(dmSaidaVolume->qryVolumeExtraReservas);
        }
        // This volume keeps what was counted: its lot rows and reservations
        // are rebuilt from the reduced checking rows (a lot row is never
        // assumed unique).
        ExecutarNoVolume(dmSaidaVolume->qryReduzirConferencia);
        ExecutarNoVolume(dmSaidaVolume->qryReduzirProdutos);
        LimparLotes();
        FinalizarConferencia();
        InserirReservasConferidas();
        for (TQuery* q : {&dmSaidaVolume->qryExcluirProdutosVazios, &dmSaidaVolume->qryExcluirLotesVazios,
                          &dmSaidaVolume->qryExcluirConferenciaVazia})
            ExecutarNoVolume(*q);

        codigoNovo = QString::number(novo);
        PegarVolume(codigoNovo)->AlterarStatus(pCodigoStatus, pHistorico);
    });
    return codigoNovo;
}
