#pragma once
#include <QColor>
#include <QWidget>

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
