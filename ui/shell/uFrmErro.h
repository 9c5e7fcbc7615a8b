#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The red window of a failed scan. It sounds when created and has no key
// handling of its own, so a scanner's Enter cannot dismiss it: the operator
// clicks "Ok" or closes it. Restyled, it is also the notice of a new volume.
class TfrmErro : public QDialog {
    Q_OBJECT

public:
    explicit TfrmErro(QWidget* pPai = nullptr);

    // Shows pTexto modally in a new window, destroyed afterwards.
    static void Mostrar(const QString& pTexto, QWidget* pPai = nullptr);
    // The same window as a notice: its caption and colours.
    static void MostrarAviso(const QString& pTitulo, const QString& pTexto, const QColor& pFundo,
                             const QColor& pCorTexto, QWidget* pPai = nullptr);

    void DefinirTexto(const QString& pTexto);
    void DefinirCores(const QColor& pFundo, const QColor& pTexto);

    QPlainTextEdit* edtErro;
    QPushButton* btnOk;

protected:
    void keyPressEvent(QKeyEvent* pTecla) override;

private:
    QLabel* imgErro;
};
