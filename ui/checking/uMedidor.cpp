#include "ui/checking/uMedidor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

TMedidor::TMedidor(const QString& pLegenda, QWidget* pPai) : QWidget(pPai), FLegenda(pLegenda)
{
    setMinimumSize(160, 110);
}

void TMedidor::SetMaximo(int pMaximo)
{
    FMaximo = pMaximo;
    update();
}

void TMedidor::SetPosicao(int pPosicao)
{
    FPosicao = pPosicao;
    update();
}

void TMedidor::SetZonas(int pPercent1, int pPercent2)
{
    FPercent1 = pPercent1;
    FPercent2 = pPercent2;
    FZonas = true;
    update();
}

void TMedidor::SemZonas()
{
    FPercent1 = FPercent2 = 0;
    FZonas = false;
    update();
}

void TMedidor::SetCoresZonas(const QColor& pZona1, const QColor& pZona2, const QColor& pZona3)
{
    FZona[0] = pZona1;
    FZona[1] = pZona2;
    FZona[2] = pZona3;
    update();
}

void TMedidor::SetCorFundo(const QColor& pCor)
{
    FCorFundo = pCor;
    update();
}

void TMedidor::SetCorPonteiro(const QColor& pCor)
{
    FCorPonteiro = pCor;
    update();
}

QFont TMedidor::FonteMarcas() const
{
    QFont fonte = font();
    fonte.setPointSize(7);
    return fonte;
}

namespace {
// Room kept free inside the frame, and between the arc and its marks.
const double kMargem = 3;
const double kFolgaMarca = 3;
const double kEspessuraZona = 8;
}  // namespace

// The marks sit just outside the arc: the two ends beside it, the middle
// above it. The radius is the largest that keeps them all inside.
TMedidor::TGeometria TMedidor::Geometria() const
{
    const QFontMetricsF marcas(FonteMarcas());
    const QFontMetricsF legenda(font());
    double largura = 0;
    for (int valor : {0, FMaximo / 2, FMaximo})
        largura = qMax(largura, marcas.horizontalAdvance(QString::number(valor)));
    largura += 2;
    const double altura = marcas.height();

    TGeometria g;
    g.Legenda = QRectF(kMargem, height() - kMargem - legenda.height(), width() - 2 * kMargem, legenda.height());
    // The end marks hang half below the centre line, above the caption.
    const double centroY = g.Legenda.top() - altura / 2;
    const double raioLargura = width() / 2.0 - kMargem - kFolgaMarca - largura;
    const double raioAltura = centroY - kMargem - altura - kFolgaMarca;
    g.Raio = qMax(10.0, qMin(raioLargura, raioAltura));
    g.Centro = QPointF(width() / 2.0, centroY);
    const double lado = g.Raio + kFolgaMarca;
    g.Marcas[0] = QRectF(g.Centro.x() - lado - largura, centroY - altura / 2, largura, altura);
    g.Marcas[1] = QRectF(g.Centro.x() - largura / 2, centroY - lado - altura, largura, altura);
    g.Marcas[2] = QRectF(g.Centro.x() + lado, centroY - altura / 2, largura, altura);
    return g;
}

// The scale runs from 180 degrees (0) to 0 degrees (the maximum). Percents
// and positions outside the scale are drawn at its ends.
void TMedidor::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), FCorFundo);
    p.setPen(Qt::black);
    // A one-pixel frame, kept sharp: smoothed, it would bleed inwards.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);

    const TGeometria g = Geometria();
    const double raio = g.Raio;
    const QPointF centro = g.Centro;
    const QRectF arco(centro.x() - raio, centro.y() - raio, 2.0 * raio, 2.0 * raio);
    const double meia = kEspessuraZona / 2;

    if (FZonas) {
        const int p1 = qBound(0, FPercent1, 100);
        const int p2 = qBound(0, FPercent2, 100 - p1);
        const int limites[4] = {0, p1, p1 + p2, 100};
        for (int z = 0; z < 3; ++z) {
            if (limites[z + 1] <= limites[z])
                continue;
            p.setPen(QPen(FZona[z], kEspessuraZona, Qt::SolidLine, Qt::FlatCap));
            const int inicio = int(180 * 16 * (1.0 - limites[z] / 100.0));
            const int fim = int(180 * 16 * (1.0 - limites[z + 1] / 100.0));
            p.drawArc(arco.adjusted(meia, meia, -meia, -meia), fim, inicio - fim);
        }
    }

    // Whole-number marks at the ends and the middle of the scale.
    p.setPen(Qt::black);
    p.setFont(FonteMarcas());
    if (FMaximo > 0) {
        const int valores[3] = {0, FMaximo / 2, FMaximo};
        for (int i = 0; i < 3; ++i)
            p.drawText(g.Marcas[i], Qt::AlignCenter, QString::number(valores[i]));
    }

    const double fracao = FMaximo > 0 ? qBound(0.0, double(FPosicao) / FMaximo, 1.0) : 0.0;
    const double angulo = M_PI * (1.0 - fracao);
    p.setPen(QPen(FCorPonteiro, 2));
    p.drawLine(centro, QPointF(centro.x() + (raio - 6) * qCos(angulo), centro.y() - (raio - 6) * qSin(angulo)));
    p.setBrush(FCorPonteiro);
    p.drawEllipse(centro, 3, 3);

    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(g.Legenda, Qt::AlignCenter, FLegenda);
}
