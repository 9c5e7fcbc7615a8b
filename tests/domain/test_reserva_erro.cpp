/*
 * Tests, against a test database, how the reservations of a checked volume are rebuilt and how
 * separation and checking errors are recorded. Each fixture's SetUp starts from TBancoTeste and
 * lays its rows through TCenario. Linhas flattens a query into a slash-and-semicolon string, so a
 * whole table compares in one assertion. The reservation tests check the rebuilt rows, and that a
 * refused insert brings back the deleted row and is logged once. The error tests check that the
 * first error per volume and product stays, that codes run on across connections, and which
 * address or user each error is charged to.
 */
#include "domain/uTEstoqueReserva.h"
#include "domain/uTSaidaVolumeErro.h"
#include "infra/uDialeto.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

namespace {

// The product codes lie above the 32-bit signed range, so the expected strings also show them read
// back whole.
constexpr qint64 kProdutoA = Q_INT64_C(3000000001);
constexpr qint64 kProdutoB = Q_INT64_C(3000000002);
constexpr qint64 kProdutoC = Q_INT64_C(3000000003);

// The rows of a query, columns joined by "/" and rows by ";" (NULL reads 0).
std::string Linhas(const QString& pSql)
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    // A failing statement throws with its SQL text, so a broken query stops the test instead of
    // comparing an empty string.
    if (!q.exec(pSql))
        throw std::runtime_error(pSql.toStdString());
    QStringList linhas;
    while (q.next()) {
        QStringList colunas;
        for (int i = 0; i < q.record().count(); ++i)
            colunas << (q.isNull(i) ? QStringLiteral("0") : q.value(i).toString());
        linhas << colunas.join(QLatin1Char('/'));
    }
    return linhas.join(QLatin1Char(';')).toStdString();
}

}  // namespace

class Reserva : public TBancoTeste {
protected:
    void SetUp() override
    {
        TBancoTeste::SetUp();
        // Volume 777 has a lot-1 row with 4 served at address 10 and a lot-2 row with none served.
        // The reason-2 reservation and volume 778's reservation must survive unchanged.
        TCenario()
            .Endereco(10, "01001003")
            .Produto(kProdutoA, "DIPIRONA")
            .Lote(1, kProdutoA, "L01")
            .Lote(2, kProdutoA, "L02")
            .Pedido(8040)
            .Volume(777, 8040, 1, 5)
            .Volume(778, 8040, 2, 5)
            .LoteVolume(777, 1, 4, 4, 10)
            .LoteVolume(777, 2, 3, 0, 10)
            .Reserva(777, 1, 9)     // the volume's old reservation
            .Reserva(777, 2, 3, 2)  // another reason, same record
            .Reserva(778, 1, 5);    // another volume
    }
    // lot/address/stock type/quantity/user of each reservation
    std::string Reservas(const QString& pFiltro)
    {
        return Linhas("select cdLote, cdEndereco, cdEstoqueTipo, qtReservada, cdUsuario from tbEstoqueReserva where "
                      + pFiltro + " order by cdLote");
    }
};

TEST_F(Reserva, RefeitasDasLinhasDeLoteAtendidas)
{
    // The old reason-1 reservation of 9 gives way to one of 4 at the lot row's address, and no
    // transaction may be left open afterwards.
    TEstoqueReserva::InserirVolumeConferido(777);
    EXPECT_EQ(Reservas("cdReservaMotivo = 1 and cdRegistro = 777"), "1/10/4/4/0")
        << "one reservation of the 4 served; none for the lot row with nothing served";
    EXPECT_EQ(Reservas("cdReservaMotivo = 2"), "2/0/4/3/0") << "other reasons untouched";
    EXPECT_EQ(Reservas("cdRegistro = 778"), "1/0/4/5/0") << "other volumes untouched";
    EXPECT_FALSE(dmPrincipal->EmTransacao());
}

TEST_F(Reserva, FalhaDesfazAExclusaoERegistraNoLog)
{
    // raise(abort, ...) in a before-insert trigger is the embedded database's syntax, so the test
    // is skipped on SQL Server.
    if (EmSqlServer())
        GTEST_SKIP() << "the refusing trigger is written for the embedded database (and translated for PostgreSQL)";
    // The trigger refuses every insert into tbEstoqueReserva, so the failure comes after the old
    // reservation was already deleted.
    Executar("create trigger trRecusar before insert on tbEstoqueReserva"
             " begin select raise(abort, 'reserva recusada'); end");
    try {
        TEstoqueReserva::InserirVolumeConferido(777);
        FAIL() << "the insert was refused";
    } catch (const EErro& e) {
        EXPECT_EQ(e.Mensagem(), "reserva recusada");
    }
    EXPECT_FALSE(dmPrincipal->EmTransacao());
    EXPECT_EQ(Reservas("cdReservaMotivo = 1 and cdRegistro = 777"), "1/0/4/9/0") << "the deletion was undone";
    // Exactly one error line, ending in CRLF, must be written for the failure.
    EXPECT_EQ(FPasta->Log().count("[ERROR] [TEstoqueReserva] reserva recusada\r\n"), 1);
}

class ErroVolume : public TBancoTeste {
protected:
    void SetUp() override
    {
        TBancoTeste::SetUp();
        // Product A sits in volume 777 at addresses 30 (lot 1) and 20 (lot 2), and product B at
        // 30. Product C and volume 778 have no lot rows.
        TCenario()
            .Endereco(20, "01001020")
            .Endereco(30, "01001030")
            .Produto(kProdutoA, "DIPIRONA")
            .Produto(kProdutoB, "PARACETAMOL")
            .Produto(kProdutoC, "AMOXICILINA")
            .Lote(1, kProdutoA, "A1")
            .Lote(2, kProdutoA, "A2")
            .Lote(3, kProdutoB, "B1")
            .Pedido(8040)
            .Volume(777, 8040, 1, 6)
            .Volume(778, 8040, 2, 101)
            .LoteVolume(777, 1, 2, 2, 30)
            .LoteVolume(777, 2, 2, 2, 20)  // product A picked from two addresses
            .LoteVolume(777, 3, 1, 1, 30);
    }
    // code/volume/product/type/address of each separation error
    std::string Separacao()
    {
        return Linhas("select cdErroSeparacao, cdVolume, cdProduto, cdErroTipo, cdEndereco"
                      " from tbSaidaVolumeErroSeparacao order by cdErroSeparacao");
    }
    // code/volume/product/type/user of each checking error
    std::string Conferencia()
    {
        return Linhas("select cdErroConferencia, cdVolume, cdProduto, cdErroTipo, cdUsuario"
                      " from tbSaidaVolumeErroConferencia order by cdErroConferencia");
    }
    // Compares the date column with the dialect's expression for today, so the same check runs on
    // each database.
    int DeHoje(const char* pTabela, const char* pColuna)
    {
        return Contar(QStringLiteral("select count(*) from %1 where %2 = %3")
                          .arg(QLatin1String(pTabela), QLatin1String(pColuna), dmPrincipal->Dialeto().Hoje()));
    }
};

TEST_F(ErroVolume, SeparacaoPrimeiroFicaEnderecoMenorOuNulo)
{
    // Product A's error takes address 20, the smaller of its two addresses. Product C, with no lot
    // row, gets a null address read as 0, and the codes run 1, 2, 3.
    TSaidaVolumeErro::RegistrarErroSeparacao(777, kProdutoA, 2);
    TSaidaVolumeErro::RegistrarErroSeparacao(777, kProdutoA, 1);  // ignored: the first stays
    TSaidaVolumeErro::RegistrarErroSeparacao(777, kProdutoB, 1);
    TSaidaVolumeErro::RegistrarErroSeparacao(777, kProdutoC, 3);  // not in the volume
    EXPECT_EQ(Separacao(), "1/777/3000000001/2/20;2/777/3000000002/1/30;3/777/3000000003/3/0");
    EXPECT_EQ(DeHoje("tbSaidaVolumeErroSeparacao", "dtErroSeparacao"), 3) << "today, time part zero";
}

TEST_F(ErroVolume, ConferenciaCobradaDoUltimoQueConferiuOuNinguem)
{
    // Volume 777 reached status 6 twice, last by user 12 at 10:40. The later status-102 row by
    // user 13 does not count, so the error is charged to user 12.
    TCenario()
        .Historico(777, 5, 11, "2026-01-05 09:00:00.000")
        .Historico(777, 6, 11, "2026-01-05 09:10:00.000")
        .Historico(777, 6, 12, "2026-01-05 10:40:00.000")  // checked again by user 12
        .Historico(777, 102, 13, "2026-01-05 11:00:00.000")
        .Historico(778, 5, 14, "2026-01-05 09:00:00.000");
    TSaidaVolumeErro::RegistrarErroConferencia(777, kProdutoA, 3);
    TSaidaVolumeErro::RegistrarErroConferencia(777, kProdutoA, 2);  // ignored
    TSaidaVolumeErro::RegistrarErroConferencia(778, kProdutoA, 1);  // never reached status 6
    EXPECT_EQ(Conferencia(), "1/777/3000000001/3/12;2/778/3000000001/1/0");
    EXPECT_EQ(DeHoje("tbSaidaVolumeErroConferencia", "dtErroConferencia"), 2);
}

// Two stations on the same database: the registers' codes and the
// "first error stays" rule hold across connections.
TEST_F(ErroVolume, DuasEstacoesNoMesmoBanco)
{
    // A second connection stands for another station: ODBC from CONFERENCIA_TEST_MSSQL on SQL
    // Server, otherwise the module's own creation.
    TdmPrincipal outra;
    if (EmSqlServer())
        outra.ConectarOdbc(qEnvironmentVariable("CONFERENCIA_TEST_MSSQL"));
    else
        outra.DataModuleCreate();
    ASSERT_TRUE(outra.Conectado());
    TdmPrincipal* estaEstacao = dmPrincipal;
    // Swaps the global dmPrincipal so the registers run through the other connection, and restores
    // it on an exception too, so later assertions use this station.
    auto naOutraEstacao = [&](const std::function<void()>& f) {
        dmPrincipal = &outra;
        try {
            f();
        } catch (...) {
            dmPrincipal = estaEstacao;
            throw;
        }
        dmPrincipal = estaEstacao;
    };

    // The other station's type-3 error for 777/A is ignored, since the first stays. Its 777/B
    // error takes code 2, and 778/A takes code 3 with no address because 778 has no lot rows.
    TSaidaVolumeErro::RegistrarErroSeparacao(777, kProdutoA, 2);
    naOutraEstacao([] { TSaidaVolumeErro::RegistrarErroSeparacao(777, kProdutoA, 3); });
    naOutraEstacao([] { TSaidaVolumeErro::RegistrarErroSeparacao(777, kProdutoB, 3); });
    TSaidaVolumeErro::RegistrarErroSeparacao(778, kProdutoA, 1);
    EXPECT_EQ(Separacao(), "1/777/3000000001/2/20;2/777/3000000002/3/30;3/778/3000000001/1/0");

    TSaidaVolumeErro::RegistrarErroConferencia(777, kProdutoA, 2);
    naOutraEstacao([] { TSaidaVolumeErro::RegistrarErroConferencia(777, kProdutoA, 1); });
    naOutraEstacao([] { TSaidaVolumeErro::RegistrarErroConferencia(777, kProdutoB, 1); });
    TSaidaVolumeErro::RegistrarErroConferencia(778, kProdutoA, 3);
    // This fixture has no history rows, so every checking error has a null user.
    EXPECT_EQ(Conferencia(), "1/777/3000000001/2/0;2/777/3000000002/1/0;3/778/3000000001/3/0");
}
