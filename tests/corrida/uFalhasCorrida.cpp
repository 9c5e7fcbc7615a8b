/*
 * Supplies the fault side of a race run: it reads and names the failure mode, lets processes
 * record their own database sessions in the run folder, ends some other client session on a
 * PostgreSQL server, times the failures, and sums up a station's event log. Each process to be
 * spared calls SessoesProtegidas::Registrar; TEncerradorSessoes::Encerrar reads those files and
 * does nothing until the expected number is there. TAgendaFalhas::Devida decides when the next
 * failure is due. ResumirDiario pairs each intent line with its result line through the event's
 * Antes number.
 */
#include "tests/corrida/uFalhasCorrida.h"

#include "tests/corrida/uRegistroCorrida.h"

#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <vector>

namespace {

const char* const kPrefixoProtegidas = "sessoes-protegidas.";

// Returns the server process id behind the connection, the number pg_stat_activity and
// pg_terminate_backend use for a session; throws EErro when the query fails or gives no row.
qint64 IdSessao(TConexao pConexao)
{
    QSqlQuery q(dmPrincipal->Banco(pConexao));
    if (!q.exec(QStringLiteral("select pg_backend_pid()")) || !q.next())
        throw EErro(QStringLiteral("race: session id: ") + MensagemBanco(q.lastError()));
    return q.value(0).toLongLong();
}

}  // namespace

// A native PostgreSQL connection and PostgreSQL reached through ODBC both count; otherwise
// Registrar writes nothing.
bool ServidorPostgres() { return dmPrincipal->EhPostgres() || dmPrincipal->OdbcPostgres(); }

bool LerModoFalhas(const QString& pTexto, TModoFalhas& pModo)
{
    static const QMap<QString, TModoFalhas> kModos{{QStringLiteral("nenhuma"), TModoFalhas::Nenhuma},
                                                   {QStringLiteral("sessoes"), TModoFalhas::Sessoes},
                                                   {QStringLiteral("processos"), TModoFalhas::Processos},
                                                   {QStringLiteral("ambas"), TModoFalhas::Ambas}};
    // Unknown text leaves pModo as it was and returns false.
    if (!kModos.contains(pTexto))
        return false;
    pModo = kModos.value(pTexto);
    return true;
}

QString NomeModoFalhas(TModoFalhas pModo)
{
    switch (pModo) {
    case TModoFalhas::Sessoes: return QStringLiteral("station sessions ended on the server");
    case TModoFalhas::Processos: return QStringLiteral("station processes killed and started again");
    case TModoFalhas::Ambas: return QStringLiteral("sessions ended and processes killed, in turn");
    // Nenhuma, and any value outside the cases, ends on "none" below.
    case TModoFalhas::Nenhuma: break;
    }
    return QStringLiteral("none");
}

// ------------------------------------------------------------------ protected sessions

void SessoesProtegidas::Registrar(const QString& pPasta, const QString& pNome)
{
    if (!ServidorPostgres())
        return;
    // Two lines, the main connection's id and then the secondary's, each ended by a newline.
    const QString ids = QStringLiteral("%1\n%2\n").arg(IdSessao(TConexao::Principal)).arg(IdSessao(TConexao::Secundaria));
    // Written whole under another name, then renamed: a reader never sees
    // half of it.
    const QString destino = QDir(pPasta).filePath(QLatin1String(kPrefixoProtegidas) + pNome);
    QFile f(destino + QStringLiteral(".novo"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(ids.toUtf8()) != ids.toUtf8().size())
        throw EErro(QStringLiteral("race: cannot write ") + f.fileName());
    f.close();
    // QFile::rename fails when the target exists, so a second Registrar with the same name
    // replaces the earlier file this way.
    QFile::remove(destino);
    if (!QFile::rename(f.fileName(), destino))
        throw EErro(QStringLiteral("race: cannot write ") + destino);
}

// pProntos counts the finished files that could be opened, so a caller can tell whether every
// process has written its file.
QSet<qint64> SessoesProtegidas::Ler(const QString& pPasta, int& pProntos)
{
    QSet<qint64> ids;
    pProntos = 0;
    const QDir pasta(pPasta);
    for (const QString& nome : pasta.entryList({QLatin1String(kPrefixoProtegidas) + QLatin1Char('*')}, QDir::Files)) {
        // A ".novo" file is still being written by Registrar and is not read.
        if (nome.endsWith(QLatin1String(".novo")))
            continue;
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // A file counts as ready even when it holds no id; blank lines are skipped, and a line
        // that is not a number adds 0.
        ++pProntos;
        for (const QByteArray& linha : f.readAll().split('\n'))
            if (!linha.trimmed().isEmpty())
                ids.insert(linha.trimmed().toLongLong());
    }
    return ids;
}

// ------------------------------------------------------------------ the session killer

TEncerradorSessoes::TEncerradorSessoes(quint32 pSemente, const QString& pPasta, int pProtegidosEsperados)
    : FAleatorio(pSemente * 7919u + 17u), FPasta(pPasta), FProtegidosEsperados(pProtegidosEsperados)
{
}

// True only when the server says the chosen session was ended; false when protections are not all
// in, no session qualifies, or termination was refused.
bool TEncerradorSessoes::Encerrar()
{
    int prontos = 0;
    const QSet<qint64> protegidas = SessoesProtegidas::Ler(FPasta, prontos);
    // Until every protected process said which sessions are its own, any
    // session might be one of them.
    if (prontos < FProtegidosEsperados)
        return false;
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    // A session still logging in is left alone: what is tested is a station
    // that was working.
    if (!q.exec(QStringLiteral("select pid from pg_stat_activity where datname = current_database() "
                               "and backend_type = 'client backend' and pid <> pg_backend_pid() "
                               "and backend_start < now() - interval '300 milliseconds' order by pid")))
        throw EErro(QStringLiteral("race: sessions: ") + MensagemBanco(q.lastError()));
    std::vector<qint64> candidatas;
    while (q.next())
        if (!protegidas.contains(q.value(0).toLongLong()))
            candidatas.push_back(q.value(0).toLongLong());
    if (candidatas.empty())
        return false;
    // Seeded pick over pid order: with 3 candidates and a draw of 10, 10 % 3 = 1 takes the second
    // pid.
    const qint64 alvo = candidatas[size_t(FAleatorio() % quint32(candidatas.size()))];
    QSqlQuery fim(dmPrincipal->Banco(TConexao::Principal));
    fim.prepare(QStringLiteral("select pg_terminate_backend(?)"));
    fim.bindValue(0, alvo);
    if (!fim.exec() || !fim.next())
        throw EErro(QStringLiteral("race: ending a session: ") + MensagemBanco(fim.lastError()));
    return fim.value(0).toBool();
}

// ------------------------------------------------------------------ schedule

TAgendaFalhas::TAgendaFalhas(quint32 pSemente, int pSegundos)
    : FAleatorio(pSemente * 104729u + 3u),
      FFimMs(qint64(pSegundos) * 1000 - qMax<qint64>(3000, qint64(pSegundos) * 200)),
      FProximaMs(FInicioMs)
{
}

// FFimMs keeps failures out of the run's end: for 60 s it is 60000 − max(3000, 12000) = 48000, for
// 10 s it is 10000 − 3000 = 7000.
bool TAgendaFalhas::Devida(qint64 pDecorridoMs)
{
    if (pDecorridoMs < FProximaMs || pDecorridoMs >= FFimMs)
        return false;
    // The next failure falls 200 to 2000 ms after this one.
    FProximaMs = pDecorridoMs + 200 + qint64(FAleatorio() % 1801u);
    return true;
}

// ------------------------------------------------------------------ per station

QString LinhaReconexao(quint64 pTotal) { return QStringLiteral("reconexao %1").arg(pTotal); }

// Adds to pResumo: "reconexao" lines are reconnections; an event with Depois 0 is an intent that
// opens Antes; "-" or "R" closes it with nothing done; any other result closes it as uncertain
// when flagged, else counts it after the last failure when Antes is above pUltimaFalha. A missing
// file changes nothing.
void ResumirDiario(const QString& pArquivo, qint64 pUltimaFalha, TResumoEstacao& pResumo)
{
    QFile log(pArquivo);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QSet<qint64> abertas;
    while (!log.atEnd()) {
        const QString linha = QString::fromUtf8(log.readLine()).trimmed();
        if (linha.startsWith(QLatin1String("reconexao "))) {
            ++pResumo.Reconexoes;
            continue;
        }
        TEventoCorrida e;
        // Lines TEventoCorrida::Ler rejects are skipped.
        if (!TEventoCorrida::Ler(linha, e))
            continue;
        if (e.Tipo == QLatin1Char('-') || e.Tipo == QLatin1Char('R')) {  // nothing done
            abertas.remove(e.Antes);
        } else if (e.Depois == 0) {
            ++pResumo.Operacoes;
            abertas.insert(e.Antes);
        } else {
            abertas.remove(e.Antes);
            if (e.Incerto)
                ++pResumo.Incertas;
            else if (e.Antes > pUltimaFalha)
                ++pResumo.AposUltimaFalha;
        }
    }
    // Intents with no result line by the log's end also count as uncertain.
    pResumo.Incertas += int(abertas.size());
}
