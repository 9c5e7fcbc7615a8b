#pragma once
#include "ui/shell/uFrmPadrao.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPainter;
class QRect;
class QTableView;
class TClientDataSet;
class TModeloDataSet;

// "Relatório de Sobras da Conferência": the units left over after checking,
// scanned one by one into a list kept in picking-address order, to print or
// export and take back to their places. Nothing is written to the database.
class TfrmRelatorioSobrasConferencia : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmRelatorioSobrasConferencia(QWidget* pPai = nullptr);
    ~TfrmRelatorioSobrasConferencia() override;

    // One scanned unit of the product with this code or EAN.
    void AdicionarProduto(const QString& pCodigo);

    void Imprimir() override;
    void Exportar() override;
    QSize sizeHint() const override;

    QLabel* lblCodigo;
    QLineEdit* edtCodigo;
    QGroupBox* grpProdutos;
    QTableView* dbgProdutos;
    TClientDataSet* cdsProdutos;

protected:
    void LimparCampos() override;
    bool FormClose() override;
    bool FormKeyPress(QKeyEvent* pTecla) override;

private:
    void CriarDataSet();
    void CriarControles();
    void IniciarLista();
    bool ListaVazia() const;

    void edtCodigoExit();
    void dbgProdutosCellClick(const QModelIndex& pCelula);
    void dbgProdutosDrawColumnCell(QPainter* pPintor, const QRect& pCelula, int pColuna) const;

    TModeloDataSet* FModeloProdutos = nullptr;
    QString vgMascara;
};

// The open leftovers window, while there is one.
extern TfrmRelatorioSobrasConferencia* frmRelatorioSobrasConferencia;
