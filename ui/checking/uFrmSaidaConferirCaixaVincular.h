#pragma once
#include "ui/shell/uFrmPadrao.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TSaidaVolume;

// Links the returnable box a volume travels in, scanned when the check of a
// tracked box type starts. OK: a box is linked, or the operator may go on
// without one; Cancel: the check is abandoned.
class TfrmSaidaConferirCaixaVincular : public TfrmPadrao {
    Q_OBJECT

public:
    TfrmSaidaConferirCaixaVincular(TSaidaVolume& pVolume, QWidget* pPai = nullptr);

    QLabel* lblCodigoSaida;
    QLabel* lblNumeroVolume;
    QLineEdit* edtCodigoCaixa;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

protected:
    void showEvent(QShowEvent* pEvento) override;
    bool FormKeyPress(QKeyEvent* pTecla) override;
    void keyPressEvent(QKeyEvent* pTecla) override;

private:
    void FormShow();
    void btnOkClick();
    void btnCancelarClick();

    TSaidaVolume& vgVolume;
};
