#include "infra/uDialeto.h"

QString TDialeto::ProximoCodigo(const QString& pColuna, const QString& pTabela,
                                const QString& pFiltro) const
{
    QString sql = QStringLiteral("(SELECT COALESCE(MAX(%1), 0) + 1 FROM %2%3")
                      .arg(pColuna, pTabela, BloqueioAtualizacao());
    if (!pFiltro.isEmpty())
        sql += QStringLiteral(" WHERE ") + pFiltro;
    return sql + QLatin1Char(')');
}
