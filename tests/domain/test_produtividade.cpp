#include "domain/uTSaida.h"
#include "domain/uModulosDados.h"
#include "infra/uDialetoSqlite.h"
#include "infra/uErro.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

#include <QDate>
#include <QDateTime>
#include <map>
#include <vector>

namespace {

const int kUsuario = 12;
const int kOutroUsuario = 13;
const int kNoDia = 0, kNoMes = 1, kNoAno = 2;

struct TPeriodo {
    int Unidades, Tempo, Produtividade, Meta, Aceitavel;
};

QString Texto(const QDateTime& pMomento) { return pMomento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

QString Em(const QDate& pDia, int pHora, int pMinuto)
{
    return Texto(QDateTime(pDia, QTime(pHora, pMinuto)));
}

}  // namespace

class Produtividade : public TBancoTeste {
protected:
    void SetUp() override
    {
        TBancoTeste::SetUp();
        cenario.Pedido(9001);
    }

    // A volume of box type pTipoCaixa (0 = closed case) with one lot row per
    // served quantity.
    void Volume(qint64 pVolume, int pTipoCaixa, const std::vector<int>& pAtendidas)
    {
        cenario.Volume(pVolume, 9001, int(pVolume % 1000), 6, pTipoCaixa);
        int lote = 0;
        for (int qt : pAtendidas)
            cenario.LoteVolume(pVolume, ++lote, qt, qt);
    }
    // The history rows of a check: its start and, when given, its end.
    void Conferencia(qint64 pVolume, const QString& pInicio, const QString& pTermino = QString(),
                     int pUsuario = kUsuario)
    {
        cenario.Historico(pVolume, 5, pUsuario, pInicio);
        if (!pTermino.isEmpty())
            cenario.Historico(pVolume, 6, pUsuario, pTermino);
    }

    // The report's rows by period, after checking the columns and that the
    // periods come in order, each once.
    std::map<int, TPeriodo> Relatorio(int pTipo, std::vector<int>* pPeriodos = nullptr)
    {
        const TPacoteDados pacote = TSaida::RelatorioProdutividadeIndividual(kUsuario, pTipo);
        const char* nomes[] = {"Periodo", "Unidades", "Tempo", "Produtividade", "Meta", "Aceitavel"};
        EXPECT_EQ(pacote.Colunas.size(), 6u);
        for (size_t i = 0; i < pacote.Colunas.size() && i < 6; ++i) {
            EXPECT_EQ(pacote.Colunas[i].Nome, nomes[i]);
            EXPECT_EQ(pacote.Colunas[i].Tipo, TTipoCampo::Inteiro) << nomes[i];
        }
        std::map<int, TPeriodo> r;
        std::vector<int> periodos;
        for (const auto& l : pacote.Linhas) {
            periodos.push_back(l[0].toInt());
            r[l[0].toInt()] = {l[1].toInt(), l[2].toInt(), l[3].toInt(), l[4].toInt(), l[5].toInt()};
        }
        if (pPeriodos)
            *pPeriodos = periodos;
        return r;
    }

    static std::vector<int> DeAte(int pDe, int pAte)
    {
        std::vector<int> v;
        for (int i = pDe; i <= pAte; ++i)
            v.push_back(i);
        return v;
    }

    TCenario cenario;
    const QDate hoje = QDate::currentDate();
    const QDate inicioDoMes = QDate(hoje.year(), hoje.month(), 1);
};

// Every period yields a row, with zeros where nothing was checked and the
// targets on every row; the month lists each of its days, however long it is.
TEST_F(Produtividade, CadaPeriodoTemUmaLinhaMesmoSemConferencias)
{
    Volume(1, 2, {5});
    Conferencia(1, Texto(QDateTime(hoje.addYears(-1), QTime(10, 0))),
                Texto(QDateTime(hoje.addYears(-1), QTime(10, 5))));
    const struct {
        int tipo;
        std::vector<int> periodos;
    } casos[] = {
        {kNoDia, DeAte(0, 23)},
        {kNoMes, DeAte(1, hoje.daysInMonth())},
        {kNoAno, DeAte(1, 12)},
    };
    for (const auto& c : casos) {
        std::vector<int> periodos;
        const auto linhas = Relatorio(c.tipo, &periodos);
        EXPECT_EQ(periodos, c.periodos) << "tipo " << c.tipo;
        for (const auto& [periodo, p] : linhas) {
            EXPECT_EQ(p.Unidades + p.Tempo + p.Produtividade, 0) << "tipo " << c.tipo << " periodo " << periodo;
            EXPECT_EQ(p.Meta, 500);
            EXPECT_EQ(p.Aceitavel, 400);
        }
    }
}

TEST_F(Produtividade, NoDiaContaCadaVolumeNaHoraDoUltimoInicio)
{
    Volume(1, 2, {3, 4});     // two lot rows: units 7, time counted once
    Conferencia(1, Em(hoje, 9, 10), Em(hoje, 9, 40));
    Volume(2, 0, {1, 1, 1});  // closed case with three lot rows: 3
    Conferencia(2, Em(hoje, 9, 50), Em(hoje, 9, 55));
    Volume(3, 0, {});         // closed case without lot rows: 1, not finished
    Conferencia(3, Em(hoje, 14, 0));
    Volume(4, 2, {6});        // started before midnight: not today's
    Conferencia(4, Em(hoje.addDays(-1), 23, 50), Em(hoje, 0, 10));
    // Started twice by the user: the station keeps one row per status and
    // user, refreshed, so the row holds the last start. Another user's check
    // of the same volume is not the user's.
    Volume(5, 2, {10});
    Conferencia(5, Em(hoje, 10, 0), Em(hoje, 10, 30));
    Executar(QStringLiteral("update tbSaidaVolumeHistorico set DataHora = '%1' where cdVolume = 5 and cdVolumeStatus = 5")
                 .arg(Em(hoje, 11, 0)));
    Executar(QStringLiteral("update tbSaidaVolumeHistorico set DataHora = '%1' where cdVolume = 5 and cdVolumeStatus = 6")
                 .arg(Em(hoje, 11, 20)));
    Conferencia(5, Em(hoje, 12, 0), Em(hoje, 13, 0), kOutroUsuario);
    // Started again after an earlier end and still open: no time yet.
    Volume(6, 2, {8});
    Conferencia(6, Em(hoje, 15, 0), Em(hoje, 13, 0));

    const auto h = Relatorio(kNoDia);
    EXPECT_EQ(h.at(9).Unidades, 10);
    EXPECT_EQ(h.at(9).Tempo, 30 * 60 + 5 * 60);
    EXPECT_EQ(h.at(9).Produtividade, 17) << "10 units in 2100 s: 17.14 per hour, truncated";
    EXPECT_EQ(h.at(14).Unidades, 1);
    EXPECT_EQ(h.at(14).Tempo, 0);
    EXPECT_EQ(h.at(14).Produtividade, 0);
    EXPECT_EQ(h.at(10).Unidades, 0) << "the first start is replaced by the last";
    EXPECT_EQ(h.at(11).Unidades, 10);
    EXPECT_EQ(h.at(11).Tempo, 20 * 60);
    EXPECT_EQ(h.at(11).Produtividade, 30);
    EXPECT_EQ(h.at(12).Unidades + h.at(13).Unidades, 0) << "another user's check";
    EXPECT_EQ(h.at(15).Unidades, 8);
    EXPECT_EQ(h.at(15).Tempo, 0) << "an end before the last start is not its end";
    EXPECT_EQ(h.at(23).Unidades + h.at(0).Unidades + h.at(0).Tempo, 0) << "started yesterday";
}

// A volume counts in the day and month of its last start, with its time up
// to an end on the next day; the month and year ranges are closed at their
// first instant and end before the next month / year.
TEST_F(Produtividade, NoMesENoAnoPeloDiaEMesDoInicio)
{
    const QDate ultimoDia = inicioDoMes.addDays(hoje.daysInMonth() - 1);
    Volume(1, 2, {4});
    Conferencia(1, Em(inicioDoMes, 23, 50), Em(inicioDoMes.addDays(1), 0, 10));
    Volume(2, 2, {6});
    Conferencia(2, Em(ultimoDia, 10, 0), Em(ultimoDia, 11, 0));
    Volume(3, 2, {9});  // last month: in neither view unless the year began since
    Conferencia(3, Em(inicioDoMes.addDays(-1), 10, 0), Em(inicioDoMes.addDays(-1), 10, 30));
    Volume(4, 2, {5});  // next month: outside the month
    Conferencia(4, Em(ultimoDia.addDays(1), 8, 0), Em(ultimoDia.addDays(1), 8, 30));
    Volume(5, 2, {2});  // the year's first instant
    Conferencia(5, Texto(QDateTime(QDate(hoje.year(), 1, 1), QTime(0, 0))),
                Texto(QDateTime(QDate(hoje.year(), 1, 1), QTime(0, 10))));
    Volume(6, 2, {7});  // last year
    Conferencia(6, Em(QDate(hoje.year() - 1, 12, 31), 22, 0), Em(QDate(hoje.year() - 1, 12, 31), 23, 0));

    const auto dias = Relatorio(kNoMes);
    EXPECT_EQ(dias.at(1).Unidades, 4 + (hoje.month() == 1 ? 2 : 0));
    EXPECT_EQ(dias.at(1).Tempo, 20 * 60 + (hoje.month() == 1 ? 10 * 60 : 0));
    EXPECT_EQ(dias.at(2).Unidades, 0);
    EXPECT_EQ(dias.at(ultimoDia.day()).Unidades, 6);
    EXPECT_EQ(dias.at(ultimoDia.day()).Produtividade, 6);
    int total = 0;
    for (const auto& d : dias)
        total += d.second.Unidades;
    EXPECT_EQ(total, 4 + 6 + (hoje.month() == 1 ? 2 : 0));

    // The year, like the day, has no end: the history is written with the
    // server's clock, so nothing lies ahead of it. The month to come goes.
    Executar("delete from tbSaidaVolumeHistorico where cdVolume = 4");
    std::map<int, int> esperado = {{1, 2}};  // month -> units
    for (const auto& [inicio, unidades] :
         {std::pair{inicioDoMes, 4}, std::pair{ultimoDia, 6}, std::pair{inicioDoMes.addDays(-1), 9}})
        if (inicio.year() == hoje.year())
            esperado[inicio.month()] += unidades;
    const auto meses = Relatorio(kNoAno);
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(meses.at(mes).Unidades, esperado[mes]) << "month " << mes;
}

TEST_F(Produtividade, MetasDosParametros)
{
    Volume(1, 2, {5});
    Conferencia(1, Em(hoje, 8, 0), Em(hoje, 8, 30));
    cenario.Parametro(QStringLiteral("saiIndicadoresProdutividadeMeta"), QStringLiteral(" 120 "));
    EXPECT_EQ(Relatorio(kNoDia).at(8).Meta, 120);

    // A missing target leaves the report empty, in every view.
    Executar("delete from tbParametro where nmParametro = 'saiIndicadoresProdutividadeAceitavel'");
    for (int tipo : {kNoDia, kNoMes, kNoAno})
        EXPECT_TRUE(TSaida::RelatorioProdutividadeIndividual(kUsuario, tipo).Linhas.empty()) << "tipo " << tipo;

    // A target that is no number fails, instead of being read as 0.
    cenario.Parametro(QStringLiteral("saiIndicadoresProdutividadeAceitavel"), QStringLiteral("80%"));
    EXPECT_THROW(TSaida::RelatorioProdutividadeIndividual(kUsuario, kNoDia), EErro);
    EXPECT_THROW(TSaida::RelatorioProdutividadeIndividual(kUsuario, 3), EErro);
}

// The month view lists every day of the month on any day of it, its last one
// included, in short and leap Februaries too; the server's clock is fixed at
// each moment (embedded database only).
TEST_F(Produtividade, NoMesTodosOsDiasEmQualquerDiaDoMes)
{
    if (!EmBancoEmbutido())
        GTEST_SKIP() << "the server's clock cannot be fixed";
    struct TRestaurar {
        ~TRestaurar()
        {
            TDialetoSqlite::FixarRelogio(QString());
            ModulosDados::Destruir();
            ModulosDados::Criar();
        }
    } restaurar;
    const struct {
        const char* Momento;
        int Dias;
    } casos[] = {
        {"2027-01-31 23:59:59", 31}, {"2027-02-01 00:00:00", 28}, {"2027-02-28 12:00:00", 28},
        {"2028-02-29 08:00:00", 29}, {"2027-04-30 18:00:00", 30}, {"2027-12-31 23:00:00", 31},
    };
    for (const auto& c : casos) {
        TDialetoSqlite::FixarRelogio(QString::fromLatin1(c.Momento));
        ModulosDados::Destruir();
        ModulosDados::Criar();
        std::vector<int> periodos;
        Relatorio(kNoMes, &periodos);
        EXPECT_EQ(periodos, DeAte(1, c.Dias)) << c.Momento;
    }
}
