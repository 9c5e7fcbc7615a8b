#include "ui/users/uFrmLogin.h"

#include "domain/uTUsuario.h"
#include "infra/uAplicacao.h"
#include "infra/uConfiguracaoEstacao.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uLoggerSingleton.h"
#include "infra/uPrompts.h"
#include "ui/shell/uBotaoImagem.h"
#include "ui/shell/uIcones.h"
#include "ui/users/uFrmUsuarioPesquisar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* Rotulo(const QString& pTexto, QWidget* pPai)
{
    auto* rotulo = new QLabel(pTexto, pPai);
    rotulo->setStyleSheet(QStringLiteral("color: #41205A; font-weight: bold;"));
    return rotulo;
}

// Messages break lines with a carriage return; labels and notifications
// need a line feed.
QString ParaExibir(QString pTexto)
{
    pTexto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return pTexto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

TfrmLogin::TfrmLogin(QWidget* pPai) : TfrmPadrao(pPai)
{
    setWindowTitle(QStringLiteral("D8 EDO"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(662, 373);
    setAutoFillBackground(true);

    Panel1 = new QWidget(this);
    Panel1->setFixedWidth(240);
    Image1 = new QLabel(Panel1);
    Image1->setPixmap(Logotipo(QSize(200, 90)));
    Image1->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(QStringLiteral("Orvik WMS\nGestão de armazéns"), Panel1);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: white; font-size: 13px;"));
    auto* esquerda = new QVBoxLayout(Panel1);
    esquerda->addStretch();
    esquerda->addWidget(Image1);
    esquerda->addSpacing(12);
    esquerda->addWidget(Label1);
    esquerda->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(CriarPainelDireito(), 1);

    // Form and left panel in the brand colour; the right panel is white.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(kCorMarca));
    setPalette(paleta);

    connect(edtCodigo, &QLineEdit::textChanged, this, [this] { DescartarUsuario(); });
    connect(btnPesquisar, &QToolButton::clicked, this, [this] { Executar([this] { btnPesquisarClick(); }); });
    connect(ImgBtnOk, &QAbstractButton::clicked, this, [this] { Executar([this] { ImgBtnOkClick(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { Executar([this] { ImgBtnOkClick(); }); });
    connect(ImgBtnCancelar, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
    LblUsuario->clear();
    LblApplication->setText(QStringLiteral("Aplicação: ") + QCoreApplication::applicationName());
    LblVersao->setText(QStringLiteral("Versão: ") + ObterVersao() + QStringLiteral(" ") + Plataforma()
                       + QStringLiteral(" bits"));
    // Without the server's description the login still works.
    Executar([this] { LblServidor->setText(ParaExibir(TUsuario::ServerBD())); });
}

TfrmLogin::~TfrmLogin() = default;

QWidget* TfrmLogin::CriarPainelDireito()
{
    auto* painel = new QWidget(this);
    painel->setAutoFillBackground(true);
    QPalette branco = painel->palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    painel->setPalette(branco);

    auto* titulo = new QLabel(QStringLiteral("Acesso ao sistema"), painel);
    titulo->setStyleSheet(QStringLiteral("color: #41205A; font-size: 18px; font-weight: bold;"));
    edtCodigo = new QLineEdit(painel);
    edtCodigo->setFixedWidth(120);
    btnPesquisar = new QToolButton(painel);
    btnPesquisar->setText(QStringLiteral("..."));
    btnPesquisar->setAutoRaise(true);
    btnPesquisar->setToolTip(QStringLiteral("Pesquisar Usuário"));
    // A flat button: clicked, never tabbed to, so Enter in the code field
    // goes straight to the password.
    btnPesquisar->setFocusPolicy(Qt::NoFocus);
    edtSenha = new QLineEdit(painel);
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setFixedWidth(160);
    LblUsuario = new QLabel(painel);
    LblUsuario->setStyleSheet(QStringLiteral("color: #2B6CB0; font-weight: bold; font-size: 13px;"));
    LblApplication = new QLabel(painel);
    LblVersao = new QLabel(painel);
    LblServidor = new QLabel(QStringLiteral("Banco:"), painel);
    for (QLabel* rodape : {LblApplication, LblVersao, LblServidor})
        rodape->setStyleSheet(QStringLiteral("color: #666666; font-size: 11px;"));

    ImgBtnOk = new TBotaoImagem(EmCinza(Icone(TFigura::Acessar, 40)), Icone(TFigura::Acessar, 40),
                                QStringLiteral("Acessar"), painel);
    ImgBtnCancelar = new TBotaoImagem(EmCinza(Icone(TFigura::Sair, 40)), Icone(TFigura::Sair, 40),
                                      QStringLiteral("Sair"), painel);
    ImgBtnOk->setFixedSize(48, 48);
    ImgBtnCancelar->setFixedSize(48, 48);
    // The ordinary buttons carry the same actions but are never shown.
    btnOK = new QPushButton(QStringLiteral("OK"), painel);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), painel);
    btnOK->hide();
    btnCancelar->hide();

    auto* codigo = new QHBoxLayout;
    codigo->setSpacing(2);
    codigo->addWidget(edtCodigo);
    codigo->addWidget(btnPesquisar);
    codigo->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ImgBtnOk);
    botoes->addWidget(ImgBtnCancelar);

    auto* layout = new QVBoxLayout(painel);
    layout->setContentsMargins(30, 24, 24, 14);
    layout->addWidget(titulo);
    layout->addSpacing(14);
    layout->addWidget(Rotulo(QStringLiteral("Código"), painel));
    layout->addLayout(codigo);
    layout->addWidget(LblUsuario);
    layout->addSpacing(6);
    layout->addWidget(Rotulo(QStringLiteral("Senha"), painel));
    layout->addWidget(edtSenha);
    layout->addLayout(botoes);
    layout->addStretch();
    layout->addWidget(LblApplication);
    layout->addWidget(LblVersao);
    layout->addWidget(LblServidor);
    return painel;
}

QString TfrmLogin::Plataforma()
{
#if defined(Q_OS_WIN)
    const QString sistema = QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    const QString sistema = QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    const QString sistema = QStringLiteral("Linux");
#else
    const QString sistema = QSysInfo::kernelType();
#endif
    return sistema + QLatin1Char(' ') + QString::number(QSysInfo::WordSize) + QLatin1Char(' ');
}

std::unique_ptr<TUsuario> TfrmLogin::TomarUsuario()
{
    vgUsuario = nullptr;
    return std::move(tmpUsuario);
}

void TfrmLogin::showEvent(QShowEvent* e)
{
    TfrmPadrao::showEvent(e);
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    edtCodigo->setFocus();
}

// Without a title bar the dialog needs an edge of its own over the main
// window, which has the same colour.
void TfrmLogin::paintEvent(QPaintEvent* e)
{
    TfrmPadrao::paintEvent(e);
    QPainter p(this);
    p.setPen(QColor(kCorMarca).lighter(220));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool TfrmLogin::FormKeyPress(QKeyEvent*) { return false; }

// The base window already watches every event of the program (key preview):
// the fields' keys and focus are taken from there.
bool TfrmLogin::eventFilter(QObject* pObjeto, QEvent* pEvento)
{
    if (pObjeto == edtCodigo || pObjeto == edtSenha) {
        if (pEvento->type() == QEvent::KeyRelease) {
            auto* tecla = static_cast<QKeyEvent*>(pEvento);
            Executar([&] { pObjeto == edtCodigo ? edtCodigoKeyUp(tecla) : edtSenhaKeyUp(tecla); });
        } else if (pEvento->type() == QEvent::FocusOut && pObjeto == edtCodigo) {
            // A message box or a popup taking the focus is not leaving the field.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(pEvento)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason
                && !edtCodigo->text().trimmed().isEmpty())
                Executar([this] { CarregarUsuario(); });
        }
    }
    return TfrmPadrao::eventFilter(pObjeto, pEvento);
}

void TfrmLogin::edtCodigoKeyUp(QKeyEvent* pTecla)
{
    if (pTecla->isAutoRepeat())
        return;
    LblUsuario->clear();
    const bool enter = pTecla->key() == Qt::Key_Return || pTecla->key() == Qt::Key_Enter;
    if (enter && !edtCodigo->text().isEmpty())
        FocarProximo();
}

void TfrmLogin::edtSenhaKeyUp(QKeyEvent* pTecla)
{
    const bool enter = pTecla->key() == Qt::Key_Return || pTecla->key() == Qt::Key_Enter;
    if (!enter || pTecla->isAutoRepeat() || FOkAgendado || edtCodigo->text().isEmpty() || edtSenha->text().isEmpty())
        return;
    // The OK picture lights up for half a second, so the operator sees what
    // the Enter did; a second Enter meanwhile does not log in twice.
    ImgBtnOk->DefinirDestaque(true);
    FOkAgendado = true;
    QTimer::singleShot(500, this, [this] {
        FOkAgendado = false;
        if (!Executar([this] { ImgBtnOkClick(); }))
            ImgBtnOk->DefinirDestaque(false);
    });
}

void TfrmLogin::DescartarUsuario()
{
    // A user loaded for another code must never be the one that logs in.
    tmpUsuario.reset();
    vgUsuario = nullptr;
    LblUsuario->clear();
}

void TfrmLogin::CarregarUsuario()
{
    bool numero = false;
    const int codigo = edtCodigo->text().trimmed().toInt(&numero);
    if (!numero) {
        edtCodigo->clear();
        edtCodigo->setFocus();
        GerarErro(QStringLiteral("Código inválido!"));
    }
    tmpUsuario = TUsuario::PegarUsuario(codigo);
    vgUsuario = tmpUsuario.get();
    LblUsuario->setText(tmpUsuario->Nome());
}

void TfrmLogin::ImgBtnOkClick()
{
    if (!tmpUsuario)
        CarregarUsuario();
    try {
        tmpUsuario->ValidarAcesso(vgCodigoModulo, edtSenha->text());
        LogInfo(QString(39, QLatin1Char('*')));
        LogInfo(tmpUsuario->Nome() + QStringLiteral(" iniciou a aplicação."));
        MostrarBoasVindas();
    } catch (const std::exception& e) {
        const QString mensagem = MensagemDe(e);
        edtSenha->clear();
        ImgBtnOk->DefinirDestaque(false);
        tmpUsuario.reset();
        vgUsuario = nullptr;
        GerarErro(mensagem);
    }
    accept();
}

void TfrmLogin::MostrarBoasVindas() const
{
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return;
    // The icon outlives the dialog long enough for the notification.
    auto* icone = new QSystemTrayIcon(QIcon(Icone(TFigura::Aplicacao, 32)), qApp);
    icone->show();
    icone->showMessage(QCoreApplication::applicationName() + QStringLiteral("  -  Orvik WMS"),
                       ParaExibir(LblUsuario->text() + QStringLiteral("\rSeja Bem Vindo!!!\r")
                                  + ConfiguracaoEstacao::SiteFabricante()),
                       QSystemTrayIcon::Information, 5000);
    QTimer::singleShot(10000, icone, &QObject::deleteLater);
}

void TfrmLogin::btnPesquisarClick()
{
    TfrmUsuarioPesquisar pesquisa(this);
    if (pesquisa.exec() == QDialog::Accepted)
        edtCodigo->setText(pesquisa.cdsPesquisar.AsString(QStringLiteral("cdUsuario")));
}
