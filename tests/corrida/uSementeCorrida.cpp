#include "tests/corrida/uSementeCorrida.h"
#include "tests/fixtures/uPastaTeste.h"

#include "domain/uTSaida.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"
#include "infra/uTransacao.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const int kPedidos = 12;
const int kProdutos = 8;
const int kCaixas = 60;

void Escrever(const QString& pArquivo, const QByteArray& pConteudo)
{
    QFile f(pArquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pConteudo) != pConteudo.size())
        throw EErro(QStringLiteral("Não foi possível gravar %1").arg(pArquivo));
}

void Executar(const QString& pSql)
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    if (!q.exec(pSql))
        throw EErro(pSql + QStringLiteral(": ") + q.lastError().text());
}

qint64 Produto(int p) { return Q_INT64_C(3000000000) + p; }

// The statuses the seeded volumes start in: most picked (4), some in
// picking (3) or printed (2), some already checked (6) by another user.
int StatusInicial(int o, int n)
{
    if (o % 3 == 2 && n == 3)
        return 6;
    if (o % 4 == 0 && n == 1)
        return 3;
    if (o % 6 == 1 && n == 2)
        return 2;
    return 4;
}

// One product row of a volume and its lot rows, of one of the shapes a race
// needs; a checked volume's rows hold what its check served (one unit short
// on its first product, or none at all when pNadaAtendido).
void LinhasDoProduto(TCenario& c, qint64 pVolume, int p, int pForma, int pQtd, bool pConferido, bool pPrimeiro,
                     bool pNadaAtendido)
{
    const int lote = p * 10 + 1;
    const int falta = pConferido && pPrimeiro ? 1 : 0;
    auto lotes = [&](int pLote, int pQtdLote, int pEndereco = 0) {
        const int atendida = pNadaAtendido ? 0 : pQtdLote - (falta && pLote == lote ? 1 : 0);
        c.LoteVolume(pVolume, pLote, pConferido ? atendida : pQtdLote, atendida, pEndereco);
        return atendida;
    };
    int atendida = 0;
    int solicitada = pQtd;
    if (p == kProdutos) {  // one lot picked from two addresses
        atendida += lotes(lote, 3, 201);
        atendida += lotes(lote, pQtd - 3, 202);
    } else {
        switch (pForma) {
        case 1:  // two lots
            atendida += lotes(lote, 3);
            atendida += lotes(lote + 1, pQtd - 3);
            break;
        case 2:  // two identical lot rows
            atendida += lotes(lote, pQtd / 2);
            atendida += lotes(lote, pQtd - pQtd / 2);
            break;
        case 3:  // five units asked and never picked
            atendida += lotes(lote, pQtd);
            solicitada = pQtd + 5;
            break;
        case 4:  // nothing picked at all
            solicitada = 3;
            break;
        default: atendida += lotes(lote, pQtd);
        }
    }
    c.Item(pVolume, Produto(p), solicitada, atendida);
}

}  // namespace

void TSementeCorrida::CriarPasta(const QString& pPasta, int pEsperaMs)
{
    QDir().mkpath(pPasta);
    // On the test server when CONFERENCIA_TEST_PG names one (emptied by the
    // coordinator once connected), else a new embedded file.
    if (TBancoTeste::EmPostgres()) {
        Escrever(QDir(pPasta).filePath(QStringLiteral("cntPrincipal.udl")),
                 "[oledb]\r\n" + TBancoTeste::LinhaConexao() + "\r\n");
    } else {
        const QString banco = QDir(pPasta).filePath(QStringLiteral("corrida.db"));
        QFile::remove(banco);
        TBancoTeste::CriarBancoVazio(banco);
        Escrever(QDir(pPasta).filePath(QStringLiteral("cntPrincipal.udl")),
                 "[oledb]\r\nProvider=SQLite;Data Source=corrida.db\r\n");
    }
    Escrever(QDir(pPasta).filePath(QStringLiteral("D8EDO.ini")),
             TPastaTeste::ComOdbc(
                 QStringLiteral("[Banco]\r\nEsperaBloqueioMs=%1\r\n[Log]\r\nLevel=WARN\r\n").arg(pEsperaMs).toUtf8()));
}

void TSementeCorrida::Semear(int pEstacoes)
{
    if (TBancoTeste::EmPostgres()) {
        TBancoTeste::RecriarPostgres();
        Executar(QStringLiteral("drop table if exists tbCorridaSequencia"));
    }
    EmTransacao([&] {
        TCenario c;
        c.Parametro(QStringLiteral("saiExibirDadosCliente"), QStringLiteral("1"));
        c.Usuario(kUsuarioAnterior, QStringLiteral("ANTERIOR"));
        c.Usuario(kUsuarioExpedicao, QStringLiteral("EXPEDICAO"));
        for (int i = 1; i <= pEstacoes; ++i)
            for (int k = 0; k < kUsuariosPorEstacao; ++k)
                c.Usuario(Usuario(i, k), QStringLiteral("ESTACAO %1 OPERADOR %2").arg(i).arg(k));
        c.TipoCaixa(1, 2, true).TipoCaixa(2, 0, false);
        for (int i = 0; i < kCaixas; ++i)
            c.Caixa(500 + i, 1);
        c.Endereco(201, QStringLiteral("01.001.001")).Endereco(202, QStringLiteral("01.001.002"));
        for (int p = 1; p <= kProdutos; ++p) {
            c.Produto(Produto(p), QStringLiteral("PRODUTO %1").arg(p), QStringLiteral("789100000%1").arg(p, 4, 10, QLatin1Char('0')),
                      QStringLiteral("1789100000%1").arg(p, 4, 10, QLatin1Char('0')), 5);
            c.Lote(p * 10 + 1, Produto(p), QStringLiteral("L%1A").arg(p)).Lote(p * 10 + 2, Produto(p), QStringLiteral("L%1B").arg(p));
        }
        int caixa = 500 + kCaixas - 1;  // the checked volumes take boxes from the end
        for (int o = 0; o < kPedidos; ++o)
            Pedido(c, 8100 + o, 1000 + o * 10 + 1, o, &caixa);
        Executar(QStringLiteral("create table tbCorridaSequencia (nr integer not null)"));
        Executar(QStringLiteral("insert into tbCorridaSequencia (nr) values (0)"));
        // The orders start in the status their volumes give them.
        for (int o = 0; o < kPedidos; ++o)
            TSaida::PegarSaida(8100 + o)->AtualizarStatus();
    });
    if (TBancoTeste::EmPostgres())
        RetardarFinalizacoes();
}

// A server that is slow to end a finish: after its checks, each one holds its
// transaction 150 to 300 ms longer. Two finishes that store the same seals,
// or a finish and a scan that charge the same divergence, then overlap often;
// on a fast local server they almost never do, and the locks that put them
// one after the other would go unseen.
void TSementeCorrida::RetardarFinalizacoes()
{
    Executar(QStringLiteral("create or replace function fnCorridaRetardar() returns trigger as $$ "
                            "begin perform pg_sleep(0.15 + random() * 0.15); return new; end $$ language plpgsql"));
    Executar(QStringLiteral("create trigger trCorridaRetardar after insert on tbSaidaVolumeHistorico for each row "
                            "when (new.cdVolumeStatus in (6, 102)) execute function fnCorridaRetardar()"));
}

// An order of three or four volumes (the shape varies with pVariante); with
// pCaixa, the checked ones among them take boxes counting down from it, else
// none is checked.
void TSementeCorrida::Pedido(TCenario& c, qint64 pPedido, qint64 pPrimeiroVolume, int pVariante, int* pCaixa)
{
    const int o = pVariante;
    c.Pedido(pPedido);
    for (int n = 1; n <= 3 + o % 2; ++n) {
        const qint64 volume = pPrimeiroVolume + n - 1;
        int status = StatusInicial(o, n);
        if (status == 6 && !pCaixa)
            status = 4;
        const bool rastreada = (o + n) % 2 == 0;
        const bool conferido = status == 6;
        // Now and then a volume another program registered as checked with
        // nothing served: there is nothing to re-check in it.
        const bool nadaAtendido = conferido && o % 6 == 5;
        qint64 caixaVolume = 0;
        if (conferido && rastreada) {
            caixaVolume = (*pCaixa)--;
            Executar(QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = %1").arg(caixaVolume));
        }
        c.Volume(volume, pPedido, n, status, rastreada ? 1 : 2, caixaVolume);
        const int produtos = 2 + (o + n) % 2;
        for (int k = 0; k < produtos; ++k) {
            const int p = (o + n + k * 3) % kProdutos + 1;
            int forma = (o * 7 + n * 3 + k) % 5;
            if (k == 0 && forma == 4)
                forma = 0;  // every volume has something picked
            LinhasDoProduto(c, volume, p, forma, 6 + (o + n + k) % 7, conferido, k == 0, nadaAtendido);
        }
        if (conferido) {
            c.Historico(volume, 5, kUsuarioAnterior, QStringLiteral("2026-01-05 09:00:00"))
                .Historico(volume, 6, kUsuarioAnterior, QStringLiteral("2026-01-05 09:10:00"));
            Executar(QStringLiteral("insert into tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, "
                                    "cdReservaMotivo, cdRegistro, qtReservada) select cdEstoqueTipo, "
                                    "cdEndereco, cdLote, 1, cdVolume, qtAtendida from tbSaidaVolumeLote "
                                    "where cdVolume = %1 and qtAtendida > 0")
                         .arg(volume));
        }
    }
}

QMap<QPair<qint64, qint64>, qint64> TSementeCorrida::Demanda()
{
    QMap<QPair<qint64, qint64>, qint64> demanda;
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    if (!q.exec(QStringLiteral("select vlm.cdSaida, vpr.cdProduto, SUM(vpr.qtSolicitada) from tbSaidaVolumeProduto vpr "
                               "inner join tbSaidaVolume vlm on vlm.cdVolume = vpr.cdVolume "
                               "group by vlm.cdSaida, vpr.cdProduto")))
        throw EErro(q.lastError().text());
    while (q.next())
        demanda.insert({q.value(0).toLongLong(), q.value(1).toLongLong()}, q.value(2).toLongLong());
    return demanda;
}
