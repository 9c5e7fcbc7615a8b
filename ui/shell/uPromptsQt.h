#pragma once
#include "infra/uPrompts.h"

#include <memory>

class QMessageBox;
class QWidget;

// A question as the station shows it: "Sim" and "Não", Esc for "Não", Enter
// for the default button.
std::unique_ptr<QMessageBox> NovaPergunta(const QString& pTexto, const QString& pTitulo, TIcone pIcone,
                                          bool pPadraoSim, QWidget* pPai);

// The prompts seam on Qt's message boxes and file dialog.
class TPromptsQt : public IPrompts {
public:
    bool Perguntar(const QString& pTexto, const QString& pTitulo, TIcone pIcone, bool pPadraoSim) override;
    void Informar(const QString& pTexto, const QString& pTitulo, TIcone pIcone) override;
    void MostrarErro(const QString& pTexto, const QString& pTitulo) override;
    void MostrarErroConferencia(const QString& pTexto) override;
    QString EscolherArquivoSalvar(const QString& pTitulo, const QString& pPasta, const QString& pFiltro,
                                  const QString& pExtensaoPadrao) override;
};
