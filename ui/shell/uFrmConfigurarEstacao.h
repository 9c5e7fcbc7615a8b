#pragma once
#include "ui/shell/uFrmPadrao.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;

// "Configurar Estação": the station's label printer model and port, kept in
// the station file. Save and Cancel come from the main window's toolbar.
class TfrmConfigurarEstacao : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmConfigurarEstacao(QWidget* pPai = nullptr);

    void LerConfiguracao();
    void Cancelar() override;

    QGroupBox* rdgImpressora;
    QButtonGroup* FItensImpressora;
    QLineEdit* edtPorta;

protected:
    void DesabilitarCampos() override;
    void LimparCampos() override;
    void GravarRegistro() override;
};
