#pragma once
#include "domain/uTPadrao.h"

// Label printer models, stored in the station file as their ordinal.
enum TImpressoraModelo { imDataMax = 0, imZebraEPL2 = 1, imZebraZPL2 = 2 };

// The station's label printer: model and port. The main window owns the one
// instance; windows borrow it.
class TImpressora : public TPadrao {
public:
    TImpressora() : TPadrao("TImpressora") {}

    TImpressoraModelo Modelo() const { return FModelo; }
    void SetModelo(TImpressoraModelo p) { FModelo = p; }
    QString Porta() const { return FPorta; }
    void SetPorta(const QString& p) { FPorta = p; }

private:
    TImpressoraModelo FModelo = imDataMax;
    QString FPorta;
};
