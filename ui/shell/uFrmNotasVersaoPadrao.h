#pragma once
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "Notas da Versão": a release chosen in the list shows its date and notes.
// A program fills the three parallel lists, newest release first, and calls
// CarregarVersoes().
class TFrmNotasVersaoPadrao : public QDialog {
    Q_OBJECT

public:
    explicit TFrmNotasVersaoPadrao(QWidget* pPai = nullptr);

    void CbVersaoClick();

    QComboBox* CbVersao;
    QLineEdit* EdtDtLiberacao;
    QPlainTextEdit* MmNotas;

    QStringList Versao;
    QStringList DtLiberacao;
    // Numbered items of one release, separated by carriage returns.
    QStringList Notas;

protected:
    void CarregarVersoes();
};
