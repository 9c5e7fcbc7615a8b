#pragma once
#include "domain/uTPadrao.h"

// Units of a lot at an address held for a purpose. The checking station only
// keeps a checked volume's reservations (reason 1, record = the volume) in
// line with what was counted.
class TEstoqueReserva : public TPadrao {
public:
    TEstoqueReserva();

    // Deletes the volume's reservations. No transaction of its own.
    static void ExcluirVolume(qint64 pCodigoVolume);
    // Rebuilds the volume's reservations from its lot rows: one per lot row
    // with something served. In the transaction pattern; a failure is logged
    // and raised with its message.
    static void InserirVolumeConferido(qint64 pCodigoVolume);

    int Codigo() const { return FCodigo; }
    qint64 CodigoRegistro() const { return FCodigoRegistro; }
    void SetCodigoRegistro(qint64 p) { FCodigoRegistro = p; }
    int QtdReservada() const { return FQtdReservada; }
    void SetQtdReservada(int p) { FQtdReservada = p; }
    int CodigoEstoqueTipo() const { return FCodigoEstoqueTipo; }
    void SetCodigoEstoqueTipo(int p) { FCodigoEstoqueTipo = p; }
    int CodigoEndereco() const { return FCodigoEndereco; }
    void SetCodigoEndereco(int p) { FCodigoEndereco = p; }
    int CodigoLote() const { return FCodigoLote; }
    void SetCodigoLote(int p) { FCodigoLote = p; }
    int CodigoMotivo() const { return FCodigoMotivo; }
    void SetCodigoMotivo(int p) { FCodigoMotivo = p; }
    int CodigoUsuario() const { return FCodigoUsuario; }
    void SetCodigoUsuario(int p) { FCodigoUsuario = p; }

private:
    int FCodigo = 0;
    qint64 FCodigoRegistro = 0;
    int FQtdReservada = 0;
    int FCodigoEstoqueTipo = 0;
    int FCodigoEndereco = 0;
    int FCodigoLote = 0;
    int FCodigoMotivo = 0;
    int FCodigoUsuario = 0;
};
