#pragma once
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <memory>

class TRitmoTeclado;

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QScrollArea;
class QTimer;
class QWidget;
class TBotaoImagem;
class TImpressora;
class TUsuario;
class TfrmPadrao;
class TfrmConfigurarEstacao;

// The program's frame: menus "Configurar" and "Sair", the toolbar that drives
// the active child window, the status bar, the login and the version
// bookkeeping. The program's own main window derives from it.
class TfrmPadraoPrincipal : public QMainWindow {
    Q_OBJECT

public:
    // pArgumentos: the command line after the program's name; the first must
    // be the updater's switch.
    explicit TfrmPadraoPrincipal(const QStringList& pArgumentos, QWidget* pPai = nullptr);
    ~TfrmPadraoPrincipal() override;

    // The one main window, from which every base window takes the shared
    // references of the station; nullptr while there is none.
    static TfrmPadraoPrincipal* Instancia();

    TUsuario* Usuario() const { return vgUsuario.get(); }
    TImpressora* Impressora() const { return vgImpressora.get(); }
    const QString& NomeComputador() const { return vgNomeComputador; }
    const QString& Path() const { return vgPath; }
    int CodigoModulo() const { return vgCodigoModulo; }
    const QList<QPixmap>& ImagemAtivo() const { return imgAtivo; }
    // The report project found at start; empty when none was.
    const QString& ArquivoRelatorios() const { return FArquivoRelatorios; }

    // Takes over the logged-in user and shows its name in the status bar.
    void DefinirUsuario(std::unique_ptr<TUsuario> pUsuario);
    void HabilitarAtalhos();
    void EfetuarLogin();
    void AlterarSenha();
    bool AtualizarControleVersao(int pCdModulo, const QString& pVersao);
    void CarregarConfiguracaoEstacao();
    void LiberarSessao();

    // Shows a base window as a child window of the multi-document area.
    QMdiSubWindow* MostrarJanelaFilha(TfrmPadrao* pJanela);
    // The active child window, when it is a base window.
    TfrmPadrao* JanelaFilhaAtiva() const;
    QMdiArea* AreaJanelas() const { return FAreaJanelas; }

    // The toolbar's buttons and actions, in the toolbar's order.
    TBotaoImagem *BtnNovo, *BtnSalvar, *BtnAuthSNGPC, *BtnCancelar, *BtnExcluir, *BtnPesquisar, *BtnImprimir,
        *BtnExportar, *BtnLogin, *BtnContato, *BtnSair, *BtnWindowsOpen;
    QAction *actNovo, *actSalvar, *actCancelar, *actExcluir, *actPesquisar, *actImprimir, *actExportar;
    QAction *actAjuda;
    QAction *Estao1, *AlterarSenha1, *AlterarUsurio1, *Sair2, *MnSairNotaVersao, *Sobre1;
    // Status bar panels: version, server/database, user, clock.
    QLabel* sbrPrincipal[4];

    QPointer<TfrmConfigurarEstacao> frmConfigurarEstacao;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // The login, run once the message loop has started.
    void FormShow();
    void AbrirAjuda(int pContexto);
    void Timer1Timer();

    void Estao1Click();
    void AlterarUsurio1Click();
    void Sobre1Click();
    virtual void MnSairNotaVersaoClick();
    void BtnContatoClick();
    void BtnWindowsOpenClick();
    void MostrarJanela(const QString& pTitulo);
    void OcultarJanelasAbertas();

    QMenu* mnConfigurar;
    QMenu* mnSair;

    std::unique_ptr<TUsuario> vgUsuario;
    std::unique_ptr<TImpressora> vgImpressora;
    QString vgNomeComputador;
    QString vgPath;
    int vgCodigoModulo = 0;
    QList<QPixmap> imgAtivo;

private:
    void FormCreate(const QStringList& pArgumentos);
    void ValidarChaveInicio(const QStringList& pArgumentos);
    void LocalizarRelatorios();
    void CriarMenus();
    void CriarBarraFerramentas(QWidget* pPainel);
    void CriarBarraStatus();
    void CriarAcoes();
    void CriarFaixaJanelas(QWidget* pPai);
    TBotaoImagem* CriarBotao(int pIcone, const QString& pDica, QWidget* pPai);
    void ExecutarNaFilha(TBotaoImagem* pBotao, void (TfrmPadrao::*pOperacao)());
    void HabilitarAtalhosDepois();

    QMdiArea* FAreaJanelas = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* FlowPanel1 = nullptr;
    QTimer* Timer1 = nullptr;
    QString FArquivoRelatorios;
    bool FMostrada = false;
    std::unique_ptr<TRitmoTeclado> FRitmo;
};
