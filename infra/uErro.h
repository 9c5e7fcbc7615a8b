#pragma once
#include <QByteArray>
#include <QString>
#include <exception>

// The one exception type for failures meant for the operator: its text is the
// Portuguese message shown as it stands.
class EErro : public std::exception {
public:
    explicit EErro(const QString& pMensagem);
    const QString& Mensagem() const { return FMensagem; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMensagem;
    QByteArray FUtf8;
};

// A file operation that failed; carries the operating system's error code.
class EEntradaSaida : public EErro {
public:
    EEntradaSaida(const QString& pMensagem, int pCodigoSistema);
    int CodigoSistema() const { return FCodigoSistema; }

private:
    int FCodigoSistema;
};

// The message of any exception, as the operator should read it.
QString MensagemDe(const std::exception& e);

// Runs f and re-raises any failure as a plain EErro with the same message
// (the kind of the failure is not preserved, as the domain's pattern asks).
template <typename F>
void ComMesmaMensagem(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        throw EErro(MensagemDe(e));
    }
}
