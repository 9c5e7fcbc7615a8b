#include "tests/corrida/uVerificacaoCorrida.h"

#include "domain/uTSaida.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {

QSqlQuery Consultar(const QString& pSql)
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    if (!q.exec(pSql))
        throw EErro(pSql + QStringLiteral(": ") + MensagemBanco(q.lastError()));
    return q;
}

QString Descrever(const QMap<QString, int>& pQuantidades)
{
    QStringList partes;
    for (auto i = pQuantidades.cbegin(); i != pQuantidades.cend(); ++i)
        partes << i.key() + QLatin1Char('=') + QString::number(i.value());
    return partes.join(QLatin1Char(' '));
}

// Open volumes hold their box: every status short of in transit or delivered
// or cancelled, the re-check cycle included.
const char* const kStatusAbertos = "(2, 3, 4, 5, 6, 7, 8, 101, 102)";

}  // namespace

QMap<qint64, QMap<QString, int>> TVerificacaoCorrida::AtendidasConferidas()
{
    QMap<qint64, QMap<QString, int>> atendidas;
    for (QSqlQuery q = Consultar(QStringLiteral(
             "select vlt.cdVolume, vlt.cdLote, vlt.cdEstoqueTipo, coalesce(vlt.cdEndereco, 0), SUM(vlt.qtAtendida) "
             "from tbSaidaVolumeLote vlt inner join tbSaidaVolume vlm on vlm.cdVolume = vlt.cdVolume "
             "where vlm.cdVolumeStatus in (6, 102) group by 1, 2, 3, 4"));
         q.next();)
        atendidas[q.value(0).toLongLong()].insert(ChaveLote(q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()),
                                                  q.value(4).toInt());
    return atendidas;
}

void TVerificacaoCorrida::VerificarEventos(std::vector<TEventoCorrida> pEventos, qint64 pUltimaSequencia,
                                           QMap<qint64, QMap<QString, int>> pAtendidas)
{
    std::stable_sort(pEventos.begin(), pEventos.end(),
                     [](const TEventoCorrida& a, const TEventoCorrida& b) { return a.Sequencia < b.Sequencia; });
    // Every committed operation was logged once: one transaction, one number.
    QSet<qint64> sequencias;
    for (const TEventoCorrida& e : pEventos)
        sequencias.insert(e.Sequencia);
    if (sequencias.size() != pUltimaSequencia)
        Violacao(QStringLiteral("sequence: %1 numbers taken, %2 logged").arg(pUltimaSequencia).arg(sequencias.size()));

    QMap<int, qint64> produtoDoLote;
    for (QSqlQuery q = Consultar(QStringLiteral("select cdLote, cdProduto from tbLote")); q.next();)
        produtoDoLote.insert(q.value(0).toInt(), q.value(1).toLongLong());

    // The counts of the check in progress of each volume, as acknowledged.
    QMap<qint64, QMap<QString, int>> sessoes;
    for (const TEventoCorrida& e : pEventos) {
        QMap<QString, int>& contagens = sessoes[e.Volume];
        switch (e.Tipo.unicode()) {
        case 'S':
        case 'C': contagens.clear(); break;
        case 'A': contagens[e.Chave] = e.Total; break;
        case 'J':
            for (auto i = contagens.begin(); i != contagens.end();)
                i = produtoDoLote.value(LoteDaChave(i.key())) == e.Produto ? contagens.erase(i) : std::next(i);
            for (auto i = e.Quantidades.cbegin(); i != e.Quantidades.cend(); ++i)
                contagens[i.key()] = i.value();
            break;
        case 'F':
        case 'R': {
            ++FFinalizacoes;
            if (e.Tipo == QLatin1Char('R') && pAtendidas.contains(e.Volume)) {
                const QMap<QString, int>& antes = pAtendidas[e.Volume];
                for (auto i = e.Quantidades.cbegin(); i != e.Quantidades.cend(); ++i)
                    if (i.value() > antes.value(i.key())) {
                        Violacao(QStringLiteral("volume %1 re-checked at #%2 served %3, its check before served %4")
                                     .arg(e.Volume)
                                     .arg(e.Sequencia)
                                     .arg(Descrever(e.Quantidades), Descrever(antes)));
                        break;
                    }
            }
            pAtendidas[e.Volume] = e.Quantidades;
            QSet<QString> chaves;
            for (auto i = contagens.cbegin(); i != contagens.cend(); ++i)
                chaves.insert(i.key());
            for (auto i = e.Quantidades.cbegin(); i != e.Quantidades.cend(); ++i)
                chaves.insert(i.key());
            for (const QString& chave : chaves)
                if (contagens.value(chave) != e.Quantidades.value(chave)) {
                    Violacao(QStringLiteral("volume %1 finished at #%2: acknowledged %3, stored as served %4")
                                 .arg(e.Volume)
                                 .arg(e.Sequencia)
                                 .arg(Descrever(contagens), Descrever(e.Quantidades)));
                    break;
                }
            contagens.clear();
            break;
        }
        default: break;
        }
    }
}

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
    for (QSqlQuery q = Consultar(QStringLiteral(
             "select vlm.cdSaida, vpr.cdProduto, SUM(vpr.qtSolicitada) from tbSaidaVolumeProduto vpr "
             "inner join tbSaidaVolume vlm on vlm.cdVolume = vpr.cdVolume group by vlm.cdSaida, vpr.cdProduto"));
         q.next();)
        agora.insert({q.value(0).toLongLong(), q.value(1).toLongLong()}, q.value(2).toLongLong());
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

    NenhumaLinha(QStringLiteral("lot row served above requested or negative"),
                 QStringLiteral("select cdVolume, cdLote, qtSolicitada, qtAtendida from tbSaidaVolumeLote "
                                "where qtAtendida > qtSolicitada or qtAtendida < 0"));
    NenhumaLinha(QStringLiteral("product row served above requested or negative"),
                 QStringLiteral("select cdVolume, cdProduto, qtSolicitada, qtAtendida from tbSaidaVolumeProduto "
                                "where qtAtendida > qtSolicitada or qtAtendida < 0"));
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
    NenhumaLinha(QStringLiteral("lot row without its product row"),
                 QStringLiteral("select vlt.cdVolume, vlt.cdLote from tbSaidaVolumeLote vlt "
                                "inner join tbLote lot on lot.cdLote = vlt.cdLote where not exists (select 1 from "
                                "tbSaidaVolumeProduto vpr where vpr.cdVolume = vlt.cdVolume and vpr.cdProduto = lot.cdProduto)"));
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
    NenhumaLinha(QStringLiteral("box held by two open volumes"),
                 QStringLiteral("select cdCaixa, group_concat(cdVolume) as volumes from tbSaidaVolume "
                                "where cdCaixa is not null and cdVolumeStatus in %1 group by cdCaixa having count(*) > 1")
                     .arg(QLatin1String(kStatusAbertos)));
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
    StatusDosPedidos();
}

// The order-status rules run again on each order as it stands, and undone:
// what they derive must be what is stored.
void TVerificacaoCorrida::StatusDosPedidos()
{
    std::vector<std::pair<qint64, int>> pedidos;
    for (QSqlQuery q = Consultar(QStringLiteral("select cdSaida, cdSaidaStatus from tbSaida order by cdSaida")); q.next();)
        pedidos.push_back({q.value(0).toLongLong(), q.value(1).toInt()});
    for (const auto& [pedido, gravado] : pedidos) {
        dmPrincipal->IniciarTransacao();
        int derivado = 0;
        try {
            auto saida = TSaida::PegarSaida(pedido);
            saida->AtualizarStatus();
            derivado = saida->Status() ? saida->Status()->Codigo() : 0;
        } catch (...) {
            dmPrincipal->DesfazerTransacao();
            throw;
        }
        dmPrincipal->DesfazerTransacao();
        if (derivado != gravado)
            Violacao(QStringLiteral("order %1: status stored %2, derived from its volumes %3")
                         .arg(pedido)
                         .arg(gravado)
                         .arg(derivado));
    }
}
