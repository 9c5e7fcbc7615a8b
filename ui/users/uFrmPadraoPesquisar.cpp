#include "ui/users/uFrmPadraoPesquisar.h"

#include "infra/uFuncoes.h"
#include "infra/uModeloDataSet.h"
#include "ui/shell/uFrmPadrao.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

TfrmPadraoPesquisar::TfrmPadraoPesquisar(QWidget* pPai) : QDialog(pPai)
{
    setWindowTitle(QStringLiteral("Form Padrão Pesquisar"));
    setMinimumSize(550, 300);
    lblPesquisarPor = new QLabel(QStringLiteral("Pesquisar por"), this);
    cbbPesquisar = new QComboBox(this);
    lblPesquisar = new QLabel(this);
    edtPesquisar = new QLineEdit(this);
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    btnPesquisar->setAutoDefault(false);
    dbgPesquisar = new QTableView(this);
    FModelo = new TModeloDataSet(cdsPesquisar, this);
    dbgPesquisar->setModel(FModelo);
    FModelo->AcompanharSelecao(dbgPesquisar->selectionModel());
    dbgPesquisar->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPesquisar->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgPesquisar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPesquisar->verticalHeader()->hide();
    dbgPesquisar->horizontalHeader()->setSectionsClickable(true);
    dbgPesquisar->horizontalHeader()->setStretchLastSection(true);
    lblTotal = new QLabel(QStringLiteral("Total de registros: 0"), this);

    auto* topo = new QGridLayout;
    topo->addWidget(lblPesquisarPor, 0, 0);
    topo->addWidget(lblPesquisar, 0, 1);
    topo->addWidget(cbbPesquisar, 1, 0);
    topo->addWidget(edtPesquisar, 1, 1);
    topo->addWidget(btnPesquisar, 1, 2);
    topo->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(dbgPesquisar, 1);
    layout->addWidget(lblTotal);

    connect(cbbPesquisar, &QComboBox::currentTextChanged, lblPesquisar, &QLabel::setText);
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { TfrmPadrao::Executar([this] { ExecutarPesquisa(); }); });
    connect(dbgPesquisar, &QTableView::doubleClicked, this, [this] { SelecionarRegistro(); });
    connect(dbgPesquisar->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int pColuna) {
        TfrmPadrao::Executar([&] {
            const int campo = FModelo->Campo(pColuna);
            if (campo >= 0)
                OrdenarPorColuna(cdsPesquisar, cdsPesquisar.Campo(campo).Nome);
        });
    });
    qApp->installEventFilter(this);
}

TfrmPadraoPesquisar::~TfrmPadraoPesquisar()
{
    // The model watches the data set, a member that dies before the children.
    dbgPesquisar->setModel(nullptr);
    delete FModelo;
}

void TfrmPadraoPesquisar::Preparar()
{
    cbbPesquisar->setCurrentIndex(0);
    lblPesquisar->setText(cbbPesquisar->currentText());
    cdsPesquisar.CriarDataSet();
}

void TfrmPadraoPesquisar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    edtPesquisar->setFocus();
}

void TfrmPadraoPesquisar::ExecutarPesquisa()
{
    if (edtPesquisar->text().trimmed().isEmpty())
        return;
    PesquisarRegistros();
    lblTotal->setText(QStringLiteral("Total de registros: ") + QString::number(cdsPesquisar.QuantidadeRegistros()));
    if (!cdsPesquisar.Vazio()) {
        dbgPesquisar->setFocus();
        dbgPesquisar->selectRow(cdsPesquisar.RegistroAtual() < 0 ? 0 : cdsPesquisar.RegistroAtual());
    }
}

void TfrmPadraoPesquisar::SelecionarRegistro()
{
    if (cdsPesquisar.Ativo() && !cdsPesquisar.Vazio())
        accept();
}

void TfrmPadraoPesquisar::FocarProximo()
{
    QWidget* atual = QApplication::focusWidget();
    if (!atual)
        return;
    for (QWidget* w = atual->nextInFocusChain(); w && w != atual; w = w->nextInFocusChain())
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->focusProxy()
            && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

bool TfrmPadraoPesquisar::eventFilter(QObject* pObjeto, QEvent* pEvento)
{
    if (pEvento->type() != QEvent::KeyPress || pObjeto != QApplication::focusWidget())
        return QDialog::eventFilter(pObjeto, pEvento);
    auto* alvo = static_cast<QWidget*>(pObjeto);
    const int tecla = static_cast<QKeyEvent*>(pEvento)->key();
    if (!isAncestorOf(alvo) || (tecla != Qt::Key_Return && tecla != Qt::Key_Enter))
        return false;
    TfrmPadrao::Executar([&] {
        if (alvo == dbgPesquisar)
            SelecionarRegistro();
        else if (alvo == btnPesquisar)
            ExecutarPesquisa();
        else
            FocarProximo();
    });
    return true;
}
