#pragma once
#include <QColor>

// The arithmetic of the checking screen's meters, apart from the widgets so
// that its edges can be tested one by one.

// The background colours of the meters.
QColor CorVerde();
QColor CorAmarela();
QColor CorVermelha();

// Percent of the requested units checked, cut to a whole number; 0 when
// nothing is requested.
int EficienciaPercentual(double pConferido, double pSolicitado);
// Green at 100, red at or below the minimum, yellow between.
QColor CorEficiencia(int pEficiencia, double pMinima);

// Units per hour since the volume was opened, cut to a whole number. A closed
// case counts as one unit once anything in it is checked.
int Produtividade(int pTempo, bool pCaixaFechada, double pConferido, int pQuantidadeInicial);
// Red below the acceptable level, yellow below the target, green from it.
QColor CorProdutividade(int pProdutividade, int pMeta, int pAceitavel);

// The productivity meter's scale: up to the target plus 25 %, red to the
// acceptable level, yellow to the target, green above. A target of 0 or less
// gives no scale and no zones.
struct TEscalaProdutividade {
    int Maximo = 0;
    int Percent1 = 0;
    int Percent2 = 0;
    bool Zonas = false;
};
TEscalaProdutividade EscalaProdutividade(int pMeta, int pAceitavel);

// The figure a display of pDigitos digits shows for pValor: the largest it
// holds when pValor has more digits (a display that overflows shows 0, which
// reads as "nothing done" while the meter is green).
int FiguraVisor(int pValor, int pDigitos);
