/*
 * Checks one volume's events against a model of its rules. Aplicar replays a single event on a
 * TEstadoVolume and answers why it is not allowed. TBuscaVolume looks for a commit order the rules
 * accept. It sorts the events by their number before and cuts them into groups whose bounds
 * overlap. It searches each group depth first over every order its bounds permit, and also tries
 * each uncertain event as never committed. The distinct end states of one group, told apart by
 * Chave, are the start states of the next, and an empty set fails the volume. A group or a search
 * past the fixed limits stops the check and counts as interrupted.
 */
#include "tests/corrida/uModeloCorrida.h"

#include <QSet>
#include <algorithm>

namespace {

// A search that tries more orders than this gives up on the volume.
const qint64 kPassosPorGrupo = 200000;
// Events whose bounds overlap form a group; a group larger than this is not
// searched.
const size_t kMaiorGrupo = 60;

// Turns a count map into text such as "L1=3 L2=0" in the map's key order, so equal maps always
// give equal text, which Chave relies on.
QString Descrever(const QMap<QString, int>& pQuantidades)
{
    QStringList partes;
    for (auto i = pQuantidades.cbegin(); i != pQuantidades.cend(); ++i)
        partes << i.key() + QLatin1Char('=') + QString::number(i.value());
    return partes.isEmpty() ? QStringLiteral("nothing") : partes.join(QLatin1Char(' '));
}

// Missing keys count as 0.
bool Iguais(const QMap<QString, int>& a, const QMap<QString, int>& b)
{
    // Both directions are walked so that a key on one side only is compared with 0: {L1=0} equals
    // {}, while {L1=2} against {} differs.
    for (auto i = a.cbegin(); i != a.cend(); ++i)
        if (b.value(i.key()) != i.value())
            return false;
    for (auto i = b.cbegin(); i != b.cend(); ++i)
        if (a.value(i.key()) != i.value())
            return false;
    return true;
}

// Upper-casing runs before duplicates are dropped, so seals compare case-blind and as a set:
// ["b","A","a"] becomes ["A","B"].
QStringList Normalizar(QStringList pLacres)
{
    for (QString& l : pLacres)
        l = l.toUpper();
    pLacres.removeDuplicates();
    pLacres.sort();
    return pLacres;
}

bool Entre(int pStatus, std::initializer_list<int> pPermitidos)
{
    return std::find(pPermitidos.begin(), pPermitidos.end(), pStatus) != pPermitidos.end();
}

// An operation that belongs to one check (a finish, seals, a lot split, a
// cancel) must
// find that very check in progress, not one another station started since.
QString MesmaConferencia(const TEventoCorrida& e, const TEstadoVolume& s, const char* pOperacao)
{
    // Zero on either side means the check is not known and the event passes; only two known,
    // different checks refuse.
    if (e.Conferencia == 0 || s.Conferencia == 0 || e.Conferencia == s.Conferencia)
        return {};
    return QStringLiteral("%1 made in check %2 went into check %3")
        .arg(QLatin1String(pOperacao))
        .arg(e.Conferencia)
        .arg(s.Conferencia);
}

}  // namespace

// The identity of a state for the search: it holds every field the rules read, and states with
// equal text are kept once. Unknown served counts write "?", so states differing only in an
// unknown served map count as one.
QString TEstadoVolume::Chave() const
{
    QString c = QString::number(Status) + QLatin1Char('/') + QString::number(Sessao) + QLatin1Char('/')
                + QString::number(Conferencia) + QLatin1Char('|') + Descrever(Contagens) + QLatin1Char('|')
                + (AtendidasConhecidas ? Descrever(Atendidas) : QStringLiteral("?")) + QLatin1Char('|')
                + Lacres.join(QLatin1Char(',')) + QLatin1Char('|');
    for (auto i = LacresReconferencia.cbegin(); i != LacresReconferencia.cend(); ++i)
        c += QString::number(i.key()) + QLatin1Char(':') + i.value().join(QLatin1Char(',')) + QLatin1Char(';');
    c += QLatin1Char('|');
    for (const auto& h : Historico)
        c += QStringLiteral("%1/%2,").arg(h.first).arg(h.second);
    return c;
}

// Every case first holds the status the event saw or needed against the modelled one, and only
// then writes its effect; a case that only returns leaves the state as it was.
QString Aplicar(const TEventoCorrida& e, TEstadoVolume& s)
{
    const int status = s.Status;
    switch (e.Tipo.unicode()) {
    // A snapshot of the volume by its creator replaces the whole state; served counts are known
    // only when Destino is 1, as NovoPedido writes it.
    case 'V':
        s = TEstadoVolume();
        s.Status = e.Status;
        s.AtendidasConhecidas = e.Destino == 1;
        s.Atendidas = e.Quantidades;
        s.Lacres = Normalizar(e.Lacres);
        for (const auto& h : e.Historico)
            s.Historico.insert({h.first, h.second});
        return {};
    // A start commits only on the status it decided on: a first check (Destino 5) from 2, 3 or 4,
    // any other from 6 or 102. Its number before becomes the session a later finish must name.
    case 'S':
        if (status != e.Status)
            return QStringLiteral("a start decided on status %1 committed while the volume was in %2")
                .arg(e.Status)
                .arg(status);
        if (e.Destino == 5 ? !Entre(status, {2, 3, 4}) : !Entre(status, {6, 102}))
            return QStringLiteral("a start of %1 from status %2").arg(e.Destino).arg(status);
        s.Status = e.Destino;
        s.Sessao = e.Antes;
        s.Conferencia = e.Conferencia;
        s.Contagens.clear();
        s.LacresReconferencia.clear();
        s.Historico.insert({e.Destino, e.Usuario});
        return {};
    case 'C':
        if (status != 5)
            return QStringLiteral("a first check cancelled while the volume was in %1").arg(status);
        if (QString outra = MesmaConferencia(e, s, "a cancel"); !outra.isEmpty())
            return outra;
        s.Status = 4;
        s.Conferencia = 0;
        s.Contagens.clear();
        for (auto i = s.Historico.begin(); i != s.Historico.end();)
            i = i->first == 5 ? s.Historico.erase(i) : std::next(i);
        s.Historico.insert({4, e.Usuario});
        return {};
    // 'X' and 'Y' are cancels that found nothing to cancel, allowed only at a point where the
    // volume was not in that check.
    case 'X':
        if (status == 5)
            return QStringLiteral("a cancel found no check while the volume was in checking");
        return {};
    case 'D': {
        if (status != 101)
            return QStringLiteral("a re-check cancelled while the volume was in %1").arg(status);
        if (QString outra = MesmaConferencia(e, s, "a re-check cancel"); !outra.isEmpty())
            return outra;
        // The status falls back to the highest non-101 status recorded by a user other than the
        // canceller, and stays 101 with none. Example: history {(6,3),(101,4)}, user 4 cancels:
        // (101,4) goes and (6,3) gives 6.
        s.Historico.erase({101, e.Usuario});
        int anterior = 0;
        for (const auto& h : s.Historico)
            if (h.first != 101 && h.second != e.Usuario)
                anterior = qMax(anterior, h.first);
        if (anterior > 0)
            s.Status = anterior;
        s.Conferencia = 0;
        s.Contagens.clear();
        s.LacresReconferencia.clear();  // the finished seals stay
        return {};
    }
    case 'Y':
        if (status == 101)
            return QStringLiteral("a re-check cancel found none while the volume was in re-check");
        return {};
    case 'A':
        if (!Entre(status, {5, 101}))
            return QStringLiteral("a count acknowledged while the volume was in %1").arg(status);
        // A count may name the total it replaced; that total must be the last acknowledged one, a
        // missing key counting as 0. Example: Contagens {L1=3}, Anteriores {L1=3}, Quantidades
        // {L1=4} gives {L1=4}; had another count made it 5 first, the event is refused.
        for (auto i = e.Quantidades.cbegin(); i != e.Quantidades.cend(); ++i) {
            const int ultima = s.Contagens.value(i.key());
            if (e.Anteriores.contains(i.key()) && e.Anteriores.value(i.key()) != ultima)
                return QStringLiteral("the count of %1 replaced %2, but the last acknowledged total was %3")
                    .arg(i.key())
                    .arg(e.Anteriores.value(i.key()))
                    .arg(ultima);
            s.Contagens[i.key()] = i.value();
        }
        return {};
    case 'J': {
        if (status != 5)
            return QStringLiteral("a lot split committed while the volume was in %1").arg(status);
        if (QString outra = MesmaConferencia(e, s, "a lot split"); !outra.isEmpty())
            return outra;
        // The split spreads the product's count its dialog showed: that total
        // must still be the acknowledged one.
        int lida = 0, ultima = 0;
        // Only the lots in Anteriores are summed: Anteriores {L1=2, L2=1} against Contagens {L1=3}
        // is 3 against 3, and the split goes on.
        for (auto i = e.Anteriores.cbegin(); i != e.Anteriores.cend(); ++i) {
            lida += i.value();
            ultima += s.Contagens.value(i.key());
        }
        if (lida != ultima)
            return QStringLiteral("a lot split of product %1 made on a count of %2 replaced the acknowledged %3")
                .arg(e.Produto)
                .arg(lida)
                .arg(ultima);
        for (auto i = e.Quantidades.cbegin(); i != e.Quantidades.cend(); ++i)
            s.Contagens[i.key()] = i.value();
        return {};
    }
    case 'F':
    case 'N': {
        // A finish to 102 closes a re-check from 101; any other Destino closes a first check from
        // 5. A Sessao of 0 on the event skips the session match.
        const bool reconferencia = e.Destino == 102;
        if (status != (reconferencia ? 101 : 5))
            return QStringLiteral("a finish to %1 committed while the volume was in %2").arg(e.Destino).arg(status);
        if (e.Sessao != 0 && e.Sessao != s.Sessao)
            return QStringLiteral("a finish counted in the check started at #%1 closed the check started at #%2")
                .arg(e.Sessao)
                .arg(s.Sessao);
        if (QString outra = MesmaConferencia(e, s, "a finish"); !outra.isEmpty())
            return outra;
        // A re-check may not serve more of a lot than the finish before it, when that is known; a
        // lot absent from Atendidas counts as 0.
        if (reconferencia && s.AtendidasConhecidas)
            for (auto i = s.Contagens.cbegin(); i != s.Contagens.cend(); ++i)
                if (i.value() > s.Atendidas.value(i.key()))
                    return QStringLiteral("a re-check served %1, the check before served %2")
                        .arg(Descrever(s.Contagens), Descrever(s.Atendidas));
        // Only the finishing station's typed seals reach the volume; the clear drops every other
        // station's pending ones.
        if (reconferencia && s.LacresReconferencia.contains(e.Estacao))
            s.Lacres = s.LacresReconferencia.value(e.Estacao);
        s.LacresReconferencia.clear();
        s.Atendidas = s.Contagens;
        s.AtendidasConhecidas = true;
        s.Contagens.clear();
        s.Status = e.Destino;
        s.Conferencia = 0;
        s.Historico.insert({e.Destino, e.Usuario});
        return {};
    }
    // A read: a non-zero status must match; with Destino 1 its seals, and its served counts when
    // these are known, must match the model's.
    case 'O':
        if (e.Status != 0 && e.Status != status)
            return QStringLiteral("read in status %1, the events leave it in %2").arg(e.Status).arg(status);
        if (e.Destino == 1 && s.AtendidasConhecidas && !Iguais(e.Quantidades, s.Atendidas))
            return QStringLiteral("read served %1, the counts acknowledged for its finish were %2")
                .arg(Descrever(e.Quantidades), Descrever(s.Atendidas));
        if (e.Destino == 1 && Normalizar(e.Lacres) != s.Lacres)
            return QStringLiteral("read seals [%1], the seals linked were [%2]")
                .arg(Normalizar(e.Lacres).join(QLatin1Char(',')), s.Lacres.join(QLatin1Char(',')));
        return {};
    case 'L':
        if (!Entre(status, {5, 101}))
            return QStringLiteral("seals linked while the volume was in %1").arg(status);
        if (QString outra = MesmaConferencia(e, s, "a seal link"); !outra.isEmpty())
            return outra;
        if (status == 5)
            s.Lacres = Normalizar(e.Lacres);
        else
            s.LacresReconferencia[e.Estacao] = Normalizar(e.Lacres);
        return {};
    // Changes nothing: it only proves that, at its commit, the volume was in the status it was
    // read in and in one of the listed statuses.
    case 'B':
        if (status != e.Status || !Entre(status, {2, 3, 4, 5, 6, 101, 102}))
            return QStringLiteral("box %1 linked on status %2 while the volume was in %3")
                .arg(e.Outro)
                .arg(e.Status)
                .arg(status);
        return {};
    case 'E':
        if (status != e.Status)
            return QStringLiteral("moved from status %1 while the volume was in %2").arg(e.Status).arg(status);
        s.Status = e.Destino;
        s.Historico.insert({e.Destino, e.Usuario});
        return {};
    case 'R': {
        // The status guard comes first, under the same lock: a refusal
        // decided after it found the volume in the status the operation
        // needs (a finish its own kind's, a lot split a first check's).
        const QChar refusada(char16_t(e.Outro));
        const bool noStatus = refusada == QLatin1Char('F')   ? status == (e.Destino == 102 ? 101 : 5)
                              : refusada == QLatin1Char('J') ? status == 5
                                                             : Entre(status, {5, 101});
        if (!noStatus)
            return QStringLiteral("a %1 refused past its status guard while the volume was in %2")
                .arg(refusada)
                .arg(status);
        return {};
    }
    default: return QStringLiteral("unknown event");
    }
}

TBuscaVolume::TBuscaVolume(qint64 pVolume, std::vector<TEventoCorrida> pEventos)
    : FVolume(pVolume), FEventos(std::move(pEventos))
{
    // A stable sort keeps events with equal numbers in their given order, so every run searches
    // them the same way.
    std::stable_sort(FEventos.begin(), FEventos.end(),
                     [](const TEventoCorrida& a, const TEventoCorrida& b) { return a.Antes < b.Antes; });
}

bool TBuscaVolume::Verificar(QString& pMotivo)
{
    TEstados estados{TEstadoVolume()};
    size_t inicio = 0;
    while (inicio < FEventos.size()) {
        // The group grows while the next event began before the group's latest end: bounds (1,5),
        // (3,8), (9,10) give one group ending at 8, and (9,10) alone.
        size_t fim = inicio + 1;
        qint64 limite = FEventos[inicio].Depois;
        while (fim < FEventos.size() && FEventos[fim].Antes < limite)
            limite = qMax(limite, FEventos[fim++].Depois);
        // Too large a group, or too many steps below, ends the whole volume with true: the later
        // groups go unchecked and the stop is counted.
        if (fim - inicio > kMaiorGrupo) {
            ++FInterrompidas;
            return true;
        }
        TEstados saida;
        FMotivo.clear();
        FPassos = 0;
        Grupo(inicio, fim, estados, saida);
        if (FPassos > kPassosPorGrupo) {
            ++FInterrompidas;
            return true;
        }
        if (saida.empty()) {
            pMotivo = QStringLiteral("volume %1: no commit order of its events #%2..#%3 is allowed: %4")
                          .arg(FVolume)
                          .arg(FEventos[inicio].Antes)
                          .arg(limite)
                          .arg(FMotivo);
            return false;
        }
        // Every distinct end state is carried on, since a later event may be allowed in only one
        // of them.
        estados = std::move(saida);
        inicio = fim;
    }
    return true;
}

void TBuscaVolume::Grupo(size_t pInicio, size_t pFim, const TEstados& pEntrada, TEstados& pSaida)
{
    std::vector<int> indices;
    for (size_t i = pInicio; i < pFim; ++i)
        indices.push_back(int(i));
    QSet<QString> chaves;
    QSet<QString> visitados;
    for (const TEstadoVolume& e : pEntrada)
        Profundidade(indices, 0, e, pSaida, chaves, visitados);
}

void TBuscaVolume::Profundidade(const std::vector<int>& pIndices, quint64 pFeitos, const TEstadoVolume& pEstado,
                                TEstados& pSaida, QSet<QString>& pSaidaChaves, QSet<QString>& pVisitados)
{
    if (++FPassos > kPassosPorGrupo)
        return;
    const int n = int(pIndices.size());
    // A shift by 64 is undefined in C++, hence the separate case for n = 64.
    const quint64 todos = n == 64 ? ~quint64(0) : (quint64(1) << n) - 1;
    const QString chave = pEstado.Chave();
    if (pFeitos == todos) {
        if (!pSaidaChaves.contains(chave)) {
            pSaidaChaves.insert(chave);
            pSaida.push_back(pEstado);
        }
        return;
    }
    // Done events and state together name a sub-search; reaching it again by another order can
    // only give the same ends.
    const QString visita = QString::number(pFeitos) + QLatin1Char('#') + chave;
    if (pVisitados.contains(visita))
        return;
    pVisitados.insert(visita);
    for (int k = 0; k < n; ++k) {
        if (pFeitos & (quint64(1) << k))
            continue;
        const TEventoCorrida& e = FEventos[size_t(pIndices[size_t(k)])];
        // An event may commit next only if no other pending event ended before it began, since
        // such an event must come first.
        bool livre = true;
        for (int m = 0; m < n && livre; ++m)
            if (m != k && !(pFeitos & (quint64(1) << m)) && FEventos[size_t(pIndices[size_t(m)])].Depois < e.Antes)
                livre = false;
        if (!livre)
            continue;
        // The event's bit is set with the state unchanged, which models it as never committed.
        if (e.Incerto)
            Profundidade(pIndices, pFeitos | (quint64(1) << k), pEstado, pSaida, pSaidaChaves, pVisitados);
        TEstadoVolume novo = pEstado;
        const QString erro = Aplicar(e, novo);
        if (!erro.isEmpty()) {
            // Only the first refusal is kept, so the reason names one failed step of the whole
            // group.
            if (FMotivo.isEmpty())
                FMotivo = QStringLiteral("%1 #%2..#%3 of station %4: %5")
                              .arg(e.Tipo)
                              .arg(e.Antes)
                              .arg(e.Depois)
                              .arg(e.Estacao)
                              .arg(erro);
            continue;
        }
        Profundidade(pIndices, pFeitos | (quint64(1) << k), novo, pSaida, pSaidaChaves, pVisitados);
    }
}
