/*
 * Declares the SQL Server dialect. It keeps the base class's ParteInteira, BloqueioDeChaves,
 * ProximoCodigo, Recursivo and BloqueioAtualizacaoFinal, so keys are locked and "MAX + 1" is read
 * under its table hints.
 */
#pragma once
#include "infra/uDialeto.h"

class TDialetoSqlServer : public TDialeto {
public:
    QString Nome() const override { return QStringLiteral("SQL Server"); }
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
    /* Overrides the base identity so text parameters are cast to the columns' varchar(255). */
    QString ParametroTexto(const QString& pParametro) const override;
    QString SemBloqueio() const override;
    QString BloqueioAtualizacao() const override;
    QString RetornoAtualizacao(const QString& pColunas) const override;
    /* Left empty because OUTPUT already stands between SET and WHERE; keeping the base's "
       returning " would add a clause SQL Server refuses. */
    QString RetornoAtualizacaoFinal(const QString&) const override { return QString(); }
    QString VersaoServidor() const override;
    QString NivelServidor() const override;
    QString EdicaoServidor() const override;
    QString PreambuloTransacao() const override;
    QString AjustesSessao() const override;
    /* Left empty, so the client library's own transaction call opens each transaction. */
    QString InicioTransacao() const override;
    QString EsperaBloqueio(int pMilissegundos) const override;
    bool EhErroBloqueio(const QString& pCodigo, const QString& pTexto) const override;
};
