#pragma once
#include "infra/uClientDataSet.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TModeloDataSet;

// The generic search dialog: a criterion, a text, a result grid whose column
// titles sort it. Enter moves to the next field; Enter or a double click in
// the grid chooses the current row; Esc cancels. Descendants say how to
// search (PesquisarRegistros) and which columns the grid shows.
class TfrmPadraoPesquisar : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPadraoPesquisar(QWidget* pPai = nullptr);
    ~TfrmPadraoPesquisar() override;

    void ExecutarPesquisa();
    void SelecionarRegistro();

    TClientDataSet cdsPesquisar;
    QLabel* lblPesquisarPor;
    QComboBox* cbbPesquisar;
    QLabel* lblPesquisar;
    QLineEdit* edtPesquisar;
    QPushButton* btnPesquisar;
    QTableView* dbgPesquisar;
    QLabel* lblTotal;

protected:
    virtual void PesquisarRegistros() = 0;
    // Call after adding the criteria and defining the fields.
    void Preparar();
    bool eventFilter(QObject* pObjeto, QEvent* pEvento) override;
    void showEvent(QShowEvent* e) override;

private:
    void FocarProximo();

    TModeloDataSet* FModelo;
};
