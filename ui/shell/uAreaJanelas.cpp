#include "ui/shell/uAreaJanelas.h"

#include "ui/shell/uIcones.h"

#include <QPainter>

TAreaJanelas::TAreaJanelas(QWidget* pPai) : QMdiArea(pPai), ImgLogo(Logotipo(QSize(553, 200)))
{
    setBackground(QColor(kCorMarca));
}

void TAreaJanelas::paintEvent(QPaintEvent* e)
{
    QMdiArea::paintEvent(e);
    QPainter p(viewport());
    // Centred in whole pixels, halves rounded toward zero.
    p.drawPixmap((viewport()->width() - ImgLogo.width()) / 2, (viewport()->height() - ImgLogo.height()) / 2, ImgLogo);
}
