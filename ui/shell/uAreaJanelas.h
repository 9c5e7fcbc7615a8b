#pragma once
#include <QMdiArea>
#include <QPixmap>

// The main window's multi-document area: the brand colour with the logo
// centred behind the child windows.
class TAreaJanelas : public QMdiArea {
    Q_OBJECT

public:
    explicit TAreaJanelas(QWidget* pPai = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap ImgLogo;
};
