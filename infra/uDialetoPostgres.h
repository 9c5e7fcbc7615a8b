#pragma once
#include "infra/uDialeto.h"

// PostgreSQL: date-times are timestamp columns and the server's local time is
// the session's time zone. Locks are taken with FOR UPDATE at the end of a
// select, and "MAX + 1" keys through the schema's fnProximoCodigo, which
// reads the maximum only once it holds the lock (see db/postgresql).
class TDialetoPostgres : public TDialeto {
public:
    QString Nome() const override { return QStringLiteral("PostgreSQL"); }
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
    QString ParteInteira(const QString& pExpr) const override;
    QString Concatenar(const QString& pA, const QString& pB) const override;
    QString ParaTexto(const QString& pExpr) const override;
    QString SemBloqueio() const override;
    QString BloqueioAtualizacao() const override;
    QString BloqueioAtualizacaoFinal() const override;
    QString BloqueioDeChaves(const QString& pTabela, const QString& pColuna, const QString& pChaves) const override;
    QString ProximoCodigo(const QString& pColuna, const QString& pTabela, const QString& pColunaFiltro = QString(),
                          const QString& pValorFiltro = QString()) const override;
    QString Recursivo() const override;
    QString VersaoServidor() const override;
    QString NivelServidor() const override;
    QString EdicaoServidor() const override;
    QString PreambuloTransacao() const override;
    QString InicioTransacao() const override;
    QString EsperaBloqueio(int pMilissegundos) const override;
    QString AjustesSessao() const override;
    bool EhErroBloqueio(const QString& pCodigo, const QString& pTexto) const override;
};
