#pragma once
#include "domain/uTPadrao.h"
#include "infra/uPacoteDados.h"

#include <QHash>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class TCaixa;
class TCaixaTipo;
class TClientDataSet;
class THistorico;
class TSaida;
class TQuery;
class TProduto;
class TSaidaVolumeStatus;
class TUnidadeTrabalho;

// One lot row's new checked total, as a scan spreads its units.
struct TContagemLote {
    int Lote = 0;
    int EstoqueTipo = 0;
    int Endereco = 0;
    int Quantidade = 0;
    // The total the screen showed before this scan: when another station
    // changed it meanwhile, the scan is refused instead of overwriting the
    // other station's units. -1: not checked.
    int Anterior = -1;
};

// One volume of an outbound order and the checking engine that works on it:
// the volume's record and status changes, the working rows of a check, the
// finish, the cancel, the box and seals that close it, and the extra volume
// that takes its shortfall. Every operation that writes more than one
// statement is one transaction.
//
// The class is written in three files:
//  - uTSaidaVolume.cpp: the record, its lookup and related entities, the
//    status under its lock, status changes, history and audit;
//  - uTSaidaVolumeConferencia.cpp: the checking operations (start, counts,
//    product lookup, lists, lot split, finishes, pendencies, cancels);
//  - uTSaidaVolumeVinculos.cpp: the box, the seals and the extra volume.
class TSaidaVolume : public TPadrao {
public:
    TSaidaVolume();
    ~TSaidaVolume() override;

    // A scanned or typed code: the volume code, or order code "." volume
    // number. Raises "Código Inválido!" or "Código do Volume não encontrado!".
    static std::unique_ptr<TSaidaVolume> PegarVolume(const QString& pCodigo);

    qint64 Codigo() const { return FCodigo; }
    int Numero() const { return FNumero; }
    int CodigoStatus() const { return FCodigoStatus; }
    qint64 CodigoCaixa() const { return FCodigoCaixa; }
    // Who started the check this object knows, and when ("user@time"; empty
    // when it knows none): the check its finish must still find.
    QString InicioConferencia() const
    {
        return FInicioUsuario == 0 ? QString() : QString::number(FInicioUsuario) + QLatin1Char('@') + FInicioDataHora;
    }
    qint64 CodigoSaida() const { return FCodigoSaida; }
    // The route of the order's client when the volume was read (0: none).
    int CodigoRota() const { return FCodigoRota; }

    // Related records, loaded on first read; nullptr when there is none.
    TSaidaVolumeStatus* Status();
    void SetStatus(std::unique_ptr<TSaidaVolumeStatus> pStatus);
    TSaida* Saida();
    void SetSaida(std::unique_ptr<TSaida> pSaida);
    TCaixaTipo* TipoCaixa();
    void SetTipoCaixa(std::unique_ptr<TCaixaTipo> pTipo);
    TCaixa* Caixa();
    void SetCaixa(std::unique_ptr<TCaixa> pCaixa);

    // A closed case: the product's own carton (box type 0).
    bool CaixaFechada();

    // Status changes (history, audit, order status).
    void AlterarStatus(int pCodigoStatus, THistorico& pHistorico);

    // Checking. Every operation that writes takes the volume's locks and
    // decides on the status stored now (see TUnidadeTrabalho); one that finds
    // the volume changed by another station raises ERecusa, nothing written.
    //
    // A check is known by its start (who started it, when): the finish, the
    // lot split, the seals and the extra volume act only on the very check
    // this object started or opened, never on one another station started
    // over meanwhile.
    //
    // A first check: from the status this object read (2, 3 or 4), the
    // checking rows and status 5, together. A start that meets another
    // station's lock tries again for as long as the station's lock wait.
    void IniciarConferencia(THistorico& pHistorico);
    // A re-check: from the status this object read (6 or 102), status 101
    // and the checking rows, together.
    void IniciarReconferencia(THistorico& pHistorico);
    bool ValidarUsuarioConferencia(int pCodigoUsuario);
    // The lot totals of one scan, all stored or none.
    void ConferirItens(const std::vector<TContagemLote>& pContagens);
    // The scan's product lookup. The barcodes of the volume's products are
    // loaded once, when the volume opens (CarregarCodigos): a scan of one of
    // them is answered from memory with the product the server's lookup
    // would take; any other code goes to the server
    // (TProduto::PegarProdutoConferencia, with its errors).
    void CarregarCodigos();
    std::unique_ptr<TProduto> PegarProdutoConferencia(const QString& pCodigo) const;
    TPacoteDados ListarConferenciaProdutos();
    TPacoteDados ListarConferenciaLotes();
    // The same lists for one product only: the rows a scan of it changed.
    TPacoteDados ListarConferenciaProduto(qint64 pCodigoProduto);
    TPacoteDados ListarConferenciaLotesProduto(qint64 pCodigoProduto);
    void AjustarLotes(qint64 pCodigoProduto, int pQtdProduto, int pQtdConferida, const TPacoteDados& pLotes);
    TPacoteDados ListarEstoquePendenciaConferencia();
    // The finish. With pPendencias the products still pending are recorded
    // as divergences in the same step (nothing when the finish is refused).
    void RegistrarConferido(THistorico& pHistorico, bool pPendencias = false);
    void RegistrarReconferido(THistorico& pHistorico, bool pPendencias = false);
    // The shortfall moved to a new volume of the order, and this volume
    // finished with what was counted, in one step; the new volume's code.
    QString FinalizarComVolumeExtra(THistorico& pHistorico, bool pReconferencia);
    void LimparConferencia();
    // False when the volume was no longer in checking: nothing was done.
    bool CancelarConferencia(THistorico& pHistorico);
    void CancelarReconferencia(THistorico& pHistorico);

    // Box, seals and extra volume.
    void VincularCaixa(std::unique_ptr<TCaixa> pCaixa);
    bool ValidarLacre(const QString& pNumeroLacre);
    void VincularLacres(TClientDataSet& pLacres);
    QString CriarVolumeExtra(THistorico& pHistorico, int pCodigoStatus);

    // The pause after a failed status change or start, before trying again
    // or reporting; tests shorten it.
    static int PausaAposFalhaMs;

private:
    void IniciarNovaConferencia();
    // The start of the check in progress, as stored now.
    void LerInicioConferencia(int pStatus);
    // Refuses unless the check in progress is the one this object knows.
    void ExigirMesmaConferencia(int pStatus);
    void RegistrarPendencias(bool pReconferencia);
    void ExigirLacresSoDoVolume();
    // Refuses unless the product's counted units stored now are pConferida.
    void ExigirContagemDoProduto(qint64 pCodigoProduto, int pConferida);
    void AtualizarStatus();
    // AlterarStatus under the locks the caller's unit of work already holds
    // (order, then volume).
    void GravarNovoStatus(int pCodigoStatus, THistorico& pHistorico);
    // The order's status derived again from its volumes, in the caller's unit.
    void AtualizarStatusDoPedido();
    // Under pUnidade's locks (order first unless pSemSaida): the stored
    // status, kept as the volume's.
    int Bloquear(TUnidadeTrabalho& pUnidade, bool pSemSaida = false);
    // Refuses unless the status stored now (pAtual) is the one the screen
    // decided on (pLido) and one of pPermitidos.
    static void ExigirStatusLido(int pLido, int pAtual, std::initializer_list<int> pPermitidos);
    static void ExigirEmConferencia(int pAtual);
    void GravarContagem(const TContagemLote& pContagem);
    // Writes one or two rows' counts, each only while its stored count is
    // the one the screen showed and the new total fits its units; how many
    // were written.
    int GravarContagensSeIguais(const TContagemLote* pContagens, size_t pQuantas);
    // Whether the volume has the checking row of pContagem without its new
    // count (read only when a write left a row unwritten).
    bool LinhaNaoGravada(const TContagemLote& pContagem);
    // The stored status by pQuery, kept as the volume's.
    int LerStatus(TQuery& pQuery);
    void RegistrarReconferencia(int pCodigoStatus, THistorico& pHistorico);
    void GravarHistorico(int pCodigoStatus, int pCodigoUsuario, const QString& pDataHora);
    void SalvarAuditoria(THistorico& pHistorico, const QString& pObservacao);
    // The name of a status code (the status just written).
    static QString NomeDoStatus(int pCodigo);
    void ExigirItensEmConferencia();
    // The checking rows of the volume's lot rows; how many were written.
    int CriarLinhasConferencia();
    void ExigirItensParaConferir(int pLinhas);
    void LimparConferenciaProduto(qint64 pCodigoProduto);
    void LimparLotes();
    void FinalizarConferencia();
    void AtualizarQuantidadesAtendidas();
    void InserirReservasConferidas();
    void DesvincularCaixa();
    void LimparLacres();
    // The volume's seals replaced by pLacres.
    void GravarLacres(const QStringList& pLacres);
    void ExecutarNoVolume(TQuery& pQuery);

    struct TCandidatoCodigo {
        QString Codigo;
        qint64 Produto = 0;
        QString Nome;
        int QtdEAN = 0;
    };
    // By the code as the server compares it (case and trailing blanks
    // aside), ranked as its lookup ranks them.
    QHash<QString, std::vector<TCandidatoCodigo>> FCodigos;
    qint64 FCodigo = 0;
    int FNumero = 0;
    std::unique_ptr<TSaidaVolumeStatus> FStatus;
    std::unique_ptr<TSaida> FSaida;
    std::unique_ptr<TCaixaTipo> FTipoCaixa;
    std::unique_ptr<TCaixa> FCaixa;
    int FCodigoStatus = 0;
    qint64 FCodigoSaida = 0;
    int FCodigoTipoCaixa = -1;
    qint64 FCodigoCaixa = 0;
    int FCodigoRota = 0;
    int FInicioUsuario = 0;
    QString FInicioDataHora;
    // The seals typed during this re-check. The volume keeps those it was
    // finished with until the re-check's finish stores these, so that a
    // cancelled re-check gives it back as it was finished.
    std::optional<QStringList> FLacresReconferencia;
};
