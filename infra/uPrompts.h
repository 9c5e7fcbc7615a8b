#pragma once
#include <QString>

// The one seam through which every operator-facing message, question and file
// dialog passes. The windowing layer installs the real implementation; tests
// install a scripted one that records the texts and answers from a queue.
enum class TIcone { Nenhum, Informacao, Aviso, Erro, Pergunta };

class IPrompts {
public:
    virtual ~IPrompts() = default;

    // Yes/No question; true means Yes. pPadraoSim is the button Enter presses:
    // "Não" for every question whose "Sim" discards, restarts or reopens work.
    virtual bool Perguntar(const QString& pTexto, const QString& pTitulo, TIcone pIcone,
                           bool pPadraoSim) = 0;
    // A message with one OK button.
    virtual void Informar(const QString& pTexto, const QString& pTitulo, TIcone pIcone) = 0;
    // The application's general error display. An empty title means the
    // application's title.
    virtual void MostrarErro(const QString& pTexto, const QString& pTitulo = QString()) = 0;
    // The checking screen's red error window, with the error sound.
    virtual void MostrarErroConferencia(const QString& pTexto) = 0;
    // Save-file dialog; the chosen path, or empty when the user cancelled.
    virtual QString EscolherArquivoSalvar(const QString& pTitulo, const QString& pPasta,
                                          const QString& pFiltro,
                                          const QString& pExtensaoPadrao) = 0;
};

// The installed implementation, behind a guard: nothing may be shown while
// the primary connection holds a transaction open, for a dialog waiting for a
// click would hold every other station's locks. Callers roll back first, then
// show. A breach is logged, fails a debug build's assertion and is reported
// to the handler tests install; the message is still shown.
IPrompts& Prompts();
// Called with the text of any message shown inside a transaction.
void DefinirAvisoPromptEmTransacao(void (*pAviso)(const QString& pTexto));
// Installs an implementation (not owned); nullptr restores the default, which
// writes to the standard error stream and answers No.
void DefinirPrompts(IPrompts* pPrompts);
