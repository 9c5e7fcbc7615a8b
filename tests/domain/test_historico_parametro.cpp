/*
 * Checks that history entries are saved with the right date, time and text, and that parameters
 * are read fresh on each call. Entrada builds a fully filled THistorico that each test saves with
 * Salvar. The tests then read tbHistorico back through the fixture's Valor and Contar helpers.
 * They cover a time set by the server, a time given by the program and cut to the minute, a
 * rollback together with the caller's transaction, and TParametro lookups, including a missing
 * name and its logged error.
 */
#include "domain/uTHistorico.h"
#include "domain/uTParametro.h"
#include "infra/uErro.h"
#include "infra/uTransacao.h"
#include "tests/fixtures/banco/uBancoTeste.h"

#include <QRegularExpression>

class Historico : public TBancoTeste {
protected:
    // Fills every field except DataHora, so Salvar must supply the time itself; 9000000001 exceeds
    // the 32-bit range, so cdRegistro has to be kept as a 64-bit value.
    THistorico Entrada(const QString& pObservacao = QStringLiteral("Em Conferência"))
    {
        THistorico h;
        h.SetCodigoUsuario(12);
        h.SetCodigoFuncao(30);
        h.SetCodigoRegistro(Q_INT64_C(9000000001));
        h.SetEstacao(QStringLiteral("ESTACAO-01"));
        h.SetModulo(QStringLiteral("Conferencia"));
        h.SetVersao(QStringLiteral("3.3.0.0"));
        h.SetObservacao(pObservacao);
        return h;
    }
};

TEST_F(Historico, DataHoraZeroRecebeHoraDoServidorComMilissegundos)
{
    Entrada().Salvar();
    // The servers give a date-time value, the embedded database its text.
    const QVariant valor = Valor("select DataHora from tbHistorico");
    // Both branches end in the same millisecond pattern, so the regex demands exactly three
    // fractional digits from either kind of server.
    const QString gravada = valor.typeId() == QMetaType::QDateTime
                                ? valor.toDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz")
                                : valor.toString();
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}$)").match(gravada).hasMatch())
        << gravada.toStdString();
    const QDateTime lida = QDateTime::fromString(gravada, "yyyy-MM-dd HH:mm:ss.zzz");
    // Compared with the test machine's clock, so it assumes that clock and the server's agree
    // within five seconds.
    EXPECT_LT(qAbs(lida.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(Valor("select cdRegistro from tbHistorico").toLongLong(), Q_INT64_C(9000000001));
    EXPECT_EQ(Valor("select Observacao || '|' || Estacao || '|' || Modulo || '|' || Versao from tbHistorico").toString(),
              "Em Conferência|ESTACAO-01|Conferencia|3.3.0.0");
}

TEST_F(Historico, DataHoraDoProgramaTruncadaAoMinutoEObservacaoCortada)
{
    // 300 characters, of which only 255 are expected to be stored.
    THistorico h = Entrada(QString(300, QLatin1Char('x')));
    h.SetDataHora(QDateTime(QDate(2024, 1, 31), QTime(14, 5, 9, 42)));
    h.Salvar();
    h.Salvar();  // two entries in the same minute for the same record are both kept
    EXPECT_EQ(Contar("select count(*) from tbHistorico"), 2);
    // 14:05:09.042 is expected back as 14:05, with its seconds and milliseconds dropped.
    EXPECT_EQ(TextoGravado(Valor("select min(DataHora) from tbHistorico")), "2024-01-31 14:05");
    EXPECT_EQ(Contar("select length(Observacao) from tbHistorico"), 255);
}

TEST_F(Historico, DentroDaTransacaoDoChamadorDesfeitaJunto)
{
    try {
        // The exception thrown after Salvar must undo the entry as well, so the count at the end
        // is 0.
        EmTransacao([&] {
            Entrada().Salvar();
            throw EErro(QStringLiteral("falha depois"));
        });
        // Reached only if EmTransacao swallowed the exception instead of passing it on.
        FAIL();
    } catch (const EErro& e) {
        EXPECT_EQ(e.Mensagem(), "falha depois");
    }
    EXPECT_EQ(Contar("select count(*) from tbHistorico"), 0);
}

TEST_F(Historico, ParametroLidoAcadaChamadaNuloVazioAusenteComMensagem)
{
    Executar("update tbParametro set vlParametro = '92' where nmParametro = 'saiEficienciaMinima'");
    EXPECT_EQ(TParametro::PegarParametro("saiEficienciaMinima"), "92");
    Executar("update tbParametro set vlParametro = '80' where nmParametro = 'saiEficienciaMinima'");
    // A new value under an upper-case name shows both that nothing was cached and that case is
    // ignored.
    EXPECT_EQ(TParametro::PegarParametro("SAIEFICIENCIAMINIMA"), "80") << "not cached; names compared ignoring case";
    Executar("update tbParametro set vlParametro = null where nmParametro = 'saiRegistrarSeparacao'");
    // A null value reads as an empty string rather than raising an error.
    EXPECT_EQ(TParametro::PegarParametro("saiRegistrarSeparacao"), "");
    try {
        TParametro::PegarParametro("naoExiste");
        FAIL();
    } catch (const EErro& e) {
        EXPECT_EQ(e.Mensagem(), "Parâmetro \"naoExiste\" não encontrado!");
    }
    // The log line is compared as raw bytes, with the class name in brackets and a CRLF ending.
    EXPECT_TRUE(FPasta->Log().contains("[ERROR] [TParametro] Par\xE2metro \"naoExiste\" n\xE3o encontrado!\r\n"));
}
