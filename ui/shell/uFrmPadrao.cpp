#include "ui/shell/uFrmPadrao.h"

#include "domain/uTHistorico.h"
#include "domain/uTParametro.h"
#include "domain/uTUsuario.h"
#include "infra/uAplicacao.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uLoggerSingleton.h"
#include "infra/uPrompts.h"
#include "ui/shell/uDialogosUsuario.h"
#include "ui/shell/uFrmAguarde.h"
#include "ui/shell/uFrmPadraoPrincipal.h"
#include "ui/shell/uIcones.h"
#include "ui/shell/uMotorRelatorio.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSysInfo>
#include <QToolButton>

TfrmPadrao::TfrmPadrao(QWidget* pPai) : QDialog(pPai)
{
    setWindowTitle(QStringLiteral("Form Padrão"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMaximumSize(2000, 1600);
    // Key preview: the window sees Enter and Esc before its controls do.
    qApp->installEventFilter(this);
}

TfrmPadrao::~TfrmPadrao() = default;

bool TfrmPadrao::Executar(const std::function<void()>& pCorpo) noexcept
{
    QString mensagem;
    try {
        pCorpo();
        return true;
    } catch (const std::exception& e) {
        mensagem = MensagemDe(e);
    } catch (...) {
        mensagem = QStringLiteral("Erro inesperado.");
    }
    try {
        Prompts().MostrarErro(mensagem);
    } catch (...) {
    }
    return false;
}

QString TfrmPadrao::NomeClasse() const { return QString::fromLatin1(metaObject()->className()); }

void TfrmPadrao::FormCreate()
{
    if (auto* principal = TfrmPadraoPrincipal::Instancia()) {
        vgUsuario = principal->Usuario();
        vgPath = principal->Path();
        vgImpressora = principal->Impressora();
        vgImagemAtivo = principal->ImagemAtivo();
        vgNomeComputador = principal->NomeComputador();
    } else {
        vgPath = Aplicacao::Pasta();
        vgNomeComputador = ObterNomeComputador();
        vgImagemAtivo = {QPixmap(), Icone(TFigura::Remover, 16)};
    }
    DesabilitarCampos();
    vgSysInfo.OS = QSysInfo::prettyProductName();
    RegistrarInformacao(QStringLiteral("Form aberto."));
}

bool TfrmPadrao::FormClose()
{
    LiberarObjetos();
    return true;
}

void TfrmPadrao::done(int pResultado)
{
    bool fechar = false;
    Executar([&] { fechar = FormClose(); });
    if (fechar)
        QDialog::done(pResultado);
}

void TfrmPadrao::Fechar()
{
    if (auto* janela = qobject_cast<QMdiSubWindow*>(parentWidget()))
        janela->close();
    else
        close();
}

void TfrmPadrao::FocarProximo()
{
    QWidget* atual = QApplication::focusWidget();
    if (!atual || !(atual == this || isAncestorOf(atual)))
        atual = this;
    for (QWidget* w = atual->nextInFocusChain(); w && w != atual; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->focusProxy()
            && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool TfrmPadrao::eventFilter(QObject* pObjeto, QEvent* pEvento)
{
    if (pEvento->type() == QEvent::FocusOut)
        CampoDeixado(pObjeto, static_cast<QFocusEvent*>(pEvento)->reason());
    if (pEvento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(pObjeto, pEvento);
    auto* alvo = qobject_cast<QWidget*>(pObjeto);
    // Only the first receiver of the key: the focused control of this window.
    if (!alvo || !(alvo == this || isAncestorOf(alvo)) || (alvo != QApplication::focusWidget() && alvo != this))
        return false;
    // A handler that fails has still handled its key: passed on, the same key
    // would reach the control and then this window again, running twice.
    bool consumida = true;
    Executar([&] { consumida = FormKeyPress(static_cast<QKeyEvent*>(pEvento)); });
    return consumida;
}

bool TfrmPadrao::FormKeyPress(QKeyEvent* pTecla)
{
    QWidget* foco = QApplication::focusWidget();
    switch (pTecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button is pressed by Enter, whatever its default state;
        // every other control passes on.
        if (auto* botao = BotaoDeEnter(foco)) {
            botao->click();
            return true;
        }
        FocarProximo();
        return true;
    case Qt::Key_Escape:
        if (vgHabilitado)
            return false;
        Fechar();
        return true;
    default:
        return FCamposSomenteDigitos.contains(foco) && CaractereNaoDigito(*pTecla);
    }
}

QAbstractButton* TfrmPadrao::BotaoDeEnter(QWidget* pFoco)
{
    if (!qobject_cast<QPushButton*>(pFoco) && !qobject_cast<QToolButton*>(pFoco))
        return nullptr;
    auto* botao = static_cast<QAbstractButton*>(pFoco);
    return botao->isEnabled() ? botao : nullptr;
}

void TfrmPadrao::SomenteDigitos(QLineEdit* pCampo) { FCamposSomenteDigitos.insert(pCampo); }

// ValidarTeclaNumerica judges the characters typed; keys that type nothing
// (Tab, Delete, arrows) or that carry Ctrl or Alt (Ctrl+A, Ctrl+C) are
// editing and moving, never refused.
bool TfrmPadrao::CaractereNaoDigito(const QKeyEvent& pTecla)
{
    if (pTecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString texto = pTecla.text();
    if (texto.isEmpty() || !texto.front().isPrint())
        return false;
    QChar tecla = texto.front();
    ValidarTeclaNumerica(tecla);
    return tecla.isNull();
}

void TfrmPadrao::keyPressEvent(QKeyEvent* pTecla)
{
    // QDialog would close on Esc and press the default button on Enter; here
    // Esc and Enter mean what FormKeyPress says, and nothing else.
    switch (pTecla->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pTecla->accept();
        return;
    default:
        QDialog::keyPressEvent(pTecla);
    }
}

void TfrmPadrao::PrepararHistorico()
{
    if (!vgHistorico)
        vgHistorico = std::make_unique<THistorico>();
    vgHistorico->SetDataHora(QDateTime());
    vgHistorico->SetCodigoUsuario(vgUsuario ? vgUsuario->Codigo() : 0);
    vgHistorico->SetCodigoFuncao(vgCodigoFuncao);
    vgHistorico->SetEstacao(vgNomeComputador);
    vgHistorico->SetModulo(Aplicacao::Nome);
    vgHistorico->SetVersao(ObterVersao());
    vgHistorico->SetObservacao(QString());
}

void TfrmPadrao::DesabilitarCampos() { vgHabilitado = false; }
void TfrmPadrao::ExcluirRegistro() {}
void TfrmPadrao::HabilitarCampos() { vgHabilitado = true; }
void TfrmPadrao::LimparCampos() {}
void TfrmPadrao::LiberarObjetos() { vgHistorico.reset(); }
void TfrmPadrao::GravarRegistro() {}
void TfrmPadrao::Novo() { LimparCampos(); }
void TfrmPadrao::Pesquisar() {}
void TfrmPadrao::Imprimir() {}
void TfrmPadrao::Exportar() {}

void TfrmPadrao::Salvar()
{
    RegistrarInformacao(QStringLiteral("Salvando registro..."));
    PrepararHistorico();
    GravarRegistro();
    RegistrarInformacao(QStringLiteral("Registro salvo com sucesso."));
    Prompts().Informar(QStringLiteral("Registro salvo com sucesso!"), QStringLiteral("Sucesso"), TIcone::Informacao);
    DesabilitarCampos();
}

void TfrmPadrao::Excluir()
{
    if (!Prompts().Perguntar(QStringLiteral("Deseja EXCLUIR o registro selecionado?"), QStringLiteral("Excluir"),
                             TIcone::Aviso, false))
        return;
    RegistrarInformacao(QStringLiteral("Excluindo registro..."));
    PrepararHistorico();
    ExcluirRegistro();
    RegistrarInformacao(QStringLiteral("Registro excluído com sucesso."));
    Prompts().Informar(QStringLiteral("Registro excluído com sucesso!"), QStringLiteral("Sucesso"), TIcone::Informacao);
    LimparCampos();
    DesabilitarCampos();
    FocarProximo();
}

void TfrmPadrao::Cancelar()
{
    if (!vgHabilitado) {
        Fechar();
        return;
    }
    if (!Prompts().Perguntar(QStringLiteral("Deseja CANCELAR a digitação?"), QStringLiteral("Cancelar"),
                             TIcone::Pergunta, false))
        return;
    DesabilitarCampos();
    LimparCampos();
}

void TfrmPadrao::ValidarAcesso()
{
    if (!vgUsuario || !vgUsuario->TemFuncao(vgCodigoFuncao))
        GerarErro(QStringLiteral("Acesso não permitido!\rVocê não tem permissão de acesso para esta função."));
}

int TfrmPadrao::ValidarPermissao(int pCodigoFuncao)
{
    if (vgUsuario && vgUsuario->TemFuncao(pCodigoFuncao))
        return vgUsuario->Codigo();
    std::unique_ptr<TUsuario> autorizador;
    if (Prompts().Perguntar(QStringLiteral("Função não permitida!\rVocê não tem permissão para executar essa função.\r"
                                           "Deseja solicitar autorização de outro usuário?"),
                            QString(), TIcone::Erro, true))
        autorizador = SolicitarAutorizacao();
    if (autorizador && !autorizador->TemFuncao(pCodigoFuncao))
        autorizador.reset();
    if (!autorizador)
        GerarErro(QStringLiteral("Operação cancelada!\rUsuário sem permissão."));
    return autorizador->Codigo();
}

std::unique_ptr<TUsuario> TfrmPadrao::SolicitarAutorizacao()
{
    return AbrirAutorizacao(this);
}

void TfrmPadrao::DefinirAtalhos(std::initializer_list<TAtalhos> pAtalhos)
{
    vgAtalhos.assign(pAtalhos.begin(), pAtalhos.end());
    if (auto* principal = TfrmPadraoPrincipal::Instancia())
        principal->HabilitarAtalhos();
}

void TfrmPadrao::RegistrarInformacao(const QString& pTexto) const
{
    vgLogger = &TLoggerSingleton::ObterInstancia();
    vgLogger->RegistrarLog(QLatin1Char('[') + NomeClasse() + QStringLiteral("] ") + pTexto, llInfo);
}

void TfrmPadrao::GerarErro(const QString& pTexto) const
{
    const QString texto = QLatin1Char('[') + NomeClasse() + QStringLiteral("] ") + pTexto;
    vgLogger = &TLoggerSingleton::ObterInstancia();
    vgLogger->RegistrarLog(texto, llError);
    throw EErro(texto);
}

void TfrmPadrao::MostrarAguarde()
{
    TfrmAguarde::Mostrar(vgWindowList);
}

void TfrmPadrao::FecharAguarde()
{
    TfrmAguarde::Fechar(vgWindowList);
}

void TfrmPadrao::ImprimirRelatorio(const QString& pRelatorio, bool pVisualizar, const QString& pArquivo, bool pPDF)
{
    TPedidoRelatorio pedido;
    if (auto* principal = TfrmPadraoPrincipal::Instancia())
        pedido.Projeto = principal->ArquivoRelatorios();
    pedido.Relatorio = pRelatorio;
    pedido.Visualizar = pVisualizar;
    pedido.Arquivo = pArquivo;
    pedido.PDF = pPDF;
    pedido.Modulo = Aplicacao::Nome;
    pedido.Versao = ObterVersao();
    if (vgUsuario)
        pedido.Usuario = QString::number(vgUsuario->Codigo()) + QStringLiteral(" - ") + vgUsuario->Nome();
    pedido.Conexoes = vgConexoesRelatorio;
    pedido.Janela = this;
    ExecutarRelatorio(pedido);
}

void TfrmPadrao::LerAoSair(QLineEdit* pCampo, std::function<void(const QString&)> pLer,
                           std::function<bool()> pAtivo)
{
    FLeiturasAoSair.insert(pCampo, {std::move(pLer), std::move(pAtivo)});
}

void TfrmPadrao::CampoDeixado(const QObject* pCampo, Qt::FocusReason pMotivo)
{
    const auto leitura = FLeiturasAoSair.constFind(pCampo);
    if (leitura == FLeiturasAoSair.constEnd())
        return;
    const bool porOperador =
        pMotivo == Qt::TabFocusReason || pMotivo == Qt::BacktabFocusReason || pMotivo == Qt::MouseFocusReason;
    const auto* campo = static_cast<const QLineEdit*>(pCampo);
    const auto ativo = [l = *leitura] { return !l.Ativo || l.Ativo(); };
    if (!porOperador || !campo->isEnabled() || campo->text().trimmed().isEmpty() || !ativo())
        return;
    // The text as it was left: the next keys may already be on their way.
    QMetaObject::invokeMethod(
        this,
        [texto = campo->text(), l = *leitura, ativo] {
            if (ativo())
                Executar([&] { l.Ler(texto); });
        },
        Qt::QueuedConnection);
}

void TfrmPadrao::ManterMaiusculas(QLineEdit* pCampo)
{
    connect(pCampo, &QLineEdit::textEdited, pCampo, [pCampo](const QString& pTexto) {
        if (pTexto == pTexto.toUpper())
            return;
        const int cursor = pCampo->cursorPosition();
        pCampo->setText(pTexto.toUpper());
        pCampo->setCursorPosition(cursor);
    });
}

void TfrmPadrao::ConectarRelatorio(const QString& pConexao, const TClientDataSet* pDados)
{
    vgConexoesRelatorio.insert(pConexao, pDados);
}

QString TfrmPadrao::PegarParametro(const QString& pNome) const { return TParametro::PegarParametro(pNome); }
