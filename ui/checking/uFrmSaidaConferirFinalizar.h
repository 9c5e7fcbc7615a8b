#pragma once
#include "ui/shell/uFrmPadrao.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The step an arrow key takes in a list of options: 1 (Down, Right), -1 (Up,
// Left), 0 for any other key.
int PassoSeta(int pTecla);
// The option an arrow step chooses among pTotal: the next from the checked
// one, or from the focused one while none is checked, round the list.
int OpcaoPelaSeta(int pMarcada, int pFocada, int pPasso, int pTotal);

// What to do with a volume's pendencies when it is finished: print them,
// finish short, or move them to a new volume. OK carries the chosen option;
// Esc or the close box leave the check open.
class TfrmSaidaConferirFinalizar : public TfrmPadrao {
    Q_OBJECT

public:
    enum TOpcao { opImprimirPendencias = 0, opFinalizarComPendencias = 1, opCriarNovoVolume = 2 };

    explicit TfrmSaidaConferirFinalizar(QWidget* pPai = nullptr);

    // The selected option's index, -1 when none is.
    int OpcaoSelecionada() const;

    QGroupBox* rgpFinalizar;
    QRadioButton* rbtOpcoes[3];
    QPushButton* btnOk;
    QPushButton* btnCancelar;

protected:
    bool FormKeyPress(QKeyEvent* pTecla) override;

private:
    void btnOkClick();

    QButtonGroup* FGrupo;
};
