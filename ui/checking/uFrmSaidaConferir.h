#pragma once
#include "ui/shell/uFrmPadrao.h"

#include <memory>
#include <vector>

class QLabel;
class QLCDNumber;
class QLineEdit;
class QTableView;
class QTimer;
class TClientDataSet;
class TLinha;
class TMedidor;
class TModeloDataSet;
class TProduto;
class TSaidaVolume;
struct TContagemLote;

// First check of a volume, or a re-check of one already checked.
enum TModoOperacao { moConferencia = 0, moReconferencia = 1 };

// The operator's working screen: scan a volume's label, then every product
// in it. Each scan is checked against what the volume must hold and its
// count stored at once; the product list shows the progress by colour.
//
// The class is written in three files:
//  - uFrmSaidaConferir.cpp: building the screen, its states and keys, the
//    volume scan (LerVolume and the checks of the volume's status), the lists'
//    reload, F3, F7 and Ctrl+F12;
//  - uFrmSaidaConferirProduto.cpp: the product scan (LerProduto, the units,
//    the lots' counts, the divergences and the lists' edit after it);
//  - uFrmSaidaConferirFinalizacao.cpp: the meters and F10's finish.
// The rules these follow (how a status opens, the units of a scan, the
// over-count, the spread over lots, the pending rows) are plain functions in
// domain/uRegrasConferencia.h; the meters' arithmetic is in
// uIndicadoresConferencia.h.
class TfrmSaidaConferir : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmSaidaConferir(QWidget* pPai = nullptr);
    ~TfrmSaidaConferir() override;

    // Both lists reloaded whole from the volume as stored (the volume opened,
    // or something other than a scan changed them).
    void AtualizarListas(bool pValidarEnderecos = false);

    // Controls, in tab order.
    QLineEdit* edtCodigoVolume;
    QLineEdit* edtCodigoRota;
    QLineEdit* edtCodigoSaida;
    QLineEdit* edtNumeroVolume;
    QLineEdit* edtQuantidade;
    QLineEdit* edtCodigoProduto;
    QLineEdit* edtProduto;
    QTableView* dbgProdutos;
    QLabel* lblItens;
    QLabel* lblUnidades;
    QLabel* lblEficiencia;
    QLabel* lblProdutividade;
    TMedidor* pbrEficiencia;
    TMedidor* pbrProdutividadeAnalogico;
    QLCDNumber* sclProdutividadeDigital;
    QTimer* tmrProdutividade;

    QAction* actInformarQuantidade;
    QAction* actAjustarLote;
    QAction* actCancelar;
    QAction* actFinalizar;

    TClientDataSet* cdsProdutos;
    TClientDataSet* cdsLotes;
    TClientDataSet* cdsVolume;
    TClientDataSet* cdsEstoque;

    TSaidaVolume* Volume() const { return vgVolume.get(); }
    TModoOperacao ModoOperacao() const { return vgModoOperacao; }
    int Eficiencia() const { return vgEficiencia; }

    // The scans, as the fields' Enter or focus change runs them.
    void LerVolume(const QString& pCodigo);
    void LerProduto(const QString& pCodigo);

protected:
    bool FormClose() override;
    bool FormKeyPress(QKeyEvent* pTecla) override;

    void DesabilitarCampos() override;
    void HabilitarCampos() override;
    void LimparCampos() override;
    void LiberarObjetos() override;

private:
    // uFrmSaidaConferir.cpp
    void CriarControles();
    void CriarDataSets();
    void CriarAcoes();

    void ValidarStatusVolume();
    void IniciarConferencia();
    void LerParametros();
    void ValidarConferenciaIniciada();
    void ValidarReconferencia();
    void SolicitarCaixa();
    void ExibirVolume();
    void ReiniciarQuantidade();
    [[noreturn]] void AbortarConferencia();

    void actInformarQuantidadeExecute();
    void actAjustarLoteExecute();
    void actCancelarExecute();
    void edtCodigoProdutoChange();

    void FocarProduto();
    void MostrarNomeProduto(const QString& pNome);
    void AjustarColunas();
    QVariant CorDaLinha(const TLinha& pLinha) const;

    // uFrmSaidaConferirProduto.cpp (and LerProduto above)
    // Looks the code up, checks its units and stores their spread over the
    // lots; throws with the operator's message when the scan is refused.
    void ConferirProduto(const QString& pCodigo);
    // The scanned product's row, now the grid's current one.
    TLinha LocalizarProduto();
    qint64 QuantidadeDaLeitura(const TLinha& pProduto) const;
    // The lot totals the scan stored.
    std::vector<TContagemLote> ConferirLotes(qint64 pQuantidade);
    void RegistrarDivergencia(int pTipo, qint64 pCodigoProduto);
    // After a scan: only the scanned product's rows, edited in place with
    // the counts the scan wrote (colours, totals); the whole lists when they
    // no longer match.
    void AtualizarProduto(qint64 pCodigoProduto, const std::vector<TContagemLote>& pContagens);

    // uFrmSaidaConferirFinalizacao.cpp: meters and finishing.
    void CriarMedidores(QLayout* pLayout);
    void LimparMedidores();
    void AtualizarEficiencia();
    void AtualizarProdutividade();
    void tmrProdutividadeTimer();
    void actFinalizarExecute();
    // The list narrowed to its pending rows, as the finish dialog and the
    // pendency report show it.
    void MostrarPendentes();
    void RegistrarPendencias(const std::vector<qint64>& pProdutos);
    void ImprimirPendencias();
    void FinalizarComPendencia();
    void CriarNovoVolume();
    void SolicitarLacres();
    // With pPendencias the pending products are recorded as divergences by
    // the finish itself.
    void RegistrarVolume(bool pPendencias = false);
    void RegistrarFinalizacao(bool pPendencias = false);
    void EncerrarFinalizacao();
    [[noreturn]] void AbortarFinalizacao();

    TModeloDataSet* FModeloProdutos = nullptr;

    bool vgParametrosLidos = false;  // once per screen: a volume's open reads none
    int vgEficiencia = 0;
    double vgEficienciaMinima = 0;
    QString vgMascaraPicking;
    TModoOperacao vgModoOperacao = moConferencia;
    int vgProdutividadeMeta = 0;
    int vgProdutividadeAceitavel = 0;
    std::unique_ptr<TProduto> vgProduto;
    int vgQuantidadeInicial = 0;
    int vgTempo = 0;
    std::unique_ptr<TSaidaVolume> vgVolume;
    qint64 vgCaixaVinc = 0;
};

// The one checking screen, while it exists.
extern TfrmSaidaConferir* frmSaidaConferir;
