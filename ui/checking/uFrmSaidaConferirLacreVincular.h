#pragma once
#include "ui/shell/uFrmPadrao.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TClientDataSet;
class TSaidaVolume;

// The seals that close a volume's box, scanned before the volume is finished.
// OK: the seals are stored for the volume; Cancel: the finishing is abandoned.
class TfrmSaidaConferirLacreVincular : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmSaidaConferirLacreVincular(TSaidaVolume* pVolume, QWidget* pPai = nullptr);

    QLineEdit* edtNumeroLacre;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QTableView* dbgLacres;
    QLabel* lblTotal;
    TClientDataSet* cdsLacres;

    // The seal in the number field, as leaving the field reads it.
    void edtNumeroLacreExit();
    void btnOkClick();
    void btnCancelarClick();

protected:
    void showEvent(QShowEvent* pEvento) override;
    bool FormKeyPress(QKeyEvent* pTecla) override;

private:
    [[noreturn]] void RecusarLacre(const QString& pMensagem);
    void AtualizarTotal();
    int QtdLacre() const;

    TSaidaVolume* vgVolume;
};

// The instance the start-up sequence creates, hidden; the checking screen
// opens a fresh dialog each time it links seals.
extern TfrmSaidaConferirLacreVincular* frmSaidaConferirLacreVincular;
