// Benchmark of the foundation (not a test: it prints figures).
//  1. The cost of one statement on the primary connection with the log at
//     INFO and at DEBUG (every command then opens, writes and closes the
//     day's log file), as a ratio measured in the same run.
//  2. The time to create the 44 data modules, connection included.
// Run from the build's bin folder (it copies the demo database beside it).
#include "domain/uModulosDados.h"
#include "domain/uTParametro.h"
#include "infra/uAplicacao.h"
#include "infra/uDialeto.h"
#include "infra/uDmPrincipal.h"
#include "infra/uLoggerSingleton.h"

#include "bench/uPastaDemo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Microseconds per statement, median of several rounds.
double CustoPorComando(int pRodadas, int pComandos)
{
    std::vector<double> amostras;
    for (int r = 0; r < pRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < pComandos; ++i)
            TParametro::PegarParametro(QStringLiteral("saiEficienciaMinima"));
        amostras.push_back(double(t.nsecsElapsed()) / 1000.0 / pComandos);
    }
    return Mediana(amostras);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool curto = app.arguments().contains(QStringLiteral("--curto"));  // a proof that it runs
    const int criacoes = curto ? 2 : 15, rodadas = curto ? 1 : 7, comandos = curto ? 50 : 2000;
    QTemporaryDir pasta;
    if (!UsarCopiaDoDemo(pasta))
        return 1;

    std::vector<double> criacao;
    for (int i = 0; i < criacoes; ++i) {
        DefinirNivelLog(pasta, "INFO");
        QElapsedTimer t;
        t.start();
        ModulosDados::Criar();
        criacao.push_back(double(t.nsecsElapsed()) / 1e6);
        if (i < criacoes - 1)
            ModulosDados::Destruir();
    }
    if (!dmPrincipal || !dmPrincipal->Conectado()) {
        std::fprintf(stderr, "no connection to the demo database\n");
        return 1;
    }

    DefinirNivelLog(pasta, "INFO");
    CustoPorComando(1, comandos / 4);  // warm-up
    const double info = CustoPorComando(rodadas, comandos);
    DefinirNivelLog(pasta, "DEBUG");
    const double debug = CustoPorComando(rodadas, comandos);
    DefinirNivelLog(pasta, "INFO");
    const double info2 = CustoPorComando(rodadas, comandos);

    std::printf("backend: %s\n", dmPrincipal->EhSqlite() ? "embedded database" : qUtf8Printable(dmPrincipal->Dialeto().Nome()));
    std::printf("data modules created (44, with connection): median %.2f ms over %zu runs\n", Mediana(criacao),
                criacao.size());
    std::printf("one statement, log INFO : %.1f us (again after DEBUG: %.1f us)\n", info, info2);
    std::printf("one statement, log DEBUG: %.1f us\n", debug);
    std::printf("DEBUG / INFO ratio      : %.2f\n", debug / ((info + info2) / 2));
    ModulosDados::Destruir();
    return 0;
}
