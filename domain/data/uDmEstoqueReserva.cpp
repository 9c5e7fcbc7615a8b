#include "domain/data/uDmEstoqueReserva.h"

TdmEstoqueReserva* dmEstoqueReserva = nullptr;

// Reason 1 is "reserved for an outbound volume"; its record is the volume.
// cdReserva is numbered by the database and cdUsuario stays NULL for volumes.
TdmEstoqueReserva::TdmEstoqueReserva()
    : TDataModule(QStringLiteral("dmEstoqueReserva")),
      qryExcluirVolume(QStringLiteral("qryExcluirVolume"),
                       QStringLiteral("delete from tbEstoqueReserva\n"
                                      " where cdReservaMotivo = 1 and cdRegistro = :pCdVolume")),
      qryInserirVolumeConferido(
          QStringLiteral("qryInserirVolumeConferido"),
          QStringLiteral("insert into tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada)\n"
                         "select lot.cdEstoqueTipo, lot.cdEndereco, lot.cdLote, 1, lot.cdVolume, lot.qtAtendida\n"
                         "  from tbSaidaVolumeLote lot\n"
                         " where lot.cdVolume = :pCdVolume and lot.qtAtendida > 0"))
{
}
