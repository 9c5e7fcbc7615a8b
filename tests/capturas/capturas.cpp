// Saves PNG pictures of the station's windows for review: the main window
// with the login, the password change, the station configuration, the version
// notes and the about box; then the checking screen during a check of volume
// 700301 (rows white, yellow and green, the selected one in each colour), the
// red window of a refused scan, the lot dialog with a long product name, the
// cancel question with its default button and the finish dialog; the
// productivity report's month chart. Runs on a copy of the
// demo database beside the program; usage: capturas <output folder>. See
// scripts/capturas.sh.
#include "app/uInicializacao.h"
#include "infra/uAplicacao.h"
#include "infra/uPrompts.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "reports/uFrmRelatorioProdutividadeSaidaIndividual.h"
#include "ui/checking/uFrmSaidaConferirFinalizar.h"
#include "ui/checking/uFrmSaidaConferirLotesAjustar.h"
#include "ui/shell/uPromptsQt.h"
#include "ui/main/uFrmPrincipal.h"
#include "ui/shell/uFrmErro.h"
#include "ui/shell/uFrmNotasVersao.h"
#include "ui/shell/uFrmSobre.h"
#include "ui/users/uFrmLogin.h"
#include "ui/users/uFrmUsuarioAlterarSenha.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>

namespace {

QString gDestino;
int gFalhas = 0;
// Answers given before the default one, in order.
std::deque<bool> gRespostas;

void Salvar(const QString& pNome, QWidget* pDialogo = nullptr, QWidget* pJanela = nullptr);

// Messages are written out instead of shown: nothing may wait for a person.
// Questions get the answer Enter would give, unless one is queued; the red
// window of a refused scan is pictured over the window it belongs to.
class TPromptsCaptura : public IPrompts {
public:
    bool Perguntar(const QString& pTexto, const QString& pTitulo, TIcone pIcone, bool pPadraoSim) override
    {
        bool resposta = pPadraoSim;
        if (!gRespostas.empty()) {
            resposta = gRespostas.front();
            gRespostas.pop_front();
        }
        std::fprintf(stderr, "pergunta: %s [%s]\n", qUtf8Printable(pTexto), resposta ? "Sim" : "Não");
        // A question as the operator sees it, with the button Enter presses.
        if (!FPerguntaSalva && pTexto.contains(QStringLiteral("CANCELAR a conferência"))) {
            FPerguntaSalva = true;
            QWidget* janela = QApplication::activeWindow();
            const std::unique_ptr<QMessageBox> caixa = NovaPergunta(pTexto, pTitulo, pIcone, pPadraoSim, janela);
            caixa->show();
            Salvar(QStringLiteral("12-pergunta-cancelar-padrao-nao.png"), caixa.get(), janela);
            caixa->close();
        }
        return resposta;
    }
    void Informar(const QString& pTexto, const QString&, TIcone) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qUtf8Printable(pTexto));
    }
    void MostrarErro(const QString& pTexto, const QString&) override
    {
        std::fprintf(stderr, "erro: %s\n", qUtf8Printable(pTexto));
    }
    void MostrarErroConferencia(const QString& pTexto) override
    {
        MostrarErro(pTexto, QString());
        QWidget* janela = QApplication::activeWindow();
        TfrmErro erro(janela);
        erro.DefinirTexto(pTexto);
        erro.show();
        Salvar(QStringLiteral("09-conferencia-erro.png"), &erro, janela);
        erro.close();
    }
    QString EscolherArquivoSalvar(const QString&, const QString&, const QString&, const QString&) override
    {
        return QString();
    }

private:
    bool FPerguntaSalva = false;
};

// The main window (or pJanela) with a dialog drawn where it stands over it.
void Salvar(const QString& pNome, QWidget* pDialogo, QWidget* pJanela)
{
    QApplication::processEvents();
    QPixmap imagem = (pJanela ? pJanela : frmPrincipal)->grab();
    if (pDialogo) {
        // Centred over the main window, as on a screen of its size.
        QPainter p(&imagem);
        const QPixmap dialogo = pDialogo->grab();
        p.drawPixmap((imagem.width() - dialogo.width()) / 2, (imagem.height() - dialogo.height()) / 2, dialogo);
    }
    const QString arquivo = QDir(gDestino).filePath(pNome);
    if (imagem.save(arquivo))
        std::printf("%s\n", qUtf8Printable(arquivo));
    else
        ++gFalhas;
}

// Runs pPasso on the modal dialog of type T as soon as it is shown.
template <typename T>
void QuandoAbrir(std::function<void(T*)> pPasso)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, pPasso] {
        if (auto* dialogo = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            pPasso(dialogo);
        }
    });
    timer->start();
}

// A scanner's code and Enter, typed into the focused control.
void Ler(const QString& pCodigo)
{
    auto teclar = [](int pTecla, const QString& pTexto) {
        QWidget* foco = QApplication::focusWidget();
        if (!foco)
            return;
        QKeyEvent pressionada(QEvent::KeyPress, pTecla, Qt::NoModifier, pTexto);
        QApplication::sendEvent(foco, &pressionada);
        QKeyEvent solta(QEvent::KeyRelease, pTecla, Qt::NoModifier, pTexto);
        QApplication::sendEvent(foco, &solta);
    };
    for (QChar c : pCodigo)
        teclar(c.unicode(), QString(c));
    teclar(Qt::Key_Return, QStringLiteral("\r"));
}

// Volume 700301: LOSARTANA stays white, IBUPROFENO turns yellow, SHAMPOO
// green; the last product read is the selected row.
void Conferencia(TfrmSaidaConferir* pTela)
{
    // A fixed size for the pictures, whatever the screen the program sees.
    pTela->setWindowState(Qt::WindowNoState);
    pTela->resize(1100, 680);
    pTela->activateWindow();
    QApplication::processEvents();
    pTela->edtCodigoVolume->setFocus();
    Ler(QStringLiteral("700301"));
    Salvar(QStringLiteral("06-conferencia-branca-selecionada.png"), nullptr, pTela);
    for (int i = 0; i < 6; ++i)
        Ler(QStringLiteral("7897788005111"));
    Salvar(QStringLiteral("07-conferencia-verde-selecionada.png"), nullptr, pTela);
    for (int i = 0; i < 2; ++i)
        Ler(QStringLiteral("7896543002037"));
    Salvar(QStringLiteral("08-conferencia-amarela-selecionada.png"), nullptr, pTela);
    Ler(QStringLiteral("7897788005111"));  // a seventh SHAMPOO of 6: the red window

    // The lot dialog with LOSARTANA, whose long name shows its start.
    QuandoAbrir<TfrmSaidaConferirLotesAjustar>([pTela](TfrmSaidaConferirLotesAjustar* lotes) {
        lotes->activateWindow();
        QApplication::processEvents();
        lotes->edtCodigo->setFocus();
        Ler(QStringLiteral("7896543002075"));
        Salvar(QStringLiteral("11-lotes-nome-longo.png"), lotes, pTela);
        lotes->reject();
    });
    pTela->actAjustarLote->trigger();

    QuandoAbrir<TfrmSaidaConferirFinalizar>([pTela](TfrmSaidaConferirFinalizar* finalizar) {
        Salvar(QStringLiteral("10-conferencia-finalizar.png"), finalizar, pTela);
        finalizar->reject();
    });
    pTela->actFinalizar->trigger();
    gRespostas.push_back(true);  // cancel the check: the copy of the database stays as it was
    pTela->actCancelar->trigger();
    pTela->actCancelar->trigger();  // idle: closes the screen
}

void Roteiro()
{
    QuandoAbrir<TfrmLogin>([](TfrmLogin* login) {
        login->edtCodigo->setText(QStringLiteral("12"));
        login->edtSenha->setFocus();
        login->edtSenha->setText(QStringLiteral("1234"));
        Salvar(QStringLiteral("01-login.png"), login);
        login->ImgBtnOkClick();
        QTimer::singleShot(100, [] {
            QuandoAbrir<TfrmUsuarioAlterarSenha>([](TfrmUsuarioAlterarSenha* senha) {
                senha->edtSenhaAtual->setText(QStringLiteral("1234"));
                senha->edtNovaSenha->setText(QStringLiteral("abcd"));
                Salvar(QStringLiteral("02-alterar-senha.png"), senha);
                senha->reject();
            });
            frmPrincipal->AlterarSenha1->trigger();

            frmPrincipal->Estao1->trigger();
            // Active, so that the toolbar shows the child window's actions.
            frmPrincipal->activateWindow();
            QEventLoop espera;
            QTimer::singleShot(200, &espera, &QEventLoop::quit);
            espera.exec();
            Salvar(QStringLiteral("03-configurar-estacao.png"));

            QuandoAbrir<TFrmNotasVersao>([](TFrmNotasVersao* notas) {
                notas->CbVersao->setCurrentIndex(0);
                Salvar(QStringLiteral("04-notas-versao.png"), notas);
                notas->reject();
            });
            frmPrincipal->MnSairNotaVersao->trigger();

            QuandoAbrir<TfrmSobre>([](TfrmSobre* sobre) {
                Salvar(QStringLiteral("05-sobre.png"), sobre);
                sobre->reject();
            });
            frmPrincipal->Sobre1->trigger();

            // The month chart of the productivity report.
            frmPrincipal->Produtividade1->trigger();
            if (auto* produtividade = frmRelatorioProdutividadeSaidaIndividual) {
                produtividade->cbbTipo->setCurrentIndex(1);
                produtividade->Pesquisar();
                QTimer::singleShot(200, &espera, &QEventLoop::quit);
                espera.exec();
                Salvar(QStringLiteral("13-produtividade-mes.png"));
                produtividade->close();
            } else {
                ++gFalhas;
            }

            QuandoAbrir<TfrmSaidaConferir>([](TfrmSaidaConferir* tela) { Conferencia(tela); });
            frmPrincipal->Sada1->trigger();
            QCoreApplication::exit(gFalhas);
        });
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gDestino = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("capturas")).absolutePath();
    QDir().mkpath(gDestino);

    // A copy of the demo database, so that the pictures change nothing.
    QTemporaryDir pasta;
    const QString programa = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    for (const char* arquivo : {"conferencia.db", "cntPrincipal.udl", "DEVO8.html"})
        QFile::copy(programa + QLatin1String(arquivo), pasta.filePath(QLatin1String(arquivo)));
    QFile(pasta.filePath(QStringLiteral("D8EDO.rav"))).open(QIODevice::WriteOnly);
    Aplicacao::DefinirPasta(pasta.path());

    Inicializacao::ConfigurarAplicacao();
    TPromptsCaptura prompts;
    DefinirPrompts(&prompts);
    Inicializacao::CriarObjetos({QStringLiteral("-q8")});
    if (!frmPrincipal)
        return 1;
    frmPrincipal->resize(1100, 680);
    frmPrincipal->show();
    Roteiro();
    const int codigo = QApplication::exec();
    Inicializacao::DestruirObjetos();
    DefinirPrompts(nullptr);
    return codigo;
}
