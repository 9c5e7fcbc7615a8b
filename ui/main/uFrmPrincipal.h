#pragma once
#include "ui/shell/uFrmPadraoPrincipal.h"

class QMenu;

// The checking station's main window: module 7, its title, and the menus
// "Conferir" and "Relatórios".
class TfrmPrincipal : public TfrmPadraoPrincipal {
    Q_OBJECT

public:
    explicit TfrmPrincipal(const QStringList& pArgumentos, QWidget* pPai = nullptr);
    ~TfrmPrincipal() override;

    QAction* Sada1;
    QAction* Produtividade1;
    QAction* SobrasdeConferencia1;

protected:
    void MnSairNotaVersaoClick() override;
    void Sada1Click();
    void Produtividade1Click();
    void SobrasdeConferencia1Click();

private:
    QMenu* mnConferir;
    QMenu* mnRelatorios;
};

// The program's main window, created by the start-up sequence.
extern TfrmPrincipal* frmPrincipal;
