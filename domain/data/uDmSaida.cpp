#include "domain/data/uDmSaida.h"

TdmSaida* dmSaida = nullptr;

namespace {

// The cross join with the parameter row is deliberate: without the row the
// order is not found. A hidden customer travels as its negated code, so the
// customer lookup can still reach the real route. The status is a left join:
// an order whose status is not (yet) a known one must still open.
const char* const kPegarSaida =
    "select sai.cdSaida, sai.dtSaida, sai.nrDocumento, sai.cdSaidaTipo, tip.nmSaidaTipo,\n"
    "       coalesce(sai.cdSaidaStatus, 0) as cdSaidaStatus, coalesce(sts.nmSaidaStatus, '') as nmSaidaStatus,\n"
    "       case when ltrim(rtrim(par.vlParametro)) = '0' then (sai.cdCliente * -1) else sai.cdCliente end as cdCliente,\n"
    "       coalesce(sai.cdCarga, 0) as cdCarga\n"
    "  from tbSaida sai\n"
    " inner join tbSaidaTipo tip on tip.cdSaidaTipo = sai.cdSaidaTipo\n"
    "  left join tbSaidaStatus sts on sts.cdSaidaStatus = sai.cdSaidaStatus\n"
    " cross join tbParametro par\n"
    " where sai.cdSaida = :pCdSaida\n"
    "   and par.nmParametro = 'saiExibirDadosCliente'";

// An order without volumes gives one row with status 0 (left join).
const char* const kStatusVolumes =
    "select sai.cdSaidaTipo,\n"
    "       min(coalesce(vlm.cdVolumeStatus, 0)) as Minimo,\n"
    "       max(coalesce(vlm.cdVolumeStatus, 0)) as Maximo,\n"
    "       sum(case when vlm.cdVolumeStatus in (101, 102) then 1 else 0 end) as EmReconferencia\n"
    "  from tbSaida sai\n"
    "  left join tbSaidaVolume vlm on vlm.cdSaida = sai.cdSaida\n"
    " where sai.cdSaida = :pCdSaida\n"
    " group by sai.cdSaidaTipo";

const char* const kAtualizarStatus =
    "update tbSaida set cdSaidaStatus = :pCdSaidaStatus where cdSaida = :pCdSaida";

const char* const kPegarStatus =
    "select sai.cdSaidaStatus, sts.nmSaidaStatus\n"
    "  from tbSaida sai\n"
    " inner join tbSaidaStatus sts on sts.cdSaidaStatus = sai.cdSaidaStatus\n"
    " where sai.cdSaida = :pCdSaida";

}  // namespace

TdmSaida::TdmSaida()
    : TDataModule(QStringLiteral("dmSaida")),
      qryPegarSaida(QStringLiteral("qryPegarSaida"), QString::fromUtf8(kPegarSaida)),
      qryStatusVolumes(QStringLiteral("qryStatusVolumes"), QString::fromUtf8(kStatusVolumes)),
      qryAtualizarStatus(QStringLiteral("qryAtualizarStatus"), QString::fromUtf8(kAtualizarStatus)),
      qryPegarStatus(QStringLiteral("qryPegarStatus"), QString::fromUtf8(kPegarStatus))
{
}
