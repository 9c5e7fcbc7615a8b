#include "ui/shell/uFrmErro.h"

#include "infra/uFuncoes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmErro::TfrmErro(QWidget* pPai) : QDialog(pPai)
{
    setWindowTitle(QStringLiteral("Erro"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("frmErro"));
    resize(560, 260);

    imgErro = new QLabel(this);
    imgErro->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(64, 64));
    imgErro->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    edtErro = new QPlainTextEdit(this);
    edtErro->setReadOnly(true);
    edtErro->setFrameShape(QFrame::NoFrame);
    edtErro->setFocusPolicy(Qt::NoFocus);
    QFont fonte = edtErro->font();
    fonte.setPixelSize(16);
    fonte.setBold(true);
    edtErro->setFont(fonte);

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setAutoDefault(false);
    btnOk->setDefault(false);
    btnOk->setFocusPolicy(Qt::ClickFocus);  // never reached by Tab
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(imgErro);
    corpo->addWidget(edtErro, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addWidget(btnOk, 0, Qt::AlignRight);
    DefinirCores(QColor(Qt::red), QColor(Qt::white));

    TocarSomErro();
}

void TfrmErro::DefinirTexto(const QString& pTexto)
{
    QString texto = pTexto;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    edtErro->setPlainText(texto);
}

void TfrmErro::DefinirCores(const QColor& pFundo, const QColor& pTexto)
{
    setStyleSheet(QStringLiteral("QDialog#frmErro { background: %1; }"
                                 "QPlainTextEdit { background: %1; color: %2; }")
                      .arg(pFundo.name(), pTexto.name()));
}

void TfrmErro::keyPressEvent(QKeyEvent* pTecla)
{
    // Enter and Esc belong to the scanner and the keyboard, not to this window.
    pTecla->accept();
}

void TfrmErro::Mostrar(const QString& pTexto, QWidget* pPai)
{
    TfrmErro janela(pPai ? pPai : QApplication::activeWindow());
    janela.DefinirTexto(pTexto);
    janela.exec();
}

void TfrmErro::MostrarAviso(const QString& pTitulo, const QString& pTexto, const QColor& pFundo,
                            const QColor& pCorTexto, QWidget* pPai)
{
    TfrmErro janela(pPai ? pPai : QApplication::activeWindow());
    janela.setWindowTitle(pTitulo);
    // A notice, not an error: the warning sign, not the red cross.
    janela.imgErro->setPixmap(janela.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64));
    janela.DefinirCores(pFundo, pCorTexto);
    janela.DefinirTexto(pTexto);
    janela.exec();
}
