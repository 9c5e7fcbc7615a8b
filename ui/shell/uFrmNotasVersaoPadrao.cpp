#include "ui/shell/uFrmNotasVersaoPadrao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

TFrmNotasVersaoPadrao::TFrmNotasVersaoPadrao(QWidget* pPai) : QDialog(pPai)
{
    setWindowTitle(QStringLiteral("Notas da Versão"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    CbVersao = new QComboBox(this);
    CbVersao->setMinimumWidth(140);
    EdtDtLiberacao = new QLineEdit(this);
    EdtDtLiberacao->setReadOnly(true);
    EdtDtLiberacao->setMaximumWidth(110);
    MmNotas = new QPlainTextEdit(this);
    MmNotas->setReadOnly(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Versão"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Data Liberação"), this), 0, 1);
    layout->addWidget(CbVersao, 1, 0);
    layout->addWidget(EdtDtLiberacao, 1, 1);
    layout->addWidget(MmNotas, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    resize(640, 400);
    connect(CbVersao, &QComboBox::currentIndexChanged, this, [this] { CbVersaoClick(); });
}

void TFrmNotasVersaoPadrao::CarregarVersoes()
{
    // Nothing is chosen at first: date and notes stay empty. (Filling the
    // list would choose its first item.)
    const QSignalBlocker bloqueio(CbVersao);
    CbVersao->clear();
    CbVersao->addItems(Versao);
    CbVersao->setCurrentIndex(-1);
    EdtDtLiberacao->clear();
    MmNotas->clear();
}

void TFrmNotasVersaoPadrao::CbVersaoClick()
{
    const int i = CbVersao->currentIndex();
    if (i < 0 || i >= Versao.size())
        return;
    MmNotas->clear();
    EdtDtLiberacao->setText(DtLiberacao.value(i));
    MmNotas->appendPlainText(QString(Notas.value(i)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}
