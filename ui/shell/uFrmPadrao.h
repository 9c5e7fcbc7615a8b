#pragma once
#include "ui/shell/uMotorRelatorio.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class TUsuario;
class THistorico;
class TImpressora;
class TLoggerSingleton;

// The toolbar actions a window supports.
enum TAtalhos : quint8 { aNovo = 0, aSalvar = 1, aCancelar = 2, aExcluir = 3, aPesquisar = 4, aImprimir = 5, aExportar = 6 };

// Platform facts taken when a window is created.
struct TSysInfo {
    QString OS;
};

// Base of every working window and dialog: the shared references of the
// logged-in station, the editing state with the New/Save/Cancel/Delete
// protocol the main window's toolbar drives, Enter as Tab and Esc, access and
// permission checks, the logged error exit, the wait window, reports and
// system parameters.
//
// A descendant builds its controls in its constructor and then calls
// FormCreate(), so that the class name in the log and the overridden steps
// are its own; then it sets vgCodigoFuncao and its own state.
class TfrmPadrao : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPadrao(QWidget* pPai = nullptr);
    ~TfrmPadrao() override;

    // The single helper every handler body (slot, event, timer) runs through:
    // any error is shown with the application's error display, so that no
    // exception crosses Qt's event loop. Returns false when the body failed.
    static bool Executar(const std::function<void()>& pCorpo) noexcept;

    // Every way a dialog ends (OK, Cancel, Esc, the close button, the child
    // window's close) passes the closing step first.
    void done(int pResultado) override;

    // The toolbar's operations on the active window.
    virtual void Novo();
    void Salvar();
    virtual void Cancelar();
    void Excluir();
    virtual void Pesquisar();
    virtual void Imprimir();
    virtual void Exportar();

    // May the user open this window (vgCodigoFuncao)? Raises the refusal.
    void ValidarAcesso();
    // The code of the user who may run the function: the current user, or
    // another one who authorises it. Raises when nobody does.
    int ValidarPermissao(int pCodigoFuncao);

    const std::vector<TAtalhos>& Atalhos() const { return vgAtalhos; }
    bool Habilitado() const { return vgHabilitado; }
    int CodigoFuncao() const { return vgCodigoFuncao; }
    TUsuario* Usuario() const { return vgUsuario; }

    // The wait window around a long operation; pair them (TAguardeAberto).
    void MostrarAguarde();
    void FecharAguarde();

    void ImprimirRelatorio(const QString& pRelatorio, bool pVisualizar, const QString& pArquivo, bool pPDF);
    QString PegarParametro(const QString& pNome) const;

protected:
    void FormCreate();
    // The closing step; false keeps the window open.
    virtual bool FormClose();
    // Form-level keys, seen before the focused control: true when consumed.
    virtual bool FormKeyPress(QKeyEvent* pTecla);

    virtual void PrepararHistorico();
    virtual void DesabilitarCampos();
    virtual void ExcluirRegistro();
    virtual void HabilitarCampos();
    virtual void LimparCampos();
    virtual void LiberarObjetos();
    virtual void GravarRegistro();

    // The user validation dialog; the validated user, or none.
    virtual std::unique_ptr<TUsuario> SolicitarAutorizacao();

    void DefinirAtalhos(std::initializer_list<TAtalhos> pAtalhos);
    void RegistrarInformacao(const QString& pTexto) const;
    // Logs "[class] text" at error level and raises the same text.
    [[noreturn]] void GerarErro(const QString& pTexto) const;

    // Closes the window, as a dialog or as a child of the main window.
    void Fechar();
    // Offers a data set to the report project under a connection name; the
    // reports this window prints read it as it stands at print time.
    void ConectarRelatorio(const QString& pConexao, const TClientDataSet* pDados);
    // A code field's exit: when the operator leaves it by Tab, Backtab or the
    // mouse (a message box or a menu taking the focus is no exit), pLer gets
    // the text it held, once the focus has settled. An empty or disabled
    // field is not read, nor one whose pAtivo (when given) says no, then or
    // when the read is due. The field is one of this window's own controls.
    void LerAoSair(QLineEdit* pCampo, std::function<void(const QString&)> pLer,
                   std::function<bool()> pAtivo = {});
    // Keeps a field in capitals as it is typed.
    static void ManterMaiusculas(QLineEdit* pCampo);
    // A field that takes digits only: other characters typed are refused by
    // the form's key handling; Tab, Delete, Ctrl+A and the like still work.
    void SomenteDigitos(QLineEdit* pCampo);
    // Moves the focus to the next control in tab order within this window.
    void FocarProximo();
    QString NomeClasse() const;

    bool eventFilter(QObject* pObjeto, QEvent* pEvento) override;
    void keyPressEvent(QKeyEvent* pTecla) override;

    QList<QPointer<QWidget>> vgWindowList;
    int vgCodigoFuncao = 0;
    TUsuario* vgUsuario = nullptr;
    std::unique_ptr<THistorico> vgHistorico;
    TImpressora* vgImpressora = nullptr;
    QList<QPixmap> vgImagemAtivo;
    mutable TLoggerSingleton* vgLogger = nullptr;
    QString vgNomeComputador;
    QString vgPath;
    bool vgHabilitado = false;
    std::vector<TAtalhos> vgAtalhos;
    TConexoesRelatorio vgConexoesRelatorio;
    TSysInfo vgSysInfo;

private:
    void CampoDeixado(const QObject* pCampo, Qt::FocusReason pMotivo);
    // The focused control when it is a button Enter presses, else none.
    static QAbstractButton* BotaoDeEnter(QWidget* pFoco);
    static bool CaractereNaoDigito(const QKeyEvent& pTecla);

    QSet<const QObject*> FCamposSomenteDigitos;

    struct TLeituraAoSair {
        std::function<void(const QString&)> Ler;
        std::function<bool()> Ativo;
    };
    QHash<const QObject*, TLeituraAoSair> FLeiturasAoSair;
};

// Shows the wait window for the lifetime of the object, also when the
// operation fails.
class TAguardeAberto {
public:
    explicit TAguardeAberto(TfrmPadrao& pJanela) : FJanela(pJanela) { FJanela.MostrarAguarde(); }
    ~TAguardeAberto() { FJanela.FecharAguarde(); }
    TAguardeAberto(const TAguardeAberto&) = delete;
    TAguardeAberto& operator=(const TAguardeAberto&) = delete;

private:
    TfrmPadrao& FJanela;
};
