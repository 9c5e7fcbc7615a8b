// Benchmark of the individual productivity report (not a test: it prints
// figures), on a copy of the embedded demo database given a year of checking
// history: 200,000 volumes of 50 users, one or two lot rows each, a start
// (status 5) and an end (status 6) spread over the last 365 days. Prints the
// median time of each of the three statements for one user, as the window
// runs them (TSaida::RelatorioProdutividadeIndividual, packet included).
// Run from the build's bin folder (it copies the demo database beside it).
#include "domain/uModulosDados.h"
#include "domain/uTSaida.h"
#include "infra/uAplicacao.h"
#include "infra/uDialeto.h"
#include "infra/uDmPrincipal.h"

#include "bench/uHistoricoAno.h"
#include "bench/uPastaDemo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace HistoricoAno;

namespace {

int kRodadas = 15;

double Medir(int pTipo, int& pLinhas)
{
    QElapsedTimer t;
    t.start();
    pLinhas = int(TSaida::RelatorioProdutividadeIndividual(kUsuarioBase + 7, pTipo).Linhas.size());
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--curto"))) {  // a proof that it runs, not figures
        HistoricoAno::kVolumes = 2000;
        kRodadas = 2;
    }
    QTemporaryDir pasta;
    if (!ConectarCopiaDoDemo(pasta))
        return 1;

    QElapsedTimer geracao;
    geracao.start();
    GerarHistorico();
    std::printf("backend: %s\n", dmPrincipal->EhSqlite() ? "embedded database" : qUtf8Printable(dmPrincipal->Dialeto().Nome()));
    std::printf("history of %d volumes, %d users, 1-2 lot rows each, over 365 days: built in %.1f s\n", kVolumes,
                kUsuarios, double(geracao.elapsed()) / 1000.0);

    const char* nomes[] = {"NoDia", "NoMes", "NoAno"};
    for (int tipo = 0; tipo < 3; ++tipo) {
        int linhas = 0;
        Medir(tipo, linhas);  // warm-up: prepares the statement, fills the page cache
        std::vector<double> ms;
        for (int i = 0; i < kRodadas; ++i)
            ms.push_back(Medir(tipo, linhas));
        std::sort(ms.begin(), ms.end());
        std::printf("qryRelatorioProdutividadeIndividual%s: median %.2f ms (min %.2f, max %.2f) over %d runs, %d rows\n",
                    nomes[tipo], ms[ms.size() / 2], ms.front(), ms.back(), kRodadas, linhas);
    }
    ModulosDados::Destruir();
    return 0;
}
