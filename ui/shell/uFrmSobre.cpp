#include "ui/shell/uFrmSobre.h"

#include "infra/uFuncoes.h"
#include "ui/shell/uIcones.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TfrmSobre::TfrmSobre(QWidget* pPai) : QDialog(pPai)
{
    setWindowTitle(QStringLiteral("Sobre"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMaximumSize(450, 500);
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);

    auto* painel = new QWidget(this);
    painel->setAutoFillBackground(true);
    QPalette marca = painel->palette();
    marca.setColor(QPalette::Window, QColor(kCorMarca));
    painel->setPalette(marca);
    painel->setFixedWidth(170);
    auto* logo = new QLabel(painel);
    logo->setPixmap(Logotipo(QSize(150, 70)));
    auto* produto = new QLabel(QStringLiteral("Orvik WMS"), painel);
    produto->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    produto->setAlignment(Qt::AlignCenter);
    auto* esquerda = new QVBoxLayout(painel);
    esquerda->addStretch();
    esquerda->addWidget(logo);
    esquerda->addWidget(produto);
    esquerda->addStretch();

    const QString valor = QStringLiteral("color: #0000C0; font-weight: bold;");
    lblModulo = new QLabel(QCoreApplication::applicationName(), this);
    lblModulo->setStyleSheet(valor);
    lblVersao = new QLabel(ObterVersao(), this);
    lblVersao->setStyleSheet(valor);
    lblDireitos = new QLabel(QStringLiteral("© 2018-%1 Orvik. Todos os direitos reservados.")
                                 .arg(QDate::currentDate().year()),
                             this);
    lblDireitos->setWordWrap(true);
    auto* dados = new QGridLayout;
    dados->addWidget(new QLabel(QStringLiteral("Módulo:"), this), 0, 0);
    dados->addWidget(lblModulo, 0, 1);
    dados->addWidget(new QLabel(QStringLiteral("Versão:"), this), 1, 0);
    dados->addWidget(lblVersao, 1, 1);
    dados->setColumnStretch(1, 1);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* direita = new QVBoxLayout;
    direita->setContentsMargins(16, 16, 16, 12);
    direita->addLayout(dados);
    direita->addStretch();
    direita->addWidget(lblDireitos);
    direita->addWidget(botoes);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(painel);
    layout->addLayout(direita, 1);
    resize(420, 220);
}

void TfrmSobre::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    QDialog::keyReleaseEvent(e);
}
