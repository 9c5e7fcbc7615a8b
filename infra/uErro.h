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

// An operation refused because of the state it found (a volume another
// station finished, a box already in use): nothing was written, and trying
// again will not help until the operator reads the record again.
class ERecusa : public EErro {
public:
    using EErro::EErro;
};

// The message of any exception, as the operator should read it.
QString MensagemDe(const std::exception& e);

// Raises e again as a plain EErro with the same message; a refusal keeps its
// kind, so that callers can tell it from a failure worth trying again.
[[noreturn]] void RelancarComMesmaMensagem(const std::exception& e);

// Runs f and re-raises any failure as a plain EErro with the same message
// (only a refusal keeps its kind: see RelancarComMesmaMensagem).
template <typename F>
void ComMesmaMensagem(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        RelancarComMesmaMensagem(e);
    }
}
