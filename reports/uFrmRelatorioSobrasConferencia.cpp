#include "reports/uFrmRelatorioSobrasConferencia.h"

#include "domain/uTEndereco.h"
#include "domain/uTProduto.h"
#include "infra/uClientDataSet.h"
#include "infra/uFuncoes.h"
#include "infra/uModeloDataSet.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>
#include <memory>

TfrmRelatorioSobrasConferencia* frmRelatorioSobrasConferencia = nullptr;

namespace {

// Paints every cell of one column through the window: the grid's own
// draw-cell event, as Qt has it.
class TPintorColuna : public QStyledItemDelegate {
public:
    using TPintar = std::function<void(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)>;

    TPintorColuna(TPintar pPintar, QObject* pPai) : QStyledItemDelegate(pPai), FPintar(std::move(pPintar)) {}

    void paint(QPainter* pPintor, const QStyleOptionViewItem& pOpcoes, const QModelIndex& pCelula) const override
    {
        FPintar(pPintor, pOpcoes, pCelula);
    }

private:
    TPintar FPintar;
};

QString EnderecoPicking(TProduto& pProduto, const QString& pMascara)
{
    const TEndereco* endereco = pProduto.Endereco();
    return endereco ? endereco->EnderecoFormatado(pMascara) : QString();
}

}  // namespace

TfrmRelatorioSobrasConferencia::TfrmRelatorioSobrasConferencia(QWidget* pPai) : TfrmPadrao(pPai)
{
    setWindowTitle(QStringLiteral("Relatório de Sobras da Conferência"));
    CriarDataSet();
    CriarControles();

    FormCreate();
    if (!frmRelatorioSobrasConferencia)
        frmRelatorioSobrasConferencia = this;
}

TfrmRelatorioSobrasConferencia::~TfrmRelatorioSobrasConferencia()
{
    if (frmRelatorioSobrasConferencia == this)
        frmRelatorioSobrasConferencia = nullptr;
}

// The fields are defined here once; the list itself is opened by the first
// product and closed again whenever it empties.
void TfrmRelatorioSobrasConferencia::CriarDataSet()
{
    cdsProdutos = new TClientDataSet(this);
    cdsProdutos->setObjectName(QStringLiteral("cdsProdutos"));
    cdsProdutos->AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    cdsProdutos->AdicionarCampo(QStringLiteral("nmProduto"), TTipoCampo::Texto, 255);
    cdsProdutos->AdicionarCampo(QStringLiteral("Endereco"), TTipoCampo::Texto, 255);
    cdsProdutos->AdicionarCampo(QStringLiteral("nmEAN"), TTipoCampo::Texto, 255);
    cdsProdutos->AdicionarCampo(QStringLiteral("qtProduto"), TTipoCampo::Inteiro);
    // Only a column to click: the grid draws the remove image in it.
    cdsProdutos->AdicionarCampoCalculado(QStringLiteral("Remover"), TTipoCampo::Inteiro,
                                         [](const TLinha&) { return QVariant(); });
    cdsProdutos->DefinirRotulo(QStringLiteral("cdProduto"), QStringLiteral("Código"));
    cdsProdutos->DefinirRotulo(QStringLiteral("nmProduto"), QStringLiteral("Produto"));
    cdsProdutos->DefinirRotulo(QStringLiteral("Endereco"), QStringLiteral("Endereço"));
    cdsProdutos->DefinirRotulo(QStringLiteral("nmEAN"), QStringLiteral("EAN"));
    cdsProdutos->DefinirRotulo(QStringLiteral("qtProduto"), QStringLiteral("Qtd."));
    // A blank title: an empty label would show the field's name.
    cdsProdutos->DefinirRotulo(QStringLiteral("Remover"), QStringLiteral(" "));
    ConectarRelatorio(QStringLiteral("dscSobrasConferencia"), cdsProdutos);
}

void TfrmRelatorioSobrasConferencia::CriarControles()
{
    edtCodigo = new QLineEdit(this);
    QFont fonte = edtCodigo->font();
    fonte.setPixelSize(13);
    edtCodigo->setFont(fonte);
    edtCodigo->setStyleSheet(QStringLiteral("QLineEdit { color: black; }"));
    edtCodigo->setMaximumWidth(200);
    // Leaving the field by Tab or the mouse reads it too.
    LerAoSair(edtCodigo, [this](const QString& pCodigo) { AdicionarProduto(pCodigo); });
    lblCodigo = new QLabel(QStringLiteral("Cód. Produto"), this);
    lblCodigo->setBuddy(edtCodigo);

    grpProdutos = new QGroupBox(QStringLiteral("Produtos"), this);
    dbgProdutos = new QTableView(grpProdutos);
    FModeloProdutos = new TModeloDataSet(*cdsProdutos, this);
    dbgProdutos->setModel(FModeloProdutos);
    FModeloProdutos->AcompanharSelecao(dbgProdutos->selectionModel());
    dbgProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgProdutos->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgProdutos->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const struct {
        const char* Campo;
        int Largura;
    } larguras[] = {{"nmProduto", 270}, {"Endereco", 100}, {"nmEAN", 110}, {"qtProduto", 50}, {"Remover", 60}};
    for (const auto& l : larguras)
        dbgProdutos->setColumnWidth(FModeloProdutos->Coluna(QLatin1String(l.Campo)), l.Largura);
    dbgProdutos->setItemDelegateForColumn(
        FModeloProdutos->Coluna(QStringLiteral("Remover")),
        new TPintorColuna(
            [this](QPainter* pPintor, const QStyleOptionViewItem& pOpcoes, const QModelIndex& pCelula) {
                dbgProdutosDrawColumnCell(pPintor, pOpcoes.rect, pCelula.column());
            },
            dbgProdutos));
    connect(dbgProdutos, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& pCelula) { Executar([&] { dbgProdutosCellClick(pCelula); }); });

    auto* produtos = new QVBoxLayout(grpProdutos);
    produtos->addWidget(dbgProdutos);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCodigo);
    layout->addWidget(edtCodigo);
    layout->addWidget(grpProdutos, 1);
    QWidget::setTabOrder(edtCodigo, dbgProdutos);
}

// The main window opens its children at their size hint: wide enough for
// every column of the grid.
QSize TfrmRelatorioSobrasConferencia::sizeHint() const { return {800, 450}; }

bool TfrmRelatorioSobrasConferencia::ListaVazia() const { return !cdsProdutos->Ativo() || cdsProdutos->Vazio(); }

void TfrmRelatorioSobrasConferencia::AdicionarProduto(const QString& pCodigo)
{
    const QString codigo = RemoverEspacos(pCodigo);
    if (codigo.isEmpty())
        return;
    std::unique_ptr<TProduto> produto;
    try {
        produto = TProduto::PegarProduto(codigo);
    } catch (...) {
        // A refused code stays in the field, selected: the next scan replaces
        // it instead of being added to it.
        edtCodigo->setFocus();
        edtCodigo->selectAll();
        throw;
    }
    if (ListaVazia())
        IniciarLista();
    if (cdsProdutos->Localizar(QStringLiteral("cdProduto"), produto->Codigo()))
        cdsProdutos->Editar(QStringLiteral("qtProduto"), cdsProdutos->AsInteger(QStringLiteral("qtProduto")) + 1);
    else
        cdsProdutos->Adicionar({{QStringLiteral("cdProduto"), produto->Codigo()},
                                {QStringLiteral("nmProduto"), produto->Nome()},
                                {QStringLiteral("Endereco"), EnderecoPicking(*produto, vgMascara)},
                                {QStringLiteral("nmEAN"), produto->EAN()},
                                {QStringLiteral("qtProduto"), 1}});
    edtCodigo->clear();
    edtCodigo->setFocus();
}

void TfrmRelatorioSobrasConferencia::IniciarLista()
{
    // Read before anything changes, so that a missing parameter leaves the
    // window empty and not editing.
    const QString mascara = PegarParametro(QStringLiteral("endMascaraPicking"));
    LimparCampos();
    HabilitarCampos();
    DefinirAtalhos({aCancelar, aImprimir, aExportar});
    cdsProdutos->CriarDataSet();
    cdsProdutos->SetIndexFieldNames(QStringLiteral("Endereco"));
    vgMascara = mascara;
}

void TfrmRelatorioSobrasConferencia::LimparCampos()
{
    TfrmPadrao::LimparCampos();
    edtCodigo->clear();
    // The next scan goes to the code field: keys typed into the grid are lost.
    edtCodigo->setFocus();
    if (cdsProdutos->Ativo())
        cdsProdutos->Esvaziar();
    cdsProdutos->Fechar();
    DefinirAtalhos({});
}

void TfrmRelatorioSobrasConferencia::Imprimir()
{
    TfrmPadrao::Imprimir();
    ImprimirRelatorio(QStringLiteral("SobrasConferencia"), true, QString(), false);
}

void TfrmRelatorioSobrasConferencia::Exportar()
{
    TfrmPadrao::Exportar();
    if (!ListaVazia())
        ExportarExcel(*cdsProdutos);
}

bool TfrmRelatorioSobrasConferencia::FormClose()
{
    const bool fechar = TfrmPadrao::FormClose();
    if (frmRelatorioSobrasConferencia == this)
        frmRelatorioSobrasConferencia = nullptr;
    return fechar;
}

// A scanner ends each code with Enter: it is read at once, and the field
// waits for the next one.
bool TfrmRelatorioSobrasConferencia::FormKeyPress(QKeyEvent* pTecla)
{
    const bool enter = pTecla->key() == Qt::Key_Return || pTecla->key() == Qt::Key_Enter;
    if (enter && QApplication::focusWidget() == edtCodigo) {
        // Consumed even when the code fails, so that the code is read once.
        Executar([this] { edtCodigoExit(); });
        return true;
    }
    return TfrmPadrao::FormKeyPress(pTecla);
}

void TfrmRelatorioSobrasConferencia::edtCodigoExit() { AdicionarProduto(edtCodigo->text()); }

// A click on the remove column takes the whole product out of the list.
void TfrmRelatorioSobrasConferencia::dbgProdutosCellClick(const QModelIndex& pCelula)
{
    if (ListaVazia() || pCelula.column() != FModeloProdutos->Coluna(QStringLiteral("Remover")))
        return;
    cdsProdutos->IrPara(pCelula.row());
    cdsProdutos->Excluir();
    if (cdsProdutos->Vazio()) {
        LimparCampos();
        DesabilitarCampos();
    }
    edtCodigo->setFocus();
}

// The cell's rectangle leaves out the grid line: the image is centred on the
// column's width.
void TfrmRelatorioSobrasConferencia::dbgProdutosDrawColumnCell(QPainter* pPintor, const QRect& pCelula,
                                                               int pColuna) const
{
    pPintor->fillRect(pCelula, dbgProdutos->palette().brush(QPalette::Base));
    pPintor->drawPixmap(pCelula.left() + dbgProdutos->columnWidth(pColuna) / 2 - 8, pCelula.top() + 1,
                        vgImagemAtivo.value(1));
}
