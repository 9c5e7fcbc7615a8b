#include "ui/shell/uFrmPadraoPrincipal.h"

#include "domain/uTImpressora.h"
#include "domain/uTUsuario.h"
#include "infra/uAplicacao.h"
#include "infra/uConfiguracaoEstacao.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uLoggerSingleton.h"
#include "infra/uPrompts.h"
#include "ui/shell/uAreaJanelas.h"
#include "ui/shell/uBotaoImagem.h"
#include "ui/shell/uDialogosUsuario.h"
#include "ui/shell/uFrmConfigurarEstacao.h"
#include "ui/shell/uFrmPadrao.h"
#include "ui/shell/uFrmSobre.h"
#include "ui/shell/uIcones.h"
#include "ui/shell/uPlataformaJanela.h"
#include "ui/shell/uRitmoLeitor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {

TfrmPadraoPrincipal* gInstancia = nullptr;

const QColor kCorFaixa(148, 182, 210);

// The toolbar's pictures, in the toolbar's order.
const TFigura kIcones[] = {TFigura::Novo,      TFigura::Salvar,    TFigura::SalvarSngpc, TFigura::Cancelar,
                          TFigura::Excluir,   TFigura::Pesquisar, TFigura::Imprimir,    TFigura::Exportar,
                          TFigura::Login,     TFigura::Contato,   TFigura::Sair,        TFigura::JanelasAbertas};

}  // namespace

TfrmPadraoPrincipal* TfrmPadraoPrincipal::Instancia() { return gInstancia; }

TfrmPadraoPrincipal::TfrmPadraoPrincipal(const QStringList& pArgumentos, QWidget* pPai) : QMainWindow(pPai)
{
    gInstancia = this;
    setWindowIcon(QIcon(Icone(TFigura::Aplicacao, 32)));
    imgAtivo = {QPixmap(), Icone(TFigura::Remover, 16)};

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* Panel1 = new QWidget(central);
    Panel1->setFixedHeight(50);
    Panel1->setAutoFillBackground(true);
    CriarBarraFerramentas(Panel1);
    FAreaJanelas = new TAreaJanelas(central);
    layout->addWidget(Panel1);
    layout->addWidget(FAreaJanelas, 1);
    CriarFaixaJanelas(central);
    layout->addWidget(ScrollBox1);
    setCentralWidget(central);

    CriarAcoes();
    CriarMenus();
    CriarBarraStatus();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { TfrmPadrao::Executar([this] { Timer1Timer(); }); });
    Timer1->start();

    FormCreate(pArgumentos);
}

TfrmPadraoPrincipal::~TfrmPadraoPrincipal()
{
    // The children go first: their closing steps may still read the user.
    FAreaJanelas->closeAllSubWindows();
    delete FAreaJanelas;
    FAreaJanelas = nullptr;
    LiberarSessao();
    if (gInstancia == this)
        gInstancia = nullptr;
}

void TfrmPadraoPrincipal::FormCreate(const QStringList& pArgumentos)
{
    BtnWindowsOpen->setVisible(PlataformaJanela::DepuradorPresente());
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { HabilitarAtalhosDepois(); });
    connect(FAreaJanelas, &QMdiArea::subWindowActivated, this, [this] { HabilitarAtalhos(); });
    ValidarChaveInicio(pArgumentos);
    vgNomeComputador = ObterNomeComputador();
    vgPath = Aplicacao::Pasta();
    LocalizarRelatorios();
    CarregarConfiguracaoEstacao();
    HabilitarAtalhos();
}

void TfrmPadraoPrincipal::ValidarChaveInicio(const QStringList& pArgumentos)
{
    // Only the system's updater starts the station; a developer's debugger may too.
    if (pArgumentos.value(0) == QLatin1String("-q8") || PlataformaJanela::DepuradorPresente())
        return;
    Prompts().MostrarErro(QStringLiteral("Este programa deve ser iniciado pelo atualizador do sistema."),
                          QStringLiteral("Erro"));
    Aplicacao::SolicitarTermino();
}

void TfrmPadraoPrincipal::LocalizarRelatorios()
{
    for (const QString& candidato : {vgPath + QStringLiteral("D8EDO.rav"), vgPath + QStringLiteral("../../../Comum/D8EDO.rav")})
        if (QFile::exists(candidato)) {
            FArquivoRelatorios = candidato;
            return;
        }
    Prompts().MostrarErro(QStringLiteral("Não foi possível encontrar o arquivo de relatórios D8EDO.rav"),
                          QStringLiteral("Erro"));
}

void TfrmPadraoPrincipal::CarregarConfiguracaoEstacao()
{
    vgImpressora = std::make_unique<TImpressora>();
    try {
        vgImpressora->SetModelo(TImpressoraModelo(ConfiguracaoEstacao::Impressora()));
        vgImpressora->SetPorta(ConfiguracaoEstacao::Porta());
    } catch (const std::exception&) {
        vgImpressora.reset();  // no printer settings, silently
    }
}

TBotaoImagem* TfrmPadraoPrincipal::CriarBotao(int pIcone, const QString& pDica, QWidget* pPai)
{
    const QPixmap colorido = Icone(kIcones[pIcone], 32);
    auto* botao = new TBotaoImagem(EmCinza(colorido), colorido, pDica, pPai);
    botao->setFixedSize(44, 42);
    // Entering any picture but the strip's own button hides the strip.
    if (kIcones[pIcone] != TFigura::JanelasAbertas)
        connect(botao, &TBotaoImagem::Entrou, this, [this] { OcultarJanelasAbertas(); });
    return botao;
}

void TfrmPadraoPrincipal::CriarBarraFerramentas(QWidget* pPainel)
{
    BtnNovo = CriarBotao(0, QStringLiteral("Novo"), pPainel);
    BtnSalvar = CriarBotao(1, QStringLiteral("Salvar"), pPainel);
    BtnAuthSNGPC = CriarBotao(2, QStringLiteral("Salvar Conferência, confirmando impressão de etiquetas para Produto SNGPC"), pPainel);
    BtnCancelar = CriarBotao(3, QStringLiteral("Cancelar"), pPainel);
    BtnExcluir = CriarBotao(4, QStringLiteral("Excluir"), pPainel);
    BtnPesquisar = CriarBotao(5, QStringLiteral("Pesquisar"), pPainel);
    BtnImprimir = CriarBotao(6, QStringLiteral("Imprimir"), pPainel);
    BtnExportar = CriarBotao(7, QStringLiteral("Exportar"), pPainel);
    BtnLogin = CriarBotao(8, QStringLiteral("LogOn"), pPainel);
    BtnContato = CriarBotao(9, QStringLiteral("Contato Q8"), pPainel);
    BtnSair = CriarBotao(10, QStringLiteral("Fechar"), pPainel);
    BtnWindowsOpen = CriarBotao(11, QStringLiteral("Novo"), pPainel);
    BtnWindowsOpen->setFixedSize(44, 44);
    BtnWindowsOpen->DefinirPodeDestacar([this] { return !FAreaJanelas->subWindowList().isEmpty(); });
    BtnAuthSNGPC->hide();  // nothing in this program shows it

    auto* layout = new QHBoxLayout(pPainel);
    layout->setContentsMargins(0, 3, 5, 3);
    layout->setSpacing(0);
    for (TBotaoImagem* b : {BtnNovo, BtnSalvar, BtnAuthSNGPC, BtnCancelar, BtnExcluir, BtnPesquisar, BtnImprimir,
                            BtnExportar, BtnLogin, BtnContato, BtnSair}) {
        layout->addSpacing(10);
        layout->addWidget(b);
    }
    layout->addStretch();
    layout->addWidget(BtnWindowsOpen);

    connect(BtnLogin, &QAbstractButton::clicked, this, [this] {
        if (BtnLogin->Destacado())
            TfrmPadrao::Executar([this] { AlterarUsurio1Click(); });
    });
    connect(BtnContato, &QAbstractButton::clicked, this, [this] {
        if (BtnContato->Destacado())
            TfrmPadrao::Executar([this] { BtnContatoClick(); });
    });
    connect(BtnSair, &QAbstractButton::clicked, this, [this] {
        if (BtnSair->Destacado())
            close();
    });
    connect(BtnWindowsOpen, &QAbstractButton::clicked, this,
            [this] { TfrmPadrao::Executar([this] { BtnWindowsOpenClick(); }); });
}

void TfrmPadraoPrincipal::CriarAcoes()
{
    auto acao = [this](const QString& pDica, const QKeySequence& pAtalho) {
        auto* a = new QAction(pDica, this);
        a->setShortcut(pAtalho);
        addAction(a);
        return a;
    };
    actNovo = acao(QStringLiteral("Novo"), QKeySequence(Qt::CTRL | Qt::Key_N));
    actSalvar = acao(QStringLiteral("Salvar"), QKeySequence(Qt::CTRL | Qt::Key_S));
    actCancelar = acao(QStringLiteral("Cancelar"), QKeySequence(Qt::Key_Escape));
    actExcluir = acao(QStringLiteral("Excluir"), QKeySequence());
    actPesquisar = acao(QStringLiteral("Pesquisar/Atualizar"), QKeySequence(Qt::Key_F5));
    actImprimir = acao(QStringLiteral("Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_P));
    actExportar = acao(QStringLiteral("Exportar"), QKeySequence(Qt::Key_F12));
    actAjuda = acao(QStringLiteral("Ajuda"), QKeySequence(Qt::Key_F1));

    const struct {
        QAction* Acao;
        TBotaoImagem* Botao;
        void (TfrmPadrao::*Operacao)();
    } ligacoes[] = {
        {actNovo, BtnNovo, &TfrmPadrao::Novo},          {actSalvar, BtnSalvar, &TfrmPadrao::Salvar},
        {actExcluir, BtnExcluir, &TfrmPadrao::Excluir}, {actPesquisar, BtnPesquisar, &TfrmPadrao::Pesquisar},
        {actImprimir, BtnImprimir, &TfrmPadrao::Imprimir}, {actExportar, BtnExportar, &TfrmPadrao::Exportar},
    };
    for (const auto& l : ligacoes) {
        auto executar = [this, botao = l.Botao, operacao = l.Operacao] { ExecutarNaFilha(botao, operacao); };
        connect(l.Acao, &QAction::triggered, this, executar);
        connect(l.Botao, &QAbstractButton::clicked, this, executar);
    }
    connect(BtnAuthSNGPC, &QAbstractButton::clicked, this, [this] { ExecutarNaFilha(BtnSalvar, &TfrmPadrao::Salvar); });
    // Esc always reaches the active child, whatever the state of the button.
    auto cancelar = [this] { ExecutarNaFilha(nullptr, &TfrmPadrao::Cancelar); };
    connect(actCancelar, &QAction::triggered, this, cancelar);
    connect(BtnCancelar, &QAbstractButton::clicked, this, cancelar);
    connect(actAjuda, &QAction::triggered, this, [this] { TfrmPadrao::Executar([this] { AbrirAjuda(50); }); });
}

void TfrmPadraoPrincipal::ExecutarNaFilha(TBotaoImagem* pBotao, void (TfrmPadrao::*pOperacao)())
{
    if (pBotao && !pBotao->isEnabled())
        return;
    QMdiSubWindow* janela = FAreaJanelas->currentSubWindow();
    auto* filha = janela ? qobject_cast<TfrmPadrao*>(janela->widget()) : nullptr;
    if (filha)
        TfrmPadrao::Executar([&] { (filha->*pOperacao)(); });
}

void TfrmPadraoPrincipal::CriarMenus()
{
    auto item = [this](QMenu* pMenu, const QString& pTexto, void (TfrmPadraoPrincipal::*pClique)()) {
        QAction* a = pMenu->addAction(pTexto);
        connect(a, &QAction::triggered, this, [this, pClique] { TfrmPadrao::Executar([&] { (this->*pClique)(); }); });
        return a;
    };
    mnConfigurar = menuBar()->addMenu(QStringLiteral("Confi&gurar"));
    Estao1 = item(mnConfigurar, QStringLiteral("&Estação"), &TfrmPadraoPrincipal::Estao1Click);
    mnSair = menuBar()->addMenu(QStringLiteral("&Sair"));
    AlterarSenha1 = item(mnSair, QStringLiteral("&Alterar Senha"), &TfrmPadraoPrincipal::AlterarSenha);
    AlterarUsurio1 = item(mnSair, QStringLiteral("Alterar &Usuário"), &TfrmPadraoPrincipal::AlterarUsurio1Click);
    Sair2 = mnSair->addAction(QStringLiteral("&Sair"));
    connect(Sair2, &QAction::triggered, this, &QWidget::close);
    mnSair->addSeparator();
    MnSairNotaVersao = item(mnSair, QStringLiteral("Notas da Versão"), &TfrmPadraoPrincipal::MnSairNotaVersaoClick);
    Sobre1 = item(mnSair, QStringLiteral("Sobre"), &TfrmPadraoPrincipal::Sobre1Click);
}

void TfrmPadraoPrincipal::CriarBarraStatus()
{
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar { background: white; } QStatusBar::item { border: none; }"));
    statusBar()->setSizeGripEnabled(false);
    const QString iniciais[] = {QStringLiteral("Versão:"), QStringLiteral("Servidor:"), QStringLiteral("Usuário:"),
                                QStringLiteral("Hours")};
    const int larguras[] = {150, 400, 300, 120};
    for (int i = 0; i < 4; ++i) {
        sbrPrincipal[i] = new QLabel(iniciais[i], statusBar());
        sbrPrincipal[i]->setFixedWidth(larguras[i]);
        sbrPrincipal[i]->setStyleSheet(QStringLiteral("padding-left: 4px; border-right: 1px solid #C8C8C8;"));
        statusBar()->addWidget(sbrPrincipal[i]);
        if (i == 3) {
            // The clock's panel holds its widest text whole, "h" included,
            // whatever the font.
            const QString maior = QStringLiteral("00/00/0000 00:00h");
            const int texto = sbrPrincipal[i]->fontMetrics().horizontalAdvance(maior) + 4 + 1 + 8;
            sbrPrincipal[i]->setFixedWidth(qMax(larguras[i], texto));
        }
    }
}

void TfrmPadraoPrincipal::CriarFaixaJanelas(QWidget* pPai)
{
    ScrollBox1 = new QScrollArea(pPai);
    ScrollBox1->setFixedHeight(135);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setAutoFillBackground(true);
    QPalette paleta = ScrollBox1->palette();
    paleta.setColor(QPalette::Window, kCorFaixa);
    ScrollBox1->setPalette(paleta);
    FlowPanel1 = new QWidget;
    FlowPanel1->setAutoFillBackground(true);
    FlowPanel1->setPalette(paleta);
    new QHBoxLayout(FlowPanel1);
    ScrollBox1->setWidget(FlowPanel1);
    FlowPanel1->hide();
    ScrollBox1->hide();
}

void TfrmPadraoPrincipal::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (FMostrada)
        return;
    FMostrada = true;
    // The login runs once the message loop has started, so that a termination
    // requested while the objects were created ends the program first.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TfrmPadraoPrincipal::FormShow()
{
    try {
        EfetuarLogin();
    } catch (const std::exception& e) {
        // Without its version recorded the station does not run.
        TfrmPadrao::Executar([&] { Prompts().MostrarErro(MensagemDe(e)); });
        Aplicacao::SolicitarTermino();
        return;
    }
    sbrPrincipal[0]->setText(QStringLiteral("Versão: ") + ObterVersao());
    if (dmPrincipal)
        sbrPrincipal[1]->setText(QStringLiteral("Servidor/Banco: ") + dmPrincipal->NomeServidor() + QStringLiteral(" / ")
                                 + dmPrincipal->NomeBanco());
}

void TfrmPadraoPrincipal::EfetuarLogin()
{
    // The user goes before the dialog is made: nothing may borrow it any more.
    vgUsuario.reset();
    if (!Aplicacao::TerminoSolicitado()) {
        if (std::unique_ptr<TUsuario> usuario = AbrirLogin(this, vgCodigoModulo))
            DefinirUsuario(std::move(usuario));
    }
    if (vgUsuario) {
        if (vgUsuario->Senha() == ConfiguracaoEstacao::SenhaPadrao()) {
            Prompts().Informar(QStringLiteral("Você está usando o sistema pela primeira vez.\r"
                                              "Altere a senha padrão antes de acessar o sistema"),
                               QStringLiteral("Alterar Senha"), TIcone::Aviso);
            AlterarSenha();
        }
    } else {
        LiberarSessao();
        Aplicacao::SolicitarTermino();
    }
    AtualizarControleVersao(vgCodigoModulo, ObterVersao());
}

void TfrmPadraoPrincipal::DefinirUsuario(std::unique_ptr<TUsuario> pUsuario)
{
    vgUsuario = std::move(pUsuario);
    sbrPrincipal[2]->setText(QStringLiteral("Usuário: ") + (vgUsuario ? vgUsuario->Nome() : QString()));
}

void TfrmPadraoPrincipal::AlterarSenha()
{
    AbrirAlterarSenha(this);
}

bool TfrmPadraoPrincipal::AtualizarControleVersao(int pCdModulo, const QString& pVersao)
{
    try {
        if (!dmPrincipal)
            throw EErro(QStringLiteral("Banco de Dados não conectado."));
        dmPrincipal->AutorizarNovaVersao(pCdModulo, pVersao);
    } catch (const std::exception& e) {
        LogErrorAndRaise(QStringLiteral("Ocorreu um erro ao atualizar o controle de Versão(") + MensagemDe(e)
                         + QLatin1Char(')'));
    }
    return true;
}

void TfrmPadraoPrincipal::LiberarSessao()
{
    vgUsuario.reset();
    vgImpressora.reset();
}

void TfrmPadraoPrincipal::closeEvent(QCloseEvent* e)
{
    // A requested end (cancelled login, failed start) asks nothing.
    if (Aplicacao::TerminoSolicitado()) {
        LiberarSessao();
        e->accept();
        return;
    }
    bool fechar = false;
    TfrmPadrao::Executar([&] {
        if (!Prompts().Perguntar(QStringLiteral("Deseja SAIR do Orvik WMS?"), QStringLiteral("Sair"), TIcone::Pergunta,
                                 true))
            return;
        LogInfo((vgUsuario ? vgUsuario->Nome() : QString()) + QStringLiteral(" encerrou a aplicação.\r\r"));
        fechar = true;
    });
    if (!fechar) {
        e->ignore();
        return;
    }
    LiberarSessao();
    e->accept();
}

void TfrmPadraoPrincipal::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    sbrPrincipal[2]->setFixedWidth(qMax(100, width() - 150 - 400 - sbrPrincipal[3]->width()));
}

void TfrmPadraoPrincipal::Timer1Timer()
{
    sbrPrincipal[3]->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QLatin1Char('h'));
}

void TfrmPadraoPrincipal::AbrirAjuda(int pContexto)
{
    const QString arquivo = vgPath + QStringLiteral("DEVO8.html");
    if (!QFile::exists(arquivo)) {
        Prompts().MostrarErro(QStringLiteral("Arquivo de ajuda não encontrado: DEVO8.html"));
        return;
    }
    QUrl url = QUrl::fromLocalFile(arquivo);
    url.setFragment(QStringLiteral("contexto%1").arg(pContexto));
    PlataformaJanela::AbridorUrl()(url);
}

void TfrmPadraoPrincipal::BtnContatoClick()
{
    const QString site = ConfiguracaoEstacao::SiteFabricante();
    if (!PlataformaJanela::EnderecoWebValido(site)) {
        Prompts().Informar(QStringLiteral("O endereço do fabricante não está configurado (D8EDO.ini, [Fabricante] Site, "
                                          "um endereço http ou https)."),
                           QStringLiteral("Contato"), TIcone::Aviso);
        return;
    }
    PlataformaJanela::AbridorUrl()(QUrl(site.trimmed(), QUrl::StrictMode));
}

void TfrmPadraoPrincipal::HabilitarAtalhosDepois()
{
    // The multi-document area settles its active child after the window
    // activation: look once it has.
    QTimer::singleShot(0, this, [this] { HabilitarAtalhos(); });
}

TfrmPadrao* TfrmPadraoPrincipal::JanelaFilhaAtiva() const
{
    QMdiSubWindow* janela = FAreaJanelas ? FAreaJanelas->activeSubWindow() : nullptr;
    return janela ? qobject_cast<TfrmPadrao*>(janela->widget()) : nullptr;
}

void TfrmPadraoPrincipal::HabilitarAtalhos()
{
    if (!FAreaJanelas)
        return;  // the window is being destroyed
    TBotaoImagem* botoes[] = {BtnNovo, BtnSalvar, BtnAuthSNGPC, BtnCancelar, BtnExcluir, BtnPesquisar, BtnImprimir, BtnExportar};
    for (TBotaoImagem* b : botoes)
        b->setEnabled(false);
    TfrmPadrao* filha = JanelaFilhaAtiva();
    if (!filha || QApplication::activeModalWidget())
        return;
    for (TAtalhos atalho : filha->Atalhos()) {
        switch (atalho) {
        case aNovo: BtnNovo->setEnabled(true); break;
        case aSalvar:
            BtnSalvar->setEnabled(true);
            BtnAuthSNGPC->setEnabled(true);
            break;
        case aCancelar: BtnCancelar->setEnabled(true); break;
        case aExcluir: BtnExcluir->setEnabled(true); break;
        case aPesquisar: BtnPesquisar->setEnabled(true); break;
        case aImprimir: BtnImprimir->setEnabled(true); break;
        case aExportar: BtnExportar->setEnabled(true); break;
        }
    }
}

QMdiSubWindow* TfrmPadraoPrincipal::MostrarJanelaFilha(TfrmPadrao* pJanela)
{
    QMdiSubWindow* janela = qobject_cast<QMdiSubWindow*>(pJanela->parentWidget());
    if (!janela) {
        janela = FAreaJanelas->addSubWindow(pJanela, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->setWindowIcon(QIcon(Icone(TFigura::Aplicacao, 16)));
    }
    pJanela->show();
    janela->showNormal();
    FAreaJanelas->setActiveSubWindow(janela);
    HabilitarAtalhos();
    return janela;
}

void TfrmPadraoPrincipal::Estao1Click()
{
    if (!frmConfigurarEstacao)
        frmConfigurarEstacao = new TfrmConfigurarEstacao;
    try {
        frmConfigurarEstacao->ValidarAcesso();
    } catch (const std::exception& e) {
        const QString mensagem = MensagemDe(e);
        if (auto* janela = qobject_cast<QMdiSubWindow*>(frmConfigurarEstacao->parentWidget()))
            delete janela;
        else
            delete frmConfigurarEstacao;
        LogErrorAndRaise(mensagem);
    }
    MostrarJanelaFilha(frmConfigurarEstacao);
}

void TfrmPadraoPrincipal::AlterarUsurio1Click()
{
    FAreaJanelas->closeAllSubWindows();
    // A child that refused to close still borrows the user: keep it.
    if (!FAreaJanelas->subWindowList().isEmpty())
        return;
    EfetuarLogin();
    HabilitarAtalhos();
}

void TfrmPadraoPrincipal::Sobre1Click()
{
    TfrmSobre sobre(this);
    sobre.exec();
}

void TfrmPadraoPrincipal::MnSairNotaVersaoClick() {}

void TfrmPadraoPrincipal::BtnWindowsOpenClick()
{
    if (!BtnWindowsOpen->isEnabled() || ScrollBox1->isVisible())
        return;
    FlowPanel1->show();
    const QList<QMdiSubWindow*> janelas = FAreaJanelas->subWindowList();
    for (int i = 0; i < janelas.size(); ++i) {
        QMdiSubWindow* janela = janelas[i];
        const QPixmap retrato = janela->grab().scaled(130, 110, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        janela->showMinimized();
        auto* imagem = new TBotaoImagem(retrato, retrato, janela->windowTitle(), FlowPanel1);
        imagem->setObjectName(QStringLiteral("Img%1").arg(i, 2, 10, QLatin1Char('0')));
        imagem->setFixedSize(130, 110);
        FlowPanel1->layout()->addWidget(imagem);
        const QString titulo = janela->windowTitle();
        connect(imagem, &QAbstractButton::clicked, this,
                [this, titulo] { TfrmPadrao::Executar([&] { MostrarJanela(titulo); }); });
    }
    FlowPanel1->setFixedWidth(int(janelas.size()) * 131);
    ScrollBox1->setVisible(!janelas.isEmpty());
}

void TfrmPadraoPrincipal::MostrarJanela(const QString& pTitulo)
{
    for (QMdiSubWindow* janela : FAreaJanelas->subWindowList())
        if (janela->windowTitle() == pTitulo) {
            janela->showNormal();
            FAreaJanelas->setActiveSubWindow(janela);
            break;
        }
    OcultarJanelasAbertas();
}

void TfrmPadraoPrincipal::OcultarJanelasAbertas()
{
    if (!ScrollBox1 || !ScrollBox1->isVisible())
        return;
    for (QMdiSubWindow* janela : FAreaJanelas->subWindowList())
        janela->showNormal();
    // Later, not now: the thumbnail clicked may be the one asking.
    for (QWidget* imagem : FlowPanel1->findChildren<TBotaoImagem*>())
        imagem->deleteLater();
    ScrollBox1->hide();
}

// A scan that reaches the main window itself (no window open to take it, as
// after the checking screen was closed) would be lost without a word: it
// sounds the error, so the operator knows to open the screen and read again.
void TfrmPadraoPrincipal::keyPressEvent(QKeyEvent* e)
{
    if (!FRitmo)
        FRitmo = std::make_unique<TRitmoTeclado>();
    if (FRitmo->EnterDeLeitura(*e))
        TocarSomErro();
    QMainWindow::keyPressEvent(e);
}
