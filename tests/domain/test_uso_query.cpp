#include "infra/uErro.h"
#include "infra/uQuery.h"
#include "tests/fixtures/banco/uBancoTeste.h"

#include <stdexcept>

// A statement used within a scope is closed on every way out of it, a failed
// read's included: no cursor stays open on the primary connection, and the
// next use of the same statement reads afresh.
class UsoQuery : public TBancoTeste {
protected:
    void SetUp() override
    {
        TBancoTeste::SetUp();
        Executar("drop table if exists tbUsoQueryTeste");
        Executar("create table tbUsoQueryTeste (n int not null)");
        Executar("insert into tbUsoQueryTeste (n) values (1), (2), (3)");
    }
};

TEST_F(UsoQuery, CadaSaidaDoEscopoFechaEDeixaReutilizavel)
{
    TQuery q(QStringLiteral("qryUsoTeste"),
             QStringLiteral("select n from tbUsoQueryTeste where n >= :pDe order by n"));
    // Each way out of a scope that has read the first of several rows.
    const struct {
        const char* caso;
        std::function<void(TQuery&)> saida;
    } casos[] = {
        {"campo inexistente", [](TQuery& pQ) { pQ.Campo(QStringLiteral("naoExiste")); }},
        {"erro de quem lê", [](TQuery&) { throw std::runtime_error("falha ao tratar a linha"); }},
        {"retorno", [](TQuery&) {}},
    };
    for (const auto& c : casos) {
        try {
            auto uso = q.Usar();
            uso->Param(QStringLiteral("pDe"), 1).Abrir();
            ASSERT_EQ(uso->Campo(QStringLiteral("n")).AsInteger(), 1) << c.caso;
            c.saida(*uso);
        } catch (const std::exception&) {
        }
        EXPECT_FALSE(q.Ativo()) << c.caso;
        EXPECT_TRUE(q.Eof()) << c.caso;
        EXPECT_THROW(q.Campo(QStringLiteral("n")), EErro) << c.caso << ": no row left to read";
    }
    {
        auto uso = q.Usar();
        uso->Param(QStringLiteral("pDe"), 2).Abrir();
        EXPECT_EQ(uso->Campo(QStringLiteral("n")).AsInteger(), 2) << "the next use reads afresh";
    }
    // A cursor left open on the embedded database would keep the table from
    // being dropped on this connection.
    try {
        auto uso = q.Usar();
        uso->Param(QStringLiteral("pDe"), 1).Abrir();
        uso->Campo(QStringLiteral("naoExiste"));
    } catch (const EErro&) {
    }
    EXPECT_NO_THROW(Executar("drop table tbUsoQueryTeste"));
}
