#include "domain/data/uDmSaida.h"

#include "infra/uDialeto.h"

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
    "select sai.cdSaidaTipo, coalesce(sai.cdSaidaStatus, 0) as cdSaidaStatus,\n"
    "       min(coalesce(vlm.cdVolumeStatus, 0)) as Minimo,\n"
    "       max(coalesce(vlm.cdVolumeStatus, 0)) as Maximo,\n"
    "       sum(case when vlm.cdVolumeStatus in (101, 102) then 1 else 0 end) as EmReconferencia\n"
    "  from tbSaida sai\n"
    "  left join tbSaidaVolume vlm on vlm.cdSaida = sai.cdSaida\n"
    " where sai.cdSaida = :pCdSaida\n"
    " group by sai.cdSaidaTipo, sai.cdSaidaStatus";

const char* const kAtualizarStatus =
    "update tbSaida set cdSaidaStatus = :pCdSaidaStatus where cdSaida = :pCdSaida";

const char* const kPegarStatus =
    "select sai.cdSaidaStatus, sts.nmSaidaStatus\n"
    "  from tbSaida sai\n"
    " inner join tbSaidaStatus sts on sts.cdSaidaStatus = sai.cdSaidaStatus\n"
    " where sai.cdSaida = :pCdSaida";

// What sets the three productivity statements apart: the list of periods (a
// recursive expression over Chave), the date filter of the history rows, the
// period of a volume's last start, and the number shown for a period.
struct TPeriodos {
    QString Primeiro;
    QString Seguinte;  // of Chave
    QString Ultimo;
    QString Filtro;    // of hst.DataHora
    QString ChaveDoInicio;
    QString Periodo;   // of vrv.Chave
};

// One shape for the three: each volume the user started in the period counts
// in the period of its last start; its units are the served quantities of its
// lot rows (a closed case counts 1 per lot row, 1 with none); its time runs
// from the last start to the last end, and is 0 until an end follows that
// start. Every period of the list yields a row. A target parameter that is
// missing leaves no rows; one that is no integer fails the statement.
QString ProdutividadeIndividual(const TDialeto& d, const TPeriodos& p)
{
    const QString inicio = QStringLiteral("MAX(hst.DataHora)");
    return (QStringLiteral("WITH ") + d.Recursivo() + QStringLiteral(
               "Periodos AS (\n"
               "    SELECT %1 AS Chave\n"
               "    UNION ALL\n"
               "    SELECT %2 FROM Periodos WHERE Chave < %3\n"
               "),\n"
               "EmConferencia AS (\n"
               "    SELECT hst.cdVolume, %4 AS Inicio, %5 AS Chave,\n"
               "           CASE WHEN vlm.cdCaixaTipo = 0 THEN 1 ELSE 0 END AS CxaFechada\n"
               "      FROM tbSaidaVolumeHistorico hst\n"
               "     INNER JOIN tbSaidaVolume vlm ON vlm.cdVolume = hst.cdVolume\n"
               "     WHERE hst.cdUsuario = :pCdUsuario AND hst.cdVolumeStatus = 5 AND %6\n"
               "     GROUP BY hst.cdVolume, vlm.cdCaixaTipo\n"
               "),\n"
               "Conferido AS (\n"
               "    SELECT hst.cdVolume, %4 AS Termino\n"
               "      FROM tbSaidaVolumeHistorico hst\n"
               "     WHERE hst.cdUsuario = :pCdUsuario AND hst.cdVolumeStatus = 6 AND %6\n"
               "     GROUP BY hst.cdVolume\n"
               "),\n"
               "Variaveis AS (\n"
               "    SELECT prd.Chave,\n"
               "           COALESCE(SUM(CASE WHEN emc.CxaFechada = 1 THEN 1 ELSE itm.qtAtendida END), 0) AS Unidades,\n"
               "           CASE WHEN cnf.Termino >= emc.Inicio THEN %7 ELSE 0 END AS Tempo\n"
               "      FROM Periodos prd\n"
               "      LEFT JOIN EmConferencia emc ON emc.Chave = prd.Chave\n"
               "      LEFT JOIN Conferido cnf ON cnf.cdVolume = emc.cdVolume\n"
               "      LEFT JOIN tbSaidaVolumeLote itm ON itm.cdVolume = emc.cdVolume\n"
               "     GROUP BY prd.Chave, emc.cdVolume, emc.Inicio, cnf.Termino\n"
               ")\n"
               "SELECT %8 AS Periodo,\n"
               "       SUM(vrv.Unidades) AS Unidades,\n"
               "       SUM(vrv.Tempo) AS Tempo,\n"
               "       CASE WHEN SUM(vrv.Tempo) = 0 THEN 0\n"
               "            ELSE ")
            + d.ParteInteira(QStringLiteral("CAST(SUM(vrv.Unidades) AS float) / CAST(SUM(vrv.Tempo) AS float) * 3600"))
            + QStringLiteral("\n"
               "       END AS Produtividade,\n"
               "       met.Meta, ace.Aceitavel\n"
               "  FROM Variaveis vrv\n"
               " CROSS JOIN (SELECT %9 AS Meta FROM tbParametro\n"
               "              WHERE nmParametro = 'saiIndicadoresProdutividadeMeta') met\n"
               " CROSS JOIN (SELECT %9 AS Aceitavel FROM tbParametro\n"
               "              WHERE nmParametro = 'saiIndicadoresProdutividadeAceitavel') ace\n"
               " GROUP BY vrv.Chave, met.Meta, ace.Aceitavel\n"
               " ORDER BY vrv.Chave"))
        .arg(p.Primeiro, p.Seguinte, p.Ultimo, inicio, p.ChaveDoInicio, p.Filtro,
             d.SegundosEntre(QStringLiteral("emc.Inicio"), QStringLiteral("cnf.Termino")), p.Periodo,
             d.TextoParaInteiro(QStringLiteral("vlParametro")));
}

const QString kDataHora = QStringLiteral("hst.DataHora");
const QString kChave = QStringLiteral("Chave");

// Hours 0-23 of today.
QString ProdutividadeNoDia(const TDialeto& d)
{
    return ProdutividadeIndividual(
        d, {QStringLiteral("0"), QStringLiteral("Chave + 1"), QStringLiteral("23"),
            kDataHora + QStringLiteral(" >= ") + d.Hoje(), d.Hora(QStringLiteral("MAX(hst.DataHora)")),
            QStringLiteral("vrv.Chave")});
}

// Every day of this month, its first to its last, at 00:00.
QString ProdutividadeNoMes(const TDialeto& d)
{
    return ProdutividadeIndividual(
        d, {d.InicioDoMes(), d.SomarDias(kChave, 1), d.SomarDias(d.InicioDoProximoMes(), -1),
            QStringLiteral("%1 BETWEEN %2 AND %3").arg(kDataHora, d.InicioDoMes(), d.InicioDoProximoMes()),
            d.DiaDe(QStringLiteral("MAX(hst.DataHora)")), d.Dia(QStringLiteral("vrv.Chave"))});
}

// Months 1-12 of this year. From 1 January at 00:00 inclusive: a check
// started at that very moment belongs to the year.
QString ProdutividadeNoAno(const TDialeto& d)
{
    return ProdutividadeIndividual(
        d, {QStringLiteral("1"), QStringLiteral("Chave + 1"), QStringLiteral("12"),
            kDataHora + QStringLiteral(" >= ") + d.InicioDoAno(), d.Mes(QStringLiteral("MAX(hst.DataHora)")),
            QStringLiteral("vrv.Chave")});
}

}  // namespace

TdmSaida::TdmSaida()
    : TDataModule(QStringLiteral("dmSaida")),
      qryPegarSaida(QStringLiteral("qryPegarSaida"), QString::fromUtf8(kPegarSaida)),
      qryStatusVolumes(QStringLiteral("qryStatusVolumes"), QString::fromUtf8(kStatusVolumes)),
      qryAtualizarStatus(QStringLiteral("qryAtualizarStatus"), QString::fromUtf8(kAtualizarStatus)),
      qryPegarStatus(QStringLiteral("qryPegarStatus"), QString::fromUtf8(kPegarStatus)),
      qryBloquear(QStringLiteral("qryBloquear"),
                  [](const TDialeto& d) {
                      return QStringLiteral("select cdSaidaStatus from tbSaida%1 where cdSaida = :pCdSaida%2")
                          .arg(d.BloqueioAtualizacao(), d.BloqueioAtualizacaoFinal());
                  }),
      qryRelatorioProdutividadeIndividualNoDia(QStringLiteral("qryRelatorioProdutividadeIndividualNoDia"),
                                               ProdutividadeNoDia),
      qryRelatorioProdutividadeIndividualNoMes(QStringLiteral("qryRelatorioProdutividadeIndividualNoMes"),
                                               ProdutividadeNoMes),
      qryRelatorioProdutividadeIndividualNoAno(QStringLiteral("qryRelatorioProdutividadeIndividualNoAno"),
                                               ProdutividadeNoAno)
{
}
