#pragma once
#include <QDialog>

class QLabel;

// "Sobre": module, version and the maker's rights line. Esc closes it.
class TfrmSobre : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSobre(QWidget* pPai = nullptr);

    QLabel* lblModulo;
    QLabel* lblVersao;
    QLabel* lblDireitos;

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
};
