#include "infra/uPrompts.h"

#include "infra/uDmPrincipal.h"
#include "infra/uLoggerSingleton.h"

#include <cstdio>

namespace {

// Used before a window layer exists (tools, the benchmark): nothing is lost,
// nothing waits for an answer.
class TPromptsConsole : public IPrompts {
public:
    bool Perguntar(const QString& pTexto, const QString& pTitulo, TIcone, bool) override
    {
        Escrever(pTitulo, pTexto + QStringLiteral(" [Não]"));
        return false;
    }
    void Informar(const QString& pTexto, const QString& pTitulo, TIcone) override
    {
        Escrever(pTitulo, pTexto);
    }
    void MostrarErro(const QString& pTexto, const QString& pTitulo) override
    {
        Escrever(pTitulo.isEmpty() ? QStringLiteral("Erro") : pTitulo, pTexto);
    }
    void MostrarErroConferencia(const QString& pTexto) override
    {
        Escrever(QStringLiteral("Erro"), pTexto);
    }
    QString EscolherArquivoSalvar(const QString&, const QString&, const QString&,
                                  const QString&) override
    {
        return QString();
    }

private:
    static void Escrever(const QString& pTitulo, const QString& pTexto)
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(pTitulo), qUtf8Printable(pTexto));
    }
};

TPromptsConsole gConsole;
IPrompts* gPrompts = nullptr;
void (*gAvisoEmTransacao)(const QString&) = nullptr;

IPrompts& Atual() { return gPrompts ? *gPrompts : gConsole; }

void ExigirSemTransacao(const QString& pTexto)
{
    if (!dmPrincipal || !dmPrincipal->EmTransacao())
        return;
    LogError(QStringLiteral("Mensagem exibida com uma transação aberta: ") + pTexto);
    if (gAvisoEmTransacao)
        gAvisoEmTransacao(pTexto);
    Q_ASSERT_X(false, "Prompts", "message shown inside an open transaction");
}

class TPromptsVigiados : public IPrompts {
public:
    bool Perguntar(const QString& pTexto, const QString& pTitulo, TIcone pIcone, bool pPadraoSim) override
    {
        ExigirSemTransacao(pTexto);
        return Atual().Perguntar(pTexto, pTitulo, pIcone, pPadraoSim);
    }
    void Informar(const QString& pTexto, const QString& pTitulo, TIcone pIcone) override
    {
        ExigirSemTransacao(pTexto);
        Atual().Informar(pTexto, pTitulo, pIcone);
    }
    void MostrarErro(const QString& pTexto, const QString& pTitulo) override
    {
        ExigirSemTransacao(pTexto);
        Atual().MostrarErro(pTexto, pTitulo);
    }
    void MostrarErroConferencia(const QString& pTexto) override
    {
        ExigirSemTransacao(pTexto);
        Atual().MostrarErroConferencia(pTexto);
    }
    QString EscolherArquivoSalvar(const QString& pTitulo, const QString& pPasta, const QString& pFiltro,
                                  const QString& pExtensaoPadrao) override
    {
        ExigirSemTransacao(pTitulo);
        return Atual().EscolherArquivoSalvar(pTitulo, pPasta, pFiltro, pExtensaoPadrao);
    }
};

TPromptsVigiados gVigiados;

}  // namespace

IPrompts& Prompts() { return gVigiados; }

void DefinirAvisoPromptEmTransacao(void (*pAviso)(const QString&)) { gAvisoEmTransacao = pAviso; }

void DefinirPrompts(IPrompts* pPrompts) { gPrompts = pPrompts; }
