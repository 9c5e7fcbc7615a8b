#pragma once
#include "ui/shell/uFrmPadrao.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TClientDataSet;
class TModeloDataSet;
class TProduto;
class TSaidaVolume;

// Re-splits a product of the volume under checking over the lots it really
// carries. It edits the checking screen's own lists (pProdutos, pLotes);
// saving replaces the product's split in the database, and the screen reloads
// its lists when the dialog closes, so nothing unsaved survives.
class TfrmSaidaConferirLotesAjustar : public TfrmPadrao {
    Q_OBJECT

public:
    TfrmSaidaConferirLotesAjustar(TClientDataSet& pProdutos, TClientDataSet& pLotes, QWidget* pPai = nullptr);
    ~TfrmSaidaConferirLotesAjustar() override;

    TSaidaVolume* vgVolume = nullptr;  // the screen's, set before the dialog is shown

    QLineEdit* edtCodigo;
    QLineEdit* edtProduto;
    QLineEdit* edtQtdProduto;
    QLineEdit* edtEmbalagem;
    QCheckBox* chkExibirLotes;
    QLabel* lblLotes;
    QComboBox* cbbLotes;
    QLabel* lblDataFabricacao;
    QLineEdit* edtDataFabricacao;
    QLabel* lblDataVencimento;
    QLineEdit* edtDataVencimento;
    QLineEdit* edtQtdLote;
    QPushButton* btnInserir;
    QTableView* dbgLotes;
    QLabel* lblTotalLotes;
    QPushButton* btnSalvar;
    QPushButton* btnCancelar;

    void btnInserirClick();
    void btnSalvarClick();
    void btnCancelarClick();

protected:
    void DesabilitarCampos() override;
    void HabilitarCampos() override;
    void LimparCampos() override;
    void LiberarObjetos() override;
    void GravarRegistro() override;
    bool FormKeyPress(QKeyEvent* pTecla) override;

private:
    void VoltarAoCampo();
    void CriarControles();
    void HabilitarProduto(bool pLido);
    void LerProduto(const QString& pCodigo);
    void CarregarLotes();
    void SelecionarLote();
    void AtualizarTotalLotes();
    void InserirLote();
    // The product's requested and counted units over all its rows of the
    // volume (one per address it was picked from).
    qint64 TotalProduto(const QString& pCampo) const;
    qint64 TotalLotesProduto() const;
    void ExibirGrade(bool pExibir);

    TClientDataSet& cdsProdutos;
    TClientDataSet& cdsLotes;
    TClientDataSet* cdsLotesProduto;
    TModeloDataSet* FModeloLotes;
    std::unique_ptr<TProduto> vgProduto;
};
