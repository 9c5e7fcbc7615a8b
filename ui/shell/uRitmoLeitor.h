#pragma once
#include <QObject>
#include <QtGlobal>

class QKeyEvent;

// Tells a scanner's keys from a person's by their pace. A keyboard-wedge
// scanner types a whole code in a few milliseconds per character and ends it
// with Enter; a person never types a character and then Enter that fast. An
// Enter that follows a character by less than the interval is a scan's.
class TRitmoLeitor {
public:
    enum class TTecla { Caractere, Enter, Outra };

    explicit TRitmoLeitor(int pIntervaloMaximoMs) : FIntervalo(pIntervaloMaximoMs) {}

    // Takes one key press at pMs (any clock that only goes forward); true when
    // it is an Enter that ends a code typed at scanner pace.
    bool EnterDeLeitura(qint64 pMs, TTecla pTecla);

private:
    int FIntervalo;
    bool FUltimaFoiCaractere = false;
    qint64 FUltimaMs = 0;
};

// The same over the key presses a window receives, at the pace the station
// file sets ([Leitor] IntervaloMaximoMs).
class TRitmoTeclado {
public:
    TRitmoTeclado();
    bool EnterDeLeitura(const QKeyEvent& pTecla);

private:
    TRitmoLeitor FRitmo;
    // Key events from the window system carry the time of the key press, so
    // keys queued while the program was busy keep their pace; synthetic ones
    // carry none and take the monotonic clock's. The two clocks are never
    // compared: a change of clock starts the pace afresh.
    bool FUltimaComHora = false;
};

// While it lives, an Enter that ends a scan is kept from every window and
// sounds the error. A question uses it so that a scan never answers it.
class TBloqueioLeitura : public QObject {
public:
    TBloqueioLeitura();
    ~TBloqueioLeitura() override;

    // How many scans it refused.
    int Recusadas() const { return FRecusadas; }

protected:
    bool eventFilter(QObject* pObjeto, QEvent* pEvento) override;

private:
    TRitmoTeclado FRitmo;
    int FRecusadas = 0;
};
