/*
 * Checks the database after a race and reports each breach through Violacao. Volumes reads every
 * volume as it stands into one V event, with its status, served units per key, seals and history
 * rows. VerificarEventos groups the race's events by volume, adds a starting V event for each new
 * volume an N event made, and has TBuscaVolume look for an allowed commit order per volume, adding
 * up FVolumesVerificados and FInterrompidas. VerificarBanco compares order demand with the seeded
 * totals, then runs queries whose every returned row is a breach, and ends with StatusDosPedidos.
 * StatusDosPedidos re-derives each order's status inside a transaction it always rolls back.
 */
#include "tests/corrida/uVerificacaoCorrida.h"

#include "domain/uTSaida.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "tests/corrida/uModeloCorrida.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {

// Runs on the primary connection and returns the query placed before its first row. A query that
// fails throws EErro with the SQL and the database's message, so a broken check stops the
// verification instead of passing with no rows.
QSqlQuery Consultar(const QString& pSql)
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    if (!q.exec(pSql))
        throw EErro(pSql + QStringLiteral(": ") + MensagemBanco(q.lastError()));
    return q;
}

// Open volumes hold their box: every status short of in transit or delivered
// or cancelled, the re-check cycle included.
const char* const kStatusAbertos = "(2, 3, 4, 5, 6, 7, 8, 101, 102)";

}  // namespace

// Keyed by volume code, so the vector comes out in ascending code order. A volume found only in
// lot, seal or history rows still gets an entry through operator[], with Tipo unset and Status 0.
std::vector<TEventoCorrida> TVerificacaoCorrida::Volumes()
{
    QMap<qint64, TEventoCorrida> volumes;
    for (QSqlQuery q = Consultar(QStringLiteral("select cdVolume, cdVolumeStatus from tbSaidaVolume")); q.next();) {
        TEventoCorrida& e = volumes[q.value(0).toLongLong()];
        e.Tipo = QLatin1Char('V');
        e.Volume = q.value(0).toLongLong();
        e.Status = q.value(1).toInt();
        // Set to 1 for each volume read from tbSaidaVolume, while the V event VerificarEventos
        // builds for a new volume sets 0.
        e.Destino = 1;
    }
    // Served units are summed per lot, stock type and address, with a null address read as 0, so
    // the keys match ChaveLote. Two identical lot rows merge into one key: rows of 3 and 3 for lot
    // 11, stock type 1, no address give "11:1:0" = 6.
    for (QSqlQuery q = Consultar(QStringLiteral("select cdVolume, cdLote, cdEstoqueTipo, coalesce(cdEndereco, 0), "
                                                "SUM(qtAtendida) from tbSaidaVolumeLote "
                                                "group by cdVolume, cdLote, cdEstoqueTipo, coalesce(cdEndereco, 0)"));
         q.next();)
        volumes[q.value(0).toLongLong()].Quantidades.insert(
            ChaveLote(q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()), q.value(4).toInt());
    for (QSqlQuery q = Consultar(QStringLiteral("select cdVolume, nrLacre from tbSaidaVolumeLacre")); q.next();)
        volumes[q.value(0).toLongLong()].Lacres << q.value(1).toString();
    // There is no order by, so the history pairs follow the database's row order.
    for (QSqlQuery q = Consultar(QStringLiteral("select cdVolume, cdVolumeStatus, cdUsuario from tbSaidaVolumeHistorico"));
         q.next();)
        volumes[q.value(0).toLongLong()].Historico << qMakePair(q.value(1).toInt(), q.value(2).toInt());
    // Only the values are kept; each event already carries its volume code.
    return std::vector<TEventoCorrida>(volumes.cbegin(), volumes.cend());
}

// One search per volume, so a breach in one volume does not keep the others from being checked.
void TVerificacaoCorrida::VerificarEventos(const std::vector<TEventoCorrida>& pEventos)
{
    QMap<qint64, std::vector<TEventoCorrida>> porVolume;
    for (const TEventoCorrida& e : pEventos) {
        porVolume[e.Volume].push_back(e);
        // A volume split off by N has no V line in the log. Its starting state is built from the N
        // event, under the new code in Outro.
        if (e.Tipo == QLatin1Char('N') && e.Outro != 0) {
            // The new volume: picked, waiting for its check, its served units
            // those its volume did not count.
            TEventoCorrida novo = e;
            novo.Tipo = QLatin1Char('V');
            novo.Volume = e.Outro;
            novo.Status = 4;
            novo.Destino = 0;
            // Served units are cleared, but fields not reset here keep the N event's values:
            // seals, Anteriores, Sessao, Conferencia, Produto and Outro.
            novo.Quantidades.clear();
            novo.Historico = {qMakePair(4, e.Usuario)};
            // Events of the new volume that come later in pEventos land after this V event in its
            // list.
            porVolume[e.Outro].push_back(novo);
        }
    }
    for (auto i = porVolume.begin(); i != porVolume.end(); ++i) {
        // The volume's vector is moved into the search and left empty in the map, which is not
        // read again afterwards.
        TBuscaVolume busca(i.key(), std::move(i.value()));
        QString motivo;
        if (!busca.Verificar(motivo))
            Violacao(motivo);
        ++FVolumesVerificados;
        FInterrompidas += busca.Interrompidas();
    }
}

// Each row the query returns is one breach, named by the rule followed by every column as
// name=value. No rows means the rule holds.
void TVerificacaoCorrida::NenhumaLinha(const QString& pRegra, const QString& pSql)
{
    QSqlQuery q = Consultar(pSql);
    while (q.next()) {
        QStringList colunas;
        for (int i = 0; i < q.record().count(); ++i)
            colunas << q.record().fieldName(i) + QLatin1Char('=') + q.value(i).toString();
        Violacao(pRegra + QStringLiteral(": ") + colunas.join(QLatin1Char(' ')));
    }
}

void TVerificacaoCorrida::VerificarBanco(const QMap<QPair<qint64, qint64>, qint64>& pDemanda)
{
    // No unit of an order's demand vanishes or appears.
    QMap<QPair<qint64, qint64>, qint64> agora;
    // This is the same grouping as TSementeCorrida::Demanda, so both maps share keys of the form
    // (order, product).
    for (QSqlQuery q = Consultar(QStringLiteral(
             "select vlm.cdSaida, vpr.cdProduto, SUM(vpr.qtSolicitada) from tbSaidaVolumeProduto vpr "
             "inner join tbSaidaVolume vlm on vlm.cdVolume = vpr.cdVolume group by vlm.cdSaida, vpr.cdProduto"));
         q.next();)
        agora.insert({q.value(0).toLongLong(), q.value(1).toLongLong()}, q.value(2).toLongLong());
    // The keys of both sides are joined, so a pair missing on either side is caught. value() gives
    // 0 for an absent key: a pair seeded at 12 that no longer exists is reported as "seeded 12,
    // now 0".
    QSet<QPair<qint64, qint64>> chaves;
    for (auto i = pDemanda.cbegin(); i != pDemanda.cend(); ++i)
        chaves.insert(i.key());
    for (auto i = agora.cbegin(); i != agora.cend(); ++i)
        chaves.insert(i.key());
    for (const auto& chave : chaves)
        if (pDemanda.value(chave) != agora.value(chave))
            Violacao(QStringLiteral("demand of order %1 product %2: seeded %3, now %4")
                         .arg(chave.first)
                         .arg(chave.second)
                         .arg(pDemanda.value(chave))
                         .arg(agora.value(chave)));

    // Served units must stay between 0 and what was requested, on lot rows and, below, on product
    // rows.
    NenhumaLinha(QStringLiteral("lot row served above requested or negative"),
                 QStringLiteral("select cdVolume, cdLote, qtSolicitada, qtAtendida from tbSaidaVolumeLote "
                                "where qtAtendida > qtSolicitada or qtAtendida < 0"));
    NenhumaLinha(QStringLiteral("product row served above requested or negative"),
                 QStringLiteral("select cdVolume, cdProduto, qtSolicitada, qtAtendida from tbSaidaVolumeProduto "
                                "where qtAtendida > qtSolicitada or qtAtendida < 0"));
    // Counted units on checking rows follow the same bounds.
    NenhumaLinha(QStringLiteral("checking row counted above requested"),
                 QStringLiteral("select cdVolume, cdLote, qtSolicitada, qtConferida from tbSaidaVolumeConferencia "
                                "where qtConferida > qtSolicitada or qtConferida < 0"));
    // In every status: a finish (6, 102, and the volume a new volume was taken
    // from) stores the product rows from its lot rows; a check in progress (5,
    // 101) writes only its checking rows; the picking (2, 3, 4) left both in
    // step, and a cancel touches neither.
    NenhumaLinha(QStringLiteral("product row served differs from its lot rows"),
                 QStringLiteral("select vpr.cdVolume, vlm.cdVolumeStatus, vpr.cdProduto, vpr.qtAtendida, "
                                "coalesce((select SUM(vlt.qtAtendida) from tbSaidaVolumeLote vlt inner join tbLote lot "
                                "on lot.cdLote = vlt.cdLote where vlt.cdVolume = vpr.cdVolume "
                                "and lot.cdProduto = vpr.cdProduto), 0) as qtLotes "
                                "from tbSaidaVolumeProduto vpr inner join tbSaidaVolume vlm on vlm.cdVolume = vpr.cdVolume "
                                "where vpr.qtAtendida <> coalesce((select SUM(vlt.qtAtendida) from tbSaidaVolumeLote vlt "
                                "inner join tbLote lot on lot.cdLote = vlt.cdLote where vlt.cdVolume = vpr.cdVolume "
                                "and lot.cdProduto = vpr.cdProduto), 0)"));
    // Each lot row's product, found through tbLote, must have a product row in the same volume.
    NenhumaLinha(QStringLiteral("lot row without its product row"),
                 QStringLiteral("select vlt.cdVolume, vlt.cdLote from tbSaidaVolumeLote vlt "
                                "inner join tbLote lot on lot.cdLote = vlt.cdLote where not exists (select 1 from "
                                "tbSaidaVolumeProduto vpr where vpr.cdVolume = vlt.cdVolume and vpr.cdProduto = lot.cdProduto)"));
    // Together with the next rule, this makes statuses 5 and 101 exactly the volumes that have
    // checking rows.
    NenhumaLinha(QStringLiteral("volume in checking without checking rows"),
                 QStringLiteral("select cdVolume, cdVolumeStatus from tbSaidaVolume vlm where cdVolumeStatus in (5, 101) "
                                "and not exists (select 1 from tbSaidaVolumeConferencia cnf where cnf.cdVolume = vlm.cdVolume)"));
    NenhumaLinha(QStringLiteral("checking rows of a volume not in checking"),
                 QStringLiteral("select vlm.cdVolume, vlm.cdVolumeStatus, count(*) as linhas from tbSaidaVolumeConferencia cnf "
                                "inner join tbSaidaVolume vlm on vlm.cdVolume = cnf.cdVolume "
                                "where vlm.cdVolumeStatus not in (5, 101) group by vlm.cdVolume, vlm.cdVolumeStatus"));
    NenhumaLinha(QStringLiteral("checking rows of no volume"),
                 QStringLiteral("select cdVolume from tbSaidaVolumeConferencia cnf where not exists "
                                "(select 1 from tbSaidaVolume vlm where vlm.cdVolume = cnf.cdVolume)"));
    // Only volumes in the open statuses count, so a box reused after its earlier volume left them
    // is not a breach.
    NenhumaLinha(QStringLiteral("box held by two open volumes"),
                 QStringLiteral("select cdCaixa, group_concat(cdVolume) as volumes from tbSaidaVolume "
                                "where cdCaixa is not null and cdVolumeStatus in %1 group by cdCaixa having count(*) > 1")
                     .arg(QLatin1String(kStatusAbertos)));
    // Box status 2 is tied to holders both ways: an open volume's box must be in use, and, below,
    // a box in use must be held by some volume.
    NenhumaLinha(QStringLiteral("box held by an open volume not in use"),
                 QStringLiteral("select vlm.cdVolume, vlm.cdCaixa, cxa.cdCaixaStatus from tbSaidaVolume vlm "
                                "inner join tbCaixa cxa on cxa.cdCaixa = vlm.cdCaixa "
                                "where vlm.cdVolumeStatus in %1 and cxa.cdCaixaStatus <> 2")
                     .arg(QLatin1String(kStatusAbertos)));
    NenhumaLinha(QStringLiteral("box in use held by no volume"),
                 QStringLiteral("select cdCaixa from tbCaixa cxa where cdCaixaStatus = 2 and not exists "
                                "(select 1 from tbSaidaVolume vlm where vlm.cdCaixa = cxa.cdCaixa)"));
    NenhumaLinha(QStringLiteral("volume code repeated"),
                 QStringLiteral("select cdVolume, count(*) as n from tbSaidaVolume group by cdVolume having count(*) > 1"));
    NenhumaLinha(QStringLiteral("order and volume number repeated"),
                 QStringLiteral("select cdSaida, nrVolume, count(*) as n from tbSaidaVolume group by cdSaida, nrVolume "
                                "having count(*) > 1"));
    // The same volume, status and user may appear in the history at most once.
    NenhumaLinha(QStringLiteral("history row repeated"),
                 QStringLiteral("select cdVolume, cdVolumeStatus, cdUsuario, count(*) as n from tbSaidaVolumeHistorico "
                                "group by cdVolume, cdVolumeStatus, cdUsuario having count(*) > 1"));
    for (const char* tabela : {"tbSaidaVolumeErroSeparacao", "tbSaidaVolumeErroConferencia"})
        NenhumaLinha(QStringLiteral("error row repeated in %1").arg(QLatin1String(tabela)),
                     QStringLiteral("select cdVolume, cdProduto, count(*) as n from %1 group by cdVolume, cdProduto "
                                    "having count(*) > 1")
                         .arg(QLatin1String(tabela)));
    // A finished volume's reason-1 reservations are its served lot rows.
    NenhumaLinha(
        QStringLiteral("reservations of a finished volume differ from its served lot rows"),
        QStringLiteral(
            "with Lotes as (select vlt.cdVolume, vlt.cdLote, vlt.cdEstoqueTipo, coalesce(vlt.cdEndereco, 0) as cdEndereco, "
            "SUM(vlt.qtAtendida) as qt from tbSaidaVolumeLote vlt inner join tbSaidaVolume vlm on vlm.cdVolume = vlt.cdVolume "
            "where vlm.cdVolumeStatus in (6, 102) and vlt.qtAtendida > 0 group by 1, 2, 3, 4), "
            "Reservas as (select rsv.cdRegistro as cdVolume, rsv.cdLote, rsv.cdEstoqueTipo, coalesce(rsv.cdEndereco, 0) as "
            "cdEndereco, SUM(rsv.qtReservada) as qt from tbEstoqueReserva rsv inner join tbSaidaVolume vlm on "
            "vlm.cdVolume = rsv.cdRegistro where rsv.cdReservaMotivo = 1 and vlm.cdVolumeStatus in (6, 102) "
            "group by 1, 2, 3, 4), "
            "Chaves as (select cdVolume, cdLote, cdEstoqueTipo, cdEndereco from Lotes union "
            "select cdVolume, cdLote, cdEstoqueTipo, cdEndereco from Reservas) "
            "select c.cdVolume, c.cdLote, c.cdEstoqueTipo, c.cdEndereco, coalesce(l.qt, 0) as atendida, "
            "coalesce(r.qt, 0) as reservada from Chaves c "
            "left join Lotes l on l.cdVolume = c.cdVolume and l.cdLote = c.cdLote and l.cdEstoqueTipo = c.cdEstoqueTipo "
            "and l.cdEndereco = c.cdEndereco "
            "left join Reservas r on r.cdVolume = c.cdVolume and r.cdLote = c.cdLote and r.cdEstoqueTipo = c.cdEstoqueTipo "
            "and r.cdEndereco = c.cdEndereco where coalesce(l.qt, 0) <> coalesce(r.qt, 0)"));
    // Seals are compared with upper(), so two spellings that differ only in case count as the same
    // seal.
    NenhumaLinha(QStringLiteral("seal on two volumes checked or on their way (6 to 9, 101, 102)"),
                 QStringLiteral("select upper(lcr.nrLacre) as lacre, count(*) as volumes from tbSaidaVolumeLacre lcr "
                                "inner join tbSaidaVolume vlm on vlm.cdVolume = lcr.cdVolume "
                                "where vlm.cdVolumeStatus in (6, 7, 8, 9, 101, 102) group by upper(lcr.nrLacre) having count(*) > 1"));
    // A divergence row charges a product of the volume's order, of a known
    // kind.
    for (const char* tabela : {"tbSaidaVolumeErroSeparacao", "tbSaidaVolumeErroConferencia"}) {
        // The left join keeps rows whose volume no longer exists; they show up with a null volume.
        NenhumaLinha(QStringLiteral("divergence row of unknown kind or volume in %1").arg(QLatin1String(tabela)),
                     QStringLiteral("select err.cdVolume, err.cdProduto, err.cdErroTipo from %1 err "
                                    "left join tbSaidaVolume vlm on vlm.cdVolume = err.cdVolume "
                                    "where err.cdErroTipo not in (1, 2, 3) or vlm.cdVolume is null")
                         .arg(QLatin1String(tabela)));
        // Kind 3 is exempt here. For the other kinds, the product may sit in any volume of the
        // same order, not only the charged one.
        NenhumaLinha(QStringLiteral("divergence row of a product not in the order in %1").arg(QLatin1String(tabela)),
                     QStringLiteral("select err.cdVolume, err.cdProduto, err.cdErroTipo from %1 err "
                                    "inner join tbSaidaVolume vlm on vlm.cdVolume = err.cdVolume "
                                    "where err.cdErroTipo <> 3 and not exists (select 1 from tbSaidaVolumeProduto vpr "
                                    "inner join tbSaidaVolume outro on outro.cdVolume = vpr.cdVolume "
                                    "where outro.cdSaida = vlm.cdSaida and vpr.cdProduto = err.cdProduto)")
                         .arg(QLatin1String(tabela)));
    }
    // This runs last, after every table rule has been reported.
    StatusDosPedidos();
}

// The order-status rules run again on each order as it stands, and undone:
// what they derive must be what is stored.
void TVerificacaoCorrida::StatusDosPedidos()
{
    // The order list is read in full before any transaction is started for the orders.
    std::vector<std::pair<qint64, int>> pedidos;
    // An order with volumes in the expedition and in the re-check cycle is
    // left as it was until the re-checks end; the cycle's own steps do not
    // derive the order's status again.
    for (QSqlQuery q = Consultar(QStringLiteral(
             "select cdSaida, cdSaidaStatus from tbSaida sai where not (exists (select 1 from tbSaidaVolume vlm "
             "where vlm.cdSaida = sai.cdSaida and vlm.cdVolumeStatus in (101, 102)) and exists (select 1 from "
             "tbSaidaVolume vlm where vlm.cdSaida = sai.cdSaida and vlm.cdVolumeStatus between 7 and 11)) "
             "order by cdSaida"));
         q.next();)
        pedidos.push_back({q.value(0).toLongLong(), q.value(1).toInt()});
    // Each order gets its own transaction that is always rolled back, so what AtualizarStatus
    // writes never stays. On an exception the transaction is rolled back and the error is thrown
    // on.
    for (const auto& [pedido, gravado] : pedidos) {
        dmPrincipal->IniciarTransacao();
        int derivado = 0;
        try {
            auto saida = TSaida::PegarSaida(pedido);
            saida->AtualizarStatus();
            // An order with no derived status counts as 0.
            derivado = saida->Status() ? saida->Status()->Codigo() : 0;
        } catch (...) {
            dmPrincipal->DesfazerTransacao();
            throw;
        }
        dmPrincipal->DesfazerTransacao();
        // Any difference means the stored status no longer matches what the order's volumes give.
        if (derivado != gravado)
            Violacao(QStringLiteral("order %1: status stored %2, derived from its volumes %3")
                         .arg(pedido)
                         .arg(gravado)
                         .arg(derivado));
    }
}
