#include "ui/checking/uMedidor.h"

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

// The scale runs from 180 degrees (0) to 0 degrees (the maximum). Percents
// and positions outside the scale are drawn at its ends.
void TMedidor::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), FCorFundo);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const int raio = qMax(10, qMin(width() / 2 - 12, height() - 34));
    const QPointF centro(width() / 2.0, height() - 22.0);
    const QRectF arco(centro.x() - raio, centro.y() - raio, 2.0 * raio, 2.0 * raio);

    if (FZonas) {
        const int p1 = qBound(0, FPercent1, 100);
        const int p2 = qBound(0, FPercent2, 100 - p1);
        const int limites[4] = {0, p1, p1 + p2, 100};
        for (int z = 0; z < 3; ++z) {
            if (limites[z + 1] <= limites[z])
                continue;
            p.setPen(QPen(FZona[z], 8, Qt::SolidLine, Qt::FlatCap));
            const int inicio = int(180 * 16 * (1.0 - limites[z] / 100.0));
            const int fim = int(180 * 16 * (1.0 - limites[z + 1] / 100.0));
            p.drawArc(arco.adjusted(4, 4, -4, -4), fim, inicio - fim);
        }
    }

    // Whole-number marks at the ends and the middle of the scale.
    p.setPen(Qt::black);
    QFont fonte = p.font();
    fonte.setPointSize(7);
    p.setFont(fonte);
    if (FMaximo > 0) {
        for (int valor : {0, FMaximo / 2, FMaximo}) {
            const double angulo = M_PI * (1.0 - double(valor) / FMaximo);
            const QPointF ponto(centro.x() + (raio + 8) * qCos(angulo), centro.y() - (raio + 8) * qSin(angulo));
            p.drawText(QRectF(ponto.x() - 20, ponto.y() - 7, 40, 14), Qt::AlignCenter, QString::number(valor));
        }
    }

    const double fracao = FMaximo > 0 ? qBound(0.0, double(FPosicao) / FMaximo, 1.0) : 0.0;
    const double angulo = M_PI * (1.0 - fracao);
    p.setPen(QPen(FCorPonteiro, 2));
    p.drawLine(centro, QPointF(centro.x() + (raio - 6) * qCos(angulo), centro.y() - (raio - 6) * qSin(angulo)));
    p.setBrush(FCorPonteiro);
    p.drawEllipse(centro, 3, 3);

    p.drawText(QRectF(0, height() - 18, width(), 16), Qt::AlignCenter, FLegenda);
}
