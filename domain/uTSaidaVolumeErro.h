#pragma once
#include "domain/uTPadrao.h"

// The divergences a check reveals, charged to separation during a first
// check and to the first check during a re-check. The first error recorded
// for a (volume, product) stays; later ones for the pair are ignored. Neither
// operation has a transaction of its own: failures reach the caller as they are.
class TSaidaVolumeErro : public TPadrao {
public:
    TSaidaVolumeErro();

    // Charged to the address the product was picked from in the volume (the
    // lowest when there are several; none when the product has no lot row).
    static void RegistrarErroSeparacao(qint64 pCodigoVolume, qint64 pCodigoProduto, int pCodigoTipo);
    // Charged to the user who finished the first check (the latest when
    // several did; none when the volume never reached status 6).
    static void RegistrarErroConferencia(qint64 pCodigoVolume, qint64 pCodigoProduto, int pCodigoTipo);
};
