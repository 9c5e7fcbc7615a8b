#pragma once
#include "domain/uTPadrao.h"

#include <QDateTime>

// One audit history entry: who did what to which record, from which station.
class THistorico : public TPadrao {
public:
    THistorico() : TPadrao("THistorico") {}

    // Inserts the entry into tbHistorico, inside the caller's transaction when
    // one is open. A zero (invalid) DataHora means now, by the server's clock.
    void Salvar();

    int Codigo() const { return FCodigo; }
    int CodigoUsuario() const { return FCodigoUsuario; }
    void SetCodigoUsuario(int p) { FCodigoUsuario = p; }
    int CodigoFuncao() const { return FCodigoFuncao; }
    void SetCodigoFuncao(int p) { FCodigoFuncao = p; }
    qint64 CodigoRegistro() const { return FCodigoRegistro; }
    void SetCodigoRegistro(qint64 p) { FCodigoRegistro = p; }
    QDateTime DataHora() const { return FDataHora; }
    void SetDataHora(const QDateTime& p) { FDataHora = p; }
    QString Estacao() const { return FEstacao; }
    void SetEstacao(const QString& p) { FEstacao = p; }
    QString Modulo() const { return FModulo; }
    void SetModulo(const QString& p) { FModulo = p; }
    QString Versao() const { return FVersao; }
    void SetVersao(const QString& p) { FVersao = p; }
    QString Observacao() const { return FObservacao; }
    void SetObservacao(const QString& p) { FObservacao = p; }

private:
    int FCodigo = 0;
    int FCodigoUsuario = 0;
    int FCodigoFuncao = 0;
    qint64 FCodigoRegistro = 0;
    QDateTime FDataHora;
    QString FEstacao;
    QString FModulo;
    QString FVersao;
    QString FObservacao;
};
