#pragma once
#include "infra/uClientDataSet.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>
#include <vector>

class QItemSelectionModel;

// A grid's view of a TClientDataSet: its visible fields as columns, titled by
// their display labels, and its rows in view, in order. It follows the data
// set's signals, so the grid changes whenever the set does.
class TModeloDataSet : public QAbstractTableModel {
    Q_OBJECT

public:
    // Answers a role for a cell before the model does (row colours, fonts);
    // an invalid QVariant leaves the answer to the model.
    using TPapel =
        std::function<QVariant(const TLinha& pLinha, const TCampoDataSet& pCampo, int pPapel)>;

    explicit TModeloDataSet(TClientDataSet& pDados, QObject* pPai = nullptr);

    TClientDataSet* Dados() const { return FDados; }
    void DefinirPapel(TPapel pPapel);
    // Off by default: the screens' grids are not edited in place.
    void DefinirEditavel(bool pEditavel) { FEditavel = pEditavel; }
    // Keeps the view's current row and the data set's current row together,
    // in both directions. The selection model must be one of this model's.
    void AcompanharSelecao(QItemSelectionModel* pSelecao);

    int Coluna(const QString& pCampo) const;  // -1 when the field is not shown
    int Campo(int pColuna) const;             // index of the field in the data set

    int rowCount(const QModelIndex& pPai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pPai = QModelIndex()) const override;
    QVariant data(const QModelIndex& pIndice, int pPapel = Qt::DisplayRole) const override;
    QVariant headerData(int pSecao, Qt::Orientation pOrientacao,
                        int pPapel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& pIndice) const override;
    bool setData(const QModelIndex& pIndice, const QVariant& pValor,
                 int pPapel = Qt::EditRole) override;

private:
    void MapearColunas();
    void DadosAlterados();
    void LinhaAlterada(int pPosicao);
    void SeguirRegistroAtual();
    void SeguirSelecao(const QModelIndex& pAtual);

    QPointer<TClientDataSet> FDados;
    std::vector<int> FColunas;  // field index of each column
    TPapel FPapel;
    bool FEditavel = false;
    QPointer<QItemSelectionModel> FSelecao;
    bool FSincronizando = false;
};
