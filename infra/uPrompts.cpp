#include "infra/uPrompts.h"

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

}  // namespace

IPrompts& Prompts() { return gPrompts ? *gPrompts : gConsole; }

void DefinirPrompts(IPrompts* pPrompts) { gPrompts = pPrompts; }
