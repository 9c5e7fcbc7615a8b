/*
 * Drives the lot-adjustment dialog of the outbound checking screen by keys and clicks, and checks
 * what it lists, how it checks quantities against the package size, and what it stores. Each test
 * opens volume 801 with Abrir, then F7 registers the steps to run when the dialog appears and
 * presses F7, so the steps run while the dialog is on screen. LerProduto and Inserir type into the
 * dialog as an operator would. Split reads the stored split back as lot:quantity pairs. Answers to
 * the dialog's questions are queued on FPrompts before the click that asks them.
 */
#include "infra/uClientDataSet.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/checking/uFrmSaidaConferirLotesAjustar.h"
#include "tests/ui/uTelaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Product codes above the 32-bit int range, so lookups must keep them as 64-bit keys; SetUp's SQL
// writes kP2's value out literally.
const qint64 kP1 = Q_INT64_C(3000000001);
const qint64 kP2 = Q_INT64_C(3000000002);
const qint64 kP3 = Q_INT64_C(3000000003);
// The dialog puts this at the head of its error texts; some texts repeat it before their detail
// line, so expected messages are built from it piece by piece.
const char* const kPrefixo = "[TfrmSaidaConferirLotesAjustar] ";
}  // namespace

// Volume 801 of order 8050 (box type 2, first check): DIPIRONA 12 units in
// packages of 6, reserved from lot L1. DIPIRONA's lots: L1 (stock 20 in the
// pallet), L2 (no stock anywhere), L4 (stock 5 in the waiting area), and a
// second "L1" (code 5, stock 1): same name, another lot.
// PARACETAMOL (control type 3) 2 units; GAZE is in no volume.
class LotesAjustar : public TTelaTeste {
protected:
    void SetUp() override
    {
        TTelaTeste::SetUp();
        // Lot 5 reuses the name L1 with a later expiry, and L2 has no stock rows at all. The
        // dialog must therefore tell lots apart by code and hide lots without stock until asked to
        // show them.
        TCenario()
            .TipoCaixa(2, 0, false)
            .Endereco(10, "01.001.001")
            .Produto(kP1, "DIPIRONA", "7891000000011")
            .Produto(kP2, "PARACETAMOL", "7891000000028")
            .Produto(kP3, "GAZE", "7891000000035")
            .Lote(1, kP1, "L1", "2030-01-31")
            .Lote(2, kP1, "L2", "2030-02-28")
            .Lote(4, kP1, "L4", "2030-04-30")
            .Lote(5, kP1, "L1", "2030-05-31")
            .Lote(3, kP2, "L3")
            .EstoqueProducao(1, 10, 20)
            .EstoqueEspera(4, 5)
            .EstoqueProducao(5, 10, 1)
            .Pedido(8050)
            .Volume(801, 8050, 1, 4)
            .Item(801, kP1, 12, 12, 6)
            .Item(801, kP2, 2, 2)
            .LoteVolume(801, 1, 12, 12)
            .LoteVolume(801, 3, 2, 2);
        // Control type 3 makes PARACETAMOL one whose lots the dialog refuses to edit, which
        // ProdutosRecusados relies on.
        Executar("update tbProduto set cdProdutoControle = 3 where cdProduto = 3000000002");
    }

    // Opens the screen as user 1 and reads the volume. It uses EXPECT rather than ASSERT so the
    // caller still gets the screen, and the last error explains a failed open.
    TfrmSaidaConferir& Abrir(const QString& pVolume)
    {
        TfrmSaidaConferir& t = AbrirTela(1);
        Digitar(pVolume);
        EXPECT_TRUE(t.Habilitado()) << Ultimo("erro").toStdString();
        return t;
    }

    // Runs pPassos on the lot dialog that F7 opens; the dialog is closed
    // afterwards if the steps left it open.
    void F7(std::function<void(TfrmSaidaConferirLotesAjustar*)> pPassos)
    {
        // The handler must be registered before F7 because the steps run while the key press is
        // still being handled. JanelaAtiva checks that the keys will reach the dialog and not the
        // screen behind it.
        QuandoAbrir<TfrmSaidaConferirLotesAjustar>([pPassos](TfrmSaidaConferirLotesAjustar* d) {
            EXPECT_TRUE(JanelaAtiva(d));
            pPassos(d);
        });
        Tecla(Qt::Key_F7);
    }

    static void LerProduto(TfrmSaidaConferirLotesAjustar* d, const QString& pCodigo)
    {
        // Keys go to the focused widget, so the code field gets focus before the barcode is typed.
        Focar(d->edtCodigo);
        QTest::keyClicks(d->edtCodigo, pCodigo);
        QTest::keyClick(d->edtCodigo, Qt::Key_Return);
    }

    // Chooses the lot item, types the quantity, Enter to the insert button
    // and Enter on it.
    static void Inserir(TfrmSaidaConferirLotesAjustar* d, int pItem, const QString& pQuantidade)
    {
        // The list index counts in the order the combo box shows, which is by expiry: 0 is L1, 1
        // is L4, 2 is the second L1. The field is cleared first, so a value from an earlier call
        // is not kept in front of the new one.
        d->cbbLotes->setCurrentIndex(pItem);
        Focar(d->edtQtdLote);
        d->edtQtdLote->clear();
        QTest::keyClicks(d->edtQtdLote, pQuantidade);
        QTest::keyClick(d->edtQtdLote, Qt::Key_Return);
        QTest::keyClick(d->btnInserir, Qt::Key_Return);
    }

    // Item texts in display order, so tests can compare both the contents and the sort order of
    // the lot list.
    static QStringList Itens(const QComboBox* pLista)
    {
        QStringList itens;
        for (int i = 0; i < pLista->count(); ++i)
            itens << pLista->itemText(i);
        return itens;
    }

    QString Split()
    {
        // Covers every lot row of volume 801, PARACETAMOL's lot 3 included. For example, L1 at 6,
        // lot 3 at 2 and lot 5 at 6 give "1:6,3:2,5:6".
        return Valor("select group_concat(cdLote || ':' || qtSolicitada) from (select cdLote, qtSolicitada from "
                     "tbSaidaVolumeConferencia where cdVolume = 801 order by cdLote)")
            .toString();
    }
};

TEST_F(LotesAjustar, ProdutoLidoMostraLotesComEstoqueEOsDemaisAPedido)
{
    Abrir("801");
    F7([this](TfrmSaidaConferirLotesAjustar* d) {
        EXPECT_TRUE(d->edtCodigo->isEnabled());
        EXPECT_FALSE(d->btnSalvar->isEnabled());
        LerProduto(d, "0007891000000011");  // extra leading zeros are found here
        ASSERT_TRUE(d->Habilitado()) << Ultimo("erro").toStdString();
        EXPECT_EQ(d->edtProduto->text(), "DIPIRONA");
        EXPECT_EQ(d->edtQtdProduto->text(), "12");
        EXPECT_EQ(d->edtEmbalagem->text(), "6");
        // Only lots with stock are listed, sorted by expiry. The two L1 entries differ only in
        // their date, and L2 is left out.
        EXPECT_EQ(Itens(d->cbbLotes), QStringList({"31/01/30 | L1", "30/04/30 | L4", "31/05/30 | L1"}));
        EXPECT_EQ(d->edtDataVencimento->text(), "31/01/30");
        EXPECT_EQ(d->lblTotalLotes->text(), "Total Lotes: 12");
        // The total is 12 because the reserved split (L1 12) is loaded into the dialog as its
        // starting state.
        EXPECT_TRUE(d->lblTotalLotes->styleSheet().contains("#008000")) << "green: the split adds up";
        d->chkExibirLotes->setFocus();
        // Space toggles the check box, which adds the lots without stock; L2 makes the count 4.
        QTest::keyClick(d->chkExibirLotes, Qt::Key_Space);
        EXPECT_EQ(Itens(d->cbbLotes).size(), 4);
        EXPECT_TRUE(Itens(d->cbbLotes).contains("28/02/30 | L2"));
        FPrompts->Responder(true);  // cancel the typing? yes
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The first Esc asks whether to drop the product being typed, and the queued yes clears it
        // and disables the editing fields.
        EXPECT_FALSE(d->Habilitado());
        EXPECT_TRUE(d->edtCodigo->text().isEmpty());
        QTest::keyClick(d->edtCodigo, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible()) << "Esc with nothing read closes";
    });
}

// Package size 6: 10 is a fraction, 0 and letters are no quantity; a lot
// already in the split is changed, never listed twice; two lots of one name
// stay apart; the saved split replaces the stored one.
TEST_F(LotesAjustar, MultiplosDaEmbalagemESplitSalvo)
{
    TfrmSaidaConferir& t = Abrir("801");
    F7([this](TfrmSaidaConferirLotesAjustar* d) {
        LerProduto(d, "7891000000011");
        ASSERT_TRUE(d->Habilitado());
        // 10 is not a multiple of the package of 6, so it is refused and focus returns to the
        // quantity for another try.
        Inserir(d, 0, "10");
        EXPECT_EQ(Ultimo("erro"), QString(kPrefixo) + "Quantidade do Lote inválida!" + kPrefixo
                                      + "\r\nA quantidade do lote não pode ser fração da Embalagem.");
        EXPECT_EQ(QApplication::focusWidget(), d->edtQtdLote);
        Inserir(d, 0, "0");
        EXPECT_EQ(Ultimo("erro"), QString(kPrefixo) + "Quantidade do Lote inválida!" + kPrefixo
                                      + "\r\nInforme uma quantidade maior que zero.");
        Inserir(d, 0, "6x");
        EXPECT_EQ(d->edtQtdLote->text(), "6") << "only digits are typed";

        EXPECT_EQ(d->lblTotalLotes->text(), "Total Lotes: 6") << "L1 changed from 12 to 6";
        EXPECT_TRUE(d->lblTotalLotes->styleSheet().contains("#FF0000"));
        Inserir(d, 2, "6");  // the other "L1"
        EXPECT_EQ(d->lblTotalLotes->text(), "Total Lotes: 12");
        EXPECT_TRUE(d->lblTotalLotes->styleSheet().contains("#008000"));
        d->btnSalvar->click();
        EXPECT_EQ(Ultimo("informacao"), "Registro salvo com sucesso!");
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(Split(), "1:6,3:2,5:6");
    // Positioning cdsProdutos on DIPIRONA makes cdsLotes hold its lots. Two rows (lots 1 and 5)
    // show that the saved split was read again, not kept from before.
    ASSERT_TRUE(t.cdsProdutos->Localizar("cdProduto", kP1));
    EXPECT_EQ(t.cdsLotes->QuantidadeRegistros(), 2) << "the screen reloaded its lists";
}

// A split that does not add up is refused on save and stays as edited;
// cancelling and closing brings the stored split back on the screen.
TEST_F(LotesAjustar, SomaDiferenteRecusadaECancelarRestaura)
{
    TfrmSaidaConferir& t = Abrir("801");
    F7([this](TfrmSaidaConferirLotesAjustar* d) {
        LerProduto(d, "7891000000011");
        Inserir(d, 1, "6");  // L4 6 beside L1 12: 18 of 12
        EXPECT_EQ(d->lblTotalLotes->text(), "Total Lotes: 18");
        d->btnSalvar->click();
        EXPECT_EQ(Ultimo("erro"),
                  "Operação inválida!\rA soma das quantidades dos Lotes deve ser igual à quantidade do Produto.");
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->Habilitado());
        FPrompts->Responder(false);  // cancel the typing? no: all stays
        d->btnCancelar->click();
        EXPECT_TRUE(d->Habilitado());
        // With no, the typing and the 18 total stay as they were.
        EXPECT_EQ(d->lblTotalLotes->text(), "Total Lotes: 18");
        FPrompts->Responder(true);
        // With yes queued, the first Cancel drops the typed product and the second closes the
        // dialog with nothing saved.
        d->btnCancelar->click();
        d->btnCancelar->click();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(Split(), "1:12,3:2");
    ASSERT_TRUE(t.cdsProdutos->Localizar("cdProduto", kP1));
    EXPECT_EQ(t.cdsLotes->QuantidadeRegistros(), 1);
    EXPECT_EQ(t.cdsLotes->AsInteger("qtSolicitada"), 12);
}

TEST_F(LotesAjustar, ProdutosRecusados)
{
    Abrir("801");
    F7([this](TfrmSaidaConferirLotesAjustar* d) {
        const struct {
            const char* Codigo;
            QString Mensagem;
        } casos[] = {
            {"999", "Produto não encontrado!"},
            {"7891000000035", QString(kPrefixo) + "Operação inválida!\r\nEste Produto não pertence a este Volume."},
            {"7891000000028",
             QString(kPrefixo) + "Operação inválida!\rO produto selecionado não permite edição dos Lotes"},
        };
        for (const auto& c : casos) {
            // Cleared so the code from the previous case is not left in front of the next one.
            d->edtCodigo->clear();
            LerProduto(d, c.Codigo);
            EXPECT_EQ(Ultimo("erro"), c.Mensagem) << c.Codigo;
            EXPECT_FALSE(d->Habilitado()) << c.Codigo;
            EXPECT_TRUE(d->edtCodigo->isEnabled());
        }
        d->btnCancelar->click();
    });
}

TEST_F(LotesAjustar, EmbalagemZeroRecusadaComClareza)
{
    // A zero package makes the multiple check impossible, so the dialog must refuse with its own
    // message rather than accept or reject the quantity.
    Executar("update tbSaidaVolumeProduto set qtEmbalagem = 0 where cdVolume = 801");
    Abrir("801");
    F7([this](TfrmSaidaConferirLotesAjustar* d) {
        LerProduto(d, "7891000000011");
        Inserir(d, 0, "6");
        EXPECT_TRUE(Ultimo("erro").endsWith("A Embalagem do Produto neste Volume é zero: não é possível conferir os "
                                             "múltiplos."))
            << Ultimo("erro").toStdString();
        FPrompts->Responder(true);
        d->btnCancelar->click();
        d->btnCancelar->click();
    });
    EXPECT_EQ(Split(), "1:12,3:2");
}

// Re-check and closed case refuse F7 before any dialog opens.
TEST_F(LotesAjustar, RecusadoNaReconferenciaENaCaixaFechada)
{
    // Volume 802 has status 6 and a history row for user 12, so user 1 reads it as a re-check.
    // Volume 803 is a closed case (last Volume argument 0).
    TCenario().Volume(802, 8050, 2, 6).Item(802, kP1, 6, 6, 6).LoteVolume(802, 1, 6, 6).Historico(
        802, 6, 12, "2026-12-01 10:00:00.000");
    TCenario().Volume(803, 8050, 3, 2, 0).Item(803, kP1, 6, 6, 6).LoteVolume(803, 1, 6, 6);
    const struct {
        const char* Volume;
        const char* Mensagem;
    } casos[] = {
        {"802", "Operação inválida!\rNão é permitido o Ajuste de Lotes durante a Reconferência."},
        {"803", "Operação inválida!\rNão é permitido o Ajuste de Lotes em Caixas Fechadas."},
    };
    FPrompts->Responder(true);  // re-check 802? yes
    for (const auto& c : casos) {
        TfrmSaidaConferir& t = Abrir(c.Volume);
        ASSERT_TRUE(t.Habilitado()) << c.Volume;
        Tecla(Qt::Key_F7);
        EXPECT_EQ(Ultimo("erro"), QString("[TfrmSaidaConferir] ") + c.Mensagem) << c.Volume;
        // F7 is refused on the screen itself, so no lot dialog child may exist.
        EXPECT_TRUE(t.findChildren<TfrmSaidaConferirLotesAjustar*>().isEmpty()) << "no dialog opened";
        // Closes this screen so the next case opens a fresh one.
        FTela.reset();
    }
}
