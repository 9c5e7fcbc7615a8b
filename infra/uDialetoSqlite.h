#pragma once
#include "infra/uDialeto.h"

// Date-times are stored as text 'yyyy-mm-dd hh:mm:ss.zzz', so that text order
// is time order and the server's functions read them directly.
class TDialetoSqlite : public TDialeto {
public:
    // Makes the embedded server's clock read this moment ('yyyy-mm-dd
    // hh:mm:ss') in the statements written from now on, so that calendar
    // edges can be tested; an empty text gives the real clock back.
    static void FixarRelogio(const QString& pMomento);

    QString Nome() const override { return QStringLiteral("SQLite"); }
    QString DataHoraAtual() const override;
    QString DataHoraServidor() const override;
    QString Hoje() const override;
    QString InicioDoMes() const override;
    QString InicioDoProximoMes() const override;
    QString InicioDoAno() const override;
    QString DiaDe(const QString& pExpr) const override;
    QString SomarDias(const QString& pExpr, int pDias) const override;
    QString TextoParaDataHora(const QString& pExpr) const override;
    QString SegundosEntre(const QString& pInicio, const QString& pFim) const override;
    QString Hora(const QString& pExpr) const override;
    QString Dia(const QString& pExpr) const override;
    QString Mes(const QString& pExpr) const override;
    QString Ano(const QString& pExpr) const override;
    QString TextoParaInteiro(const QString& pExpr) const override;
    QString SemZerosAEsquerda(const QString& pExpr) const override;
    QString Concatenar(const QString& pA, const QString& pB) const override;
    QString ParaTexto(const QString& pExpr) const override;
    QString SemBloqueio() const override;
    QString BloqueioAtualizacao() const override;
    QString VersaoServidor() const override;
    QString NivelServidor() const override;
    QString EdicaoServidor() const override;
    QString PreambuloTransacao() const override;
    QString InicioTransacao() const override;
    QString EsperaBloqueio(int pMilissegundos) const override;
    bool EhErroBloqueio(const QString& pCodigo, const QString& pTexto) const override;
};
