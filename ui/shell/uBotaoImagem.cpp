#include "ui/shell/uBotaoImagem.h"

#include <QEnterEvent>
#include <QPainter>

TBotaoImagem::TBotaoImagem(const QPixmap& pNormal, const QPixmap& pDestaque, const QString& pDica,
                           QWidget* pPai)
    : QAbstractButton(pPai), FNormal(pNormal), FDestaque(pDestaque)
{
    setToolTip(pDica);
    setAccessibleName(pDica);
    setCursor(Qt::PointingHandCursor);
    // A picture is clicked, never tabbed to: focus stays in the fields.
    setFocusPolicy(Qt::NoFocus);
    FPodeDestacar = [this] { return isEnabled(); };
}

void TBotaoImagem::DefinirDestaque(bool pDestacado)
{
    if (FDestacado == pDestacado)
        return;
    FDestacado = pDestacado;
    update();
}

QSize TBotaoImagem::sizeHint() const { return FNormal.deviceIndependentSize().toSize() + QSize(8, 8); }

void TBotaoImagem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A button the active window does not take is fainter than one it does.
    if (!isEnabled())
        p.setOpacity(0.4);
    const QPixmap& imagem = FDestacado ? FDestaque : FNormal;
    const QSize tamanho = imagem.deviceIndependentSize().toSize();
    p.drawPixmap((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2, imagem);
}

void TBotaoImagem::enterEvent(QEnterEvent* e)
{
    QAbstractButton::enterEvent(e);
    emit Entrou();
    DefinirDestaque(FPodeDestacar && FPodeDestacar());
}

void TBotaoImagem::leaveEvent(QEvent* e)
{
    QAbstractButton::leaveEvent(e);
    DefinirDestaque(false);
}

void TBotaoImagem::changeEvent(QEvent* e)
{
    QAbstractButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        DefinirDestaque(false);
}
