#pragma once
#include <QAbstractButton>
#include <QPixmap>
#include <functional>

// A picture button: it shows its normal picture, and its highlighted one while
// the mouse is over it and the button may light up (by default: while it is
// enabled). The toolbar's buttons are grey until lit; the login's two
// buttons light up on hover and while their action runs.
class TBotaoImagem : public QAbstractButton {
    Q_OBJECT

public:
    TBotaoImagem(const QPixmap& pNormal, const QPixmap& pDestaque, const QString& pDica,
                 QWidget* pPai = nullptr);

    void DefinirPodeDestacar(std::function<bool()> pPodeDestacar) { FPodeDestacar = std::move(pPodeDestacar); }
    bool Destacado() const { return FDestacado; }
    void DefinirDestaque(bool pDestacado);

    QSize sizeHint() const override;

signals:
    // The mouse came over the button (before it decides whether to light up).
    void Entrou();

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QPixmap FNormal;
    QPixmap FDestaque;
    bool FDestacado = false;
    std::function<bool()> FPodeDestacar;
};
