#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The events a race station writes, one line each, in the order it saw them
// committed. Every event carries the sequence number its transaction took
// last, so that the lines of all stations merge into the commit order:
//   S <seq> <volume>                        a check or re-check started
//   C <seq> <volume>                        a check or re-check cancelled
//   A <seq> <volume> <key> <total>          a count acknowledged
//   J <seq> <volume> <product> <key>=<n>... a lot split: the product's counts now
//   F <seq> <volume> <key>=<served>...      a finish: the lot rows' served units
//   R <seq> <volume> <key>=<served>...      the same, of a re-check
//   N <seq> <volume> <new volume>           a new volume taken from the volume
//   X <seq> <volume>                        done, with nothing to change (a cancel
//                                           of a check no longer open)
// A key is "lot:stock type:address" (a missing address is 0).
struct TEventoCorrida {
    QChar Tipo;
    qint64 Sequencia = 0;
    qint64 Volume = 0;
    QString Chave;          // A
    int Total = 0;          // A
    qint64 Produto = 0;     // J
    qint64 NovoVolume = 0;  // N
    QMap<QString, int> Quantidades;  // J, F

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
    QStringList partes{QString(Tipo), QString::number(Sequencia), QString::number(Volume)};
    if (Tipo == QLatin1Char('A'))
        partes << Chave << QString::number(Total);
    if (Tipo == QLatin1Char('J'))
        partes << QString::number(Produto);
    if (Tipo == QLatin1Char('N'))
        partes << QString::number(NovoVolume);
    for (auto i = Quantidades.cbegin(); i != Quantidades.cend(); ++i)
        partes << i.key() + QLatin1Char('=') + QString::number(i.value());
    return partes.join(QLatin1Char(' '));
}

inline bool TEventoCorrida::Ler(const QString& pLinha, TEventoCorrida& pEvento)
{
    const QStringList partes = pLinha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (partes.size() < 3 || partes[0].size() != 1 || !QStringLiteral("SCAJFRNX").contains(partes[0][0]))
        return false;
    pEvento = TEventoCorrida();
    pEvento.Tipo = partes[0][0];
    pEvento.Sequencia = partes[1].toLongLong();
    pEvento.Volume = partes[2].toLongLong();
    int resto = 3;
    if (pEvento.Tipo == QLatin1Char('A')) {
        if (partes.size() < 5)
            return false;
        pEvento.Chave = partes[3];
        pEvento.Total = partes[4].toInt();
        resto = 5;
    } else if (pEvento.Tipo == QLatin1Char('J') || pEvento.Tipo == QLatin1Char('N')) {
        if (partes.size() < 4)
            return false;
        (pEvento.Tipo == QLatin1Char('J') ? pEvento.Produto : pEvento.NovoVolume) = partes[3].toLongLong();
        resto = 4;
    }
    for (int i = resto; i < partes.size(); ++i)
        pEvento.Quantidades.insert(partes[i].section(QLatin1Char('='), 0, 0),
                                   partes[i].section(QLatin1Char('='), 1).toInt());
    return true;
}
