#include "infra/uFormatar.h"

QString Formatar(const QString& pFormato, const QVariantList& pArgumentos)
{
    QString r;
    int proximo = 0;
    for (int i = 0; i < pFormato.size(); ++i) {
        QChar c = pFormato[i];
        if (c != QLatin1Char('%') || i + 1 >= pFormato.size()) {
            r += c;
            continue;
        }
        QChar tipo = pFormato[++i];
        if (tipo == QLatin1Char('%'))
            r += tipo;
        else if ((tipo == QLatin1Char('s') || tipo == QLatin1Char('d')) && proximo < pArgumentos.size())
            r += pArgumentos[proximo++].toString();
        else
            r += QLatin1Char('%') + tipo;
    }
    return r;
}
