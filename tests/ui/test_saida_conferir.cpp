/*
 * Drives the outbound checking screen with scanned codes and function keys, and checks the
 * screen's state, the prompts shown and the rows stored after each step. The fixture builds order
 * 8040 with an untracked volume, a tracked one and a closed case. Tela opens the screen as a given
 * user, and Digitar feeds it one scan at a time. Conferido and CorDaLinha read back the checked
 * quantity and the grid colour of a product. Prompt answers and dialog handlers are queued before
 * the scan that triggers them. FTela.reset() closes the screen, which stands for an operator
 * leaving so another user can come to the same volume.
 */
#include "domain/uTUsuario.h"
#include "infra/uAplicacao.h"
#include "infra/uClientDataSet.h"
#include "infra/uDmPrincipal.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/checking/uFrmSaidaConferirCaixaVincular.h"
#include "ui/users/uFrmUsuarioValidar.h"
#include "tests/ui/uTelaTeste.h"

#include <QAction>
#include <QPushButton>
#include <QKeyEvent>
#include <QSqlQuery>
#include <QTableView>
#include <functional>
#include <random>
#include <utility>

namespace {
const qint64 kP1 = Q_INT64_C(3000000001);
const qint64 kP2 = Q_INT64_C(3000000002);
const qint64 kP3 = Q_INT64_C(3000000003);
const char* const kPrefixo = "[TfrmSaidaConferir] ";
}  // namespace

// The checking screen driven by keys, as a scanner drives it. Order 8040:
//   701 (status 4, untracked box): P1 24 units in lots 1 (14) and 2 (10),
//       picked by the unit; P2 6 units in lot 3, picked in packages of 6;
//   702 (status 4, tracked box type 1): P2 2 units;
//   703 (status 2, closed case): P1 12 units.
// P1's carton barcode stands for 12 units; P3 belongs to no volume.
class TelaConferencia : public TTelaTeste {
protected:
    // Box type 1 is tracked, so volume 702 needs a box; boxes 500 and 501 are the ones the dialog
    // can link. P1's carton barcode counts 12 units per scan.
    void SetUp() override
    {
        TTelaTeste::SetUp();
        TCenario()
            .TipoCaixa(1, 2, true)
            .TipoCaixa(2, 0, false)
            .Produto(kP1, "DIPIRONA", "7891000000011", "17891000000018", 12)
            .Produto(kP2, "PARACETAMOL", "7891000000028")
            .Produto(kP3, "SHAMPOO", "7891000000035")
            .Lote(1, kP1, "L1")
            .Lote(2, kP1, "L2")
            .Lote(3, kP2, "L3")
            .Pedido(8040)
            .Volume(701, 8040, 1, 4)
            .Item(701, kP1, 24, 24, 1)
            .Item(701, kP2, 6, 6, 6)
            .LoteVolume(701, 1, 14, 14)
            .LoteVolume(701, 2, 10, 10)
            .LoteVolume(701, 3, 6, 6)
            .Volume(702, 8040, 2, 4, 1)
            .Item(702, kP2, 2, 2)
            .LoteVolume(702, 3, 2, 2)
            .Volume(703, 8040, 3, 2, 0)
            .Item(703, kP1, 12, 12)
            .LoteVolume(703, 1, 12, 12)
            .Caixa(500, 1, 1)
            .Caixa(501, 1, 1);
        Principal();
    }

    // User 12 by default. Tests that need function rights the default user lacks pass user 1.
    TfrmSaidaConferir& Tela(int pUsuario = 12) { return AbrirTela(pUsuario); }

    int Conferido(qint64 pProduto)
    {
        // Sums over all lots of the product, so a product split over lots 1 and 2 gives one
        // figure. With no rows, coalesce makes the result 0.
        return Contar(QStringLiteral("select coalesce(sum(cnf.qtConferida), 0) from tbSaidaVolumeConferencia cnf "
                                     "join tbLote lot on lot.cdLote = cnf.cdLote where lot.cdProduto = %1")
                          .arg(pProduto));
    }
    // "erro" holds refusals on opening a volume, and "erroConferencia" holds refusals of a product
    // scan during the check.
    QString UltimoErro() const { return Ultimo(QStringLiteral("erro")); }
    QString UltimoErroConferencia() const { return Ultimo(QStringLiteral("erroConferencia")); }
    QColor CorDaLinha(qint64 pProduto)
    {
        // Assumes grid row r shows dataset row r. Returns an invalid colour when the product has
        // no row.
        TfrmSaidaConferir& t = *FTela;
        auto* modelo = t.dbgProdutos->model();
        for (int r = 0; r < modelo->rowCount(); ++r)
            if (t.cdsProdutos->Linha(r).AsInt64("cdProduto") == pProduto)
                return modelo->data(modelo->index(r, 0), Qt::BackgroundRole).value<QColor>();
        return QColor();
    }
};

TEST_F(TelaConferencia, StatusRecusadosVoltamAoInicio)
{
    // Volumes with statuses 1, 7, 9 and 11 are refused, each naming its status. Status 2 without a
    // started check is refused as not initialised.
    TCenario()
        .Volume(711, 8040, 11, 1)
        .Volume(717, 8040, 17, 7)
        .Volume(719, 8040, 19, 9)
        .Volume(720, 8040, 20, 11)
        .Volume(721, 8040, 21, 2);
    const struct {
        const char* volume;
        const char* mensagem;
    } casos[] = {
        {"711", "Operação inválida!\rEste Volume não pode ser conferido. Seu status atual é: PROCESSADO"},
        {"717", "Operação inválida!\rEste Volume não pode ser conferido. Seu status atual é: REGISTRADO NA EXPEDIÇÃO"},
        {"719", "Operação inválida!\rEste Volume não pode ser conferido. Seu status atual é: EM TRÂNSITO"},
        {"720", "Operação inválida!\rEste Volume não pode ser conferido. Seu status atual é: CANCELADO"},
        {"721", "Operação inválida!\rEste Volume não foi Inicializado!"},
        {"99999", "Código do Volume não encontrado!"},
    };
    TfrmSaidaConferir& t = Tela();
    for (const auto& c : casos) {
        Digitar(QString::fromLatin1(c.volume));
        const QString esperado = QString::fromUtf8(c.mensagem);
        const QString prefixo = QString::fromLatin1(kPrefixo);
        // "Volume code not found" carries the prefix once; the status refusals carry it twice.
        EXPECT_EQ(UltimoErro(), esperado.startsWith("Código") ? prefixo + esperado : prefixo + prefixo + esperado)
            << c.volume;
        EXPECT_FALSE(t.Habilitado());
        EXPECT_EQ(t.Volume(), nullptr);
        // After each refusal the field is emptied and focus returns to it, ready for the next
        // scan.
        EXPECT_TRUE(t.edtCodigoVolume->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), t.edtCodigoVolume);
    }
    EXPECT_EQ(FPrompts->Textos("erro").size(), 6) << "each refusal shown once";
}

TEST_F(TelaConferencia, EmSeparacaoSoSemRegistroDeSeparacaoENaoCrossDocking)
{
    // Volume 731 has status 3 and the new order 8050 takes 2 as its second argument; these are the
    // cases the separation rule refuses.
    TCenario().Volume(731, 8040, 31, 3).Item(731, kP2, 1).LoteVolume(731, 3, 1);
    TCenario().Pedido(8050, 2).Volume(751, 8050, 1, 3).Item(751, kP2, 1).LoteVolume(751, 3, 1);
    TfrmSaidaConferir& t = Tela();
    // The parameter is set after the screen opened and still applies to the next scan, so it is
    // read when the volume is read.
    TCenario().Parametro("saiRegistrarSeparacao", "1");
    Digitar("731");
    EXPECT_TRUE(UltimoErro().endsWith("A Separação deste volume precisa ser finalizada antes da Conferência."));
    TCenario().Parametro("saiRegistrarSeparacao", "0");
    Digitar("751");
    EXPECT_TRUE(UltimoErro().endsWith("A Separação deste volume precisa ser finalizada antes da Conferência."))
        << "a cross-docking order";
    // A volume can also be read as order.number; 8040.31 finds volume 731, which then moves to
    // status 5.
    Digitar("8040.31");
    EXPECT_TRUE(t.Habilitado());
    EXPECT_EQ(Status(731), 5);
    EXPECT_EQ(t.edtCodigoVolume->text(), "731");
    EXPECT_EQ(t.edtCodigoSaida->text(), "8040");
    EXPECT_EQ(t.edtNumeroVolume->text(), "31");
    EXPECT_EQ(t.edtCodigoRota->text(), "1");
}

TEST_F(TelaConferencia, LeiturasPorUnidadeCaixaEmbalagemEQuantidadeInformada)
{
    TfrmSaidaConferir& t = Tela(1);
    // Spaces inside the scan are ignored, so " 70 1" reads volume 701.
    Digitar(" 70 1");
    ASSERT_TRUE(t.Habilitado()) << UltimoErro().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), t.edtCodigoProduto);
    EXPECT_EQ(t.lblItens->text(), "Itens: 2");
    EXPECT_EQ(t.edtQuantidade->text(), "1");
    EXPECT_FALSE(t.edtQuantidade->isEnabled());

    Digitar("7891000000011");  // P1 unit barcode: 1
    EXPECT_EQ(Conferido(kP1), 1);
    EXPECT_EQ(t.edtProduto->text(), "DIPIRONA");
    // Yellow marks a product still short (1 of 24), and green marks one complete (P2 at 6 of 6).
    EXPECT_EQ(CorDaLinha(kP1), QColor(0xFF, 0xFF, 0x51));
    Digitar("17891000000018");  // its carton: 12 more
    EXPECT_EQ(Conferido(kP1), 13);
    Digitar("7891000000028");  // P2 picked in packages of 6: one scan is one package
    EXPECT_EQ(Conferido(kP2), 6);
    EXPECT_EQ(CorDaLinha(kP2), QColor(0x35, 0xFF, 0x35));

    Tecla(Qt::Key_F3);
    ASSERT_EQ(QApplication::focusWidget(), t.edtQuantidade);
    // F3 opens the quantity for one scan; non-digits are dropped as typed. After that scan it goes
    // back to 1 and is disabled.
    QTest::keyClicks(t.edtQuantidade, "a-3,");  // only digits are taken
    EXPECT_EQ(t.edtQuantidade->text(), "3");
    QTest::keyClick(t.edtQuantidade, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), t.edtCodigoProduto);
    Digitar("7891000000011");
    EXPECT_EQ(Conferido(kP1), 16);
    EXPECT_EQ(t.edtQuantidade->text(), "1");
    EXPECT_FALSE(t.edtQuantidade->isEnabled());
    // P1 got 1 + 12 + 3 = 16. Lot 1 fills to its 14 first and lot 2 takes the remaining 2; lot 3
    // holds P2's 6.
    EXPECT_EQ(Valor("select group_concat(qtConferida) from (select qtConferida from tbSaidaVolumeConferencia "
                    "where cdVolume = 701 order by cdLote)").toString(),
              "14,2,6")
        << "the first lot fills before the second";
    EXPECT_TRUE(FPrompts->Textos("erroConferencia").isEmpty());
}

TEST_F(TelaConferencia, ExcessoEProdutoEstranhoRecusadosComDivergencia)
{
    TfrmSaidaConferir& t = Tela(1);
    Digitar("701");
    Digitar("7891000000028");
    Digitar("7891000000028");  // a second package of 6 would pass the 6 requested
    // Texts are compared verbatim, including the code line the screen puts in front. Each further
    // refusal keeps the text of the one before.
    EXPECT_EQ(UltimoErroConferencia(),
              "Informe esse Código: 077/454 [TfrmSaidaConferir] Operação inválida!\r\n"
              "A quantidade total Conferida está acima da quantidade Solicitada.");
    EXPECT_EQ(Conferido(kP2), 6);
    EXPECT_TRUE(t.edtProduto->styleSheet().contains("red"));
    Digitar("7891000000035");
    EXPECT_EQ(UltimoErroConferencia(),
              "Informe esse Código: 077/454 [TfrmSaidaConferir] Informe esse Código: 812/058 [TfrmSaidaConferir] "
              "Operação inválida!\r\nEste Produto não pertence a este Volume.");
    Digitar("0000");
    EXPECT_TRUE(UltimoErroConferencia().endsWith("Produto não encontrado!"));
    // Excess is stored as type 2 for P2 and the foreign product as type 3 for P3. An unknown code
    // stores no divergence.
    EXPECT_EQ(Valor("select group_concat(cdProduto || ':' || cdErroTipo) from (select cdProduto, cdErroTipo from "
                    "tbSaidaVolumeErroSeparacao order by cdProduto)").toString(),
              "3000000002:2,3000000003:3");
    EXPECT_TRUE(t.Habilitado()) << "a failed scan never leaves the check";
    EXPECT_EQ(QApplication::focusWidget(), t.edtCodigoProduto);
}

TEST_F(TelaConferencia, VinteLeiturasDeUmaVezNenhumaPerdida)
{
    TCenario().Produto(Q_INT64_C(3000000009), "SORO", "7891000000097").Lote(9, Q_INT64_C(3000000009), "L9");
    TCenario().Volume(709, 8040, 9, 4).Item(709, Q_INT64_C(3000000009), 40).LoteVolume(709, 9, 40);
    TfrmSaidaConferir& t = Tela(1);
    Digitar("709");
    ASSERT_TRUE(t.Habilitado());
    // The scanner's keys arrive faster than the screen works: all queued first.
    QWindow* janela = t.windowHandle();
    for (int i = 0; i < 20; ++i) {
        for (QChar c : QStringLiteral("7891000000097")) {
            QCoreApplication::postEvent(janela, new QKeyEvent(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c)));
            QCoreApplication::postEvent(janela, new QKeyEvent(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c)));
        }
        QCoreApplication::postEvent(janela, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
        QCoreApplication::postEvent(janela, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
    }
    // The wait and processEvents drain the queue before counting.
    QTest::qWait(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(Conferido(Q_INT64_C(3000000009)), 20);
    EXPECT_TRUE(FPrompts->Textos("erroConferencia").isEmpty()) << FPrompts->Textos().join(" | ").toStdString();
}

TEST_F(TelaConferencia, CaixaFechadaContaOSolicitadoSemCaixaNemDivergencia)
{
    TCenario().Parametro("saiHabilitarConferenciaCaixaFechadaDesktop", "0");
    TfrmSaidaConferir& t = Tela(1);
    Digitar("703");  // status 2: accepted whatever the parameter says
    ASSERT_TRUE(t.Habilitado()) << UltimoErro().toStdString();
    // For a closed case the quantity is preset to the full 12 requested, so one scan checks it
    // all.
    EXPECT_EQ(t.edtQuantidade->text(), "12");
    Digitar("7891000000011");
    EXPECT_EQ(Conferido(kP1), 12);
    Digitar("7891000000035");
    EXPECT_FALSE(UltimoErroConferencia().isEmpty());
    // A foreign product is still refused, but a closed case stores no divergence row.
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeErroSeparacao"), 0) << "no divergence for a closed case";
}

TEST_F(TelaConferencia, CaixaFechadaSeparadaRecusadaPeloParametro)
{
    TCenario().Volume(704, 8040, 4, 4, 0).Item(704, kP1, 1).LoteVolume(704, 1, 1);
    TCenario().Parametro("saiHabilitarConferenciaCaixaFechadaDesktop", "0");
    Tela(1);
    Digitar("704");
    // Volume 704 is a closed case in status 4. With the parameter at 0 it is refused and its
    // status stays unchanged.
    EXPECT_TRUE(UltimoErro().endsWith("Não é permitida a conferência de Caixa Fechada no Desktop."));
    EXPECT_EQ(Status(704), 4);
}

TEST_F(TelaConferencia, CaixaRastreadaVinculadaPeloDialogo)
{
    TfrmSaidaConferir& t = Tela(1);
    QuandoAbrir<TfrmSaidaConferirCaixaVincular>([](TfrmSaidaConferirCaixaVincular* d) {
        EXPECT_TRUE(JanelaAtiva(d));
        EXPECT_EQ(d->lblCodigoSaida->text(), "Cód. Saída: 8040");
        // The non-digit is dropped as typed, so the box code becomes 500. Linking it puts it on
        // volume 702 and sets the box's status to 2.
        QTest::keyClicks(d->edtCodigoCaixa, "5x00");
        QTest::keyClick(d->edtCodigoCaixa, Qt::Key_Return);
    });
    Digitar("702");
    ASSERT_TRUE(t.Habilitado()) << UltimoErro().toStdString();
    EXPECT_EQ(Contar("select cdCaixa from tbSaidaVolume where cdVolume = 702"), 500);
    EXPECT_EQ(Contar("select cdCaixaStatus from tbCaixa where cdCaixa = 500"), 2);
}

TEST_F(TelaConferencia, DialogoDaCaixaCanceladoOuSemCaixaSemPermissao)
{
    TfrmSaidaConferir& t = Tela(12);  // ANA: no function 59
    FPrompts->Responder(true);        // cancel the check? yes
    QuandoAbrir<TfrmSaidaConferirCaixaVincular>([](TfrmSaidaConferirCaixaVincular* d) {
        EXPECT_TRUE(JanelaAtiva(d));
        // Esc on the box dialog asks whether to cancel the check. The queued yes cancels it and
        // leaves the volume in status 4.
        QTest::keyClick(d->edtCodigoCaixa, Qt::Key_Escape);
    });
    Digitar("702");
    EXPECT_EQ(UltimoErro(), QString(kPrefixo) + kPrefixo + "Conferência do Volume cancelada!");
    EXPECT_FALSE(t.Habilitado());
    EXPECT_EQ(Status(702), 4);

    FPrompts->Responder(false);  // ask another user to authorise going on without a box? no
    QuandoAbrir<TfrmSaidaConferirCaixaVincular>([](TfrmSaidaConferirCaixaVincular* d) {
        // The dialog refuses an empty code and stays open, so the handler has to close it with
        // reject.
        d->btnOk->click();  // empty code
        EXPECT_TRUE(d->isVisible()) << "the refusal keeps the dialog open";
        d->reject();
    });
    Digitar("702");
    // The dialog's trap raises the refusal again: its prefix twice.
    EXPECT_TRUE(FPrompts->Textos("erro").contains("[TfrmSaidaConferirCaixaVincular] [TfrmSaidaConferirCaixaVincular] "
                                                  "Operação cancelada!\rUsuário sem permissão."));
    EXPECT_FALSE(t.Habilitado());
}

TEST_F(TelaConferencia, ReinicioDeConferenciaDeOutroUsuarioPedePermissao)
{
    TfrmSaidaConferir& t = Tela(12);
    Digitar("701");
    Digitar("7891000000011");
    ASSERT_TRUE(t.Habilitado());
    // The check stays in status 5; another station's user comes to the volume.
    FTela.reset();
    TfrmSaidaConferir& outra = Tela(1);
    // No to the restart question cancels, and the stored unit stays.
    FPrompts->Responder(false);
    Digitar("701");
    EXPECT_EQ(FPrompts->Textos("pergunta").last(),
              "A conferência deste Volume foi iniciada por outro usuário.\rDeseja REINICIAR a conferência do Volume?");
    EXPECT_EQ(UltimoErro(), QString(kPrefixo) + kPrefixo + "Conferência do Volume cancelada!");
    EXPECT_EQ(Conferido(kP1), 1);
    FPrompts->Responder(true);
    Digitar("701");
    ASSERT_TRUE(outra.Habilitado()) << UltimoErro().toStdString();
    // Yes clears the checked quantities and starts over. A single status-5 history row, now user
    // 1's, shows the old row was replaced, not added to.
    EXPECT_EQ(Conferido(kP1), 0) << "restarted";
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico where cdVolumeStatus = 5"), 1);
    EXPECT_EQ(Contar("select cdUsuario from tbSaidaVolumeHistorico where cdVolumeStatus = 5"), 1);
}

TEST_F(TelaConferencia, ReconferenciaPeloMesmoUsuarioRecusadaEPorOutroAceita)
{
    Executar("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 701");
    // Status 6 with a history row for user 1 means user 1 did the last check, so the same user may
    // not re-check.
    TCenario().Historico(701, 6, 1, "2026-12-01 10:00:00.000");
    TfrmSaidaConferir& t = Tela(1);
    FPrompts->Responder(true);
    Digitar("701");
    EXPECT_EQ(UltimoErro(), QString(kPrefixo) + kPrefixo
                                + "Operação inválida!\rA Reconferência não pode ser feita pelo mesmo usuário que "
                                  "(Re)Conferiu o Volume.");
    EXPECT_EQ(Status(701), 6);
    FTela.reset();

    // Two yes answers are queued, one for the re-check and one for asking another user, and the
    // validation dialog signs in as user 1 to grant it. The re-check runs in status 101.
    TfrmSaidaConferir& outra = Tela(12);  // ANA lacks function 41: SUPERVISOR authorises
    FPrompts->Responder(true);            // re-check? yes
    FPrompts->Responder(true);            // ask another user? yes
    QuandoAbrir<TfrmUsuarioValidar>([](TfrmUsuarioValidar* v) {
        v->edtCodigo->setText("1");
        v->edtSenha->setText("1234");
        EXPECT_TRUE(TfrmPadrao::Executar([&] { v->btnOKClick(); }));
    });
    Digitar("701");
    ASSERT_TRUE(outra.Habilitado()) << UltimoErro().toStdString();
    EXPECT_EQ(outra.ModoOperacao(), moReconferencia);
    EXPECT_EQ(Status(701), 101);
    Digitar("7891000000035");  // a foreign product now charges the first check
    // The divergence is charged to the user of the earlier check, read from the status-6 history,
    // not to the operator.
    EXPECT_EQ(Contar("select cdUsuario from tbSaidaVolumeErroConferencia where cdProduto = 3000000003"), 1);
}

TEST_F(TelaConferencia, CancelarPrimeiraConferenciaEReconferenciaDevolvendoACaixa)
{
    TfrmSaidaConferir& t = Tela(1);
    Digitar("701");
    FPrompts->Responder(false);
    // Ctrl+F12 asks first. No keeps the check, and yes returns the volume to status 4 with focus
    // back on the volume field.
    Tecla(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_TRUE(t.Habilitado()) << "No changes nothing";
    FPrompts->Responder(true);
    Tecla(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_FALSE(t.Habilitado());
    EXPECT_EQ(Status(701), 4);
    EXPECT_EQ(QApplication::focusWidget(), t.edtCodigoVolume);

    // A re-check of a volume with box 500, which gets box 501 in the dialog.
    Executar("update tbSaidaVolume set cdVolumeStatus = 6, cdCaixa = 500 where cdVolume = 702");
    Executar("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = 500");
    TCenario().Historico(702, 6, 12, "2026-12-01 10:00:00.000");
    FPrompts->Responder(true);  // re-check? yes
    QuandoAbrir<TfrmSaidaConferirCaixaVincular>([](TfrmSaidaConferirCaixaVincular* d) {
        EXPECT_TRUE(JanelaAtiva(d));
        QTest::keyClicks(d->edtCodigoCaixa, "501");
        QTest::keyClick(d->edtCodigoCaixa, Qt::Key_Return);
    });
    Digitar("702");
    ASSERT_TRUE(t.Habilitado()) << UltimoErro().toStdString();
    EXPECT_EQ(Contar("select cdCaixa from tbSaidaVolume where cdVolume = 702"), 501);
    FPrompts->Responder(true);
    Tecla(Qt::Key_F12, Qt::ControlModifier);
    // Cancelling a re-check puts back the box the volume had, frees box 501 to status 1 and leaves
    // the volume in status 6.
    EXPECT_EQ(Contar("select cdCaixa from tbSaidaVolume where cdVolume = 702"), 500) << "the box it had";
    EXPECT_EQ(Contar("select cdCaixaStatus from tbCaixa where cdCaixa = 501"), 1);
    EXPECT_EQ(Status(702), 6);
}

TEST_F(TelaConferencia, NaoFechaDuranteAConferencia)
{
    TfrmSaidaConferir& t = Tela(1);
    Tecla(Qt::Key_F7);
    Tecla(Qt::Key_F10);
    // With no volume read, F7 and F10 are ignored with no message.
    EXPECT_TRUE(FPrompts->Mensagens().empty()) << "F7 and F10 with no volume do nothing";
    Digitar("701");
    // While a check is open, closing is refused with a message and Esc does nothing.
    t.close();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(UltimoErro(), QString(kPrefixo) + "Operação não permitida!\rEsta tela não pode ser fechada até que a "
                                                  "conferência seja finalizada/cancelada.");
    Tecla(Qt::Key_Escape);
    EXPECT_TRUE(t.isVisible());
    FPrompts->Responder(true);
    // The first Ctrl+F12 cancels the check (queued yes) and the second, on the idle screen, closes
    // it.
    Tecla(Qt::Key_F12, Qt::ControlModifier);
    Tecla(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_FALSE(t.isVisible()) << "idle: Ctrl+F12 closes";
}

// While the operator answers "REINICIAR?", another station finishes the
// check. The screen then decides on the status stored now: a re-check, with
// its own question, never a re-check nobody asked for.
TEST_F(TelaConferencia, ReinicioDeUmVolumeQueOutraEstacaoFinalizouPerguntaDeNovo)
{
    Tela(12);
    Digitar("701");
    Digitar("7891000000011");
    FTela.reset();
    Tela(1);

    // A script of answers that runs a one-shot hook just before the first question. std::exchange
    // clears the hook first, so later questions never run it again.
    struct TPromptsComEfeito : TPromptsRoteiro {
        std::function<void()> AntesDaPergunta;
        bool Perguntar(const QString& pTexto, const QString& pTitulo, TIcone pIcone, bool pPadraoSim) override
        {
            if (AntesDaPergunta)
                std::exchange(AntesDaPergunta, nullptr)();
            return TPromptsRoteiro::Perguntar(pTexto, pTitulo, pIcone, pPadraoSim);
        }
    } prompts;
    // Stands for the other station: the volume moves to status 6, its check rows are removed and a
    // history row is written while the restart question is open.
    prompts.AntesDaPergunta = [this] {
        Executar("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 701");
        Executar("delete from tbSaidaVolumeConferencia where cdVolume = 701");
        TCenario().Historico(701, 6, 12, "2026-12-01 10:00:00.000");
    };
    prompts.Responder(true);   // restart? yes
    prompts.Responder(false);  // re-check? no
    Digitar("701");
    // After yes to restart, the screen reads the status again and asks the re-check question
    // instead of restarting. No to that leaves status 6 and no status-101 history.
    EXPECT_EQ(prompts.Textos("pergunta"),
              QStringList({"A conferência deste Volume foi iniciada por outro usuário.\rDeseja REINICIAR a "
                           "conferência do Volume?",
                           "Este Volume já foi conferido!\rDeseja RECONFERIR o Volume?"}));
    EXPECT_EQ(Status(701), 6);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeHistorico where cdVolumeStatus = 101"), 0);
    EXPECT_FALSE(FTela->Habilitado());
}

// A scan edits only its product's rows in place; after any sequence of scans
// the screen shows exactly what a full reload of both lists shows.
TEST_F(TelaConferencia, LeiturasAtualizamNoLugarComoUmaRecargaCompleta)
{
    TfrmSaidaConferir& t = Tela(12);
    Digitar("701");
    ASSERT_TRUE(t.Habilitado());
    // Snapshot of every cell with its background colour, every lot's checked quantity and the
    // three counters, so any difference from a reload shows.
    auto retrato = [&] {
        QStringList linhas;
        auto* modelo = t.dbgProdutos->model();
        for (int r = 0; r < modelo->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < modelo->columnCount(); ++c)
                celulas << modelo->data(modelo->index(r, c)).toString()
                        << modelo->data(modelo->index(r, c), Qt::BackgroundRole).value<QColor>().name();
            linhas << celulas.join('|');
        }
        for (int i = 0; i < t.cdsLotes->QuantidadeRegistros(); ++i)
            linhas << QStringLiteral("lote %1: %2").arg(t.cdsLotes->Linha(i).AsInteger("cdLote"))
                          .arg(t.cdsLotes->Linha(i).AsInteger("qtConferida"));
        linhas << t.lblItens->text() << t.lblUnidades->text() << t.lblEficiencia->text();
        return linhas;
    };
    // A fixed seed makes the scan sequence the same on every run.
    std::mt19937 sorteio(20261213);
    const char* codigos[] = {"7891000000011", "17891000000018", "7891000000028"};
    for (int n = 0; n < 20; ++n) {
        Digitar(codigos[sorteio() % 3]);
        const QStringList noLugar = retrato();
        // A full reload of both lists must give the same snapshot as the in-place update after
        // every scan.
        t.AtualizarListas();
        EXPECT_EQ(retrato(), noLugar) << "after scan " << n;
    }
    // Shows that the scans were counted and did not all fail, which would make the comparisons
    // trivially equal.
    EXPECT_GT(Conferido(kP1) + Conferido(kP2), 0);
}
