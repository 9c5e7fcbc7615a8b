/*
 * Plays, in its own process, the programs around the stations: it adds picked orders when few
 * volumes wait for a first check, and moves volumes on through statuses 7 to 11 or cancels them.
 * Executar repeats Passo with short sleeps until the race's seconds run out. Each Passo first runs
 * the moment rules, then reads every volume's status and makes at most one change. A move is
 * written to the event file as an intent before it and an outcome after; an order's volumes are
 * written only after it commits. At the end the counts of operations, successes, refusals, raw
 * errors and demand go to a JSON file.
 */
#include "tests/corrida/uOutrosProgramasCorrida.h"

#include "tests/corrida/uEstacaoCorrida.h"
#include "tests/corrida/uFalhasCorrida.h"
#include "tests/corrida/uSementeCorrida.h"
#include "tests/fixtures/banco/uCenario.h"

#include "domain/uModulosDados.h"
#include "domain/uTHistorico.h"
#include "domain/uTSaida.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTUnidadeTrabalho.h"
#include "infra/uAplicacao.h"
#include "infra/uDialeto.h"
#include "infra/uDmPrincipal.h"
#include "infra/uEBloqueio.h"
#include "infra/uErro.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

namespace {

// Binds values by position on the principal connection and throws EErro with the database's
// message when prepare or exec fails; the query comes back before its first row.
QSqlQuery Consultar(const QString& pSql, const QVariantList& pValores = {})
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    if (!q.prepare(pSql))
        throw EErro(MensagemBanco(q.lastError()));
    for (int i = 0; i < pValores.size(); ++i)
        q.bindValue(i, pValores[i]);
    if (!q.exec())
        throw EErro(MensagemBanco(q.lastError()));
    return q;
}

QString EmUmaLinha(QString pTexto)
{
    // "\r\n" goes first so that it gives one separator: "a\r\nb" becomes "a | b", not "a |  | b".
    pTexto.replace(QLatin1String("\r\n"), QLatin1String(" | "));
    pTexto.replace(QLatin1Char('\r'), QLatin1String(" | "));
    pTexto.replace(QLatin1Char('\n'), QLatin1String(" | "));
    return pTexto;
}

// What must hold at every moment, each a statement whose rows are breaches.
struct TRegraInstante {
    const char* Nome;
    const char* Sql;
};
// Each statement answers one row per breach; Verificar writes each distinct row once.
const TRegraInstante kRegrasInstante[] = {
    {"seal on two volumes checked or on their way (6 to 9, 101, 102)",
     "select upper(lcr.nrLacre) as lacre, count(*) as volumes from tbSaidaVolumeLacre lcr "
     "inner join tbSaidaVolume vlm on vlm.cdVolume = lcr.cdVolume where vlm.cdVolumeStatus in (6, 7, 8, 9, 101, 102) "
     "group by upper(lcr.nrLacre) having count(*) > 1"},
    {"box held by two open volumes",
     "select cdCaixa, count(*) as volumes from tbSaidaVolume where cdCaixa is not null "
     "and cdVolumeStatus in (2, 3, 4, 5, 6, 7, 8, 101, 102) group by cdCaixa having count(*) > 1"},
    // A start, a finish and a cancel each write the status and the checking
    // rows together: no moment shows one without the other.
    {"volume in checking without checking rows",
     "select cdVolume, cdVolumeStatus from tbSaidaVolume vlm where cdVolumeStatus in (5, 101) and not exists "
     "(select 1 from tbSaidaVolumeConferencia cnf where cnf.cdVolume = vlm.cdVolume)"},
    {"checking rows of a volume not in checking",
     "select vlm.cdVolume, vlm.cdVolumeStatus from tbSaidaVolume vlm where vlm.cdVolumeStatus not in (5, 101) "
     "and exists (select 1 from tbSaidaVolumeConferencia cnf where cnf.cdVolume = vlm.cdVolume)"},
    {"checking row counted above requested",
     "select cdVolume, cdLote, qtSolicitada, qtConferida from tbSaidaVolumeConferencia "
     "where qtConferida > qtSolicitada or qtConferida < 0"},
};

}  // namespace

// Writes to the event file TEstacaoCorrida::ArquivoEventos names for this number; the generator
// seed is derived from the race seed.
TOutrosProgramasCorrida::TOutrosProgramasCorrida(int pNumero, quint32 pSemente, int pSegundos, const QString& pPasta)
    : FNumero(pNumero),
      FSegundos(pSegundos),
      FPasta(pPasta),
      FAleatorio(pSemente * 1000u + 999u),
      FDiario(TEstacaoCorrida::ArquivoEventos(pPasta, pNumero))
{
}

int TOutrosProgramasCorrida::Executar()
{
    Aplicacao::DefinirPasta(FPasta);
    ModulosDados::Criar();
    // Exit code 2 when the data module has no connection or the event file cannot be opened;
    // nothing else runs then.
    if (!dmPrincipal || !dmPrincipal->Conectado() || !FDiario.Abrir())
        return 2;
    // Not a station: the race's faults leave its sessions alone.
    SessoesProtegidas::Registrar(FPasta, QStringLiteral("outros"));
    TSaidaVolume::PausaAposFalhaMs = 20;
    FRelogio.start();
    while (FRelogio.elapsed() < qint64(FSegundos) * 1000) {
        Passo();
        QThread::msleep(30 + Sortear(40));
    }
    // A last rule check runs before the event file closes, since it writes its breaches there.
    Verificar();
    FDiario.Fechar();
    auto objeto = [](const auto& m) {
        QJsonObject o;
        for (auto i = m.cbegin(); i != m.cend(); ++i)
            o.insert(i.key(), qint64(i.value()));
        return o;
    };
    QJsonObject figuras;
    figuras.insert(QStringLiteral("operacoes"), objeto(FOperacoes));
    figuras.insert(QStringLiteral("concluidas"), objeto(FConcluidas));
    figuras.insert(QStringLiteral("recusas"), objeto(FRecusas));
    figuras.insert(QStringLiteral("brutas"), objeto(FBrutas));
    figuras.insert(QStringLiteral("demanda"), objeto(FDemanda));
    // The figures file is overwritten; a failed open leaves it unwritten and still returns 0.
    QFile f(TEstacaoCorrida::ArquivoFiguras(FPasta, FNumero));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QJsonDocument(figuras).toJson());
    ModulosDados::Destruir();
    return 0;
}

void TOutrosProgramasCorrida::Passo()
{
    Verificar();
    QMap<int, std::vector<qint64>> porStatus;
    // Volumes come in cdVolume order, so the list a draw picks from has a fixed order.
    for (QSqlQuery q = Consultar(QStringLiteral("select cdVolumeStatus, cdVolume from tbSaidaVolume order by cdVolume"));
         q.next();)
        porStatus[q.value(0).toInt()].push_back(q.value(1).toLongLong());
    // Draws a volume among those in the given statuses and sets its status; with none it returns 0
    // and leaves pStatusEscolhido untouched.
    auto qualquer = [&](std::initializer_list<int> pStatus, int& pStatusEscolhido) -> qint64 {
        std::vector<std::pair<int, qint64>> candidatos;
        for (int s : pStatus)
            for (qint64 v : porStatus.value(s))
                candidatos.push_back({s, v});
        if (candidatos.empty())
            return 0;
        const auto& c = candidatos[size_t(Sortear(int(candidatos.size())))];
        pStatusEscolhido = c.first;
        return c.second;
    };
    const size_t esperando = porStatus.value(2).size() + porStatus.value(3).size() + porStatus.value(4).size();
    const size_t conferidos = porStatus.value(6).size() + porStatus.value(102).size();
    // Fewer than 14 volumes in 2, 3 or 4 means this round adds an order and moves nothing.
    if (esperando < 14) {
        NovoPedido();
        return;
    }
    int de = 0;
    const int r = Sortear(100);
    qint64 volume = 0;
    int para = 0;
    // When r is below 40 but no more than 6 volumes are checked, the next branch takes it: r = 20
    // with 5 checked moves a 7 to 8.
    if (r < 40 && conferidos > 6) {
        // Often the volume checked last: a station may still have it open
        // (a re-check another station is cancelling or finishing).
        volume = Sortear(2) == 0 ? UltimoConferido(de) : 0;
        if (volume == 0)
            volume = qualquer({6, 102}, de);
        para = 7;
    } else if (r < 58) {
        volume = qualquer({7}, de);
        para = 8;
    } else if (r < 76) {
        volume = qualquer({8}, de);
        para = 9;
    } else if (r < 94) {
        volume = qualquer({9}, de);
        para = 10;
    } else {
        volume = qualquer({2, 3, 4, 6, 102, 7}, de);
        para = 11;
    }
    // No volume in the drawn statuses: the round changes nothing.
    if (volume != 0)
        Mover(volume, de, para);
}

// The volume whose check or re-check was finished last, if it is still
// checked (its status in pStatus).
qint64 TOutrosProgramasCorrida::UltimoConferido(int& pStatus)
{
    // Newest finish to 6 or 102 first, only among volumes still in 6 or 102; with no row pStatus
    // is left as it was.
    QSqlQuery q = Consultar(QStringLiteral(
        "select vlm.cdVolume, vlm.cdVolumeStatus from tbSaidaVolumeHistorico hst inner join tbSaidaVolume vlm "
        "on vlm.cdVolume = hst.cdVolume where hst.cdVolumeStatus in (6, 102) and vlm.cdVolumeStatus in (6, 102) "
        "order by hst.DataHora desc"));
    if (!q.next())
        return 0;
    pStatus = q.value(1).toInt();
    return q.value(0).toLongLong();
}

// A status change as the expedition or the order desk makes it: the order and
// the volume locked, the status re-read under the lock. A cancelled volume
// gives its box back.
void TOutrosProgramasCorrida::Mover(qint64 pVolume, int pDe, int pPara)
{
    // Indexed by the target status, so only 7 to 11 have a name, the only targets Passo passes.
    static const char* const kNomes[] = {"", "", "", "", "", "", "", "expedição: registrar (7)", "expedição: carregar (8)",
                                         "expedição: em trânsito (9)", "entrega (10)", "cancelamento (11)"};
    const QString tipo = QString::fromUtf8(kNomes[pPara]);
    TEventoCorrida e;
    e.Tipo = QLatin1Char('E');
    e.Volume = pVolume;
    e.Estacao = FNumero;
    e.Usuario = TSementeCorrida::kUsuarioExpedicao;
    e.Status = pDe;
    e.Destino = pPara;
    // The intent carries only its number before; the outcome written later closes the interval in
    // which the change could have committed.
    e.Antes = TDiarioCorrida::Numero();
    FDiario.Escrever(e);
    ++FOperacoes[tipo];
    try {
        auto volume = TSaidaVolume::PegarVolume(QString::number(pVolume));
        EmUnidadeTrabalho([&](TUnidadeTrabalho& pUnidade) {
            // The status is read again under both locks; if it changed since Passo read it, the
            // change is refused before anything is written.
            if (pUnidade.BloquearSaidaEVolume(volume->CodigoSaida(), pVolume) != pDe)
                throw ERecusa(QStringLiteral("status changed"));
            // The box is found through the volume's cdCaixa, which the next statement clears, so
            // this update must run first or no box is freed.
            if (pPara == 11) {
                Consultar(QStringLiteral("update tbCaixa set cdCaixaStatus = 1 where cdCaixa = "
                                         "(select cdCaixa from tbSaidaVolume where cdVolume = ?)"),
                          {pVolume});
                Consultar(QStringLiteral("update tbSaidaVolume set cdCaixa = NULL where cdVolume = ?"), {pVolume});
            }
            THistorico h;
            h.SetCodigoUsuario(TSementeCorrida::kUsuarioExpedicao);
            h.SetEstacao(QStringLiteral("EXPEDICAO"));
            volume->AlterarStatus(pPara, h);
        });
        // Reached only after the unit of work has committed, so the number after bounds a done
        // change.
        ++FConcluidas[tipo];
        e.Depois = TDiarioCorrida::Numero();
        FDiario.Escrever(e);
        return;
    } catch (const ERecusa&) {
        ++FRecusas[tipo + QStringLiteral(": status changed")];
    } catch (const EBloqueio& x) {
        ++FRecusas[EmUmaLinha(x.Mensagem())];
    } catch (const std::exception& x) {
        ++FBrutas[EmUmaLinha(MensagemDe(x))];
        // Not known whether it was committed: before this number or never.
        e.Depois = TDiarioCorrida::Numero();
        e.Incerto = true;
        FDiario.Escrever(e);
        return;
    }
    // A copy of the intent marked '-' closes it as not done.
    TEventoCorrida nada = e;
    nada.Tipo = QLatin1Char('-');
    FDiario.Escrever(nada);
}

// A new picked order, as the picking program leaves it, whenever few volumes
// wait for their first check.
void TOutrosProgramasCorrida::NovoPedido()
{
    const QString tipo = QStringLiteral("novo pedido");
    ++FOperacoes[tipo];
    // The number before is taken before the transaction and the events are written only after it
    // commits, so a failed order writes nothing and leaves FPedidos as it was.
    const qint64 antes = TDiarioCorrida::Numero();
    std::vector<TEventoCorrida> volumes;
    QMap<QString, qint64> demanda;
    try {
        EmTransacao([&] {
            const TDialeto& d = dmPrincipal->Dialeto();
            // One query reserves the next order and volume codes in the dialect's own form; the
            // seeded scenario builds the order on them.
            QSqlQuery q = Consultar(QStringLiteral("select %1, %2")
                                        .arg(d.ProximoCodigo(QStringLiteral("cdSaida"), QStringLiteral("tbSaida")),
                                             d.ProximoCodigo(QStringLiteral("cdVolume"), QStringLiteral("tbSaidaVolume"))));
            q.next();
            const qint64 pedido = q.value(0).toLongLong();
            const qint64 primeiro = q.value(1).toLongLong();
            TCenario c;
            TSementeCorrida::Pedido(c, pedido, primeiro, FPedidos, nullptr);
            TSaida::PegarSaida(pedido)->AtualizarStatus();
            for (QSqlQuery v = Consultar(QStringLiteral("select cdVolume, cdVolumeStatus from tbSaidaVolume "
                                                        "where cdSaida = ? order by cdVolume"),
                                         {pedido});
                 v.next();) {
                TEventoCorrida e;
                e.Tipo = QLatin1Char('V');
                e.Estacao = FNumero;
                e.Volume = v.value(0).toLongLong();
                e.Status = v.value(1).toInt();
                e.Destino = 1;  // served units known (none checked)
                volumes.push_back(e);
            }
            // Served units are summed per lot, stock type and address, a null address counting as
            // 0, under ChaveLote.
            for (auto& e : volumes)
                for (QSqlQuery l = Consultar(QStringLiteral("select cdLote, cdEstoqueTipo, coalesce(cdEndereco, 0), "
                                                            "SUM(qtAtendida) from tbSaidaVolumeLote where cdVolume = ? "
                                                            "group by cdLote, cdEstoqueTipo, coalesce(cdEndereco, 0)"),
                                             {e.Volume});
                     l.next();)
                    e.Quantidades.insert(ChaveLote(l.value(0).toInt(), l.value(1).toInt(), l.value(2).toInt()),
                                         l.value(3).toInt());
            // Requested units per product over the order's volumes, keyed "order:product", go to
            // the demand figures.
            for (QSqlQuery p = Consultar(QStringLiteral("select vpr.cdProduto, SUM(vpr.qtSolicitada) from "
                                                        "tbSaidaVolumeProduto vpr inner join tbSaidaVolume vlm on "
                                                        "vlm.cdVolume = vpr.cdVolume where vlm.cdSaida = ? "
                                                        "group by vpr.cdProduto"),
                                         {pedido});
                 p.next();)
                demanda.insert(QStringLiteral("%1:%2").arg(pedido).arg(p.value(0).toLongLong()), p.value(1).toLongLong());
        });
    } catch (const EBloqueio& x) {
        ++FRecusas[EmUmaLinha(x.Mensagem())];
        return;
    } catch (const std::exception& x) {
        ++FBrutas[EmUmaLinha(MensagemDe(x))];
        return;
    }
    ++FPedidos;
    ++FConcluidas[tipo];
    const qint64 depois = TDiarioCorrida::Numero();
    for (TEventoCorrida& e : volumes) {
        e.Antes = antes;
        e.Depois = depois;
        FDiario.Escrever(e);
    }
    for (auto i = demanda.cbegin(); i != demanda.cend(); ++i)
        FDemanda.insert(i.key(), i.value());
}

void TOutrosProgramasCorrida::Verificar()
{
    // Static, so a breach line is written once for the life of the process, however many rounds
    // still find it.
    static QSet<QString> vistas;
    for (const TRegraInstante& r : kRegrasInstante) {
        // The checks run on the secondary connection, apart from the principal one the changes
        // use.
        QSqlQuery q(dmPrincipal->Banco(TConexao::Secundaria));
        if (!q.exec(QString::fromUtf8(r.Sql))) {
            // A failing rule is counted under a "race check: " key, and the next rule still runs.
            ++FBrutas[QStringLiteral("race check: ") + EmUmaLinha(MensagemBanco(q.lastError()))];
            continue;
        }
        while (q.next()) {
            QStringList colunas;
            // A breach is written as its columns' names and values, such as "cdCaixa=12
            // volumes=2".
            for (int i = 0; i < q.record().count(); ++i)
                colunas << q.record().fieldName(i) + QLatin1Char('=') + q.value(i).toString();
            const QString linha = QLatin1String(r.Nome) + QStringLiteral(": ") + colunas.join(QLatin1Char(' '));
            if (!vistas.contains(linha)) {
                vistas.insert(linha);
                FDiario.Escrever(QStringLiteral("! ") + linha);
            }
        }
    }
}
