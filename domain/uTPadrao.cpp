#include "domain/uTPadrao.h"

#include "infra/uErro.h"
#include "infra/uFormatar.h"
#include "infra/uLoggerSingleton.h"

void TPadrao::FalharBusca(const char* pNomeClasse, const QString& pMensagem)
{
    LogError(QStringLiteral("[%1] %2").arg(QLatin1String(pNomeClasse), pMensagem));
    throw EErro(pMensagem);
}

QString TPadrao::Prefixado(const QString& pMensagem) const
{
    return QLatin1Char('[') + FNomeClasse + QStringLiteral("] ") + pMensagem;
}

void TPadrao::Registrar(const QString& pMensagem, int pNivel) const
{
    FLogger = &TLoggerSingleton::ObterInstancia();
    FLogger->RegistrarLog(Prefixado(pMensagem), TLogLevel(pNivel));
}

void TPadrao::GerarErro(const QString& pMensagem) const
{
    Registrar(pMensagem, llError);
    throw EErro(Prefixado(pMensagem));
}

void TPadrao::GerarErroFmt(const QString& pFormato, const QVariantList& pArgumentos) const
{
    GerarErro(Formatar(pFormato, pArgumentos));
}

void TPadrao::RegistrarErro(const QString& pMensagem) const { Registrar(pMensagem, llError); }

void TPadrao::RegistrarAviso(const QString& pFormato, const QVariantList& pArgumentos) const
{
    Registrar(Formatar(pFormato, pArgumentos), llWarn);
}

void TPadrao::RegistrarInformacao(const QString& pFormato, const QVariantList& pArgumentos) const
{
    Registrar(Formatar(pFormato, pArgumentos), llInfo);
}

void TPadrao::RegistrarDepuracao(const QString& pFormato, const QVariantList& pArgumentos) const
{
    Registrar(Formatar(pFormato, pArgumentos), llDebug);
}
