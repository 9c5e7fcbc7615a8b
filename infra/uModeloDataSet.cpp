#include "infra/uModeloDataSet.h"

#include "infra/uErro.h"
#include "infra/uPrompts.h"

#include <QItemSelectionModel>

namespace {

bool Numerico(TTipoCampo pTipo)
{
    switch (pTipo) {
    case TTipoCampo::Inteiro:
    case TTipoCampo::Inteiro64:
    case TTipoCampo::Real:
    case TTipoCampo::Moeda:
        return true;
    default:
        return false;
    }
}

}  // namespace

TModeloDataSet::TModeloDataSet(TClientDataSet& pDados, QObject* pPai)
    : QAbstractTableModel(pPai), FDados(&pDados)
{
    MapearColunas();
    // The data set announces a change before making it, so the model's reset
    // brackets it as views expect.
    connect(FDados, &TClientDataSet::AntesDeAlterar, this, [this] { beginResetModel(); });
    connect(FDados, &TClientDataSet::DadosAlterados, this, &TModeloDataSet::DadosAlterados);
    connect(FDados, &TClientDataSet::LinhaAlterada, this, &TModeloDataSet::LinhaAlterada);
    connect(FDados, &TClientDataSet::RegistroAtualAlterado, this,
            &TModeloDataSet::SeguirRegistroAtual);
    connect(FDados, &QObject::destroyed, this, [this] {
        beginResetModel();
        FColunas.clear();
        endResetModel();
    });
}

void TModeloDataSet::MapearColunas()
{
    FColunas.clear();
    if (!FDados)
        return;
    const auto& campos = FDados->Campos();
    for (size_t c = 0; c < campos.size(); ++c)
        if (campos[c].Visivel)
            FColunas.push_back(int(c));
}

void TModeloDataSet::DadosAlterados()
{
    MapearColunas();
    endResetModel();
}

void TModeloDataSet::LinhaAlterada(int pPosicao)
{
    if (!FColunas.empty())
        emit dataChanged(index(pPosicao, 0), index(pPosicao, columnCount() - 1));
}

void TModeloDataSet::DefinirPapel(TPapel pPapel)
{
    FPapel = std::move(pPapel);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int TModeloDataSet::Coluna(const QString& pCampo) const
{
    if (!FDados)
        return -1;
    const int c = FDados->IndiceCampo(pCampo);
    auto it = std::find(FColunas.begin(), FColunas.end(), c);
    return c >= 0 && it != FColunas.end() ? int(it - FColunas.begin()) : -1;
}

int TModeloDataSet::Campo(int pColuna) const
{
    return pColuna >= 0 && pColuna < int(FColunas.size()) ? FColunas[size_t(pColuna)] : -1;
}

int TModeloDataSet::rowCount(const QModelIndex& pPai) const
{
    return pPai.isValid() || !FDados ? 0 : FDados->QuantidadeRegistros();
}

int TModeloDataSet::columnCount(const QModelIndex& pPai) const
{
    return pPai.isValid() ? 0 : int(FColunas.size());
}

QVariant TModeloDataSet::data(const QModelIndex& pIndice, int pPapel) const
{
    const int c = Campo(pIndice.column());
    if (!FDados || c < 0 || pIndice.row() >= rowCount())
        return QVariant();
    const TLinha linha = FDados->Linha(pIndice.row());
    const TCampoDataSet& campo = FDados->Campo(c);
    // A calculated field may fail (an address that does not fit its mask);
    // a grid paints such a cell empty rather than stop painting.
    try {
        if (FPapel) {
            QVariant r = FPapel(linha, campo, pPapel);
            if (r.isValid())
                return r;
        }
        switch (pPapel) {
        case Qt::DisplayRole:
            return linha.Texto(c);
        case Qt::EditRole:
            return linha.Valor(c);
        case Qt::TextAlignmentRole:
            return int((Numerico(campo.Tipo) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        default:
            return QVariant();
        }
    } catch (const std::exception&) {
        return QVariant();
    }
}

QVariant TModeloDataSet::headerData(int pSecao, Qt::Orientation pOrientacao, int pPapel) const
{
    const int c = Campo(pSecao);
    if (pOrientacao != Qt::Horizontal || pPapel != Qt::DisplayRole || !FDados || c < 0)
        return QAbstractTableModel::headerData(pSecao, pOrientacao, pPapel);
    const TCampoDataSet& campo = FDados->Campo(c);
    return campo.Rotulo.isEmpty() ? campo.Nome : campo.Rotulo;
}

Qt::ItemFlags TModeloDataSet::flags(const QModelIndex& pIndice) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(pIndice);
    const int c = Campo(pIndice.column());
    if (FEditavel && FDados && c >= 0 && !FDados->Campo(c).Calculado())
        f |= Qt::ItemIsEditable;
    return f;
}

bool TModeloDataSet::setData(const QModelIndex& pIndice, const QVariant& pValor, int pPapel)
{
    if (pPapel != Qt::EditRole || !(flags(pIndice) & Qt::ItemIsEditable))
        return false;
    // Called from the view's editor: a refused value is shown, never thrown
    // through Qt.
    try {
        FDados->IrPara(pIndice.row());
        FDados->Editar(FDados->Campo(Campo(pIndice.column())).Nome, pValor);
        return true;
    } catch (const std::exception& e) {
        Prompts().MostrarErro(MensagemDe(e));
        return false;
    }
}

void TModeloDataSet::AcompanharSelecao(QItemSelectionModel* pSelecao)
{
    if (FSelecao)
        disconnect(FSelecao, nullptr, this, nullptr);
    FSelecao = pSelecao;
    if (!pSelecao)
        return;
    connect(pSelecao, &QItemSelectionModel::currentRowChanged, this,
            &TModeloDataSet::SeguirSelecao);
    SeguirRegistroAtual();
}

void TModeloDataSet::SeguirRegistroAtual()
{
    if (!FSelecao || !FDados || FSincronizando)
        return;
    const int pos = FDados->RegistroAtual();
    const QModelIndex atual = FSelecao->currentIndex();
    if (pos < 0 || columnCount() == 0) {
        if (atual.isValid())
            FSelecao->clearCurrentIndex();
        return;
    }
    if (atual.isValid() && atual.row() == pos)
        return;
    FSincronizando = true;
    FSelecao->setCurrentIndex(index(pos, atual.isValid() ? atual.column() : 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FSincronizando = false;
}

void TModeloDataSet::SeguirSelecao(const QModelIndex& pAtual)
{
    if (FSincronizando || !FDados || !pAtual.isValid())
        return;
    FSincronizando = true;
    FDados->IrPara(pAtual.row());
    FSincronizando = false;
}
