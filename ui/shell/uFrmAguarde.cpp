#include "ui/shell/uFrmAguarde.h"

#include "infra/uDmPrincipal.h"
#include "ui/shell/uFrmPadrao.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {
QPointer<TfrmAguarde> frmAguarde;
QPointer<QWidget> gFocoAnterior;
}  // namespace

TfrmAguarde::TfrmAguarde(QWidget* pPai)
    : QDialog(pPai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Processando..."));
    setFixedSize(264, 85);
    auto* figura = new QLabel(this);
    figura->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), this);
    QFont fonte = lblAguarde->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    lblAguarde->setFont(fonte);
    lblAguarde->setStyleSheet(QStringLiteral("color: navy;"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(figura);
    layout->addWidget(lblAguarde, 1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { TfrmPadrao::Executar([this] { Timer1Timer(); }); });
    Timer1->start();

    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

QString TfrmAguarde::TextoAnimado() const { return lblAguarde->text(); }

void TfrmAguarde::Timer1Timer()
{
    static const QString kTexto = QStringLiteral("AGUARDE...");
    if (FContador > 8)
        FContador = 1;
    // "A" ... "AGUARDE", then "AGUARDE..." as the eighth step.
    lblAguarde->setText(FContador == 8 ? kTexto : kTexto.left(FContador));
    ++FContador;
}

TfrmAguarde* TfrmAguarde::Instancia() { return frmAguarde; }

void TfrmAguarde::MostrarNaReconexao()
{
    TdmPrincipal::AoAguardarReconexao() = [](bool pAguardando) {
        static QList<QPointer<QWidget>> janelas;
        static bool aberta = false;
        if (pAguardando && !frmAguarde && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            Mostrar(janelas);
            aberta = true;
        } else if (!pAguardando && aberta) {
            aberta = false;
            Fechar(janelas);
        }
    };
}

void TfrmAguarde::Mostrar(QList<QPointer<QWidget>>& pJanelas)
{
    if (!frmAguarde)
        frmAguarde = new TfrmAguarde();
    gFocoAnterior = QApplication::focusWidget();
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela != frmAguarde && janela->isVisible() && janela->isEnabled()) {
            janela->setEnabled(false);
            pJanelas << janela;
        }
    frmAguarde->show();
    frmAguarde->raise();
    QCoreApplication::processEvents();
}

void TfrmAguarde::Fechar(QList<QPointer<QWidget>>& pJanelas)
{
    for (const QPointer<QWidget>& janela : pJanelas)
        if (janela)
            janela->setEnabled(true);
    pJanelas.clear();
    delete frmAguarde;
    if (gFocoAnterior)
        gFocoAnterior->setFocus();
}
