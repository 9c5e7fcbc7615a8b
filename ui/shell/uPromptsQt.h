#pragma once
#include "infra/uPrompts.h"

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
