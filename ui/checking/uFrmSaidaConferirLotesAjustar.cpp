/*
 * Re-splits one product of the volume over its lots, working on the checking screen's product and
 * lot lists, which it holds by reference. Reading a code loads the product, requires it to be in
 * the volume and not on fixed lots, fills the lot combo from the product's lots, and opens the
 * editing fields. Each insert sets one lot's requested quantity in the shared lot list, and the
 * total label turns green once the lots add up to the product's requested units. GravarRegistro
 * passes the whole lot list and the product's totals to the volume's AjustarLotes. vgProduto being
 * set and vgHabilitado decide what the totals, focus and cancel do.
 */
#include "ui/checking/uFrmSaidaConferirLotesAjustar.h"

#include "domain/uCodigos.h"
#include "domain/uTProduto.h"
#include "domain/uTProdutoControle.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uClientDataSet.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uModeloDataSet.h"
#include "ui/shell/uIcones.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Two-digit year, matching the "99/99/99" input mask of the date fields.
const QString kFormatoData = QStringLiteral("dd/MM/yy");

QLineEdit* NovoCampo(QWidget* pPai, bool pSomenteLeitura)
{
    auto* campo = new QLineEdit(pPai);
    campo->setReadOnly(pSomenteLeitura);
    return campo;
}

// Date fields are read-only; only SelecionarLote fills them from the chosen lot.
QLineEdit* NovoCampoData(QWidget* pPai)
{
    QLineEdit* campo = NovoCampo(pPai, true);
    campo->setInputMask(QStringLiteral("99/99/99;_"));
    return campo;
}

// A value that does not convert to a valid date gives an empty string rather than an error.
QString Data(const QVariant& pValor)
{
    return pValor.toDate().toString(kFormatoData);
}

}  // namespace

TfrmSaidaConferirLotesAjustar::TfrmSaidaConferirLotesAjustar(TClientDataSet& pProdutos, TClientDataSet& pLotes,
                                                             QWidget* pPai)
    : TfrmPadrao(pPai), cdsProdutos(pProdutos), cdsLotes(pLotes)
{
    setWindowTitle(QStringLiteral("Ajustar Lotes"));
    // Owned by the dialog, unlike cdsProdutos and cdsLotes, which belong to the caller and outlive
    // it.
    cdsLotesProduto = new TClientDataSet(this);
    CriarControles();
    FormCreate();
}

TfrmSaidaConferirLotesAjustar::~TfrmSaidaConferirLotesAjustar() = default;

void TfrmSaidaConferirLotesAjustar::CriarControles()
{
    edtCodigo = NovoCampo(this, false);
    edtProduto = NovoCampo(this, true);
    edtProduto->setFocusPolicy(Qt::NoFocus);
    edtQtdProduto = NovoCampo(this, true);
    edtEmbalagem = NovoCampo(this, true);
    chkExibirLotes = new QCheckBox(QStringLiteral("Exibir Lotes Sem Estoque"), this);
    lblLotes = new QLabel(QStringLiteral("Vencimento | Lote"), this);
    cbbLotes = new QComboBox(this);
    cbbLotes->setEditable(false);
    lblDataFabricacao = new QLabel(QStringLiteral("Dt. Fabricação"), this);
    edtDataFabricacao = NovoCampoData(this);
    lblDataVencimento = new QLabel(QStringLiteral("Dt. Vencimento"), this);
    edtDataVencimento = NovoCampoData(this);
    edtQtdLote = NovoCampo(this, false);
    btnInserir = new QPushButton(this);
    btnInserir->setIcon(QIcon(Icone(TFigura::Novo, 16)));
    btnInserir->setToolTip(QStringLiteral("Inserir"));

    dbgLotes = new QTableView(this);
    // The model sits over the caller's lot list, so every insert shows in the grid without a
    // reload.
    FModeloLotes = new TModeloDataSet(cdsLotes, this);
    dbgLotes->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgLotes->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgLotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgLotes->verticalHeader()->hide();
    dbgLotes->horizontalHeader()->setStretchLastSection(true);
    ExibirGrade(true);

    lblTotalLotes = new QLabel(QStringLiteral("Total Lotes: "), this);
    QFont negrito = lblTotalLotes->font();
    negrito.setBold(true);
    lblTotalLotes->setFont(negrito);
    btnSalvar = new QPushButton(QIcon(Icone(TFigura::Salvar, 16)), QStringLiteral("&Salvar"), this);
    btnSalvar->setToolTip(QStringLiteral("Salvar (Ctrl + S)"));
    btnSalvar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    btnCancelar = new QPushButton(QIcon(Icone(TFigura::Cancelar, 16)), QStringLiteral("&Cancelar"), this);
    btnCancelar->setToolTip(QStringLiteral("Cancelar (ESC)"));

    ManterMaiusculas(edtCodigo);
    SomenteDigitos(edtQtdLote);
    // Any change to the code wipes the previous product's data, including the clear done when a
    // cancel is confirmed.
    connect(edtCodigo, &QLineEdit::textChanged, this, [this] { Executar([this] { LimparCampos(); }); });
    // Leaving the code by Tab or the mouse reads it too.
    LerAoSair(
        edtCodigo, [this](const QString& pCodigo) { LerProduto(pCodigo); }, [this] { return !vgHabilitado; });
    // The index is -1 while the combo is being cleared; skipping it keeps a reload from raising
    // "Lote inválido!".
    connect(cbbLotes, &QComboBox::currentIndexChanged, this, [this](int pIndice) {
        if (pIndice >= 0)
            Executar([this] { SelecionarLote(); });
    });
    // Toggling reloads the combo with or without the lots that have no stock.
    connect(chkExibirLotes, &QCheckBox::clicked, this, [this] { Executar([this] { CarregarLotes(); }); });
    connect(btnInserir, &QPushButton::clicked, this, [this] { Executar([this] { btnInserirClick(); }); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { Executar([this] { btnSalvarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Executar([this] { btnCancelarClick(); }); });

    auto* campos = new QGridLayout;
    // The label goes in row pLinha and its field in the row below, in the same column.
    auto rotulado = [&](int pLinha, int pColuna, const QString& pRotulo, QWidget* pCampo) {
        campos->addWidget(new QLabel(pRotulo, this), pLinha, pColuna);
        campos->addWidget(pCampo, pLinha + 1, pColuna);
    };
    rotulado(0, 0, QStringLiteral("Código"), edtCodigo);
    rotulado(0, 1, QStringLiteral("Produto"), edtProduto);
    rotulado(0, 2, QStringLiteral("Qtd. Produto"), edtQtdProduto);
    rotulado(0, 3, QStringLiteral("Embalagem"), edtEmbalagem);
    campos->addWidget(chkExibirLotes, 2, 0, 1, 4);
    campos->addWidget(lblLotes, 3, 0, 1, 2);
    campos->addWidget(cbbLotes, 4, 0, 1, 2);
    campos->addWidget(lblDataFabricacao, 3, 2);
    campos->addWidget(edtDataFabricacao, 4, 2);
    campos->addWidget(lblDataVencimento, 3, 3);
    campos->addWidget(edtDataVencimento, 4, 3);
    rotulado(5, 0, QStringLiteral("Qtd. Lote"), edtQtdLote);
    campos->addWidget(btnInserir, 6, 1, Qt::AlignLeft);
    campos->setColumnStretch(1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblTotalLotes);
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(dbgLotes, 1);
    layout->addLayout(botoes);

    // edtProduto is left out of the chain, matching its NoFocus policy.
    setTabOrder(edtCodigo, edtQtdProduto);
    setTabOrder(edtQtdProduto, edtEmbalagem);
    setTabOrder(edtEmbalagem, chkExibirLotes);
    setTabOrder(chkExibirLotes, cbbLotes);
    setTabOrder(cbbLotes, edtDataFabricacao);
    setTabOrder(edtDataFabricacao, edtDataVencimento);
    setTabOrder(edtDataVencimento, edtQtdLote);
    setTabOrder(edtQtdLote, btnInserir);
    setTabOrder(btnInserir, dbgLotes);
    setTabOrder(dbgLotes, btnSalvar);
    setTabOrder(btnSalvar, btnCancelar);
    resize(620, 460);
}

// ------------------------------------------------------------------ states

// Back to waiting for a product: the next scan goes to the code field, never
// to a button left with the focus.
void TfrmSaidaConferirLotesAjustar::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    HabilitarProduto(false);
    dbgLotes->viewport()->update();
    edtCodigo->setFocus();
}

void TfrmSaidaConferirLotesAjustar::HabilitarCampos()
{
    TfrmPadrao::HabilitarCampos();
    HabilitarProduto(true);
    // The lot combo is the first thing to choose once a product is read.
    cbbLotes->setFocus();
}

// With a product read, everything but its code is open.
void TfrmSaidaConferirLotesAjustar::HabilitarProduto(bool pLido)
{
    edtCodigo->setEnabled(!pLido);
    for (QWidget* w : std::initializer_list<QWidget*>{edtProduto, edtQtdProduto, chkExibirLotes, lblLotes, cbbLotes,
                                                      lblDataFabricacao, edtDataFabricacao, lblDataVencimento,
                                                      edtDataVencimento, edtQtdLote, btnInserir, dbgLotes, btnSalvar})
        w->setEnabled(pLido);
}

void TfrmSaidaConferirLotesAjustar::LimparCampos()
{
    TfrmPadrao::LimparCampos();
    LiberarObjetos();  // no product read: the total has nothing to add
    edtProduto->clear();
    edtQtdProduto->clear();
    edtEmbalagem->clear();
    chkExibirLotes->setChecked(false);
    cbbLotes->clear();
    edtDataFabricacao->clear();
    edtDataVencimento->clear();
    edtQtdLote->clear();
    // Detaching the model leaves the grid empty while no product is read.
    ExibirGrade(false);
    AtualizarTotalLotes();
}

void TfrmSaidaConferirLotesAjustar::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    // With vgProduto empty, the total reads 0 and CarregarLotes loads nothing.
    vgProduto.reset();
}

// The whole list goes: the volume takes this product's rows from it, in the
// order they stand, lots added here last.
void TfrmSaidaConferirLotesAjustar::GravarRegistro()
{
    // Both totals cover every row of the product, not only the current one, and are narrowed to
    // int.
    vgVolume->AjustarLotes(vgProduto->Codigo(), int(TotalProduto(QStringLiteral("qtSolicitada"))),
                           int(TotalProduto(QStringLiteral("qtConferida"))), cdsLotes.Pacote());
}

// ------------------------------------------------------------------ keys

bool TfrmSaidaConferirLotesAjustar::FormKeyPress(QKeyEvent* pTecla)
{
    // Escape always routes to the cancel logic, whichever widget has the focus.
    const bool enter = pTecla->key() == Qt::Key_Return || pTecla->key() == Qt::Key_Enter;
    QWidget* foco = QApplication::focusWidget();
    if (pTecla->key() == Qt::Key_Escape) {
        btnCancelarClick();
        return true;
    }
    // A scanner's Enter reads the product at once.
    if (enter && foco == edtCodigo) {
        LerProduto(edtCodigo->text());
        return true;
    }
    return TfrmPadrao::FormKeyPress(pTecla);
}

// ------------------------------------------------------------------ product

void TfrmSaidaConferirLotesAjustar::LerProduto(const QString& pCodigo)
{
    // An empty or blank code is ignored without an error.
    const QString codigo = RemoverEspacos(pCodigo);
    if (codigo.isEmpty())
        return;
    // On any failure the product is dropped and its code left selected, so the next scan replaces
    // it; the error still propagates to the caller.
    try {
        vgProduto = TProduto::PegarProduto(codigo);
        edtProduto->setText(vgProduto->Nome());
        // A long name shows its start, where products differ.
        edtProduto->setCursorPosition(0);
        // Besides checking membership, this moves the product list to the product's first row,
        // which the package size below is read from.
        if (!cdsProdutos.Localizar(QStringLiteral("cdProduto"), vgProduto->Codigo()))
            GerarErro(QStringLiteral("Operação inválida!\r\nEste Produto não pertence a este Volume."));
        if (vgProduto->Controle() && vgProduto->Controle()->Codigo() == cpLoteFixo)
            GerarErro(QStringLiteral("Operação inválida!\rO produto selecionado não permite edição dos Lotes"));
    } catch (...) {
        vgProduto.reset();
        edtCodigo->setFocus();
        edtCodigo->selectAll();
        throw;
    }
    // For a product in two rows asking 10 and 14, this shows 24.
    edtQtdProduto->setText(QString::number(TotalProduto(QStringLiteral("qtSolicitada"))));
    edtEmbalagem->setText(QString::number(cdsProdutos.AsInteger(QStringLiteral("qtEmbalagem"))));
    ExibirGrade(true);
    CarregarLotes();
    AtualizarTotalLotes();
    HabilitarCampos();
}

// Walks rows by index, so the product list's current row is not moved; vgProduto must be set.
qint64 TfrmSaidaConferirLotesAjustar::TotalProduto(const QString& pCampo) const
{
    qint64 total = 0;
    for (int i = 0; i < cdsProdutos.QuantidadeRegistros(); ++i) {
        const TLinha linha = cdsProdutos.Linha(i);
        if (linha.AsInt64(QStringLiteral("cdProduto")) == vgProduto->Codigo())
            total += linha.AsInt64(pCampo);
    }
    return total;
}

// ------------------------------------------------------------------ lots

// Each item shows "expiry | lot" and carries the lot's code, so that two lots
// of one name stay apart.
void TfrmSaidaConferirLotesAjustar::CarregarLotes()
{
    cbbLotes->clear();
    if (!vgProduto)
        return;
    // Closed first so the new package replaces the previous product's lots.
    cdsLotesProduto->Fechar();
    cdsLotesProduto->CarregarPacote(TProduto::ListarLotes(vgProduto->Codigo()));
    const bool todos = chkExibirLotes->isChecked();
    for (int i = 0; i < cdsLotesProduto->QuantidadeRegistros(); ++i) {
        const TLinha lote = cdsLotesProduto->Linha(i);
        if (!todos && lote.AsInt64(QStringLiteral("qtTotal")) == 0)
            continue;
        // The item's data is the lot code, which SelecionarLote looks up.
        cbbLotes->addItem(Data(lote.Valor(QStringLiteral("dtVencimento"))) + QStringLiteral(" | ")
                              + lote.AsString(QStringLiteral("nmLote")),
                          lote.AsInteger(QStringLiteral("cdLote")));
    }
    if (cbbLotes->count() > 0)
        cbbLotes->setCurrentIndex(0);
}

void TfrmSaidaConferirLotesAjustar::SelecionarLote()
{
    // An empty combo and a code missing from the loaded lots give the same message.
    if (cbbLotes->currentIndex() < 0)
        GerarErro(QStringLiteral("Lote inválido!"));
    // The match also becomes the current row of cdsLotesProduto, which InserirLote reads the lot's
    // code, name and expiry from.
    if (!cdsLotesProduto->Localizar(QStringLiteral("cdLote"), cbbLotes->currentData()))
        GerarErro(QStringLiteral("Lote inválido!"));
    edtDataFabricacao->setText(Data(cdsLotesProduto->Valor(QStringLiteral("dtFabricacao"))));
    edtDataVencimento->setText(Data(cdsLotesProduto->Valor(QStringLiteral("dtVencimento"))));
}

void TfrmSaidaConferirLotesAjustar::btnInserirClick()
{
    try {
        // Runs the lookup again so the current lot row matches the combo before anything is
        // inserted.
        SelecionarLote();
    } catch (...) {
        VoltarAoCampo();
        throw;
    }
    // Every refusal from InserirLote gets the heading "Quantidade do Lote inválida!" and puts the
    // focus on the quantity; a non-numeric entry raises with no detail text of its own.
    try {
        InserirLote();
    } catch (const std::exception& e) {
        edtQtdLote->setFocus();
        GerarErro(QStringLiteral("Quantidade do Lote inválida!") + MensagemDe(e));
    }
}

// A lot already in the split gets the new quantity; it is never listed twice.
void TfrmSaidaConferirLotesAjustar::InserirLote()
{
    bool numero = false;
    const qint64 quantidade = edtQtdLote->text().toLongLong(&numero);
    if (!numero)
        GerarErro(QString());
    if (quantidade <= 0)
        GerarErro(QStringLiteral("\r\nInforme uma quantidade maior que zero."));
    // The package size is the one LerProduto showed, from the product's first row.
    const qint64 embalagem = edtEmbalagem->text().toLongLong();
    if (embalagem <= 0)
        GerarErro(QStringLiteral("\r\nA Embalagem do Produto neste Volume é zero: "
                                 "não é possível conferir os múltiplos."));
    // With a package of 12, a quantity of 30 leaves 6 and is refused, while 36 is accepted.
    if (quantidade % embalagem != 0)
        GerarErro(QStringLiteral("\r\nA quantidade do lote não pode ser fração da Embalagem."));

    const int cdLote = cdsLotesProduto->AsInteger(QStringLiteral("cdLote"));
    // A new lot row takes its stock type and address from the current product row and starts with
    // nothing counted.
    if (!cdsLotes.Localizar(QStringLiteral("cdLote"), cdLote))
        cdsLotes.Adicionar({{QStringLiteral("cdProduto"), vgProduto->Codigo()},
                            {QStringLiteral("cdLote"), cdLote},
                            {QStringLiteral("nmLote"), cdsLotesProduto->Valor(QStringLiteral("nmLote"))},
                            {QStringLiteral("dtVencimento"), cdsLotesProduto->Valor(QStringLiteral("dtVencimento"))},
                            {QStringLiteral("cdEstoqueTipo"), cdsProdutos.Valor(QStringLiteral("cdEstoqueTipo"))},
                            {QStringLiteral("cdEndereco"), cdsProdutos.Valor(QStringLiteral("cdEndereco"))},
                            {QStringLiteral("qtConferida"), 0}});
    // Sets the lot row that is current after the lookup or the add, replacing the quantity: a lot
    // at 12 given 24 ends at 24, not 36.
    cdsLotes.Editar(QStringLiteral("qtSolicitada"), quantidade);
    AtualizarTotalLotes();
    cbbLotes->setFocus();
}

// The lots in view are the product's: the list follows the screen's current
// product row, which reading the product moved to it.
qint64 TfrmSaidaConferirLotesAjustar::TotalLotesProduto() const
{
    qint64 total = 0;
    for (int i = 0; i < cdsLotes.QuantidadeRegistros(); ++i) {
        const TLinha lote = cdsLotes.Linha(i);
        if (lote.AsInt64(QStringLiteral("cdProduto")) == vgProduto->Codigo())
            total += lote.AsInt64(QStringLiteral("qtSolicitada"));
    }
    return total;
}

void TfrmSaidaConferirLotesAjustar::AtualizarTotalLotes()
{
    if (!vgProduto) {
        lblTotalLotes->setText(QStringLiteral("Total Lotes: 0"));
        lblTotalLotes->setStyleSheet(QString());
        return;
    }
    const qint64 total = TotalLotesProduto();
    lblTotalLotes->setText(QStringLiteral("Total Lotes: ") + QLocale().toString(total));
    // For 24 units requested, lots of 12 and 12 show green, and any other sum shows red.
    const bool confere = total == TotalProduto(QStringLiteral("qtSolicitada"));
    lblTotalLotes->setStyleSheet(confere ? QStringLiteral("color: #008000;") : QStringLiteral("color: #FF0000;"));
}

void TfrmSaidaConferirLotesAjustar::ExibirGrade(bool pExibir)
{
    // A null model empties the grid while keeping the model for the next product.
    dbgLotes->setModel(pExibir ? FModeloLotes : nullptr);
    if (!pExibir)
        return;
    // At least its title's width, so the header never cuts it.
    const QFontMetrics titulo(dbgLotes->horizontalHeader()->font());
    // Each width is the larger of the fixed minimum and the title plus 24 pixels: a title 80
    // pixels wide gives 104 instead of 90.
    for (const auto& [campo, largura] : {std::pair{"dtVencimento", 90}, std::pair{"qtSolicitada", 100}}) {
        const int coluna = FModeloLotes->Coluna(QLatin1String(campo));
        // A list without that field is left at its default width.
        if (coluna < 0)
            continue;
        const QString texto = FModeloLotes->headerData(coluna, Qt::Horizontal).toString();
        dbgLotes->setColumnWidth(coluna, qMax(largura, titulo.horizontalAdvance(texto) + 24));
    }
}

// ------------------------------------------------------------------ buttons

// A refused save leaves the dialog open with the split as edited.
void TfrmSaidaConferirLotesAjustar::btnSalvarClick()
{
    try {
        // The dialog closes only when the save succeeds; a refused save puts the focus back and
        // passes the error on.
        Salvar();
    } catch (...) {
        VoltarAoCampo();
        throw;
    }
    Fechar();
}

// Declining to cancel keeps the product and its split as they are.
void TfrmSaidaConferirLotesAjustar::btnCancelarClick()
{
    // With no product read there is nothing to undo, so cancel simply closes.
    if (!vgHabilitado) {
        Fechar();
        return;
    }
    // If the fields are still enabled afterwards, the cancel was declined.
    Cancelar();
    // Clearing the code also clears every other field through the code field's change handler.
    if (!vgHabilitado)
        edtCodigo->clear();
    else
        VoltarAoCampo();
}

// Whatever keeps the split open (a "Não", a refusal) leaves the focus in a
// field, where the next keys and scans go, and not on a button, whose Enter
// would only press it again.
void TfrmSaidaConferirLotesAjustar::VoltarAoCampo()
{
    // A field that already has the focus keeps it; no focus at all, or a button, moves it.
    QWidget* foco = focusWidget();
    if (foco && !qobject_cast<QAbstractButton*>(foco))
        return;
    if (vgHabilitado)
        cbbLotes->setFocus();
    else
        edtCodigo->setFocus();
}
