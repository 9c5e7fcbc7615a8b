#pragma once
#include <QColor>
#include <QRectF>
#include <QWidget>
#include <array>

// An angular meter: a half-circle scale of whole numbers from 0 to its
// maximum, three coloured zones along it, a needle, a caption, and the whole
// control painted in a background colour that tells the state.
class TMedidor : public QWidget {
    Q_OBJECT

public:
    explicit TMedidor(const QString& pLegenda, QWidget* pPai = nullptr);

    int Maximo() const { return FMaximo; }
    void SetMaximo(int pMaximo);
    int Posicao() const { return FPosicao; }
    void SetPosicao(int pPosicao);
    // Zone 1 covers the first pPercent1 percent of the scale, zone 2 the next
    // pPercent2, zone 3 the rest.
    void SetZonas(int pPercent1, int pPercent2);
    // No zones at all (a scale that cannot be divided).
    void SemZonas();
    bool TemZonas() const { return FZonas; }
    int Percent1() const { return FPercent1; }
    int Percent2() const { return FPercent2; }
    void SetCoresZonas(const QColor& pZona1, const QColor& pZona2, const QColor& pZona3);
    QColor CorFundo() const { return FCorFundo; }
    void SetCorFundo(const QColor& pCor);
    void SetCorPonteiro(const QColor& pCor);

    QSize sizeHint() const override { return QSize(180, 120); }

    // Where the scale goes at the current size: every mark's text and the
    // caption stay inside the frame with a margin, whatever the size, the
    // font and the width of the maximum.
    struct TGeometria {
        QPointF Centro;
        double Raio = 0;
        std::array<QRectF, 3> Marcas;  // 0, half, maximum
        QRectF Legenda;
    };
    TGeometria Geometria() const;
    QFont FonteMarcas() const;

protected:
    void paintEvent(QPaintEvent* pEvento) override;

private:
    QString FLegenda;
    int FMaximo = 100;
    int FPosicao = 0;
    int FPercent1 = 0;
    int FPercent2 = 0;
    bool FZonas = true;
    QColor FZona[3] = {Qt::red, Qt::yellow, Qt::green};
    QColor FCorFundo = Qt::white;
    QColor FCorPonteiro = Qt::black;
};
