#pragma once
#include <QDialog>
#include <QList>
#include <QPointer>

class QLabel;
class QTimer;

// "Processando...": shown around a long operation while every other window of
// the program is disabled. "AGUARDE..." grows one letter every half second.
class TfrmAguarde : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAguarde(QWidget* pPai = nullptr);

    // Creates the one instance, disables every other window (listed in
    // pJanelas, to be enabled again), shows it and lets it paint.
    static void Mostrar(QList<QPointer<QWidget>>& pJanelas);
    // Enables the listed windows again and destroys the instance.
    static void Fechar(QList<QPointer<QWidget>>& pJanelas);
    static TfrmAguarde* Instancia();
    // Shows the window while the station connects to the database again
    // after a lost session (unless an operation already shows it).
    static void MostrarNaReconexao();

    QString TextoAnimado() const;
    void Timer1Timer();

private:
    QLabel* lblAguarde;
    QTimer* Timer1;
    int FContador = 1;
};
