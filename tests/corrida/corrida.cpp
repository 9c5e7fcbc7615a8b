// A race of checking stations on one database: separate station processes
// run a seeded random mix of the checking operations on a shared set of
// orders, beside a process that plays the warehouse's other programs; then
// the invariants are checked on their merged events and on the database.
// Exit code 0 only with no invariant violated and no database message
// reaching an operator.
//
//   corrida_estacoes [--processos N] [--segundos T] [--semente S] [--espera MS] [--pasta DIR]
//                    [--falhas sessoes|processos|ambas]
//
// With --falhas the run injects faults while the stations work, every 0.2 to
// 2 s until a quiet tail: a random station's session ended on the server
// (PostgreSQL), or a random station process killed and started again, or
// both in turn. Then every station must still have worked after the last
// fault, and every failure must still be one of the station's own messages.
//
// Without --pasta the run works in a temporary folder, kept when it fails.
// Each station runs as "corrida_estacoes --estacao i --semente S --segundos T
// --pasta DIR" (the other programs as station N + 1 with "--outros 1"); the
// same seed replays the same choices of each station (the interleaving is the
// machine's).
#include "domain/uModulosDados.h"
#include "infra/uAplicacao.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uPrompts.h"
#include "tests/corrida/uDiarioCorrida.h"
#include "tests/corrida/uEstacaoCorrida.h"
#include "tests/corrida/uFalhasCorrida.h"
#include "tests/corrida/uOutrosProgramasCorrida.h"
#include "tests/corrida/uSementeCorrida.h"
#include "tests/corrida/uVerificacaoCorrida.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>

namespace {

struct TArgumentos {
    int Processos = 4;
    int Segundos = 20;
    quint32 Semente = 1;
    int EsperaMs = 2000;
    int Estacao = 0;  // > 0: a station process
    bool Outros = false;  // the station process plays the other programs
    QString Pasta;
    TModoFalhas Falhas = TModoFalhas::Nenhuma;
};

bool LerArgumentos(const QStringList& pArgs, TArgumentos& a)
{
    for (int i = 1; i < pArgs.size(); ++i) {
        const QString& nome = pArgs[i];
        if (i + 1 >= pArgs.size())
            return false;
        const QString valor = pArgs[++i];
        bool ok = true;
        if (nome == QLatin1String("--processos"))
            a.Processos = valor.toInt(&ok);
        else if (nome == QLatin1String("--segundos"))
            a.Segundos = valor.toInt(&ok);
        else if (nome == QLatin1String("--semente"))
            a.Semente = valor.toUInt(&ok);
        else if (nome == QLatin1String("--espera"))
            a.EsperaMs = valor.toInt(&ok);
        else if (nome == QLatin1String("--estacao"))
            a.Estacao = valor.toInt(&ok);
        else if (nome == QLatin1String("--outros"))
            a.Outros = valor.toInt(&ok) != 0;
        else if (nome == QLatin1String("--pasta"))
            a.Pasta = valor;
        else if (nome == QLatin1String("--falhas"))
            ok = LerModoFalhas(valor, a.Falhas);
        else
            return false;
        if (!ok)
            return false;
    }
    return a.Processos > 0 && a.Segundos > 0 && a.EsperaMs > 0;
}

void Somar(QMap<QString, qint64>& pTotal, const QJsonObject& pParte)
{
    for (auto i = pParte.constBegin(); i != pParte.constEnd(); ++i)
        pTotal[i.key()] += i.value().toInteger();
}

void Imprimir(const char* pTitulo, const QMap<QString, qint64>& pContagens, bool pParcelas = false)
{
    qint64 total = 0;
    for (qint64 n : pContagens)
        total += n;
    std::printf("%s: %lld\n", pTitulo, static_cast<long long>(total));
    for (auto i = pContagens.cbegin(); i != pContagens.cend(); ++i)
        if (pParcelas)
            std::printf("  %8lld  %5.1f%%  %s\n", static_cast<long long>(i.value()),
                        total ? 100.0 * double(i.value()) / double(total) : 0.0, qPrintable(i.key()));
        else
            std::printf("  %8lld  %s\n", static_cast<long long>(i.value()), qPrintable(i.key()));
}

int Estacao(const TArgumentos& a)
{
    try {
        if (a.Outros)
            return TOutrosProgramasCorrida(a.Estacao, a.Semente, a.Segundos, a.Pasta).Executar();
        return TEstacaoCorrida(a.Estacao, a.Semente, a.Segundos, a.Pasta).Executar();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "station %d: %s\n", a.Estacao, e.what());
        return 3;
    }
}

// Deadlocks the server found in this database so far (PostgreSQL; else 0).
qint64 Impasses()
{
    if (!ServidorPostgres())
        return 0;
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    if (q.exec(QStringLiteral("select deadlocks from pg_stat_database where datname = current_database()")) && q.next())
        return q.value(0).toLongLong();
    return 0;
}

// The events of one process's file. An intent with neither its event nor
// "-" after it may have been committed before the process ended (pFim: a
// number taken after it ended).
void LerEventos(const QString& pArquivo, qint64 pFim, std::vector<TEventoCorrida>& pEventos, QStringList& pViolacoes)
{
    QFile log(pArquivo);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QMap<qint64, TEventoCorrida> intencoes;
    while (!log.atEnd()) {
        const QString linha = QString::fromUtf8(log.readLine()).trimmed();
        if (linha.startsWith(QLatin1Char('!'))) {
            pViolacoes << linha.mid(1).trimmed();
            continue;
        }
        TEventoCorrida e;
        if (!TEventoCorrida::Ler(linha, e))
            continue;
        if (e.Tipo == QLatin1Char('-')) {
            intencoes.remove(e.Antes);
        } else if (e.Depois == 0) {
            intencoes.insert(e.Antes, e);
        } else {
            intencoes.remove(e.Antes);
            pEventos.push_back(e);
        }
    }
    for (TEventoCorrida e : intencoes) {
        e.Depois = pFim;
        e.Incerto = true;
        pEventos.push_back(e);
    }
}

// One station's process and the event files of its earlier lives (each
// killed by the race's faults), with the number taken right after each end.
struct TProcessoEstacao {
    std::unique_ptr<QProcess> Processo;
    std::vector<std::pair<QString, qint64>> Anteriores;
    int Vidas = 1;
};

void IniciarProcesso(const TArgumentos& a, const QString& pPasta, int pNumero, bool pOutros, int pSegundos,
                     quint32 pSemente, QProcess& p)
{
    // A station started again adds to the files of its earlier lives.
    p.setStandardOutputFile(QDir(pPasta).filePath(QStringLiteral("estacao%1.saida").arg(pNumero)), QIODevice::Append);
    p.setStandardErrorFile(QDir(pPasta).filePath(QStringLiteral("estacao%1.erros").arg(pNumero)), QIODevice::Append);
    QStringList argumentos{QStringLiteral("--estacao"), QString::number(pNumero), QStringLiteral("--semente"),
                           QString::number(pSemente), QStringLiteral("--segundos"), QString::number(pSegundos),
                           QStringLiteral("--espera"), QString::number(a.EsperaMs), QStringLiteral("--pasta"), pPasta};
    if (pOutros)
        argumentos << QStringLiteral("--outros") << QStringLiteral("1");
    p.start(QCoreApplication::applicationFilePath(), argumentos);
}

// The race's faults while the stations run; see the head of this file.
class TFalhas {
public:
    TFalhas(const TArgumentos& a, const QString& pPasta, std::vector<TProcessoEstacao>& pEstacoes)
        : FArgumentos(a), FPasta(pPasta), FEstacoes(pEstacoes), FAgenda(a.Semente, a.Segundos)
    {
        if (a.Falhas == TModoFalhas::Sessoes || a.Falhas == TModoFalhas::Ambas)
            FEncerrador = std::make_unique<TEncerradorSessoes>(a.Semente, pPasta, 2);
    }

    void Talvez(qint64 pDecorridoMs)
    {
        if (FArgumentos.Falhas == TModoFalhas::Nenhuma || !FAgenda.Devida(pDecorridoMs))
            return;
        const bool sessao = FArgumentos.Falhas == TModoFalhas::Sessoes
                            || (FArgumentos.Falhas == TModoFalhas::Ambas && FAgenda.SortearSessao());
        if (sessao) {
            if (FEncerrador->Encerrar()) {
                ++SessoesEncerradas;
                UltimaFalha = TDiarioCorrida::Numero();
            }
            return;
        }
        Matar(pDecorridoMs);
    }

    int SessoesEncerradas = 0;
    int ProcessosMortos = 0;
    qint64 UltimaFalha = 0;  // the number taken right after the last fault

private:
    // A station process killed at once (SIGKILL) and started again for the
    // rest of the run; its events so far stay in a file of their own.
    void Matar(qint64 pDecorridoMs)
    {
        std::vector<int> vivas;
        for (int i = 0; i < FArgumentos.Processos; ++i)
            if (FEstacoes[size_t(i)].Processo->state() == QProcess::Running)
                vivas.push_back(i);
        if (vivas.empty())
            return;
        const int i = vivas[size_t(FAgenda.Sortear(int(vivas.size())))];
        TProcessoEstacao& e = FEstacoes[size_t(i)];
        e.Processo->kill();
        e.Processo->waitForFinished(10000);
        UltimaFalha = TDiarioCorrida::Numero();
        ++ProcessosMortos;
        const int numero = i + 1;
        ++e.Vidas;
        // A station killed while it started may have written no event yet.
        const QString atual = TEstacaoCorrida::ArquivoEventos(FPasta, numero);
        const QString anterior = QStringLiteral("%1.vida%2").arg(atual).arg(e.Vidas - 1);
        if (QFile::exists(atual)) {
            if (!QFile::rename(atual, anterior))
                throw EErro(QStringLiteral("race: cannot keep ") + atual);
            e.Anteriores.push_back({anterior, UltimaFalha});
        }
        const int restantes = FArgumentos.Segundos - int(pDecorridoMs / 1000);
        const quint32 semente = FArgumentos.Semente + 7919u * quint32(e.Vidas - 1);
        IniciarProcesso(FArgumentos, FPasta, numero, false, qMax(1, restantes), semente, *e.Processo);
    }

    const TArgumentos& FArgumentos;
    QString FPasta;
    std::vector<TProcessoEstacao>& FEstacoes;
    TAgendaFalhas FAgenda;
    std::unique_ptr<TEncerradorSessoes> FEncerrador;
};

// The faults made and how each station came through them; a line for each
// check that failed: no fault made at all, a station that did nothing after
// the last fault.
QStringList ResumirFalhas(const TArgumentos& a, const QString& pPasta, const TFalhas& pFalhas,
                          const std::vector<TProcessoEstacao>& pEstacoes)
{
    QStringList violacoes;
    std::printf("Faults made: %d (sessions ended %d, processes killed %d); last at number %lld\n",
                pFalhas.SessoesEncerradas + pFalhas.ProcessosMortos, pFalhas.SessoesEncerradas,
                pFalhas.ProcessosMortos, static_cast<long long>(pFalhas.UltimaFalha));
    if (pFalhas.SessoesEncerradas + pFalhas.ProcessosMortos == 0)
        violacoes << QStringLiteral("no fault was made: the run proves nothing about them");
    std::printf("  station  operations  done after the last fault  reconnects  lives  ended uncertain\n");
    int reconexoes = 0;
    for (int i = 1; i <= a.Processos; ++i) {
        const TProcessoEstacao& e = pEstacoes[size_t(i - 1)];
        TResumoEstacao r;
        for (const auto& vida : e.Anteriores)
            ResumirDiario(vida.first, pFalhas.UltimaFalha, r);
        ResumirDiario(TEstacaoCorrida::ArquivoEventos(pPasta, i), pFalhas.UltimaFalha, r);
        reconexoes += r.Reconexoes;
        std::printf("  %7d  %10d  %25d  %10d  %5d  %15d\n", i, r.Operacoes, r.AposUltimaFalha, r.Reconexoes,
                    e.Vidas, r.Incertas);
        if (r.AposUltimaFalha == 0)
            violacoes << QStringLiteral("station %1 did no operation after the last fault").arg(i);
    }
    std::printf("Reconnects: %d\n", reconexoes);
    return violacoes;
}

int Coordenar(const TArgumentos& a)
{
    std::unique_ptr<QTemporaryDir> temporaria;
    QString pasta = a.Pasta;
    if (pasta.isEmpty()) {
        temporaria = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("corrida-XXXXXX")));
        pasta = temporaria->path();
    }
    pasta = QDir(pasta).absolutePath();
    std::printf("Race of checking stations: %d processes, %d s, seed %u, lock wait %d ms\n  folder %s\n", a.Processos,
                a.Segundos, a.Semente, a.EsperaMs, qPrintable(pasta));
    if (a.Falhas != TModoFalhas::Nenhuma)
        std::printf("  faults: %s\n", qPrintable(NomeModoFalhas(a.Falhas)));
    std::fflush(stdout);

    TSementeCorrida::CriarPasta(pasta, a.EsperaMs);
    Aplicacao::DefinirPasta(pasta);
    ModulosDados::Criar();
    if (!dmPrincipal || !dmPrincipal->Conectado()) {
        std::fprintf(stderr, "no connection to %s\n", qPrintable(pasta));
        return 2;
    }
    if ((a.Falhas == TModoFalhas::Sessoes || a.Falhas == TModoFalhas::Ambas) && !ServidorPostgres()) {
        std::fprintf(stderr, "ending sessions needs a PostgreSQL server (CONFERENCIA_TEST_PG)\n");
        return 2;
    }
    TSementeCorrida::Semear(a.Processos);
    SessoesProtegidas::Registrar(pasta, QStringLiteral("corrida"));
    const auto demanda = TSementeCorrida::Demanda();
    std::vector<TEventoCorrida> eventos = TVerificacaoCorrida::Volumes();
    const qint64 impassesAntes = Impasses();

    // Stations 1..N check; station N + 1 plays the other programs.
    const int processos = a.Processos + 1;
    std::vector<TProcessoEstacao> estacoes(static_cast<size_t>(processos));
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 1; i <= processos; ++i) {
        estacoes[size_t(i - 1)].Processo = std::make_unique<QProcess>();
        IniciarProcesso(a, pasta, i, i == processos, a.Segundos, a.Semente, *estacoes[size_t(i - 1)].Processo);
    }
    TFalhas falhas(a, pasta, estacoes);
    TVerificacaoCorrida verificacao;
    std::printf("  seeded; stations started\n");
    std::fflush(stdout);
    // Each process's end is marked by a number of the sequence taken right
    // after it: an operation it left open committed before that, or never.
    std::vector<qint64> fins(size_t(processos), 0);
    for (int restam = processos; restam > 0;) {
        const bool tempoEsgotado = relogio.elapsed() > qint64(a.Segundos) * 1000 + 120000;
        falhas.Talvez(relogio.elapsed());
        for (size_t i = 0; i < estacoes.size(); ++i) {
            QProcess& p = *estacoes[i].Processo;
            if (fins[i] != 0)
                continue;
            if (tempoEsgotado && p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished(5000);
            }
            if (p.state() == QProcess::NotRunning || p.waitForFinished(20)) {
                fins[i] = TDiarioCorrida::Numero();
                --restam;
            }
        }
    }

    QMap<QString, qint64> operacoes, concluidas, recusas, brutas;
    QStringList estacoesComFalha, violacoesDurante;
    auto demandaFinal = demanda;
    for (int i = 1; i <= processos; ++i) {
        const QProcess& p = *estacoes[size_t(i - 1)].Processo;
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            estacoesComFalha << QString::number(i);
        // A process that ended abnormally keeps every event it wrote.
        for (const auto& vida : estacoes[size_t(i - 1)].Anteriores)
            LerEventos(vida.first, vida.second, eventos, violacoesDurante);
        LerEventos(TEstacaoCorrida::ArquivoEventos(pasta, i), fins[size_t(i - 1)], eventos, violacoesDurante);
        QFile figuras(TEstacaoCorrida::ArquivoFiguras(pasta, i));
        if (!figuras.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(figuras.readAll()).object();
        Somar(operacoes, o.value(QStringLiteral("operacoes")).toObject());
        Somar(concluidas, o.value(QStringLiteral("concluidas")).toObject());
        Somar(recusas, o.value(QStringLiteral("recusas")).toObject());
        Somar(brutas, o.value(QStringLiteral("brutas")).toObject());
        const QJsonObject criada = o.value(QStringLiteral("demanda")).toObject();
        for (auto d = criada.constBegin(); d != criada.constEnd(); ++d)
            demandaFinal.insert({d.key().section(QLatin1Char(':'), 0, 0).toLongLong(),
                                 d.key().section(QLatin1Char(':'), 1).toLongLong()},
                                d.value().toInteger());
    }

    std::printf("  stations ended after %.1f s; checking\n", relogio.elapsed() / 1000.0);
    std::fflush(stdout);
    int codigo = 0;
    QElapsedTimer verificando;
    verificando.start();
    try {
        verificacao.VerificarEventos(eventos);
        verificacao.VerificarBanco(demandaFinal);
        const qint64 impasses = Impasses() - impassesAntes;
        if (impasses > 0)
            verificacao.Violacao(QStringLiteral("the server found %1 deadlocks").arg(impasses));
    } catch (const std::exception& e) {
        std::printf("the checks failed to run: %s\n", e.what());
        codigo = 1;
    }
    ModulosDados::Destruir();

    Imprimir("Operations run", operacoes);
    Imprimir("Operations done (the mix)", concluidas, true);
    std::printf("Logged events: %zu on %d volumes, checked in %.1f s; searches cut short: %d\n", eventos.size(),
                verificacao.VolumesVerificados(), verificando.elapsed() / 1000.0, verificacao.BuscasInterrompidas());
    Imprimir("Refusals by message", recusas);
    Imprimir("Raw database messages", brutas);
    QStringList violacoes = violacoesDurante + verificacao.Violacoes();
    if (a.Falhas != TModoFalhas::Nenhuma)
        violacoes << ResumirFalhas(a, pasta, falhas, estacoes);
    for (const QString& i : estacoesComFalha)
        violacoes.prepend(QStringLiteral("station %1 did not finish normally (see estacao%1.erros)").arg(i));
    std::printf("Invariant violations: %lld\n", static_cast<long long>(violacoes.size()));
    for (int i = 0; i < violacoes.size() && i < 10; ++i)
        std::printf("  %s\n", qPrintable(violacoes[i]));
    if (!violacoes.isEmpty() || !brutas.isEmpty())
        codigo = 1;
    if (codigo != 0 && temporaria) {
        temporaria->setAutoRemove(false);
        std::printf("Kept for study: %s (replay with --semente %u)\n", qPrintable(pasta), a.Semente);
    }
    std::printf("%s\n", codigo == 0 ? "PASSED" : "FAILED");
    return codigo;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TArgumentos a;
    if (!LerArgumentos(app.arguments(), a)) {
        std::fprintf(stderr, "usage: corrida_estacoes [--processos N] [--segundos T] [--semente S] [--espera MS] "
                             "[--pasta DIR] [--falhas sessoes|processos|ambas]\n");
        return 2;
    }
    if (a.Estacao > 0)
        return Estacao(a);
    try {
        return Coordenar(a);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "race not run: %s\n", e.what());
        return 2;
    }
}
