/*
 * Default versions of the two lock-taking fragments, built from the dialect's own
 * BloqueioAtualizacao and BloqueioAtualizacaoFinal hints.
 */
#include "infra/uDialeto.h"

QString TDialeto::BloqueioDeChaves(const QString& pTabela, const QString& pColuna, const QString& pChaves) const
{
    // With table tbX, column Codigo and hint " WITH (UPDLOCK, HOLDLOCK)", this gives "select
    // Codigo from tbX WITH (UPDLOCK, HOLDLOCK) where Codigo in (...)".
    return QStringLiteral("select %2 from %1%3 where %2 in (%4)%5")
        .arg(pTabela, pColuna, BloqueioAtualizacao(), pChaves, BloqueioAtualizacaoFinal());
}

QString TDialeto::ProximoCodigo(const QString& pColuna, const QString& pTabela, const QString& pColunaFiltro,
                                const QString& pValorFiltro) const
{
    // COALESCE makes an empty table or filter yield 1.
    QString sql = QStringLiteral("(SELECT COALESCE(MAX(%1), 0) + 1 FROM %2%3")
                      .arg(pColuna, pTabela, BloqueioAtualizacao());
    if (!pColunaFiltro.isEmpty())
        sql += QStringLiteral(" WHERE %1 = %2").arg(pColunaFiltro, pValorFiltro);
    return sql + QLatin1Char(')');
}
