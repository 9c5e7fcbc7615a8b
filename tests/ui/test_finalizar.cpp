/*
 * Tests finishing an outbound volume check with F10 on a seeded order 8040. The fixture opens the
 * check screen, counts units by scanning EANs, and queues answers to the yes/no prompts in the
 * order the questions will be asked. It also registers handlers for the finish-options dialog, the
 * seal dialog, the user validation dialog and the error dialog before the key that opens them.
 * Each case then checks the volume status, the divergence table, new volumes and seals through
 * SQL. Two plain tests pin the colour, efficiency and productivity helpers behind the screen's
 * meters.
 */
#include "domain/uTUsuario.h"
#include "infra/uClientDataSet.h"
#include "ui/shell/uFrmErro.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/checking/uFrmSaidaConferirFinalizar.h"
#include "ui/checking/uFrmSaidaConferirLacreVincular.h"
#include "ui/checking/uIndicadoresConferencia.h"
#include "ui/checking/uMedidor.h"
#include "ui/users/uFrmUsuarioValidar.h"
#include "reports/uTProjetoRelatorio.h"
#include "reports/uTRelatorio.h"
#include "ui/shell/uMotorRelatorio.h"
#include "tests/ui/uTelaTeste.h"

#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const qint64 kP1 = Q_INT64_C(3000000001);
const qint64 kP2 = Q_INT64_C(3000000002);
// Errors raised by the check screen arrive with this prefix, so expected error texts are built as
// the prefix plus the message.
const char* const kPrefixo = "[TfrmSaidaConferir] ";
}  // namespace

// Finishing volumes of order 8040 with F10:
//   701 (untracked box type 2, no seals): P1 4 units, P2 2 units, unit picking;
//   702 (box type 1, untracked, 2 seals): P2 1 unit.
// Volumes 2 and 3 of the order exist, so a new volume is number 4.
class TelaFinalizar : public TTelaTeste {
protected:
    void SetUp() override
    {
        TTelaTeste::SetUp();
        // The scenario matches the class comment: box type 1 asks for two seals, and volume 703
        // holds an already-checked status that the seal test relies on.
        TCenario()
            .TipoCaixa(1, 2, false)
            .TipoCaixa(2, 0, false)
            .Produto(kP1, "DIPIRONA", "7891000000011")
            .Produto(kP2, "PARACETAMOL", "7891000000028")
            .Lote(1, kP1, "L1")
            .Lote(3, kP2, "L3")
            .Pedido(8040)
            .Volume(701, 8040, 1, 4)
            .Item(701, kP1, 4, 4)
            .Item(701, kP2, 2, 2)
            .LoteVolume(701, 1, 4, 4)
            .LoteVolume(701, 3, 2, 2)
            .Volume(702, 8040, 2, 4, 1)
            .Item(702, kP2, 1, 1)
            .LoteVolume(702, 3, 1, 1)
            .Volume(703, 8040, 3, 7);
        Principal();
    }

    TfrmSaidaConferir& Tela(int pUsuario = 1) { return AbrirTela(pUsuario); }

    // Opens pVolume and scans pP1 units of P1 and pP2 of P2.
    void Conferir(const QString& pVolume, int pP1, int pP2)
    {
        Digitar(pVolume);
        ASSERT_TRUE(FTela->Habilitado()) << Ultimo("erro").toStdString();
        for (int i = 0; i < pP1; ++i)
            Digitar("7891000000011");
        for (int i = 0; i < pP2; ++i)
            Digitar("7891000000028");
    }

    void F10() { QTest::keyClick(Foco(), Qt::Key_F10); }

    // The finish dialog answered with option pOpcao (by keys: the option's
    // radio button, then Enter).
    void EscolherOpcao(int pOpcao)
    {
        // Focusing the button, checking it, then pressing Return mirrors the keyboard path; the
        // option index is captured by value because the handler runs later, inside F10.
        QuandoAbrir<TfrmSaidaConferirFinalizar>([pOpcao](TfrmSaidaConferirFinalizar* d) {
            EXPECT_TRUE(JanelaAtiva(d));
            d->rbtOpcoes[pOpcao]->setFocus();
            d->rbtOpcoes[pOpcao]->setChecked(true);
            QTest::keyClick(d->rbtOpcoes[pOpcao], Qt::Key_Return);
        });
    }

    // The seal dialog answered with the given seals, then OK.
    void InformarLacres(QStringList pLacres)
    {
        // The seal list is copied into the handler for the same reason, and scanning the same seal
        // twice exercises the dialog's duplicate handling.
        QuandoAbrir<TfrmSaidaConferirLacreVincular>([pLacres](TfrmSaidaConferirLacreVincular* d) {
            EXPECT_TRUE(JanelaAtiva(d));
            for (const QString& lacre : pLacres) {
                QTest::keyClicks(d->edtNumeroLacre, lacre);
                QTest::keyClick(d->edtNumeroLacre, Qt::Key_Return);
            }
            d->btnOk->click();
        });
    }

    QString Divergencias()
    {
        // Ordering inside the subquery makes the concatenation stable, giving one "product:error
        // type" pair per row. With no rows, group_concat yields NULL, which the tests read as an
        // empty string.
        return Valor("select group_concat(cdProduto || ':' || cdErroTipo) from (select cdProduto, cdErroTipo from "
                     "tbSaidaVolumeErroSeparacao order by cdProduto)")
            .toString();
    }
};

TEST_F(TelaFinalizar, VolumeCompletoFinalizadoDeUmaVez)
{
    TfrmSaidaConferir& t = Tela();
    // Four of four and two of two leave nothing pending, so F10 asks only the confirmation and
    // finishes without the options dialog.
    Conferir("701", 4, 2);
    FPrompts->Responder(true);  // finish? yes
    F10();
    EXPECT_EQ(Ultimo("informacao"), "Conferência realizada com sucesso!");
    EXPECT_EQ(Status(701), 6);
    EXPECT_FALSE(t.Habilitado());
    // After a finish the screen drops its volume, clears the code field and removes the product
    // filter, ready for the next scan.
    EXPECT_EQ(t.Volume(), nullptr);
    EXPECT_TRUE(t.edtCodigoVolume->text().isEmpty());
    EXPECT_FALSE(t.cdsProdutos->Filtrado());
    EXPECT_TRUE(Divergencias().isEmpty());
}

TEST_F(TelaFinalizar, NaoConfirmadoNadaMuda)
{
    TfrmSaidaConferir& t = Tela();
    Conferir("701", 4, 2);
    FPrompts->Responder(false);
    // The declined confirmation leaves the status at 5, the value the volume holds while being
    // checked.
    F10();
    EXPECT_TRUE(t.Habilitado());
    EXPECT_EQ(Status(701), 5);
}

TEST_F(TelaFinalizar, PendenteSemOpcaoOuCanceladoContinuaAberto)
{
    TfrmSaidaConferir& t = Tela();
    // One unit of P1 and none of P2 leave both products pending, so the options dialog opens after
    // the pending notice.
    Conferir("701", 1, 0);
    FPrompts->Responder(true);
    QuandoAbrir<TfrmSaidaConferirFinalizar>([](TfrmSaidaConferirFinalizar* d) {
        EXPECT_TRUE(JanelaAtiva(d));
        // Return with no option checked is refused with an error and the dialog stays; Esc then
        // closes it, which abandons the finish without touching the volume.
        QTest::keyClick(d, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible()) << "no option chosen";
        // To the dialog's own focused control: on a loaded machine the
        // application's focus may not be back in the dialog yet.
        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    F10();
    EXPECT_EQ(Ultimo("informacao"),
              "Conferência pendente!\rExistem produtos deste Volume com pendência de conferência.");
    EXPECT_TRUE(FPrompts->Textos("erro").contains("[TfrmSaidaConferirFinalizar] Selecione uma das opções!"));
    EXPECT_TRUE(t.Habilitado());
    EXPECT_EQ(Status(701), 5);
    EXPECT_FALSE(t.cdsProdutos->Filtrado());
    EXPECT_TRUE(Divergencias().isEmpty());
}

TEST_F(TelaFinalizar, OpcoesComNadaConferidoRecusamVolumeVazio)
{
    // Both options are tried on an untouched volume; each round cancels its check with Ctrl+F12,
    // answered yes, and resets FTela so Tela opens a fresh screen.
    for (int opcao : {1, 2}) {
        TfrmSaidaConferir& t = Tela();
        Digitar("701");
        FPrompts->Responder(true);
        EscolherOpcao(opcao);
        F10();
        EXPECT_EQ(Ultimo("erro"),
                  QString(kPrefixo) + "Operação inválida!\rNão é permitida a criação de volumes vazios.")
            << opcao;
        EXPECT_TRUE(t.Habilitado());
        EXPECT_EQ(Status(701), 5);
        EXPECT_FALSE(t.cdsProdutos->Filtrado());
        FPrompts->Responder(true);
        QTest::keyClick(Foco(), Qt::Key_F12, Qt::ControlModifier);
        FTela.reset();
    }
    EXPECT_TRUE(Divergencias().isEmpty());
}

// Option 0 records the divergences and prints the pending rows, with where
// their stock is when the warehouse asks for it; the check stays open. The
// report is rendered with the shipped layout instead of being shown.
TEST_F(TelaFinalizar, ImprimirPendenciasRegistraImprimeEContinuaAberto)
{
    // With the stock option on, the pending report lists where stock of the pending lot lies: lot
    // 3 of P2 at address 20, whose code 02003004 formatted by the pallet mask gives 02.003.004.
    TCenario()
        .Parametro("saiExibirEstoquePendenciaConferencia", "1")
        .Parametro("endMascaraPallet", "00.000.000;0;_")
        .Endereco(20, "02003004", 2)
        .EstoqueProducao(3, 20, 7);
    QStringList relatorios;
    QString html;
    int pendentes = -1;
    // The report engine is replaced by a lambda that records each request and renders it through
    // the shipped layout into html, so no preview window opens.
    DefinirMotorRelatorio([&](const TPedidoRelatorio& p) {
        relatorios << p.Relatorio;
        pendentes = p.Conexoes.value("dscPendenciasConferenciaProdutos")->QuantidadeRegistros();
        const auto projeto = TProjetoRelatorio::Abrir(CONFERENCIA_REPORTS_DIR "/D8EDO.rav");
        TRelatorio relatorio(projeto.get());
        relatorio.SelecionarRelatorio(p.Relatorio);
        relatorio.DefinirParametros({p.Modulo, p.Versao, p.Usuario});
        for (auto c = p.Conexoes.cbegin(); c != p.Conexoes.cend(); ++c)
            relatorio.Conectar(c.key(), c.value());
        html = relatorio.Html();
    });
    // The destructor restores the default engine even when an ASSERT leaves the test early.
    struct TRestaurar {
        ~TRestaurar() { DefinirMotorRelatorio(nullptr); }
    } restaurar;

    TfrmSaidaConferir& t = Tela();
    Conferir("701", 4, 1);
    // Running option 0 twice checks that a repeated print records the divergence only once.
    for (int vez = 0; vez < 2; ++vez) {
        FPrompts->Responder(true);
        EscolherOpcao(0);
        F10();
    }
    EXPECT_EQ(relatorios, QStringList({"PendenciasConferencia", "PendenciasConferencia"}));
    EXPECT_EQ(pendentes, 1) << "only the pending row is printed";
    EXPECT_TRUE(html.contains("PARACETAMOL"));
    EXPECT_FALSE(html.contains("DIPIRONA")) << "fully counted";
    EXPECT_TRUE(html.contains("02.003.004")) << "the stock's address, with the pallet mask";
    EXPECT_TRUE(html.contains("1 - SUPERVISOR"));
    EXPECT_EQ(Divergencias(), "3000000002:1") << "one divergence per product, kept once";
    EXPECT_TRUE(t.Habilitado());
    EXPECT_FALSE(t.cdsProdutos->Filtrado());
    EXPECT_EQ(Status(701), 5);

    // With the parameter off, a third print overwrites html, and the address must vanish from it.
    TCenario().Parametro("saiExibirEstoquePendenciaConferencia", "0");
    FPrompts->Responder(true);
    EscolherOpcao(0);
    F10();
    EXPECT_TRUE(html.contains("PARACETAMOL"));
    EXPECT_FALSE(html.contains("02.003.004")) << "no stock listed";
}

// Minimum efficiency 90: 5 of 6 units is 83 %, below it; at 90 % none is
// asked. ANA lacks function 43 and nobody authorises.
TEST_F(TelaFinalizar, FinalizarComPendenciaPedePermissaoAbaixoDoMinimo)
{
    TfrmSaidaConferir& t = Tela(12);
    // Five of six units gives 83 %, below the default minimum of 90 that the meters test also
    // shows.
    Conferir("701", 4, 1);
    // Answers are queued in the order the questions arise: the finish confirmation first, then
    // whether another user should authorise.
    FPrompts->Responder(true);   // finish? yes
    FPrompts->Responder(false);  // ask another user? no
    EscolherOpcao(1);
    F10();
    EXPECT_EQ(Ultimo("erro"), QString(kPrefixo) + "Operação cancelada!\rUsuário sem permissão.");
    EXPECT_TRUE(Divergencias().isEmpty()) << "a finish that did not happen charges nobody";
    EXPECT_EQ(Status(701), 5);
    EXPECT_TRUE(t.Habilitado());

    FPrompts->Responder(true);  // cancel the check
    QTest::keyClick(Foco(), Qt::Key_F12, Qt::ControlModifier);
    // With the minimum lowered to 83, the same 5-of-6 count no longer asks for permission; the old
    // screen is cancelled and reset first so the parameter is read on reopening.
    TCenario().Parametro("saiEficienciaMinima", "83");
    FTela.reset();
    TfrmSaidaConferir& outra = Tela(12);
    Conferir("701", 4, 1);
    ASSERT_TRUE(outra.Habilitado());
    FPrompts->Responder(true);
    EscolherOpcao(1);
    F10();
    EXPECT_EQ(Ultimo("informacao"), "Conferência realizada com sucesso!");
    EXPECT_EQ(Status(701), 6) << "efficiency equal to the minimum needs no permission";
    EXPECT_EQ(Divergencias(), "3000000002:1") << "recorded by the finish";
}

TEST_F(TelaFinalizar, ReconferenciaComPendenciaSempreComPermissao)
{
    // Marking the volume as already finished makes opening it a re-check, which is why the opening
    // itself asks two questions and needs user 1's validation.
    Executar("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 701");
    TCenario().Historico(701, 6, 1, "2026-12-01 10:00:00.000");
    TCenario().Parametro("saiEficienciaMinima", "0");
    TfrmSaidaConferir& t = Tela(12);
    FPrompts->Responder(true);  // re-check? yes
    FPrompts->Responder(true);  // function 41: ask another user? yes
    // The validation handler fills user 1's credentials and presses OK through
    // TfrmPadrao::Executar, which must report success.
    QuandoAbrir<TfrmUsuarioValidar>([](TfrmUsuarioValidar* v) {
        v->edtCodigo->setText("1");
        v->edtSenha->setText("1234");
        EXPECT_TRUE(TfrmPadrao::Executar([&] { v->btnOKClick(); }));
    });
    Conferir("701", 4, 1);  // 83 %, above the minimum
    FPrompts->Responder(true);   // finish? yes
    FPrompts->Responder(false);  // function 43: ask another user? no
    EscolherOpcao(1);
    F10();
    EXPECT_EQ(Ultimo("erro"), QString(kPrefixo) + "Operação cancelada!\rUsuário sem permissão.");
    EXPECT_EQ(Status(701), 101);
    EXPECT_TRUE(t.Habilitado());
    // Re-check divergences are looked for in tbSaidaVolumeErroConferencia, not in the separation
    // table that Divergencias reads.
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeErroConferencia where cdProduto = 3000000002"), 0)
        << "a finish that did not happen charges nobody";
}

TEST_F(TelaFinalizar, NovoVolumeLevaAPendencia)
{
    TfrmSaidaConferir& t = Tela();
    Conferir("701", 4, 1);
    FPrompts->Responder(true);  // finish? yes
    // Option 2 asks a second question, whether to create the new volume; yes lets the finish go
    // on.
    FPrompts->Responder(true);  // new volume? yes
    EscolherOpcao(2);
    QString aviso;
    QString titulo;
    // The new-volume notice comes through the error dialog, so its text and title are captured and
    // OK is pressed.
    QuandoAbrir<TfrmErro>([&](TfrmErro* e) {
        aviso = e->edtErro->toPlainText();
        titulo = e->windowTitle();
        e->btnOk->click();
    });
    F10();
    EXPECT_EQ(Ultimo("informacao"), "Conferência realizada com sucesso!");
    EXPECT_EQ(titulo, "Atenção");
    EXPECT_EQ(aviso, "Um Novo Volume foi criado. Imprima a identificação do Novo Volume e reinicie a conferência. "
                     "\n\nDados do Novo Volume: \nCód. Saída: 8040\nNº Volume: 4");
    EXPECT_EQ(Status(701), 6);
    EXPECT_FALSE(t.Habilitado());
    // The new volume takes number 4 because numbers 2 and 3 are taken, and it asks for the one
    // missing PARACETAMOL unit (2 requested, 1 counted).
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdSaida = 8040 and nrVolume = 4"), 4);
    EXPECT_EQ(Contar("select p.qtSolicitada from tbSaidaVolumeProduto p join tbSaidaVolume v on v.cdVolume = "
                     "p.cdVolume where v.nrVolume = 4 and p.cdProduto = 3000000002"),
              1);
    EXPECT_TRUE(Divergencias().isEmpty()) << "the shortfall moved: no divergence";
}

TEST_F(TelaFinalizar, NovoVolumeNaoConfirmadoNadaMuda)
{
    TfrmSaidaConferir& t = Tela();
    Conferir("701", 4, 1);
    FPrompts->Responder(true);
    FPrompts->Responder(false);  // new volume? no
    EscolherOpcao(2);
    F10();
    EXPECT_EQ(Ultimo("erro"), QString(kPrefixo) + "Finalização da conferência cancelada!");
    EXPECT_TRUE(t.Habilitado());
    EXPECT_EQ(Status(701), 5);
    // Three volumes of order 8040 exist from SetUp, so the count proves no volume was added.
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolume where cdSaida = 8040"), 3);
}

// A closed case and an order the ERP already holds keep their volume count.
TEST_F(TelaFinalizar, NovoVolumeRecusadoNaCaixaFechadaENoPedidoIntegrado)
{
    TCenario().Volume(704, 8040, 4, 2, 0).Item(704, kP1, 4, 4).Item(704, kP2, 2, 2).LoteVolume(704, 1, 4, 4).LoteVolume(
        704, 3, 2, 2);
    // A closed case counts the whole product at its first scan.
    const struct {
        const char* Volume;
        int Leituras;
        const char* Mensagem;
    } casos[] = {
        {"704", 1, "Operação inválida!\rNão é permitida a criação de um Novo Volume a partir de uma Caixa Fechada."},
        {"701", 4, "Operação inválida!\rEsta Saída já foi integrada com o ERP e não pode sofrer alterações na "
                "quantidade de Volumes."},
    };
    // Each case gets a fresh screen and is reset at its end, so the two refusals do not share
    // state.
    for (const auto& c : casos) {
        TfrmSaidaConferir& t = Tela();
        Conferir(c.Volume, c.Leituras, 0);
        // Handed to the ERP: a stored status 4 that the volumes (one only
        // processed, in an order type without a rule for it) leave alone.
        if (QString(c.Volume) == "701") {
            // The order is marked integrated only after volume 701 has been opened and counted, so
            // the change takes effect just before the finish.
            TCenario().Volume(705, 8040, 5, 1);
            Executar("insert into tbSaidaTipo (cdSaidaTipo, nmSaidaTipo) values (3, 'TRANSFERENCIA')");
            Executar("update tbSaida set cdSaidaStatus = 4, cdSaidaTipo = 3 where cdSaida = 8040");
        }
        // The volume count is taken after the extra volume 705 is inserted, so the final check
        // compares against the real prior count.
        const int volumes = Contar("select count(*) from tbSaidaVolume where cdSaida = 8040");
        FPrompts->Responder(true);  // finish? yes
        FPrompts->Responder(true);  // new volume? yes
        EscolherOpcao(2);
        F10();
        EXPECT_EQ(Ultimo("erro"), QString(kPrefixo) + c.Mensagem) << c.Volume;
        EXPECT_TRUE(t.Habilitado()) << c.Volume;
        EXPECT_EQ(Contar("select count(*) from tbSaidaVolume where cdSaida = 8040"), volumes) << c.Volume;
        FTela.reset();
    }
}

TEST_F(TelaFinalizar, LacresPedidosPeloTipoDeCaixa)
{
    TfrmSaidaConferir& t = Tela();
    Conferir("702", 0, 1);
    FPrompts->Responder(true);
    // Seal 11 is scanned twice but stored once, giving "11,22" below.
    InformarLacres({"11", "11", "22"});  // a repeated scan counts once
    F10();
    EXPECT_EQ(Ultimo("informacao"), "Conferência realizada com sucesso!");
    EXPECT_EQ(Status(702), 6);
    EXPECT_FALSE(t.Habilitado());
    EXPECT_EQ(Valor("select group_concat(nrLacre) from (select nrLacre from tbSaidaVolumeLacre where cdVolume = 702 "
                    "order by nrLacre)")
                  .toString(),
              "11,22");
}

TEST_F(TelaFinalizar, LacresCanceladosNadaRegistrado)
{
    TfrmSaidaConferir& t = Tela();
    Conferir("702", 0, 1);
    FPrompts->Responder(true);  // finish? yes
    // This second yes answers the cancel question that Esc in the seal dialog raises.
    FPrompts->Responder(true);  // cancel the finishing? yes
    QuandoAbrir<TfrmSaidaConferirLacreVincular>([](TfrmSaidaConferirLacreVincular* d) {
        EXPECT_TRUE(JanelaAtiva(d));
        QTest::keyClick(d->edtNumeroLacre, Qt::Key_Escape);
    });
    F10();
    EXPECT_EQ(Ultimo("erro"), QString(kPrefixo) + "Finalização da conferência cancelada!");
    EXPECT_TRUE(t.Habilitado());
    EXPECT_EQ(Status(702), 5);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeLacre"), 0);
}

// A seal on volume 703 (already checked) is refused at the scan; the dialog
// asks about a short count and then for function 45, which ANA lacks.
TEST_F(TelaFinalizar, LacreDeOutroVolumeEQuantidadeErrada)
{
    // Seal 77 already belongs to volume 703, so scanning it for 702 must be refused.
    Executar("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (703, '77')");
    TfrmSaidaConferir& t = Tela(12);
    Conferir("702", 0, 1);
    FPrompts->Responder(true);   // finish? yes
    // The first OK with one seal is answered no and keeps the dialog; the second is answered yes,
    // which leads to the permission question.
    FPrompts->Responder(false);  // go on with 1 seal? no
    FPrompts->Responder(true);   // go on with 1 seal? yes
    FPrompts->Responder(false);  // function 45: ask another user? no
    FPrompts->Responder(true);   // cancel the finishing? yes
    QuandoAbrir<TfrmSaidaConferirLacreVincular>([this](TfrmSaidaConferirLacreVincular* d) {
        EXPECT_TRUE(JanelaAtiva(d));
        QTest::keyClicks(d->edtNumeroLacre, "77");
        QTest::keyClick(d->edtNumeroLacre, Qt::Key_Return);
        EXPECT_EQ(Ultimo("erro"), "[TfrmSaidaConferirLacreVincular] Lacre inválido!\rO Número do Lacre informado "
                                  "está vinculado a outro Volume.");
        // The refused seal stays in the field, so it is cleared by hand before the valid one is
        // typed.
        EXPECT_EQ(d->edtNumeroLacre->text(), "77");
        d->edtNumeroLacre->clear();
        QTest::keyClicks(d->edtNumeroLacre, "12");
        QTest::keyClick(d->edtNumeroLacre, Qt::Key_Return);
        // One seal against the two that box type 1 requires turns the total red.
        EXPECT_EQ(d->lblTotal->text(), "Total: 1");
        EXPECT_TRUE(d->lblTotal->styleSheet().contains("red"));
        d->btnOk->click();
        EXPECT_TRUE(d->isVisible()) << "No keeps the dialog";
        d->btnOk->click();
        EXPECT_EQ(Ultimo("erro"), "[TfrmSaidaConferirLacreVincular] Operação cancelada!\rUsuário sem permissão.");
        // Esc raises the cancel question, which the last queued yes answers, so the finish is
        // abandoned and no seal is stored.
        QTest::keyClick(d->edtNumeroLacre, Qt::Key_Escape);
    });
    F10();
    EXPECT_TRUE(FPrompts->Textos("pergunta").contains("Quantidade de Lacres inválida!\rEste Tipo de Caixa requer 2 "
                                                      "lacre(s).\r\rDeseja continuar com a quantidade de lacres "
                                                      "informada?"));
    EXPECT_EQ(Status(702), 5);
    EXPECT_TRUE(t.Habilitado());
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeLacre where cdVolume = 702"), 0);
}

TEST(IndicadoresConferencia, CoresNasBordas)
{
    const struct {
        int produtividade;
        QColor cor;
    } produtividade[] = {{79, CorVermelha()}, {80, CorAmarela()}, {99, CorAmarela()}, {100, CorVerde()}};
    for (const auto& c : produtividade)
        EXPECT_EQ(CorProdutividade(c.produtividade, 100, 80), c.cor) << c.produtividade;

    const struct {
        int eficiencia;
        double minima;
        QColor cor;
    } eficiencia[] = {{100, 90, CorVerde()}, {90, 90, CorVermelha()}, {91, 90, CorAmarela()}, {0, 0, CorVermelha()}};
    for (const auto& c : eficiencia)
        EXPECT_EQ(CorEficiencia(c.eficiencia, c.minima), c.cor) << c.eficiencia << " " << c.minima;
}

TEST(IndicadoresConferencia, CalculosSemDivisaoPorZero)
{
    // 5 of 6 is 83.3 %, truncated to 83; an empty volume gives 0 instead of dividing by zero.
    EXPECT_EQ(EficienciaPercentual(5, 6), 83);
    EXPECT_EQ(EficienciaPercentual(0, 0), 0);
    EXPECT_EQ(Produtividade(0, false, 10, 0), 0);
    // The expected values fit units per hour over elapsed seconds: 10 new units (50 - 40) in 60
    // gives 600, and a closed case as one unit in 7 gives 3600 / 7 = 514 after truncation.
    EXPECT_EQ(Produtividade(60, false, 50, 40), 600) << "only units checked since the volume was opened";
    EXPECT_EQ(Produtividade(60, false, 40, 40), 0);
    EXPECT_EQ(Produtividade(7, true, 12, 0), 514) << "a closed case is one unit";
    EXPECT_EQ(Produtividade(7, true, 0, 0), 0);

    // The scale runs to the target plus 25 %, 125. Its bands are 80 / 125 = 64 % below the lower
    // bound and (100 - 80) / 125 = 16 % between it and the target.
    const TEscalaProdutividade e = EscalaProdutividade(100, 80);
    EXPECT_EQ(e.Maximo, 125);
    EXPECT_EQ(e.Percent1, 64);
    EXPECT_EQ(e.Percent2, 16);
    EXPECT_TRUE(e.Zonas);
    // A zero or negative target gives an empty scale with no zones.
    for (int meta : {0, -5}) {
        const TEscalaProdutividade vazia = EscalaProdutividade(meta, 80);
        EXPECT_FALSE(vazia.Zonas);
        EXPECT_EQ(vazia.Maximo, 0);
    }
}

TEST_F(TelaFinalizar, MedidoresAcompanhamAsLeituras)
{
    TfrmSaidaConferir& t = Tela();
    Conferir("701", 4, 1);
    EXPECT_EQ(t.Eficiencia(), 83);
    EXPECT_TRUE(t.lblEficiencia->text().startsWith("Eficiência: 83"));
    EXPECT_EQ(t.pbrEficiencia->CorFundo(), CorVermelha()) << "below the minimum of 90";
    EXPECT_EQ(t.pbrEficiencia->Percent1(), 90);
    // The sixth unit makes 6 of 6, so the efficiency bar turns green and reaches 100.
    Digitar("7891000000028");
    EXPECT_EQ(t.pbrEficiencia->CorFundo(), CorVerde());
    EXPECT_EQ(t.pbrEficiencia->Posicao(), 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.pbrProdutividadeAnalogico->Maximo() == 625; }, 3000))
        << "the timer scales the meter to the target of 500 plus 25 %";
    EXPECT_GT(t.sclProdutividadeDigital->intValue(), 0);
    // Cancelling the check with Ctrl+F12 resets the efficiency bar to white and its label to the
    // caption without a value.
    FPrompts->Responder(true);
    QTest::keyClick(Foco(), Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(t.pbrEficiencia->CorFundo(), QColor(Qt::white));
    EXPECT_EQ(t.lblEficiencia->text(), "Eficiência (%)");
}
