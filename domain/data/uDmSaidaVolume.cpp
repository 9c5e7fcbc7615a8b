#include "domain/data/uDmSaidaVolume.h"

#include "infra/uDialeto.h"

TdmSaidaVolume* dmSaidaVolume = nullptr;

namespace {

using Gerador = TQuery::TGeradorSql;
#define Q(nome, sql) nome(QStringLiteral(#nome), sql)

QString S(const char* pSql) { return QString::fromUtf8(pSql); }
QString S(const QByteArray& pSql) { return QString::fromUtf8(pSql); }

// An empty :pDataHora means "now, by the server's clock".
QString DataHoraOuAgora(const TDialeto& d)
{
    return d.TextoParaDataHora(
        QStringLiteral("case when :pDataHora = '' then %1 else :pDataHora end").arg(d.DataHoraAtual()));
}

// The volume's checking rows summed per product.
const char* const kConferidoPorProduto =
    "select lot.cdProduto, SUM(cnf.qtSolicitada) as qtSolicitada, SUM(cnf.qtConferida) as qtConferida\n"
    "  from tbSaidaVolumeConferencia cnf\n"
    " inner join tbLote lot on lot.cdLote = cnf.cdLote\n"
    " where cnf.cdVolume = :pCdVolume\n"
    " group by lot.cdProduto";

// A scan's count of one checking row, written only while the row still holds
// the count the screen showed (pQtAnterior; -1: not checked) and the new
// total fits its units; the row is returned when written, so the statement
// itself tells whether another station got there first.
const char* const kLinhaSeIgual =
    "(cdLote = :pCdLote%1 and cdEstoqueTipo = :pCdEstoqueTipo%1 and coalesce(cdEndereco, 0) = :pCdEndereco%1\n"
    "        and (qtConferida = :pQtAnterior%1 or :pQtAnterior%1 < 0) and :pQtConferida%1 <= qtSolicitada)";

QString ConferirItemSeIgual(const TDialeto& d)
{
    return QStringLiteral("update tbSaidaVolumeConferencia set qtConferida = :pQtConferida1%1\n"
                          " where cdVolume = :pCdVolume\n"
                          "   and %2%3")
        .arg(d.RetornoAtualizacao(QStringLiteral("cdLote")), QString::fromLatin1(kLinhaSeIgual).arg(1),
             d.RetornoAtualizacaoFinal(QStringLiteral("cdLote")));
}

// The same for two rows in one statement: a scan spread over two lots. (The
// casts give the CASE a type where the server infers it from its branches.)
QString ConferirDoisItensSeIguais(const TDialeto& d)
{
    return QStringLiteral("update tbSaidaVolumeConferencia\n"
                          "   set qtConferida = case when cdLote = :pCdLote1 and cdEstoqueTipo = :pCdEstoqueTipo1\n"
                          "                           and coalesce(cdEndereco, 0) = :pCdEndereco1\n"
                          "                          then cast(:pQtConferida1 as int) else cast(:pQtConferida2 as int) end%1\n"
                          " where cdVolume = :pCdVolume\n"
                          "   and (%2\n"
                          "     or %3)%4")
        .arg(d.RetornoAtualizacao(QStringLiteral("cdLote")), QString::fromLatin1(kLinhaSeIgual).arg(1),
             QString::fromLatin1(kLinhaSeIgual).arg(2), d.RetornoAtualizacaoFinal(QStringLiteral("cdLote")));
}

// The checking rows summed per product, and one row per checking row; the
// whole volume's, or (pFiltro) one product's, the rows a scan changes.
QString ListaProdutos(const char* pFiltro)
{
    return S("select prd.cdProduto, prd.nmProduto, prd.nmEAN, prd.nmEndereco, prd.nmFabricante,\n"
             "       cnf.cdEstoqueTipo, cnf.cdEndereco, vpr.qtEmbalagem,\n"
             "       SUM(cnf.qtSolicitada) as qtSolicitada, SUM(cnf.qtConferida) as qtConferida\n"
             "  from tbSaidaVolume vlm\n"
             " inner join tbSaidaVolumeProduto vpr on vpr.cdVolume = vlm.cdVolume\n"
             " inner join vwProduto prd on prd.cdProduto = vpr.cdProduto\n"
             " inner join tbSaidaVolumeConferencia cnf on cnf.cdVolume = vlm.cdVolume\n"
             " inner join tbLote lot on lot.cdLote = cnf.cdLote and lot.cdProduto = vpr.cdProduto\n"
             " where vlm.cdVolume = :pCdVolume")
           + S(pFiltro)
           + S("\n group by prd.cdProduto, prd.nmProduto, prd.nmEAN, prd.nmEndereco, prd.nmFabricante,\n"
               "          cnf.cdEstoqueTipo, cnf.cdEndereco, vpr.qtEmbalagem");
}

QString ListaLotes(const char* pFiltro)
{
    return S("select lot.cdProduto, cnf.cdLote, lot.nmLote, lot.dtVencimento, cnf.cdEstoqueTipo, cnf.cdEndereco,\n"
             "       cnf.qtSolicitada, cnf.qtConferida\n"
             "  from tbSaidaVolumeConferencia cnf\n"
             " inner join tbLote lot on lot.cdLote = cnf.cdLote\n"
             " where cnf.cdVolume = :pCdVolume")
           + S(pFiltro);
}

QString SqlEstoquePendencia(const TDialeto&)
{
    // Stock of the products still pending: pallet addresses first, then the
    // waiting area, earliest expiry first, each less what volumes not yet
    // shipped already promised of it.
    return S("with Pendentes as (\n"
             "  select cdProduto from (%1) cnf where cnf.qtSolicitada > cnf.qtConferida\n"
             "), Parametros as (\n"
             "  select (select vlParametro from tbParametro where nmParametro = 'saiBuscarAreaEspera') as BuscarEspera,\n"
             "         (select vlParametro from tbParametro where nmParametro = 'endMascaraPallet') as MascaraPallet\n"
             "), PrometidoPallet as (\n"
             "  select vlt.cdEndereco, vlt.cdLote, SUM(vlt.qtSolicitada) as qtPrometida\n"
             "    from tbSaidaVolumeLote vlt\n"
             "   inner join tbSaidaVolume vlm on vlm.cdVolume = vlt.cdVolume\n"
             "   inner join tbEndereco ende on ende.cdEndereco = vlt.cdEndereco\n"
             "   inner join tbLote lot on lot.cdLote = vlt.cdLote\n"
             "   where vlm.cdVolumeStatus between 1 and 6 and vlt.cdEstoqueTipo = 4 and ende.cdEnderecoTipo = 2\n"
             "     and lot.cdProduto in (select cdProduto from Pendentes)\n"
             "   group by vlt.cdEndereco, vlt.cdLote\n"
             "), PrometidoEspera as (\n"
             "  select vlt.cdLote, SUM(vlt.qtSolicitada) as qtPrometida\n"
             "    from tbSaidaVolumeLote vlt\n"
             "   inner join tbSaidaVolume vlm on vlm.cdVolume = vlt.cdVolume\n"
             "   inner join tbLote lot on lot.cdLote = vlt.cdLote\n"
             "   cross join Parametros prm\n"
             "   where vlm.cdVolumeStatus between 1 and 6 and vlt.cdEstoqueTipo = 1 and prm.BuscarEspera = '1'\n"
             "     and lot.cdProduto in (select cdProduto from Pendentes)\n"
             "   group by vlt.cdLote\n"
             ")\n"
             "select 1 as Ordem, lot.cdProduto, lot.cdLote, lot.nmLote, lot.dtVencimento, est.cdEndereco,\n"
             "       ende.nmEndereco, prm.MascaraPallet as endMascara,\n"
             "       est.qtLote - coalesce(pp.qtPrometida, 0) as qtLote\n"
             "  from tbEstoqueProducao est\n"
             " inner join tbLote lot on lot.cdLote = est.cdLote\n"
             " inner join tbEndereco ende on ende.cdEndereco = est.cdEndereco and ende.cdEnderecoTipo = 2\n"
             " cross join Parametros prm\n"
             "  left join PrometidoPallet pp on pp.cdEndereco = est.cdEndereco and pp.cdLote = est.cdLote\n"
             " where lot.cdProduto in (select cdProduto from Pendentes)\n"
             "   and est.qtLote - coalesce(pp.qtPrometida, 0) > 0\n"
             "union\n"
             "select 2 as Ordem, lot.cdProduto, lot.cdLote, lot.nmLote, lot.dtVencimento, 0 as cdEndereco,\n"
             "       '99.999.999' as nmEndereco, '' as endMascara,\n"
             "       esp.qtLote - coalesce(pe.qtPrometida, 0) as qtLote\n"
             "  from tbEstoqueEspera esp\n"
             " inner join tbLote lot on lot.cdLote = esp.cdLote\n"
             " cross join Parametros prm\n"
             "  left join PrometidoEspera pe on pe.cdLote = esp.cdLote\n"
             " where prm.BuscarEspera = '1' and lot.cdProduto in (select cdProduto from Pendentes)\n"
             "   and esp.qtLote - coalesce(pe.qtPrometida, 0) > 0\n"
             "order by cdProduto, Ordem, dtVencimento, nmEndereco")
        .arg(QLatin1String(kConferidoPorProduto));
}

}  // namespace

TdmSaidaVolume::TdmSaidaVolume()
    : TDataModule(QStringLiteral("dmSaidaVolume")),
      // With its box type (the columns of qryPegarTipoCaixa) and the route of
      // the order's client, which the checking screen shows: one statement
      // where the screen would read the volume, its box type, the order and
      // the client.
      Q(qryPegar, S("select vlm.cdVolume, vlm.nrVolume, vlm.cdVolumeStatus, vlm.cdSaida, vlm.cdCaixaTipo,\n"
                    "       coalesce(vlm.cdCaixa, 0) as cdCaixa, coalesce(cli.cdRota, 0) as cdRota,\n"
                    "       tip.nmCaixaTipo, tip.Altura, tip.Largura, tip.Comprimento, tip.Volume, tip.Aproveitamento,\n"
                    "       tip.Peso, tip.Capacidade, tip.qtLacre, tip.vlUnitario, tip.Rastrear, sts.cdCaixaTipoStatus,\n"
                    "       sts.nmCaixaTipoStatus\n"
                    "  from tbSaidaVolume vlm\n"
                    "  left join tbSaida sai on sai.cdSaida = vlm.cdSaida\n"
                    "  left join tbCliente cli on cli.cdCliente = sai.cdCliente\n"
                    "  left join tbCaixaTipo tip on tip.cdCaixaTipo = vlm.cdCaixaTipo\n"
                    "  left join tbCaixaTipoStatus sts on sts.cdCaixaTipoStatus = tip.cdCaixaTipoStatus\n"
                    " where vlm.cdVolume = :pCdVolume\n"
                    "    or (vlm.cdSaida = :pCdSaida and vlm.nrVolume = :pNrVolume)")),
      Q(qryAtualizarStatus, S("select cdVolumeStatus from tbSaidaVolume where cdVolume = :pCdVolume")),
      Q(qryStatusParaAtualizar, Gerador([](const TDialeto& d) {
            return QStringLiteral("select cdVolumeStatus from tbSaidaVolume%1 where cdVolume = :pCdVolume%2")
                .arg(d.BloqueioAtualizacao(), d.BloqueioAtualizacaoFinal());
        })),
      Q(qryAlterarStatus, S("update tbSaidaVolume set cdVolumeStatus = :pCdVolumeStatus\n"
                            " where cdVolume = :pCdVolume and cdVolumeStatus <> :pCdVolumeStatus")),
      Q(qryGravarStatus, S("update tbSaidaVolume set cdVolumeStatus = :pCdVolumeStatus where cdVolume = :pCdVolume")),
      Q(qryAtualizarHistorico, Gerador([](const TDialeto& d) {
            return QStringLiteral("update tbSaidaVolumeHistorico set DataHora = %1\n"
                                  " where cdVolume = :pCdVolume and cdVolumeStatus = :pCdVolumeStatus"
                                  " and cdUsuario = :pCdUsuario")
                .arg(DataHoraOuAgora(d));
        })),
      // The row written comes back: when there is none, the entry existed
      // and qryAtualizarHistorico renews its time.
      Q(qryInserirHistorico, Gerador([](const TDialeto& d) {
            return QStringLiteral(
                       "insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora)%2\n"
                       "select :pCdVolume, :pCdVolumeStatus, :pCdUsuario, %1\n"
                       " where not exists (select 1 from tbSaidaVolumeHistorico\n"
                       "                    where cdVolume = :pCdVolume and cdVolumeStatus = :pCdVolumeStatus\n"
                       "                      and cdUsuario = :pCdUsuario)%3")
                .arg(DataHoraOuAgora(d), d.RetornoAtualizacao(QStringLiteral("cdVolume")),
                     d.RetornoAtualizacaoFinal(QStringLiteral("cdVolume")));
        })),
      Q(qryAtualizarStatusCaixa, S("update tbCaixa set cdCaixaStatus = :pCdCaixaStatus\n"
                                   " where cdCaixa = (select cdCaixa from tbSaidaVolume where cdVolume = :pCdVolume)")),
      Q(qryNomesStatus, S("select cdVolumeStatus, nmVolumeStatus from tbSaidaVolumeStatus")),
      Q(qryInicioConferencia, S("select cdUsuario, DataHora from tbSaidaVolumeHistorico\n"
                                " where cdVolume = :pCdVolume and cdVolumeStatus = :pCdVolumeStatus\n"
                                " order by DataHora desc, cdUsuario desc")),
      Q(qryCaixaDoVolume, S("select cdCaixa from tbSaidaVolume where cdVolume = :pCdVolume")),

      // One checking row per lot, stock type and address: identical lot rows
      // are summed, so a scanned unit is counted on one row only. The rows
      // written come back: a start learns from them that there is something
      // to check.
      Q(qryIniciarConferencia, Gerador([](const TDialeto& d) {
            return QStringLiteral(
                       "insert into tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida)%1\n")
                       .arg(d.RetornoAtualizacao(QStringLiteral("cdLote")))
                   + S("select vlt.cdVolume, vlt.cdLote, vlt.cdEstoqueTipo, vlt.cdEndereco,\n"
          "       SUM(case when vlm.cdVolumeStatus >= 6 then vlt.qtAtendida else vlt.qtSolicitada end), 0\n"
          "  from tbSaidaVolumeLote vlt\n"
          " inner join tbSaidaVolume vlm on vlm.cdVolume = vlt.cdVolume\n"
          " where vlt.cdVolume = :pCdVolume\n"
          " group by vlt.cdVolume, vlt.cdLote, vlt.cdEstoqueTipo, vlt.cdEndereco\n"
          "having SUM(case when vlm.cdVolumeStatus >= 6 then vlt.qtAtendida else vlt.qtSolicitada end) > 0")
                   + d.RetornoAtualizacaoFinal(QStringLiteral("cdLote"));
        })),
      Q(qryValidarUsuarioConferencia,
        S("select count(*) as Quantidade from tbSaidaVolumeHistorico\n"
          " where cdVolume = :pCdVolume and cdVolumeStatus in (6, 102) and cdUsuario = :pCdUsuario")),
      // A lot taken from two places stands on two rows: the row is told by its
      // stock type and address as well (a missing address is 0).
      Q(qryConferirItem, S("update tbSaidaVolumeConferencia set qtConferida = :pQtConferida\n"
                           " where cdVolume = :pCdVolume and cdLote = :pCdLote and cdEstoqueTipo = :pCdEstoqueTipo\n"
                           "   and coalesce(cdEndereco, 0) = :pCdEndereco")),
      Q(qryContagemLote, S("select qtSolicitada, qtConferida from tbSaidaVolumeConferencia\n"
                           " where cdVolume = :pCdVolume and cdLote = :pCdLote and cdEstoqueTipo = :pCdEstoqueTipo\n"
                           "   and coalesce(cdEndereco, 0) = :pCdEndereco")),
      // Every barcode of the volume's products, with every product (of the
      // volume or not) that carries it: the candidates the scan's lookup
      // would rank for that code.
      Q(qryListarCodigosConferencia, Gerador([](const TDialeto& d) {
            return QStringLiteral("select ean.nmEAN, ean.cdProduto, pro.nmProduto, ean.qtEAN\n"
                                  "  from tbProdutoEAN ean%1\n"
                                  " inner join tbProduto pro%1 on pro.cdProduto = ean.cdProduto\n"
                                  " where ean.nmEAN in (select vea.nmEAN from tbProdutoEAN vea%1\n"
                                  "                      inner join tbSaidaVolumeProduto vpr%1 on vpr.cdProduto = vea.cdProduto\n"
                                  "                      where vpr.cdVolume = :pCdVolume)")
                .arg(d.SemBloqueio());
        })),
      Q(qryConferirItemSeIgual, Gerador(&ConferirItemSeIgual)),
      Q(qryConferirDoisItensSeIguais, Gerador(&ConferirDoisItensSeIguais)),
      Q(qryContarConferencia,
        S("select count(*) as Quantidade from tbSaidaVolumeConferencia where cdVolume = :pCdVolume")),
      Q(qryListarConferenciaProdutos, ListaProdutos("")),
      // The product's own lots pick its checking rows by the (volume, lot)
      // index: a scan's cost does not grow with the volume.
      Q(qryListarConferenciaProduto,
        ListaProdutos("\n   and vpr.cdProduto = :pCdProduto"
                      "\n   and cnf.cdLote in (select cdLote from tbLote where cdProduto = :pCdProduto)")),
      Q(qryListarConferenciaLotes, ListaLotes("")),
      Q(qryListarConferenciaLotesProduto,
        ListaLotes("\n   and lot.cdProduto = :pCdProduto"
                   "\n   and cnf.cdLote in (select cdLote from tbLote where cdProduto = :pCdProduto)")),
      Q(qryListarEstoquePendenciaConferencia, Gerador(&SqlEstoquePendencia)),
      Q(qryAjustarLote,
        S("insert into tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida)\n"
          "values (:pCdVolume, :pCdLote, :pCdEstoqueTipo, NULLIF(:pCdEndereco, 0), :pQtSolicitada, :pQtConferida)")),
      Q(qryLimparConferenciaProduto,
        S("delete from tbSaidaVolumeConferencia\n"
          " where cdVolume = :pCdVolume and cdLote in (select cdLote from tbLote where cdProduto = :pCdProduto)")),
      Q(qryLimparConferencia, S("delete from tbSaidaVolumeConferencia where cdVolume = :pCdVolume")),
      Q(qryLimparLotes, S("delete from tbSaidaVolumeLote where cdVolume = :pCdVolume")),
      Q(qryFinalizarConferencia,
        S("insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida)\n"
          "select cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida\n"
          "  from tbSaidaVolumeConferencia where cdVolume = :pCdVolume")),
      // Each product row seeks its own lots' rows (volume, lot), so the cost
      // grows with the volume's lines, not with their square.
      Q(qryAtualizarQuantidadesAtendidas,
        S("update tbSaidaVolumeProduto\n"
          "   set qtAtendida = coalesce((select SUM(vlt.qtAtendida)\n"
          "                                from tbSaidaVolumeLote vlt\n"
          "                               where vlt.cdVolume = tbSaidaVolumeProduto.cdVolume\n"
          "                                 and vlt.cdLote in (select lot.cdLote from tbLote lot\n"
          "                                                     where lot.cdProduto = tbSaidaVolumeProduto.cdProduto)), 0)\n"
          " where cdVolume = :pCdVolume")),
      Q(qryCancelarConferenciaHistorico,
        S("delete from tbSaidaVolumeHistorico where cdVolume = :pCdVolume and cdVolumeStatus = 5")),
      Q(qryCancelarConferenciaCaixa,
        S("update tbCaixa set cdCaixaStatus = 1\n"
          " where cdCaixa = (select cdCaixa from tbSaidaVolume where cdVolume = :pCdVolume)")),
      Q(qryCancelarConferenciaVolume,
        S("update tbSaidaVolume set cdVolumeStatus = 4, cdCaixa = NULL\n"
          " where cdVolume = :pCdVolume and cdCaixa is not null")),
      Q(qryCancelarReconferenciaHistorico,
        S("delete from tbSaidaVolumeHistorico\n"
          " where cdVolume = :pCdVolume and cdVolumeStatus = 101 and cdUsuario = :pCdUsuario")),
      // Back to the highest status another user reached; with no such row the
      // status is left as it is (never NULL).
      Q(qryCancelarReconferencia,
        S("update tbSaidaVolume\n"
          "   set cdVolumeStatus = (select MAX(hst.cdVolumeStatus) from tbSaidaVolumeHistorico hst\n"
          "                          where hst.cdVolume = :pCdVolume and hst.cdVolumeStatus <> 101\n"
          "                            and hst.cdUsuario <> :pCdUsuario)\n"
          " where cdVolume = :pCdVolume\n"
          "   and exists (select 1 from tbSaidaVolumeHistorico hst\n"
          "                where hst.cdVolume = :pCdVolume and hst.cdVolumeStatus <> 101\n"
          "                  and hst.cdUsuario <> :pCdUsuario)")),

      Q(qryDesvincularCaixa,
        S("update tbCaixa set cdCaixaStatus = 1, cdCaixaMotivoRetirada = NULL\n"
          " where cdCaixa = (select cdCaixa from tbSaidaVolume where cdVolume = :pCdVolume)")),
      Q(qryVincularCaixa, S("update tbSaidaVolume set cdCaixa = :pCdCaixa where cdVolume = :pCdVolume")),
      Q(qryOcuparCaixa, S("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = :pCdCaixa")),
      // The seal typed as its varchar column, so SQL Server seeks the index.
      // A re-checked volume (102) keeps its seals: they are taken too, and so
      // are those of a volume being re-checked (101), which go back to a
      // checked volume when its re-check is cancelled. The volume's own seals
      // are not counted, so it may type them again.
      Q(qryValidarLacre, Gerador([](const TDialeto& d) {
            return QStringLiteral("select count(*) as Quantidade\n"
                                  "  from tbSaidaVolumeLacre lcr\n"
                                  " inner join tbSaidaVolume vlm on vlm.cdVolume = lcr.cdVolume\n"
                                  " where lcr.nrLacre = %1 and lcr.cdVolume <> :pCdVolume\n"
                                  "   and vlm.cdVolumeStatus in (6, 7, 8, 9, 101, 102)")
                .arg(d.ParametroTexto(QStringLiteral(":pNrLacre")));
        })),
      Q(qryVincularLacre, S("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (:pCdVolume, :pNrLacre)")),
      Q(qryLimparLacres, S("delete from tbSaidaVolumeLacre where cdVolume = :pCdVolume")),
      // Held until the finish ends, so that two stations finishing volumes
      // that share a seal number check it one after the other.
      Q(qryBloquearLacres, Gerador([](const TDialeto& d) {
            return d.BloqueioDeChaves(QStringLiteral("tbSaidaVolumeLacre"), QStringLiteral("nrLacre"),
                                      QStringLiteral("select own.nrLacre from tbSaidaVolumeLacre own\n"
                                                     " where own.cdVolume = :pCdVolume"));
        })),
      Q(qryLacresEmOutrosVolumes,
        S("select count(*) as Quantidade\n"
          "  from tbSaidaVolumeLacre lcr\n"
          " inner join tbSaidaVolumeLacre otr on otr.nrLacre = lcr.nrLacre and otr.cdVolume <> lcr.cdVolume\n"
          " inner join tbSaidaVolume vlm on vlm.cdVolume = otr.cdVolume\n"
          " where lcr.cdVolume = :pCdVolume and vlm.cdVolumeStatus in (6, 7, 8, 9, 101, 102)")),
      Q(qryProximoVolume, Gerador([](const TDialeto& d) {
            return QStringLiteral("select %1 as cdVolume, %2 as nrVolume")
                .arg(d.ProximoCodigo(QStringLiteral("cdVolume"), QStringLiteral("tbSaidaVolume")),
                     d.ProximoCodigo(QStringLiteral("nrVolume"), QStringLiteral("tbSaidaVolume"),
                                     QStringLiteral("cdSaida"), QStringLiteral(":pCdSaida")));
        })),
      Q(qryCriarVolumeExtra,
        S("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa)\n"
          "select :pCdVolumeNovo, cdSaida, :pNrVolumeNovo, cdCaixaTipo, 3, NULL\n"
          "  from tbSaidaVolume where cdVolume = :pCdVolume")),
      Q(qryVolumeExtraProdutosSeparar,
        S("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem)\n"
          "select :pCdVolumeNovo, vpr.cdProduto, vpr.qtSolicitada - coalesce(cnf.qtConferida, 0),\n"
          "       vpr.qtSolicitada - coalesce(cnf.qtConferida, 0), vpr.qtEmbalagem\n"
          "  from tbSaidaVolumeProduto vpr\n"
          "  left join (" + QByteArray(kConferidoPorProduto) + ") cnf on cnf.cdProduto = vpr.cdProduto\n"
          " where vpr.cdVolume = :pCdVolume and vpr.qtSolicitada > coalesce(cnf.qtConferida, 0)")),
      // Every unit the product row asks for and this check did not count moves
      // to the new volume: what was picked and not counted as its lot rows
      // (served), what was never picked as demand not yet served. The package
      // size comes from the order line, or from the volume's own product row
      // when the order has none: a size of 0 would make every scan of the new
      // volume count nothing.
      Q(qryVolumeExtraProdutos,
        S("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem)\n"
          "select :pCdVolumeNovo, vpr.cdProduto, vpr.qtSolicitada - coalesce(cnf.qtConferida, 0),\n"
          "       coalesce(cnf.qtSolicitada - cnf.qtConferida, 0), coalesce(NULLIF(spr.qtEmbalagem, 0), vpr.qtEmbalagem, 1)\n"
          "  from tbSaidaVolumeProduto vpr\n"
          " inner join tbSaidaVolume vlm on vlm.cdVolume = vpr.cdVolume\n"
          "  left join tbSaidaProduto spr on spr.cdSaida = vlm.cdSaida and spr.cdProduto = vpr.cdProduto\n"
          "  left join (" + QByteArray(kConferidoPorProduto) + ") cnf on cnf.cdProduto = vpr.cdProduto\n"
          " where vpr.cdVolume = :pCdVolume and vpr.qtSolicitada > coalesce(cnf.qtConferida, 0)")),
      Q(qryVolumeExtraLotes,
        S("insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida)\n"
          "select :pCdVolumeNovo, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada - qtConferida, qtSolicitada - qtConferida\n"
          "  from tbSaidaVolumeConferencia\n"
          " where cdVolume = :pCdVolume and qtSolicitada > qtConferida")),
      Q(qryVolumeExtraReservas,
        S("insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada)\n"
          "select NULL, cdEstoqueTipo, cdEndereco, cdLote, 1, :pCdVolumeNovo, qtSolicitada - qtConferida\n"
          "  from tbSaidaVolumeConferencia\n"
          " where cdVolume = :pCdVolume and qtSolicitada > qtConferida")),
      Q(qryReduzirConferencia,
        S("update tbSaidaVolumeConferencia set qtSolicitada = qtConferida where cdVolume = :pCdVolume")),
      Q(qryReduzirProdutos,
        S("update tbSaidaVolumeProduto\n"
          "   set qtSolicitada = coalesce((select SUM(cnf.qtSolicitada) from tbSaidaVolumeConferencia cnf\n"
          "                                 where cnf.cdVolume = tbSaidaVolumeProduto.cdVolume\n"
          "                                   and cnf.cdLote in (select lot.cdLote from tbLote lot\n"
          "                                                       where lot.cdProduto = tbSaidaVolumeProduto.cdProduto)), 0),\n"
          "       qtAtendida = coalesce((select SUM(cnf.qtSolicitada) from tbSaidaVolumeConferencia cnf\n"
          "                               where cnf.cdVolume = tbSaidaVolumeProduto.cdVolume\n"
          "                                 and cnf.cdLote in (select lot.cdLote from tbLote lot\n"
          "                                                     where lot.cdProduto = tbSaidaVolumeProduto.cdProduto)), 0)\n"
          " where cdVolume = :pCdVolume")),
      Q(qryExcluirProdutosVazios, S("delete from tbSaidaVolumeProduto where cdVolume = :pCdVolume and qtSolicitada = 0")),
      Q(qryExcluirLotesVazios, S("delete from tbSaidaVolumeLote where cdVolume = :pCdVolume and qtSolicitada = 0")),
      Q(qryExcluirConferenciaVazia,
        S("delete from tbSaidaVolumeConferencia where cdVolume = :pCdVolume and qtSolicitada = 0"))
{
}
