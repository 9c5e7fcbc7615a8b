#pragma once
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <random>

// Faults a race can inject while its stations run on a PostgreSQL server:
// sessions of the stations ended on the server (an administrator, a server
// restart, a dropped link as the station sees it), station processes killed
// and started again (a station switched off), or both in turn.
enum class TModoFalhas { Nenhuma, Sessoes, Processos, Ambas };

// A PostgreSQL server, through its own driver or through ODBC.
bool ServidorPostgres();

bool LerModoFalhas(const QString& pTexto, TModoFalhas& pModo);
QString NomeModoFalhas(TModoFalhas pModo);

// The sessions no fault may end: the race's own (the coordinator's, which
// ends the others and checks the run) and those of the process playing the
// other programs, which is not a station. Each such process writes its
// sessions' server ids to a file of the race folder.
namespace SessoesProtegidas {
void Registrar(const QString& pPasta, const QString& pNome);
// Every id registered so far; pProntos: how many files were found.
QSet<qint64> Ler(const QString& pPasta, int& pProntos);
}  // namespace SessoesProtegidas

// Ends one random station session on the server at each call, on the
// coordinator's connection. Seeded: the same seed picks the same way among
// the sessions it finds.
class TEncerradorSessoes {
public:
    TEncerradorSessoes(quint32 pSemente, const QString& pPasta, int pProtegidosEsperados);
    // True when a session was ended.
    bool Encerrar();

private:
    std::mt19937 FAleatorio;
    QString FPasta;
    int FProtegidosEsperados;
};

// When the next fault is due: every 0.2 to 2 s inside the window where
// faults are made, which leaves the stations a quiet tail to show they work
// after the last one.
class TAgendaFalhas {
public:
    TAgendaFalhas(quint32 pSemente, int pSegundos);
    bool Devida(qint64 pDecorridoMs);
    // Whether the next fault ends a session (else it kills a process), for
    // the mode that does both.
    bool SortearSessao() { return FAleatorio() % 2 == 0; }
    int Sortear(int pLimite) { return int(FAleatorio() % quint32(pLimite)); }

private:
    std::mt19937 FAleatorio;
    qint64 FInicioMs = 1000;
    qint64 FFimMs;
    qint64 FProximaMs;
};

// What one station's event files tell after a run with faults: operations
// acknowledged after the last fault, reconnects and lost-connection endings.
struct TResumoEstacao {
    int Operacoes = 0;         // intents written
    int AposUltimaFalha = 0;   // acknowledged with their number before taken after the last fault
    int Reconexoes = 0;
    int Incertas = 0;          // ended without knowing if committed (lost connection, killed)
};
void ResumirDiario(const QString& pArquivo, qint64 pUltimaFalha, TResumoEstacao& pResumo);

// The line a station writes to its event file for each reconnect.
QString LinhaReconexao(quint64 pTotal);
