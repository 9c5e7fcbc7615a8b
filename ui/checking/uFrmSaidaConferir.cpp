/*
 * Checks a shipment volume by scanning. A volume code scanned while idle is loaded by LerVolume,
 * which checks the volume's status (asking questions, a box or a restart), starts the check and
 * fills in-memory lists: the products, their lots as a detail of the products, and the volume
 * itself. The products appear in a grid coloured by progress. While a check runs (vgHabilitado)
 * only the product code, its name and the grid are enabled and a one-second timer runs; while idle
 * only the volume field is. Shortcut keys and field handlers run their work through Executar. A
 * failed volume scan clears the screen back to idle.
 */
#include "ui/checking/uFrmSaidaConferir.h"

#include "domain/uCodigos.h"
#include "domain/uRegrasConferencia.h"
#include "domain/uTCaixa.h"
#include "domain/uTCaixaTipo.h"
#include "domain/uTCliente.h"
#include "domain/uTEndereco.h"
#include "domain/uTHistorico.h"
#include "domain/uTProduto.h"
#include "domain/uTRota.h"
#include "domain/uTSaida.h"
#include "domain/uTSaidaTipo.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTSaidaVolumeStatus.h"
#include "domain/uTUsuario.h"
#include "infra/uClientDataSet.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uModeloDataSet.h"
#include "infra/uPrompts.h"
#include "ui/checking/uDelegadoCorLinha.h"
#include "ui/checking/uFrmSaidaConferirCaixaVincular.h"
#include "ui/checking/uFrmSaidaConferirLotesAjustar.h"
#include "ui/checking/uMedidor.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

// Holds the first instance created: the constructor sets it only when it is empty, and the
// destructor clears it only while it still points to that form.
TfrmSaidaConferir* frmSaidaConferir = nullptr;

namespace {

// Builds a line edit. With pParadaTab false it takes no focus at all, so Tab skips it and clicks
// leave focus where it was. A point size is applied only when pFonte is above 0, so the default 0
// keeps the widget's own font.
QLineEdit* NovoCampo(QWidget* pPai, bool pSomenteLeitura, bool pParadaTab, int pFonte = 0)
{
    auto* campo = new QLineEdit(pPai);
    campo->setReadOnly(pSomenteLeitura);
    if (!pParadaTab)
        campo->setFocusPolicy(Qt::NoFocus);
    if (pFonte > 0) {
        QFont f = campo->font();
        f.setPointSize(pFonte);
        campo->setFont(f);
    }
    return campo;
}

// Puts the label in row pLinha and its field right below it in pLinha + 1 of the same column, so
// each labelled field uses two grid rows. The buddy lets the label's mnemonic move focus to the
// field.
void Rotular(QGridLayout* pGrade, int pLinha, int pColuna, const QString& pRotulo, QWidget* pCampo)
{
    auto* rotulo = new QLabel(pRotulo);
    rotulo->setBuddy(pCampo);
    pGrade->addWidget(rotulo, pLinha, pColuna);
    pGrade->addWidget(pCampo, pLinha + 1, pColuna);
}

void PintarCampoProduto(QLineEdit* pCampo, bool pErro)
{
    // Each call replaces the whole style sheet, so switching back to white/black fully undoes the
    // red error look.
    pCampo->setStyleSheet(pErro ? QStringLiteral("QLineEdit { background: red; color: white; }")
                                : QStringLiteral("QLineEdit { background: white; color: black; }"));
}

// Integers of the parameter store, and decimals written with "," or "." (one
// value shared by every station, whatever each workstation's locale).
int ParametroInteiro(const QString& pValor)
{
    bool ok = false;
    // Surrounding spaces are dropped first, so " 120 " gives 120. "12.5" or an empty value fails,
    // and the raw text is quoted in the error.
    const int valor = pValor.trimmed().toInt(&ok);
    if (!ok)
        throw EErro(QStringLiteral("Parâmetro inválido!\r'%1' não é um número inteiro.").arg(pValor));
    return valor;
}

double ParametroDecimal(const QString& pValor)
{
    bool ok = false;
    const double valor = QString(pValor).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        throw EErro(QStringLiteral("Parâmetro inválido!\r'%1' não é um número decimal.").arg(pValor));
    return valor;
}

}  // namespace

TfrmSaidaConferir::TfrmSaidaConferir(QWidget* pPai) : TfrmPadrao(pPai)
{
    setWindowTitle(QStringLiteral("Conferir Saída"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setMinimumSize(790, 590);
    // The operator's working screen fills the screen, whoever opens it.
    setWindowState(windowState() | Qt::WindowMaximized);
    // The data sets come first, because CriarControles builds the grid's model on cdsProdutos.
    CriarDataSets();
    CriarControles();
    CriarAcoes();
    FormCreate();
    vgCodigoFuncao = fnConferirSaida;
    if (!frmSaidaConferir)
        frmSaidaConferir = this;
}

TfrmSaidaConferir::~TfrmSaidaConferir()
{
    if (frmSaidaConferir == this)
        frmSaidaConferir = nullptr;
}

void TfrmSaidaConferir::CriarDataSets()
{
    cdsProdutos = new TClientDataSet(this);
    cdsProdutos->AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    cdsProdutos->AdicionarCampo(QStringLiteral("nmEAN"), TTipoCampo::Texto, 255);
    cdsProdutos->AdicionarCampo(QStringLiteral("nmProduto"), TTipoCampo::Texto, 255);
    cdsProdutos->AdicionarCampo(QStringLiteral("qtConferida"), TTipoCampo::Inteiro);
    cdsProdutos->AdicionarCampo(QStringLiteral("nmEndereco"), TTipoCampo::Texto, 255);
    cdsProdutos->AdicionarCampo(QStringLiteral("nmFabricante"), TTipoCampo::Texto, 255);
    // The lambda reads vgMascaraPicking each time a row's value is asked for, not when the field
    // is defined. LerParametros fills it during LerVolume, before AtualizarListas loads any row.
    cdsProdutos->AdicionarCampoCalculado(QStringLiteral("Endereco"), TTipoCampo::Texto, [this](const TLinha& l) {
        return QVariant(FormatarEnderecoMascara(l.AsString(QStringLiteral("nmEndereco")), vgMascaraPicking));
    });
    cdsProdutos->AdicionarCampo(QStringLiteral("cdEstoqueTipo"), TTipoCampo::Inteiro);
    cdsProdutos->AdicionarCampo(QStringLiteral("cdEndereco"), TTipoCampo::Inteiro);
    cdsProdutos->AdicionarCampo(QStringLiteral("qtEmbalagem"), TTipoCampo::Inteiro);
    cdsProdutos->AdicionarCampo(QStringLiteral("qtSolicitada"), TTipoCampo::Inteiro);
    // The amount still to check: with 12 requested and 5 checked, this gives 7.
    cdsProdutos->AdicionarCampoCalculado(QStringLiteral("qtPendente"), TTipoCampo::Inteiro, [](const TLinha& l) {
        return QVariant(l.AsInteger(QStringLiteral("qtSolicitada")) - l.AsInteger(QStringLiteral("qtConferida")));
    });
    cdsProdutos->DefinirRotulo(QStringLiteral("nmEAN"), QStringLiteral("EAN"));
    cdsProdutos->DefinirRotulo(QStringLiteral("nmProduto"), QStringLiteral("Produto"));
    cdsProdutos->DefinirRotulo(QStringLiteral("qtConferida"), QStringLiteral("Qtd. Conf."));
    // Only EAN, Produto and Qtd. Conf. stay visible in the grid, and these are the three columns
    // AjustarColunas sizes.
    for (const char* oculto : {"cdProduto", "nmEndereco", "nmFabricante", "Endereco", "cdEstoqueTipo", "cdEndereco",
                               "qtEmbalagem", "qtSolicitada", "qtPendente"})
        cdsProdutos->DefinirVisivel(QLatin1String(oculto), false);
    // Grid rows are ordered by the raw stored address, not by the masked text of Endereco.
    cdsProdutos->SetIndexFieldNames(QStringLiteral("nmEndereco"));

    cdsLotes = new TClientDataSet(this);
    cdsLotes->AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    cdsLotes->AdicionarCampo(QStringLiteral("cdLote"), TTipoCampo::Inteiro);
    cdsLotes->AdicionarCampo(QStringLiteral("nmLote"), TTipoCampo::Texto, 255);
    cdsLotes->AdicionarCampo(QStringLiteral("dtVencimento"), TTipoCampo::Data);
    cdsLotes->DefinirFormato(QStringLiteral("dtVencimento"), QStringLiteral("dd/MM/yy"));
    cdsLotes->AdicionarCampo(QStringLiteral("cdEstoqueTipo"), TTipoCampo::Inteiro);
    cdsLotes->AdicionarCampo(QStringLiteral("cdEndereco"), TTipoCampo::Inteiro);
    cdsLotes->AdicionarCampo(QStringLiteral("qtSolicitada"), TTipoCampo::Inteiro);
    cdsLotes->AdicionarCampo(QStringLiteral("qtConferida"), TTipoCampo::Inteiro);
    cdsLotes->AdicionarCampoCalculado(QStringLiteral("Excluir"), TTipoCampo::Inteiro,
                                      [](const TLinha&) { return QVariant(); });
    // Makes cdsLotes a detail of cdsProdutos, joined on cdProduto on both sides.
    cdsLotes->DefinirMestre(cdsProdutos, QStringLiteral("cdProduto"), QStringLiteral("cdProduto"));
    // Columns of the lot adjustment dialog's grid.
    cdsLotes->DefinirRotulo(QStringLiteral("nmLote"), QStringLiteral("Lote"));
    cdsLotes->DefinirRotulo(QStringLiteral("dtVencimento"), QStringLiteral("Dt. Vencimento"));
    cdsLotes->DefinirRotulo(QStringLiteral("qtSolicitada"), QStringLiteral("Qt. Lote"));
    for (const char* oculto : {"cdProduto", "cdLote", "cdEstoqueTipo", "cdEndereco", "qtConferida", "Excluir"})
        cdsLotes->DefinirVisivel(QLatin1String(oculto), false);

    // Holds one row with the open volume's codes. ExibirVolume recreates it for each scanned
    // volume.
    cdsVolume = new TClientDataSet(this);
    cdsVolume->AdicionarCampo(QStringLiteral("cdVolume"), TTipoCampo::Inteiro64);
    cdsVolume->AdicionarCampo(QStringLiteral("cdRota"), TTipoCampo::Inteiro);
    cdsVolume->AdicionarCampo(QStringLiteral("cdSaida"), TTipoCampo::Inteiro64);
    cdsVolume->AdicionarCampo(QStringLiteral("nrVolume"), TTipoCampo::Inteiro);

    // Stock of the pending products, for the pendency report only.
    cdsEstoque = new TClientDataSet(this);
    cdsEstoque->AdicionarCampo(QStringLiteral("cdProduto"), TTipoCampo::Inteiro64);
    cdsEstoque->AdicionarCampo(QStringLiteral("nmEndereco"), TTipoCampo::Texto, 255);
    cdsEstoque->AdicionarCampo(QStringLiteral("endMascara"), TTipoCampo::Texto, 255);
    cdsEstoque->AdicionarCampo(QStringLiteral("nmLote"), TTipoCampo::Texto, 255);
    cdsEstoque->AdicionarCampo(QStringLiteral("dtVencimento"), TTipoCampo::Data);
    cdsEstoque->DefinirFormato(QStringLiteral("dtVencimento"), QStringLiteral("dd/MM/yy"));
    cdsEstoque->AdicionarCampo(QStringLiteral("qtLote"), TTipoCampo::Inteiro);
    cdsEstoque->AdicionarCampoCalculado(QStringLiteral("Endereco"), TTipoCampo::Texto, [](const TLinha& l) {
        return QVariant(TEndereco::FormatarEndereco(l.AsString(QStringLiteral("nmEndereco")),
                                                    l.AsString(QStringLiteral("endMascara"))));
    });

    // The report's three sources are these data sets under fixed names, so their field names are
    // what the report reads.
    ConectarRelatorio(QStringLiteral("dscPendenciasConferenciaVolume"), cdsVolume);
    ConectarRelatorio(QStringLiteral("dscPendenciasConferenciaProdutos"), cdsProdutos);
    ConectarRelatorio(QStringLiteral("dscPendenciasConferenciaEstoque"), cdsEstoque);
}

void TfrmSaidaConferir::CriarControles()
{
    // Of the volume row only the volume code is typed into. Route, order and volume number are
    // filled by ExibirVolume.
    edtCodigoVolume = NovoCampo(this, false, true);
    // Read-only fields take no focus: a scan typed there would be lost.
    edtCodigoRota = NovoCampo(this, true, false);
    edtCodigoSaida = NovoCampo(this, true, false);
    edtNumeroVolume = NovoCampo(this, true, false);
    edtQuantidade = NovoCampo(this, false, true, 16);
    edtCodigoProduto = NovoCampo(this, false, true, 16);
    edtProduto = NovoCampo(this, true, false, 16);
    PintarCampoProduto(edtProduto, false);
    // Every change to the code, whether typed, scanned or cleared, drops the product read before
    // and clears its name. Clearing this field is therefore how other steps reset the product.
    connect(edtCodigoProduto, &QLineEdit::textChanged, this, [this] { Executar([this] { edtCodigoProdutoChange(); }); });
    ManterMaiusculas(edtCodigoProduto);
    SomenteDigitos(edtQuantidade);
    // Leaving a code field by Tab or the mouse also reads it: the volume's
    // while idle, the product's while checking.
    LerAoSair(
        edtCodigoVolume, [this](const QString& pCodigo) { LerVolume(pCodigo); }, [this] { return !vgHabilitado; });
    LerAoSair(
        edtCodigoProduto, [this](const QString& pCodigo) { LerProduto(pCodigo); }, [this] { return vgHabilitado; });

    dbgProdutos = new QTableView(this);
    FModeloProdutos = new TModeloDataSet(*cdsProdutos, this);
    // The model asks this for each cell. The background comes from the row's progress, and the
    // text is always black so it stays readable on any background. The font is bold only on the
    // data set's current record, which marks the current product apart from the view's selection.
    FModeloProdutos->DefinirPapel([this](const TLinha& pLinha, const TCampoDataSet&, int pPapel) -> QVariant {
        if (pPapel == Qt::BackgroundRole)
            return CorDaLinha(pLinha);
        if (pPapel == Qt::ForegroundRole)
            return QColor(Qt::black);
        if (pPapel == Qt::FontRole) {
            QFont fonte = dbgProdutos->font();
            fonte.setBold(pLinha.Indice() == cdsProdutos->LinhaAtual().Indice());
            return fonte;
        }
        return QVariant();
    });
    dbgProdutos->setModel(FModeloProdutos);
    // Ties the view's selection to the data set's current record through the model; the details
    // live in TModeloDataSet.
    FModeloProdutos->AcompanharSelecao(dbgProdutos->selectionModel());
    dbgProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgProdutos->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row delegate keeps the progress colour on the selected row and marks the selection with
    // a frame instead.
    dbgProdutos->setItemDelegate(new TDelegadoCorLinha(dbgProdutos));
    dbgProdutos->setWordWrap(false);
    // The grid is looked at, never typed into: a click on a row leaves the
    // focus in the code field, where the next scan goes.
    dbgProdutos->setFocusPolicy(Qt::NoFocus);
    dbgProdutos->verticalHeader()->hide();
    // Stretching the last column is turned off because AjustarColunas gives the spare width to
    // nmProduto, not to the last column.
    dbgProdutos->horizontalHeader()->setStretchLastSection(false);
    // A reloaded list may bring its columns anew: their widths follow.
    connect(FModeloProdutos, &QAbstractItemModel::modelReset, this, [this] { AjustarColunas(); });
    connect(FModeloProdutos, &QAbstractItemModel::columnsInserted, this, [this] { AjustarColunas(); });
    AjustarColunas();
    // The bold font is worked out at paint time, so the viewport is repainted whenever the current
    // record moves. Without this the bold would stay on the previous product's row.
    connect(cdsProdutos, &TClientDataSet::RegistroAtualAlterado, dbgProdutos->viewport(),
            qOverload<>(&QWidget::update));

    lblItens = new QLabel(QStringLiteral("Itens:"), this);
    lblUnidades = new QLabel(QStringLiteral("Unidades:"), this);
    lblEficiencia = new QLabel(QStringLiteral("Eficiência (%)"), this);
    lblProdutividade = new QLabel(QStringLiteral("Produtividade (Unidades / Hora)"), this);

    // Labels sit in rows 0, 2 and 4 with their fields in rows 1, 3 and 5. The product name spans
    // all four columns of row 5.
    auto* grade = new QGridLayout;
    Rotular(grade, 0, 0, QStringLiteral("Cód. Volume"), edtCodigoVolume);
    Rotular(grade, 0, 1, QStringLiteral("Cód. Rota"), edtCodigoRota);
    Rotular(grade, 0, 2, QStringLiteral("Cód. Saída"), edtCodigoSaida);
    Rotular(grade, 0, 3, QStringLiteral("Nº Volume"), edtNumeroVolume);
    Rotular(grade, 2, 0, QStringLiteral("Quantidade"), edtQuantidade);
    Rotular(grade, 2, 1, QStringLiteral("Cód. Produto"), edtCodigoProduto);
    grade->addWidget(new QLabel(QStringLiteral("Produto")), 4, 0);
    grade->addWidget(edtProduto, 5, 0, 1, 4);

    auto* dicas = new QGridLayout;
    const QStringList textosDicas = {QStringLiteral("F3 => Informar Quantidade"), QStringLiteral("F7 => Ajustar Lotes"),
                                     QStringLiteral("Ctrl+F12 => Cancelar"), QStringLiteral("F10 => Finalizar")};
    for (int i = 0; i < textosDicas.size(); ++i) {
        auto* dica = new QLabel(textosDicas[i], this);
        dica->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        dica->setStyleSheet(QStringLiteral("color: purple; font-weight: bold;"));
        // Two hints per row: index i goes to row i / 2 and column i % 2, so "Ctrl+F12 => Cancelar"
        // (i = 2) lands at row 1, column 0.
        dicas->addWidget(dica, i / 2, i % 2);
    }
    auto* totais = new QGridLayout;
    totais->addWidget(lblItens, 0, 0);
    totais->addWidget(lblUnidades, 0, 1);
    totais->addWidget(lblEficiencia, 1, 0);
    totais->addWidget(lblProdutividade, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addWidget(dbgProdutos, 1);
    layout->addLayout(totais);
    // The gauges built by CriarMedidores go between the totals and the key hints.
    CriarMedidores(layout);
    layout->addLayout(dicas);

    // Tab runs from the volume code to the quantity to the product code. The read-only fields take
    // no focus, so they are not in this chain.
    QWidget::setTabOrder(edtCodigoVolume, edtQuantidade);
    QWidget::setTabOrder(edtQuantidade, edtCodigoProduto);

    tmrProdutividade = new QTimer(this);
    // Ticks once a second. HabilitarCampos starts the timer and DesabilitarCampos stops it, so it
    // runs only during a check.
    tmrProdutividade->setInterval(1000);
    connect(tmrProdutividade, &QTimer::timeout, this, [this] { Executar([this] { tmrProdutividadeTimer(); }); });
}

void TfrmSaidaConferir::CriarAcoes()
{
    // The shortcut context is the window, so a key fires whichever child has focus. Each action
    // calls its member function through Executar and is added to the form, which is what makes its
    // shortcut live.
    auto acao = [this](const QKeySequence& pTecla, void (TfrmSaidaConferir::*pExecutar)()) {
        auto* a = new QAction(this);
        a->setShortcut(pTecla);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, pExecutar] { Executar([&] { (this->*pExecutar)(); }); });
        addAction(a);
        return a;
    };
    // F3 asks for a quantity, F7 adjusts lots, Ctrl+F12 cancels, and F10 finishes.
    actInformarQuantidade = acao(QKeySequence(Qt::Key_F3), &TfrmSaidaConferir::actInformarQuantidadeExecute);
    actAjustarLote = acao(QKeySequence(Qt::Key_F7), &TfrmSaidaConferir::actAjustarLoteExecute);
    actCancelar = acao(QKeySequence(Qt::CTRL | Qt::Key_F12), &TfrmSaidaConferir::actCancelarExecute);
    actFinalizar = acao(QKeySequence(Qt::Key_F10), &TfrmSaidaConferir::actFinalizarExecute);
}

// ------------------------------------------------------------------ states

void TfrmSaidaConferir::DesabilitarCampos()
{
    // The idle state: after the base class disables its fields, only the volume code is re-enabled
    // for the next scan. The grid, labels and gauges are greyed, and the timer stops.
    TfrmPadrao::DesabilitarCampos();
    edtCodigoVolume->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodigoProduto, edtProduto, edtQuantidade, dbgProdutos, lblItens,
                                                      lblUnidades, lblEficiencia, lblProdutividade, pbrEficiencia,
                                                      pbrProdutividadeAnalogico})
        w->setEnabled(false);
    // A repaint makes the grid redraw its cells in the disabled state at once.
    dbgProdutos->viewport()->update();
    tmrProdutividade->stop();
}

void TfrmSaidaConferir::HabilitarCampos()
{
    // The running state, the reverse of DesabilitarCampos: the volume code is locked while the
    // product fields, grid, totals and gauges open.
    TfrmPadrao::HabilitarCampos();
    edtCodigoVolume->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodigoProduto, edtProduto, dbgProdutos, lblItens, lblUnidades,
                                                      lblEficiencia, lblProdutividade, pbrEficiencia,
                                                      pbrProdutividadeAnalogico})
        w->setEnabled(true);
    // The quantity stays locked here even in the check state; only F3
    // (actInformarQuantidadeExecute) unlocks it.
    edtQuantidade->setEnabled(false);
    dbgProdutos->viewport()->update();
    tmrProdutividade->start();
    // Focus goes to the product code, where the first product scan of the volume must land.
    FocarProduto();
}

void TfrmSaidaConferir::LimparCampos()
{
    TfrmPadrao::LimparCampos();
    // The volume, route, order, number and product code fields are emptied.
    for (QLineEdit* e : {edtCodigoVolume, edtCodigoRota, edtCodigoSaida, edtNumeroVolume, edtCodigoProduto})
        e->clear();
    // The field shows the product of a scan of this volume, or nothing: an
    // empty code field is no change that would clear it.
    edtProduto->clear();
    PintarCampoProduto(edtProduto, false);
    // The lots are closed before the products, so the detail set closes before its master.
    cdsVolume->Fechar();
    cdsLotes->Fechar();
    cdsProdutos->Fechar();
    lblItens->setText(QStringLiteral("Itens:"));
    lblUnidades->setText(QStringLiteral("Unidades:"));
    lblEficiencia->setText(QStringLiteral("Eficiência (%)"));
    lblProdutividade->setText(QStringLiteral("Produtividade (Unidades / Hora)"));
    LimparMedidores();
    // Drops the volume and any product read, so every later step sees no open volume.
    LiberarObjetos();
}

void TfrmSaidaConferir::LiberarObjetos()
{
    TfrmPadrao::LiberarObjetos();
    vgVolume.reset();
    vgProduto.reset();
}

bool TfrmSaidaConferir::FormClose()
{
    // While a check runs the screen stays open; the check must be finished or cancelled first.
    if (vgHabilitado)
        GerarErro(QStringLiteral(
            "Operação não permitida!\rEsta tela não pode ser fechada até que a conferência seja finalizada/cancelada."));
    return TfrmPadrao::FormClose();
}

// ------------------------------------------------------------------ keys and focus

// A scanner types the code and Enter: Enter in a code field runs its scan at
// once, before any key of the next code is taken, and leaves the focus where
// the next code must go.
bool TfrmSaidaConferir::FormKeyPress(QKeyEvent* pTecla)
{
    const bool enter = pTecla->key() == Qt::Key_Return || pTecla->key() == Qt::Key_Enter;
    QWidget* foco = QApplication::focusWidget();
    // Returning true keeps TfrmPadrao::FormKeyPress from also handling this Enter.
    if (enter && foco == edtCodigoVolume) {
        LerVolume(edtCodigoVolume->text());
        return true;
    }
    if (enter && foco == edtCodigoProduto) {
        LerProduto(edtCodigoProduto->text());
        return true;
    }
    return TfrmPadrao::FormKeyPress(pTecla);
}

// The product's name takes the width the screen has to spare; the EAN has
// room for its 13 or 14 digits and the count for its title, whatever the
// screen's size.
void TfrmSaidaConferir::AjustarColunas()
{
    QHeaderView* cabecalho = dbgProdutos->horizontalHeader();
    // Room for the cell's padding, the focus frame on both sides and the selection frame on both
    // sides. For example, a focus frame margin of 2 gives 2 * 3 + 2 * 2 + 8 = 18 pixels.
    const int margem = 2 * (dbgProdutos->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, dbgProdutos) + 1)
                       + 2 * TDelegadoCorLinha::kEspessuraMoldura + 8;
    QFont negrito = dbgProdutos->font();
    negrito.setBold(true);  // the selected row's
    // Widths are measured in bold, the current row's font, so the widest row still fits.
    const QFontMetrics textoNegrito(negrito);
    const QFontMetrics titulo(cabecalho->font());
    const struct {
        const char* Campo;
        int Largura;  // 0: the spare width
    } colunas[] = {
        {"nmEAN", qMax(textoNegrito.horizontalAdvance(QString(14, QLatin1Char('0'))),
                       titulo.horizontalAdvance(QStringLiteral("EAN")))
                      + margem},
        {"nmProduto", 0},
        {"qtConferida", qMax(textoNegrito.horizontalAdvance(QStringLiteral("000000")),
                             titulo.horizontalAdvance(QStringLiteral("Qtd. Conf.")))
                            + margem},
    };
    for (const auto& c : colunas) {
        const int coluna = FModeloProdutos->Coluna(QLatin1String(c.Campo));
        // A field the model lacks, or a column the header has not built yet, is skipped. The
        // sizing runs again when the model is reset or gains columns.
        if (coluna < 0 || coluna >= cabecalho->count())
            continue;
        // A width of 0 makes the column stretch, so the name column takes whatever the two fixed
        // columns leave.
        cabecalho->setSectionResizeMode(coluna, c.Largura ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (c.Largura)
            cabecalho->resizeSection(coluna, c.Largura);
    }
}

void TfrmSaidaConferir::FocarProduto() { edtCodigoProduto->setFocus(Qt::OtherFocusReason); }

// A long name shows its start, where products differ; the rest is cut.
void TfrmSaidaConferir::MostrarNomeProduto(const QString& pNome)
{
    edtProduto->setText(pNome);
    // With the cursor at position 0, the start of a long name shows instead of its end.
    edtProduto->setCursorPosition(0);
}

void TfrmSaidaConferir::edtCodigoProdutoChange()
{
    // Leaves no product read and no name shown, so a later read starts from the code now in the
    // field.
    vgProduto.reset();
    edtProduto->clear();
    PintarCampoProduto(edtProduto, false);
}

QVariant TfrmSaidaConferir::CorDaLinha(const TLinha& pLinha) const
{
    // White while nothing is checked, green when the checked amount equals the requested one, and
    // yellow for anything else, including more than requested. For example, 0 of 10 is white, 3 of
    // 10 yellow, 10 of 10 green and 12 of 10 yellow.
    const int conferida = pLinha.AsInteger(QStringLiteral("qtConferida"));
    if (conferida == 0)
        return QColor(0xFF, 0xFF, 0xFF);
    if (conferida == pLinha.AsInteger(QStringLiteral("qtSolicitada")))
        return QColor(0x35, 0xFF, 0x35);
    return QColor(0xFF, 0xFF, 0x51);
}

// ------------------------------------------------------------------ volume scan

void TfrmSaidaConferir::LerVolume(const QString& pCodigo)
{
    // The previous volume is dropped first, so a refused scan leaves none open. A code that is
    // empty after spaces are removed is ignored.
    vgVolume.reset();
    const QString codigo = RemoverEspacos(pCodigo);
    if (codigo.isEmpty())
        return;
    try {
        // The steps run in order: fetch, check the status (which may ask questions or a box), show
        // the codes, prepare the history, start the check, read the parameters and load the lists.
        // Each step relies on the ones before it.
        vgVolume = TSaidaVolume::PegarVolume(codigo);
        ValidarStatusVolume();
        ExibirVolume();
        PrepararHistorico();
        IniciarConferencia();
        LerParametros();
        // Passing true makes the load compute every row's masked address, so a stored address the
        // mask cannot read fails here.
        AtualizarListas(true);
        vgVolume->CarregarCodigos();
        if (cdsProdutos->Vazio())
            GerarErro(QStringLiteral("Operação não permitida!\rO Volume selecionado não possui nenhum item para conferência."));
        // The units already checked when the volume opens: a check resumed with 5 units done
        // starts from 5, not 0.
        vgQuantidadeInicial = int(cdsProdutos->Soma(QStringLiteral("qtConferida")));
        HabilitarCampos();
        edtCodigoProduto->clear();
        ReiniciarQuantidade();
    } catch (const std::exception& e) {
        // The message is copied first, then the screen goes back to empty and focus returns to the
        // volume field for a new scan.
        const QString mensagem = MensagemDe(e);
        LimparCampos();
        edtCodigoVolume->setFocus();
        GerarErro(mensagem);
    }
}

// What the volume's status asks before its check begins (AberturaVolume);
// the window shows the refusals and asks the questions.
void TfrmSaidaConferir::ValidarStatusVolume()
{
    // AberturaVolume turns the stored status code into what must happen before the check can
    // begin.
    switch (AberturaVolume(vgVolume->CodigoStatus()).Exigencia) {
    case TExigenciaAbertura::Recusada:
        GerarErro(QStringLiteral("Operação inválida!\rEste Volume não pode ser conferido. Seu status atual é: ")
                  + (vgVolume->Status() ? vgVolume->Status()->Nome().toUpper()
                                        : QString::number(vgVolume->CodigoStatus())));
    case TExigenciaAbertura::SomenteCaixaFechada:
        if (!vgVolume->CaixaFechada())
            GerarErro(QStringLiteral("Operação inválida!\rEste Volume não foi Inicializado!"));
        break;
    case TExigenciaAbertura::SeparacaoEmAndamento:
        // A separation still under way is refused when the saiRegistrarSeparacao parameter is "1"
        // or the order's type is tsCrossDocking. Otherwise a box is asked for, as in the Caixa
        // case.
        if (PegarParametro(QStringLiteral("saiRegistrarSeparacao")) == QLatin1String("1")
            || (vgVolume->Saida() && vgVolume->Saida()->Tipo() && vgVolume->Saida()->Tipo()->Codigo() == tsCrossDocking))
            GerarErro(QStringLiteral("Operação não permitida!\rEste Volume não pode ser conferido. A Separação deste "
                                     "volume precisa ser finalizada antes da Conferência."));
        SolicitarCaixa();
        break;
    case TExigenciaAbertura::Caixa: SolicitarCaixa(); break;
    // Leads to ValidarConferenciaIniciada, which may cancel the other user's check and come back
    // here with the volume as now stored.
    case TExigenciaAbertura::ConferenciaIniciada: ValidarConferenciaIniciada(); break;
    case TExigenciaAbertura::Reconferencia:
        ValidarReconferencia();
        SolicitarCaixa();
        break;
    case TExigenciaAbertura::Nenhuma: break;
    }
}

// The status may have changed since ValidarStatusVolume read it (a restarted
// check was cancelled): the decision is read again from the volume as it is.
void TfrmSaidaConferir::IniciarConferencia()
{
    const TAberturaVolume abertura = AberturaVolume(vgVolume->CodigoStatus());
    // With no cycle the volume keeps its state and vgModoOperacao keeps its value.
    if (abertura.Ciclo == TCicloAbertura::Nenhum)
        return;
    const bool reconferencia = abertura.Ciclo == TCicloAbertura::Reconferencia;
    // A new cycle is recorded on the volume only when abertura.Iniciar is set. Otherwise the check
    // already under way goes on, and only the mode is set.
    if (abertura.Iniciar && reconferencia)
        vgVolume->IniciarReconferencia(*vgHistorico);
    else if (abertura.Iniciar)
        vgVolume->IniciarConferencia(*vgHistorico);
    vgModoOperacao = reconferencia ? moReconferencia : moConferencia;
}

void TfrmSaidaConferir::LerParametros()
{
    // Time and efficiency restart for each volume, even when the parameters are not read again.
    vgTempo = 0;
    vgEficiencia = 0;
    // The parameters are read once per screen, so changes to the store take effect only when the
    // screen is opened again. A parse error leaves vgParametrosLidos false, so the next scan reads
    // them all again.
    if (vgParametrosLidos)
        return;
    vgMascaraPicking = PegarParametro(QStringLiteral("endMascaraPicking"));
    vgEficienciaMinima = ParametroDecimal(PegarParametro(QStringLiteral("saiEficienciaMinima")));
    vgProdutividadeMeta = ParametroInteiro(PegarParametro(QStringLiteral("saiIndicadoresProdutividadeMeta")));
    vgProdutividadeAceitavel = ParametroInteiro(PegarParametro(QStringLiteral("saiIndicadoresProdutividadeAceitavel")));
    vgParametrosLidos = true;
}

void TfrmSaidaConferir::ValidarConferenciaIniciada()
{
    // A check begun by the same user simply goes on; without a logged user, 0 is passed as the
    // user code.
    if (vgVolume->ValidarUsuarioConferencia(vgUsuario ? vgUsuario->Codigo() : 0))
        return;
    if (!Prompts().Perguntar(QStringLiteral("A conferência deste Volume foi iniciada por outro usuário.\r"
                                            "Deseja REINICIAR a conferência do Volume?"),
                             QStringLiteral("Confirmação"), TIcone::Aviso, false))
        AbortarConferencia();
    // The restart is allowed only after the operator confirms it and holds the
    // fnReiniciarConferenciaOutroUsuario permission. Then the other user's check is cancelled with
    // a fresh history record.
    ValidarPermissao(fnReiniciarConferenciaOutroUsuario);
    PrepararHistorico();
    vgVolume->CancelarConferencia(*vgHistorico);
    // Whether this station cancelled it or another one finished or cancelled
    // it meanwhile, the volume is decided on again as it is stored now.
    vgVolume = TSaidaVolume::PegarVolume(QString::number(vgVolume->Codigo()));
    ValidarStatusVolume();
}

void TfrmSaidaConferir::ValidarReconferencia()
{
    // Declining ends the scan through AbortarConferencia. Agreeing still needs the
    // fnReconferirVolume permission.
    if (!Prompts().Perguntar(QStringLiteral("Este Volume já foi conferido!\rDeseja RECONFERIR o Volume?"),
                             QStringLiteral("Confirmação"), TIcone::Aviso, false))
        AbortarConferencia();
    ValidarPermissao(fnReconferirVolume);
    // Remembers the box the volume has now, or 0 for none, so actCancelarExecute can give it back
    // if the re-check is cancelled.
    vgCaixaVinc = vgVolume->Caixa() ? vgVolume->Caixa()->Codigo() : 0;
    // The re-check is refused when ValidarUsuarioConferencia matches the current user, so the same
    // person cannot confirm their own check.
    if (vgVolume->ValidarUsuarioConferencia(vgUsuario ? vgUsuario->Codigo() : 0))
        GerarErro(QStringLiteral(
            "Operação inválida!\rA Reconferência não pode ser feita pelo mesmo usuário que (Re)Conferiu o Volume."));
}

void TfrmSaidaConferir::SolicitarCaixa()
{
    // A closed box needs no box from the operator. The saiHabilitarConferenciaCaixaFechadaDesktop
    // parameter set to "0" refuses such a box at this desktop screen.
    if (vgVolume->CaixaFechada()) {
        if (PegarParametro(QStringLiteral("saiHabilitarConferenciaCaixaFechadaDesktop")) == QLatin1String("0"))
            GerarErro(QStringLiteral("Operação não permitida!\rNão é permitida a conferência de Caixa Fechada no Desktop."));
        return;
    }
    // Only a box type marked for tracking asks for a box. Closing the dialog without accepting
    // ends the scan.
    if (vgVolume->TipoCaixa() && vgVolume->TipoCaixa()->Rastrear()) {
        TfrmSaidaConferirCaixaVincular dialogo(*vgVolume, this);
        if (dialogo.exec() != QDialog::Accepted)
            AbortarConferencia();
    }
}

void TfrmSaidaConferir::ExibirVolume()
{
    // Codes only, read with the volume: no order, client or route read here.
    const int rota = vgVolume->CodigoRota();
    edtCodigoVolume->setText(QString::number(vgVolume->Codigo()));
    edtCodigoRota->setText(QString::number(rota));
    edtCodigoSaida->setText(QString::number(vgVolume->CodigoSaida()));
    edtNumeroVolume->setText(QString::number(vgVolume->Numero()));
    // The one-row volume set is rebuilt for each volume, so the report never sees a previous
    // volume's codes.
    cdsVolume->CriarDataSet();
    cdsVolume->Adicionar({{QStringLiteral("cdVolume"), vgVolume->Codigo()},
                          {QStringLiteral("cdRota"), rota},
                          {QStringLiteral("cdSaida"), vgVolume->CodigoSaida()},
                          {QStringLiteral("nrVolume"), vgVolume->Numero()}});
}

void TfrmSaidaConferir::AtualizarListas(bool pValidarEnderecos)
{
    try {
        // The current product's code, or 0 on an empty list, is kept so the reload can return to
        // the same row.
        const qint64 atual = cdsProdutos->Vazio() ? 0 : cdsProdutos->AsInt64(QStringLiteral("cdProduto"));
        cdsProdutos->CarregarPacote(vgVolume->ListarConferenciaProdutos());
        // Both lists are replaced from the volume, so any unsaved edits to them are dropped.
        cdsLotes->CarregarPacote(vgVolume->ListarConferenciaLotes());
        // A stored address the mask cannot read fails when the volume opens, as
        // a refresh error; the scans that follow list the same addresses.
        for (int i = 0; pValidarEnderecos && i < cdsProdutos->QuantidadeRegistros(); ++i)
            cdsProdutos->Linha(i).Valor(QStringLiteral("Endereco"));
        const QLocale local;
        // Itens counts the product rows and Unidades sums the requested amounts. Both use the
        // workstation's locale, so 1234 shows as "1,234" in English and "1.234" in Portuguese.
        lblItens->setText(QStringLiteral("Itens: ") + local.toString(cdsProdutos->Contar(QStringLiteral("cdProduto"))));
        lblUnidades->setText(QStringLiteral("Unidades: ")
                             + local.toString(qint64(cdsProdutos->Soma(QStringLiteral("qtSolicitada")))));
        // Returns to the product that was current before the reload. A code of 0 means there was
        // none, so there is nothing to find.
        if (atual != 0)
            cdsProdutos->Localizar(QStringLiteral("cdProduto"), atual);
        AtualizarEficiencia();
    } catch (const std::exception& e) {
        // Any failure here is reported with a fixed code in front of its message.
        GerarErro(QStringLiteral("Informe esse Código: Orvik WMS_07/0119 ") + MensagemDe(e));
    }
}

void TfrmSaidaConferir::ReiniciarQuantidade()
{
    // The quantity locks again after each reset. A closed box takes the current product's whole
    // requested amount; any other volume starts at 1.
    edtQuantidade->setEnabled(false);
    if (vgVolume && vgVolume->CaixaFechada() && !cdsProdutos->Vazio())
        edtQuantidade->setText(QString::number(cdsProdutos->AsInteger(QStringLiteral("qtSolicitada"))));
    else
        edtQuantidade->setText(QStringLiteral("1"));
}

void TfrmSaidaConferir::AbortarConferencia() { GerarErro(QStringLiteral("Conferência do Volume cancelada!")); }

// ------------------------------------------------------------------ actions

void TfrmSaidaConferir::actInformarQuantidadeExecute()
{
    if (!vgVolume)
        return;
    // Clearing the code also drops the product read, through the field's change handler. The
    // quantity field opens only after the permission check passes.
    edtCodigoProduto->clear();
    ValidarPermissao(fnInformarQuantidade);
    edtQuantidade->setEnabled(true);
    edtQuantidade->setFocus();
    edtQuantidade->selectAll();
}

// The dialog edits this screen's lists; whatever it leaves unsaved goes when
// they are reloaded, also after an error.
void TfrmSaidaConferir::actAjustarLoteExecute()
{
    if (!vgVolume)
        return;
    // The lists are refreshed before the refusals are checked, so the dialog starts from the
    // stored data.
    AtualizarListas();
    if (vgModoOperacao == moReconferencia)
        GerarErro(QStringLiteral("Operação inválida!\rNão é permitido o Ajuste de Lotes durante a Reconferência."));
    if (vgVolume->CaixaFechada())
        GerarErro(QStringLiteral("Operação inválida!\rNão é permitido o Ajuste de Lotes em Caixas Fechadas."));
    // Its destructor reloads the lists when the method ends, whether the dialog returns or
    // something leaves by exception. This drops whatever the dialog changed but did not save.
    struct TRecarregar {
        TfrmSaidaConferir* Tela;
        ~TRecarregar() { Executar([this] { Tela->AtualizarListas(); }); }
    } recarregar{this};
    TfrmSaidaConferirLotesAjustar dialogo(*cdsProdutos, *cdsLotes, this);
    // The dialog gets a plain pointer to the volume, while vgVolume keeps owning it beyond the
    // dialog.
    dialogo.vgVolume = vgVolume.get();
    dialogo.exec();
}

void TfrmSaidaConferir::actCancelarExecute()
{
    // Without an open volume, Ctrl+F12 closes the screen instead.
    if (!vgVolume) {
        Fechar();
        return;
    }
    edtCodigoProduto->clear();
    // A "no" leaves the check running, with only the product code cleared.
    if (!Prompts().Perguntar(QStringLiteral("Deseja CANCELAR a conferência do Volume?"), QStringLiteral("Confirmação"),
                             TIcone::Aviso, false))
        return;
    PrepararHistorico();
    // CancelaReconferencia picks which cancel applies from the stored status and whether this
    // screen opened the volume as a re-check.
    if (CancelaReconferencia(vgVolume->CodigoStatus(), vgModoOperacao == moReconferencia)) {
        // The box the volume had when the re-check began goes back to it,
        // unless another volume took it meanwhile: the volume then keeps the
        // box it has, and the re-check is still cancelled.
        if (vgCaixaVinc != 0) {
            try {
                vgVolume->VincularCaixa(TCaixa::PegarCaixa(vgCaixaVinc));
            } catch (const ERecusa&) {
            }
        }
        vgVolume->CancelarReconferencia(*vgHistorico);
    } else {
        vgVolume->CancelarConferencia(*vgHistorico);
    }
    // After either cancel the screen goes back to idle: fields locked and emptied, with focus in
    // the volume field for the next scan.
    DesabilitarCampos();
    LimparCampos();
    edtCodigoVolume->setFocus();
}
