#pragma once
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The events of a race, one line each. A station takes a number from the
// race's sequence (on its second connection, outside the operation) before
// it begins an operation and another after the operation returned, so the
// operation's commit lies between the two: the checks look for one commit
// order, within those bounds, in which every event is allowed.
//
// Before the operation the station writes its intent ("?", with the number
// before); after it, the event, or "-" when nothing was done (refused,
// failed). An intent left without either (a station killed in the middle),
// or followed by its event marked "i=1" (a failure that may have come after
// the commit), may or may not have been committed.
//
//   V  the volume as it is (seeded, created by the other programs): status,
//      served units per key, seals, history rows
//   S  a start: the status it was decided on (s), the status it leaves (d)
//   C  a first check cancelled            X  a first-check cancel that found none
//   D  a re-check cancelled               Y  a re-check cancel that found none
//   A  a scan's counts: per key the total it replaced (r.) and the new one (q.)
//   J  a lot split of product p: the product's counts now (q.), as read (r.)
//   F  a finish (d: 6 or 102)             N  the same with a new volume (o)
//      (k: the start it was counted after, when the station made it)
//      S, F, N, L, J, C, D carry c: the check, told by its start's user and time
//   O  the volume read after a finish: status, served units, seals
//   L  seals linked                       B  box o linked, decided on status s
//   E  moved by the other programs from status s to d
//   R  an A, J, F, N or L (its letter's code in o) refused past its status
//      guard: a stale count, another check, nothing in checking, seals held
//      by another volume, an empty new volume
// Keys are "lot:stock type:address" (a missing address is 0).
struct TEventoCorrida {
    QChar Tipo;
    qint64 Antes = 0;   // the number taken before the operation
    qint64 Depois = 0;  // after it; 0 while unknown
    qint64 Volume = 0;
    int Estacao = 0;
    int Usuario = 0;
    int Status = 0;
    int Destino = 0;
    qint64 Produto = 0;
    qint64 Outro = 0;
    qint64 Sessao = 0;  // F, N: the start (its number before) the station counted after; 0 unknown
    // S: the check it started; F, N, L, J, C, D: the check the station's screen
    // knows (a hash of who started it and when); 0 unknown.
    qint64 Conferencia = 0;
    QMap<QString, int> Anteriores;
    QMap<QString, int> Quantidades;
    QStringList Lacres;
    QList<QPair<int, int>> Historico;  // (status, user)
    // Not known to have been committed or not.
    bool Incerto = false;

    QString Linha() const;
    // False when the line is not an event.
    static bool Ler(const QString& pLinha, TEventoCorrida& pEvento);
};

inline QString ChaveLote(int pLote, int pEstoqueTipo, int pEndereco)
{
    return QStringLiteral("%1:%2:%3").arg(pLote).arg(pEstoqueTipo).arg(pEndereco);
}

inline int LoteDaChave(const QString& pChave) { return pChave.section(QLatin1Char(':'), 0, 0).toInt(); }

inline QString TEventoCorrida::Linha() const
{
    QStringList partes{QString(Tipo), QString::number(Antes), QString::number(Depois), QString::number(Volume)};
    auto campo = [&](const char* pNome, qint64 pValor) {
        if (pValor != 0)
            partes << QLatin1String(pNome) + QLatin1Char('=') + QString::number(pValor);
    };
    campo("e", Estacao);
    campo("u", Usuario);
    campo("s", Status);
    campo("d", Destino);
    campo("p", Produto);
    campo("o", Outro);
    campo("k", Sessao);
    campo("c", Conferencia);
    campo("i", Incerto ? 1 : 0);
    for (auto i = Anteriores.cbegin(); i != Anteriores.cend(); ++i)
        partes << QStringLiteral("r.") + i.key() + QLatin1Char('=') + QString::number(i.value());
    for (auto i = Quantidades.cbegin(); i != Quantidades.cend(); ++i)
        partes << QStringLiteral("q.") + i.key() + QLatin1Char('=') + QString::number(i.value());
    for (const QString& l : Lacres)
        partes << QStringLiteral("l.") + l;
    for (const auto& h : Historico)
        partes << QStringLiteral("h.%1=%2").arg(h.first).arg(h.second);
    return partes.join(QLatin1Char(' '));
}

inline bool TEventoCorrida::Ler(const QString& pLinha, TEventoCorrida& pEvento)
{
    const QStringList partes = pLinha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (partes.size() < 4 || partes[0].size() != 1 || !QStringLiteral("?-VSCXDYAJFNOLBER").contains(partes[0][0]))
        return false;
    pEvento = TEventoCorrida();
    pEvento.Tipo = partes[0][0];
    pEvento.Antes = partes[1].toLongLong();
    pEvento.Depois = partes[2].toLongLong();
    pEvento.Volume = partes[3].toLongLong();
    for (int i = 4; i < partes.size(); ++i) {
        const QString& p = partes[i];
        if (p.startsWith(QLatin1String("l."))) {
            pEvento.Lacres << p.mid(2);
            continue;
        }
        const QString nome = p.section(QLatin1Char('='), 0, 0);
        const qint64 valor = p.section(QLatin1Char('='), 1).toLongLong();
        if (nome.startsWith(QLatin1String("r.")))
            pEvento.Anteriores.insert(nome.mid(2), int(valor));
        else if (nome.startsWith(QLatin1String("q.")))
            pEvento.Quantidades.insert(nome.mid(2), int(valor));
        else if (nome.startsWith(QLatin1String("h.")))
            pEvento.Historico << qMakePair(nome.mid(2).toInt(), int(valor));
        else if (nome == QLatin1String("e"))
            pEvento.Estacao = int(valor);
        else if (nome == QLatin1String("u"))
            pEvento.Usuario = int(valor);
        else if (nome == QLatin1String("s"))
            pEvento.Status = int(valor);
        else if (nome == QLatin1String("d"))
            pEvento.Destino = int(valor);
        else if (nome == QLatin1String("p"))
            pEvento.Produto = valor;
        else if (nome == QLatin1String("o"))
            pEvento.Outro = valor;
        else if (nome == QLatin1String("k"))
            pEvento.Sessao = valor;
        else if (nome == QLatin1String("c"))
            pEvento.Conferencia = valor;
        else if (nome == QLatin1String("i"))
            pEvento.Incerto = valor != 0;
        else
            return false;
    }
    return true;
}
