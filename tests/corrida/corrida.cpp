// A race of checking stations on one embedded database: separate station
// processes run a seeded random mix of the checking operations on a shared set
// of orders, then the invariants are checked on their merged events and on
// the database. Exit code 0 only with no invariant violated and no database
// message reaching an operator.
//
//   corrida_estacoes [--processos N] [--segundos T] [--semente S] [--espera MS] [--pasta DIR]
//
// Without --pasta the run works in a temporary folder, kept when it fails.
// Each station runs as "corrida_estacoes --estacao i --semente S --segundos T
// --pasta DIR"; the same seed replays the same choices of each station (the
// interleaving is the machine's).
#include "domain/uModulosDados.h"
#include "infra/uAplicacao.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uPrompts.h"
#include "tests/corrida/uEstacaoCorrida.h"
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
#include <cstdio>
#include <memory>

namespace {

struct TArgumentos {
    int Processos = 4;
    int Segundos = 20;
    quint32 Semente = 1;
    int EsperaMs = 2000;
    int Estacao = 0;  // > 0: a station process
    QString Pasta;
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
        else if (nome == QLatin1String("--pasta"))
            a.Pasta = valor;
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

void Imprimir(const char* pTitulo, const QMap<QString, qint64>& pContagens)
{
    qint64 total = 0;
    for (qint64 n : pContagens)
        total += n;
    std::printf("%s: %lld\n", pTitulo, static_cast<long long>(total));
    for (auto i = pContagens.cbegin(); i != pContagens.cend(); ++i)
        std::printf("  %8lld  %s\n", static_cast<long long>(i.value()), qPrintable(i.key()));
}

int Estacao(const TArgumentos& a)
{
    try {
        return TEstacaoCorrida(a.Estacao, a.Semente, a.Segundos, a.Pasta).Executar();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "station %d: %s\n", a.Estacao, e.what());
        return 3;
    }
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
    std::fflush(stdout);

    TSementeCorrida::CriarPasta(pasta, a.EsperaMs);
    Aplicacao::DefinirPasta(pasta);
    ModulosDados::Criar();
    if (!dmPrincipal || !dmPrincipal->Conectado()) {
        std::fprintf(stderr, "no connection to %s\n", qPrintable(pasta));
        return 2;
    }
    TSementeCorrida::Semear(a.Processos);
    const auto demanda = TSementeCorrida::Demanda();
    const auto atendidas = TVerificacaoCorrida::AtendidasConferidas();

    std::vector<std::unique_ptr<QProcess>> estacoes;
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 1; i <= a.Processos; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setStandardOutputFile(QDir(pasta).filePath(QStringLiteral("estacao%1.saida").arg(i)));
        p->setStandardErrorFile(QDir(pasta).filePath(QStringLiteral("estacao%1.erros").arg(i)));
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--estacao"), QString::number(i), QStringLiteral("--semente"), QString::number(a.Semente),
                  QStringLiteral("--segundos"), QString::number(a.Segundos), QStringLiteral("--espera"),
                  QString::number(a.EsperaMs), QStringLiteral("--pasta"), pasta});
        estacoes.push_back(std::move(p));
    }
    TVerificacaoCorrida verificacao;
    std::printf("  seeded; stations started\n");
    std::fflush(stdout);
    for (size_t i = 0; i < estacoes.size(); ++i) {
        QProcess& p = *estacoes[i];
        const qint64 resta = qint64(a.Segundos) * 1000 + 120000 - relogio.elapsed();
        if (!p.waitForFinished(int(qMax<qint64>(1000, resta)))) {
            p.kill();
            p.waitForFinished(5000);
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            std::printf("station %zu ended abnormally (exit %d)\n", i + 1, p.exitCode());
    }

    QMap<QString, qint64> operacoes, concluidas, recusas, brutas;
    std::vector<TEventoCorrida> eventos;
    QStringList estacoesComFalha;
    for (int i = 1; i <= a.Processos; ++i) {
        const QProcess& p = *estacoes[size_t(i - 1)];
        QFile figuras(TEstacaoCorrida::ArquivoFiguras(pasta, i));
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !figuras.open(QIODevice::ReadOnly)) {
            estacoesComFalha << QString::number(i);
            continue;
        }
        const QJsonObject o = QJsonDocument::fromJson(figuras.readAll()).object();
        Somar(operacoes, o.value(QStringLiteral("operacoes")).toObject());
        Somar(concluidas, o.value(QStringLiteral("concluidas")).toObject());
        Somar(recusas, o.value(QStringLiteral("recusas")).toObject());
        Somar(brutas, o.value(QStringLiteral("brutas")).toObject());
        QFile log(TEstacaoCorrida::ArquivoEventos(pasta, i));
        if (log.open(QIODevice::ReadOnly | QIODevice::Text))
            while (!log.atEnd()) {
                TEventoCorrida e;
                if (TEventoCorrida::Ler(QString::fromUtf8(log.readLine()).trimmed(), e))
                    eventos.push_back(e);
            }
    }

    std::printf("  stations ended after %.1f s; checking\n", relogio.elapsed() / 1000.0);
    std::fflush(stdout);
    qint64 ultima = 0;
    {
        QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
        if (q.exec(QStringLiteral("select nr from tbCorridaSequencia")) && q.next())
            ultima = q.value(0).toLongLong();
    }
    int codigo = 0;
    try {
        verificacao.VerificarEventos(eventos, ultima, atendidas);
        verificacao.VerificarBanco(demanda);
    } catch (const std::exception& e) {
        std::printf("the checks failed to run: %s\n", e.what());
        codigo = 1;
    }
    ModulosDados::Destruir();

    Imprimir("Operations run", operacoes);
    Imprimir("Operations done", concluidas);
    std::printf("Logged events: %zu in %lld transactions; finishes checked against their counts: %d\n", eventos.size(),
                static_cast<long long>(ultima), verificacao.Finalizacoes());
    Imprimir("Refusals by message", recusas);
    Imprimir("Raw database messages", brutas);
    QStringList violacoes = verificacao.Violacoes();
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
                             "[--pasta DIR]\n");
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
