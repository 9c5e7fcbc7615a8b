#include "ui/checking/uIndicadoresConferencia.h"

#include <QtGlobal>
#include <cmath>
#include <limits>

namespace {

// A value cut to its integer part, kept inside int: no overflow, no NaN.
int Inteiro(double pValor)
{
    if (!std::isfinite(pValor))
        return 0;
    return int(qBound<double>(std::numeric_limits<int>::min(), std::trunc(pValor), std::numeric_limits<int>::max()));
}

}  // namespace

QColor CorVerde() { return QColor(Qt::green); }
QColor CorAmarela() { return QColor(Qt::yellow); }
QColor CorVermelha() { return QColor(Qt::red); }

int EficienciaPercentual(double pConferido, double pSolicitado)
{
    return pSolicitado > 0 ? Inteiro(pConferido * 100 / pSolicitado) : 0;
}

QColor CorEficiencia(int pEficiencia, double pMinima)
{
    if (pEficiencia == 100)
        return CorVerde();
    if (pMinima >= pEficiencia)
        return CorVermelha();
    return CorAmarela();
}

int Produtividade(int pTempo, bool pCaixaFechada, double pConferido, int pQuantidadeInicial)
{
    if (pTempo <= 0)
        return 0;
    if (pCaixaFechada)
        return pConferido > 0 ? Inteiro(1.0 / pTempo * 3600) : 0;
    return Inteiro((pConferido - pQuantidadeInicial) / pTempo * 3600);
}

QColor CorProdutividade(int pProdutividade, int pMeta, int pAceitavel)
{
    if (pProdutividade < pAceitavel)
        return CorVermelha();
    if (pProdutividade < pMeta)
        return CorAmarela();
    return CorVerde();
}

TEscalaProdutividade EscalaProdutividade(int pMeta, int pAceitavel)
{
    TEscalaProdutividade e;
    if (pMeta <= 0)
        return e;
    const double maximo = pMeta * 1.25;
    e.Maximo = Inteiro(maximo);
    e.Percent1 = Inteiro(pAceitavel / maximo * 100);
    e.Percent2 = Inteiro(pMeta / maximo * 100) - e.Percent1;
    e.Zonas = true;
    return e;
}

int FiguraVisor(int pValor, int pDigitos)
{
    int maior = 0;
    for (int i = 0; i < pDigitos && maior < 100000000; ++i)
        maior = maior * 10 + 9;
    return qBound(-maior / 10, pValor, maior);
}
