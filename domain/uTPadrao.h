#pragma once
#include <QString>
#include <QVariantList>

class TLoggerSingleton;

// Base of every entity class: the logging and error steps, each prefixing the
// message with "[" + class name + "] ".
class TPadrao {
public:
    explicit TPadrao(const char* pNomeClasse) : FNomeClasse(QLatin1String(pNomeClasse)) {}
    virtual ~TPadrao() = default;

    const QString& NomeClasse() const { return FNomeClasse; }

    // The lookups' failure: logs "[class] message" at error level and raises
    // the message without the prefix.
    [[noreturn]] static void FalharBusca(const char* pNomeClasse, const QString& pMensagem);

protected:
    [[noreturn]] void GerarErro(const QString& pMensagem) const;
    [[noreturn]] void GerarErroFmt(const QString& pFormato, const QVariantList& pArgumentos) const;
    void RegistrarErro(const QString& pMensagem) const;
    void RegistrarAviso(const QString& pFormato, const QVariantList& pArgumentos = {}) const;
    void RegistrarInformacao(const QString& pFormato, const QVariantList& pArgumentos = {}) const;
    void RegistrarDepuracao(const QString& pFormato, const QVariantList& pArgumentos = {}) const;

    mutable TLoggerSingleton* FLogger = nullptr;

private:
    QString Prefixado(const QString& pMensagem) const;
    void Registrar(const QString& pMensagem, int pNivel) const;

    QString FNomeClasse;
};
