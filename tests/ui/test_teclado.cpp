#include "domain/uTSaidaVolume.h"
#include "infra/uClientDataSet.h"
#include "ui/shell/uFrmErro.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/checking/uFrmSaidaConferirCaixaVincular.h"
#include "ui/checking/uFrmSaidaConferirFinalizar.h"
#include "ui/checking/uFrmSaidaConferirLacreVincular.h"
#include "ui/checking/uFrmSaidaConferirLotesAjustar.h"
#include "ui/shell/uPromptsQt.h"
#include "ui/users/uFrmUsuarioAlterarSenha.h"
#include "ui/users/uFrmUsuarioValidar.h"
#include "tests/ui/uLeituraNaPergunta.h"
#include "tests/ui/uTelaTeste.h"
#include "ui/checking/uIndicadoresConferencia.h"
#include "ui/checking/uMedidor.h"
#include "ui/shell/uRitmoLeitor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <array>

namespace {
const qint64 kP1 = Q_INT64_C(3000000001);
const qint64 kP2 = Q_INT64_C(3000000002);
const QColor kBranco(0xFF, 0xFF, 0xFF);
const QColor kAmarelo(0xFF, 0xFF, 0x51);
const QColor kVerde(0x35, 0xFF, 0x35);
const QString kLacreRecusado =
    QStringLiteral("Lacre inválido!\rO Número do Lacre informado está vinculado a outro Volume.");
}  // namespace

// The station as an operator drives it with a scanner and the keyboard only.
// Order 8040:
//   701 (box type 2, untracked, no seals): DIPIRONA 4, PARACETAMOL 2;
//   702 (box type 1, tracked, 2 seals): PARACETAMOL 1; box 500 is free;
//   703 (closed case, status 2): DIPIRONA 12;
//   705 (checked by ANA) holds seal 1000101;
//   706 (check begun by ANA): PARACETAMOL 1.
class Teclado : public TTelaTeste {
protected:
    void SetUp() override
    {
        TTelaTeste::SetUp();
        TCenario()
            .TipoCaixa(1, 2, true)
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
            .Volume(703, 8040, 3, 2, 0)
            .Item(703, kP1, 12, 12)
            .LoteVolume(703, 1, 12, 12)
            .Volume(705, 8040, 5, 6)
            .Historico(705, 6, 12, "2026-12-01 10:00:00.000")
            .Volume(706, 8040, 6, 5)
            .Item(706, kP2, 1, 1)
            .LoteVolume(706, 3, 1, 1)
            .Historico(706, 5, 12, "2026-12-01 10:00:00.000")
            .Caixa(500, 1, 1);
        Executar("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (705, '1000101')");
        Principal();
    }

    // The screen of SUPERVISOR with pVolume open.
    TfrmSaidaConferir& Abrir(const QString& pVolume)
    {
        TfrmSaidaConferir& t = AbrirTela(1);
        Digitar(pVolume);
        EXPECT_TRUE(t.Habilitado()) << Ultimo("erro").toStdString();
        return t;
    }

    // Volume 702 open: its box dialog answered with box 500 by keys.
    TfrmSaidaConferir& Abrir702()
    {
        QuandoAbrir<TfrmSaidaConferirCaixaVincular>([this](TfrmSaidaConferirCaixaVincular* d) {
            Focar(d->edtCodigoCaixa);
            Digitar("500");
        });
        return Abrir("702");
    }

    void CancelarConferencia()
    {
        FPrompts->Responder(true);
        Tecla(Qt::Key_F12, Qt::ControlModifier);
        FTela.reset();
    }

    // Lines the log holds at error level for a window class.
    int ErrosNoLog(const char* pClasse) const
    {
        return int(FPasta->Log().count(QByteArray("[ERROR] [") + pClasse + "]"));
    }

    static int Coluna(const QTableView* pGrade, const QString& pTitulo)
    {
        for (int c = 0; c < pGrade->model()->columnCount(); ++c)
            if (pGrade->model()->headerData(c, Qt::Horizontal).toString() == pTitulo)
                return c;
        return -1;
    }

    // A lot dialog over the screen's lists, not modal, with DIPIRONA read.
    std::unique_ptr<TfrmSaidaConferirLotesAjustar> DialogoLotes(TfrmSaidaConferir& t)
    {
        auto d = std::make_unique<TfrmSaidaConferirLotesAjustar>(*t.cdsProdutos, *t.cdsLotes);
        d->vgVolume = t.Volume();
        Mostrar(*d);
        Focar(d->edtCodigo);
        Digitar("7891000000011");
        EXPECT_TRUE(d->Habilitado()) << Ultimo("erro").toStdString();
        return d;
    }
};

// A refused seal stays in the field selected, so that the next scan replaces
// it; a seal longer than the list keeps is refused; Tab, Enter on OK links.
TEST_F(Teclado, LacreRecusadoFicaSelecionadoEAProximaLeituraOSubstitui)
{
    Abrir702();
    Digitar("7891000000028");
    FPrompts->Responder(true);  // finish? yes
    QuandoAbrir<TfrmSaidaConferirLacreVincular>([this](TfrmSaidaConferirLacreVincular* d) {
        Focar(d->edtNumeroLacre);
        Digitar("1000101");  // on volume 705
        EXPECT_EQ(FPrompts->Textos("erro"), QStringList{"[TfrmSaidaConferirLacreVincular] " + kLacreRecusado});
        EXPECT_EQ(QApplication::focusWidget(), d->edtNumeroLacre);
        EXPECT_EQ(d->edtNumeroLacre->selectedText(), "1000101");
        Digitar("1000301");
        Digitar(QString(256, QLatin1Char('1')));
        EXPECT_EQ(Ultimo("erro"), "[TfrmSaidaConferirLacreVincular] Lacre inválido!\rO Número do Lacre informado "
                                  "tem mais de 255 caracteres.");
        EXPECT_EQ(d->edtNumeroLacre->selectedText().size(), 256);
        Digitar("1000302");
        EXPECT_EQ(d->lblTotal->text(), "Total: 2");
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d->btnOk);
        Tecla(Qt::Key_Return);
        EXPECT_FALSE(d->isVisible()) << "Enter on OK links the seals";
    });
    Tecla(Qt::Key_F10);
    EXPECT_EQ(Ultimo("informacao"), "Conferência realizada com sucesso!");
    EXPECT_EQ(Valor("select group_concat(nrLacre) from (select nrLacre from tbSaidaVolumeLacre where cdVolume = 702 "
                    "order by nrLacre)")
                  .toString(),
              "1000301,1000302");
}

// The selected row keeps its colour (white, yellow, green; a closed case
// turns green at its one scan) inside a black frame, in bold.
TEST_F(Teclado, LinhaSelecionadaMantemSuaCor)
{
    const struct {
        const char* Volume;
        std::vector<const char*> Leituras;
        QColor Cor;
    } casos[] = {
        {"701", {}, kBranco},
        {"701", {"7891000000011"}, kAmarelo},
        {"701", {"7891000000028", "7891000000028"}, kVerde},
        {"703", {"7891000000011"}, kVerde},
    };
    for (const auto& c : casos) {
        TfrmSaidaConferir& t = Abrir(c.Volume);
        for (const char* leitura : c.Leituras)
            Digitar(leitura);
        QTableView* grade = t.dbgProdutos;
        const int linha = t.cdsProdutos->RegistroAtual();
        const int produto = Coluna(grade, "Produto");
        ASSERT_GE(linha, 0);
        ASSERT_TRUE(grade->selectionModel()->isRowSelected(linha, QModelIndex())) << c.Volume;
        QApplication::processEvents();
        const QImage imagem = grade->viewport()->grab().toImage();
        const int x = grade->columnViewportPosition(produto) + grade->columnWidth(produto) - 8;
        const int topo = grade->rowViewportPosition(linha);
        const int meio = topo + grade->rowHeight(linha) / 2;
        EXPECT_EQ(QColor(imagem.pixel(x, meio)), c.Cor) << c.Volume << " " << c.Leituras.size();
        EXPECT_EQ(QColor(imagem.pixel(x, topo)), QColor(Qt::black)) << "the frame " << c.Volume;
        const QModelIndex celula = grade->model()->index(linha, produto);
        EXPECT_TRUE(celula.data(Qt::FontRole).value<QFont>().bold());
        CancelarConferencia();
    }
}

// One wrong password is refused once: the focus stays in the emptied password
// field, so the password typed again goes there and nothing else is accepted.
TEST_F(Teclado, SenhaInvalidaRecusadaUmaVezComOFocoNaSenha)
{
    TCenario().Usuario(20, "SEM SENHA", "");
    const struct {
        const char* Codigo;
        const char* Senha;
    } casos[] = {{"1", "1234"}, {"20", ""}};
    for (const auto& c : casos) {
        FPrompts->Limpar();
        TfrmUsuarioValidar v;
        Mostrar(v);
        Focar(v.edtCodigo);
        Digitar(c.Codigo);
        EXPECT_EQ(QApplication::focusWidget(), v.edtSenha);
        Digitar("99");
        EXPECT_EQ(FPrompts->Textos("erro"), QStringList{"[TfrmUsuarioValidar] Senha inválida!"}) << c.Codigo;
        EXPECT_NE(v.result(), QDialog::Accepted) << c.Codigo;
        ASSERT_TRUE(v.isVisible()) << c.Codigo;
        EXPECT_EQ(QApplication::focusWidget(), v.edtSenha) << c.Codigo;
        EXPECT_TRUE(v.edtSenha->text().isEmpty());
        Digitar(c.Senha);
        EXPECT_EQ(v.edtCodigo->text(), c.Codigo);
        EXPECT_EQ(v.result(), QDialog::Accepted) << c.Codigo;
    }
}

// One Enter, one refusal: shown once and logged once, in every dialog.
TEST_F(Teclado, UmEnterUmaRecusa)
{
    const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume("702");
    TClientDataSet produtos, lotes;
    produtos.AdicionarCampo("cdProduto", TTipoCampo::Inteiro64);
    produtos.CriarDataSet();
    const struct {
        const char* Classe;
        QString Mensagem;
        std::function<void()> Enter;
    } casos[] = {
        {"TfrmSaidaConferirFinalizar", "Selecione uma das opções!",
         [] {
             TfrmSaidaConferirFinalizar d;
             Mostrar(d);
             Focar(d.rbtOpcoes[0]);
             QTest::keyClick(d.rbtOpcoes[0], Qt::Key_Return);
         }},
        {"TfrmSaidaConferirLacreVincular", kLacreRecusado,
         [&] {
             TfrmSaidaConferirLacreVincular d(volume.get());
             Mostrar(d);
             Focar(d.edtNumeroLacre);
             Digitar("1000101");
         }},
        {"TfrmSaidaConferirLotesAjustar", "Operação inválida!\r\nEste Produto não pertence a este Volume.",
         [&] {
             TfrmSaidaConferirLotesAjustar d(produtos, lotes);
             Mostrar(d);
             Focar(d.edtCodigo);
             Digitar("7891000000011");
         }},
        {"TfrmUsuarioValidar", "Senha inválida!",
         [this] {
             TfrmUsuarioValidar d;
             Mostrar(d);
             d.edtCodigo->setText("1");
             Focar(d.edtSenha);
             Digitar("99");
         }},
        {"TfrmSaidaConferirCaixaVincular", QString(),
         [&] {
             TfrmSaidaConferirCaixaVincular d(*volume);
             Mostrar(d);
             Focar(d.edtCodigoCaixa);
             Digitar("999");
         }},
    };
    for (const auto& c : casos) {
        FPrompts->Limpar();
        const int antes = ErrosNoLog(c.Classe);
        c.Enter();
        const QStringList erros = FPrompts->Textos("erro");
        EXPECT_EQ(erros.size(), 1) << c.Classe << ": " << erros.join(" | ").toStdString();
        if (!c.Mensagem.isEmpty())
            EXPECT_EQ(erros.value(0), QStringLiteral("[%1] %2").arg(c.Classe, c.Mensagem));
        EXPECT_EQ(ErrosNoLog(c.Classe) - antes, 1) << c.Classe;
    }
}

// Digits-only fields refuse other characters, not the keys that move and
// edit: Ctrl+A selects, Delete and Backspace erase, Tab moves on.
TEST_F(Teclado, CamposNumericosAceitamTeclasDeEdicao)
{
    TfrmSaidaConferir& t = Abrir("701");
    const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume("702");
    std::unique_ptr<TfrmPadrao> dialogo;
    const struct {
        const char* Campo;
        std::function<QLineEdit*()> Focar;
    } casos[] = {
        {"quantidade (F3)",
         [&] {
             Tecla(Qt::Key_F3);
             return t.edtQuantidade;
         }},
        {"quantidade do lote",
         [&] {
             auto d = DialogoLotes(t);
             QLineEdit* campo = d->edtQtdLote;
             dialogo = std::move(d);
             TEstacaoTeste::Focar(campo);
             return campo;
         }},
        {"lacre",
         [&] {
             auto d = std::make_unique<TfrmSaidaConferirLacreVincular>(volume.get());
             QLineEdit* campo = d->edtNumeroLacre;
             dialogo = std::move(d);
             Mostrar(*dialogo);
             TEstacaoTeste::Focar(campo);
             return campo;
         }},
        {"caixa",
         [&] {
             auto d = std::make_unique<TfrmSaidaConferirCaixaVincular>(*volume);
             QLineEdit* campo = d->edtCodigoCaixa;
             dialogo = std::move(d);
             Mostrar(*dialogo);
             TEstacaoTeste::Focar(campo);
             return campo;
         }},
    };
    for (const auto& c : casos) {
        QLineEdit* campo = c.Focar();
        ASSERT_TRUE(campo->hasFocus()) << c.Campo;
        campo->setText("345");
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(campo, "7");
        EXPECT_EQ(campo->text(), "7") << c.Campo << ": Ctrl+A selects";
        QTest::keyClicks(campo, "8a ,-x");
        EXPECT_EQ(campo->text(), "78") << c.Campo << ": only digits are typed";
        QTest::keyClick(campo, Qt::Key_Home);
        QTest::keyClick(campo, Qt::Key_Delete);
        EXPECT_EQ(campo->text(), "8") << c.Campo << ": Delete";
        QTest::keyClick(campo, Qt::Key_End);
        QTest::keyClick(campo, Qt::Key_Backspace);
        EXPECT_EQ(campo->text(), "") << c.Campo << ": Backspace";
        QTest::keyClicks(campo, "3");
        QTest::keyClick(campo, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), campo) << c.Campo << ": Tab moves on";
        QTest::keyClicks(Foco(), "9");
        EXPECT_FALSE(campo->text().contains(QLatin1Char('9'))) << c.Campo;
    }
}

// Enter on a focused button presses it, once, in every dialog of the station.
TEST_F(Teclado, EnterNoBotaoFocadoOPressionaEmTodoDialogo)
{
    TfrmSaidaConferir& t = Abrir("701");
    const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume("702");
    std::vector<std::unique_ptr<TfrmPadrao>> dialogos;
    dialogos.push_back(std::make_unique<TfrmSaidaConferirLacreVincular>(volume.get()));
    dialogos.push_back(std::make_unique<TfrmSaidaConferirCaixaVincular>(*volume));
    dialogos.push_back(std::make_unique<TfrmSaidaConferirFinalizar>());
    dialogos.push_back(DialogoLotes(t));  // a product read: every button enabled
    dialogos.push_back(std::make_unique<TfrmUsuarioValidar>());
    dialogos.push_back(std::make_unique<TfrmUsuarioAlterarSenha>());
    int botoes = 0;
    for (const auto& d : dialogos) {
        Mostrar(*d);
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
            const bool botao = qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b);
            if (!botao || !b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus))
                continue;
            // What the button does is its own test; here only the press counts.
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            QSignalSpy clique(b, &QAbstractButton::clicked);
            Focar(b);
            QTest::keyClick(b, Qt::Key_Return);
            QTest::keyClick(b, Qt::Key_Enter);
            EXPECT_EQ(clique.count(), 2) << d->metaObject()->className() << " " << b->text().toStdString()
                                         << b->toolTip().toStdString();
            ++botoes;
        }
        d->hide();
    }
    EXPECT_EQ(botoes, 12) << "seal 2, box 2, finish 1, lots 3, validation 2, password 2";
}

// After a confirmed cancel (Esc, or Enter on "Cancelar") the lot dialog waits
// in its code field with the total cleared: the next scan reads a product.
TEST_F(Teclado, LotesAposCancelarOFocoVoltaAoCodigo)
{
    Abrir("701");
    for (const Qt::Key cancelar : {Qt::Key_Escape, Qt::Key_Return}) {
        QuandoAbrir<TfrmSaidaConferirLotesAjustar>([this, cancelar](TfrmSaidaConferirLotesAjustar* d) {
            EXPECT_TRUE(JanelaAtiva(d));
            Focar(d->edtCodigo);
            Digitar("7891000000011");
            ASSERT_TRUE(d->Habilitado()) << Ultimo("erro").toStdString();
            if (cancelar == Qt::Key_Return)
                Focar(d->btnCancelar);
            FPrompts->Responder(true);  // cancel the typing? yes
            Tecla(cancelar);
            EXPECT_FALSE(d->Habilitado());
            EXPECT_EQ(QApplication::focusWidget(), d->edtCodigo) << cancelar;
            EXPECT_EQ(d->lblTotalLotes->text(), "Total Lotes: 0");
            EXPECT_TRUE(d->lblTotalLotes->styleSheet().isEmpty());
            Digitar("7891000000028");
            EXPECT_TRUE(d->isVisible()) << "the scan's Enter does not close the dialog";
            EXPECT_EQ(d->edtProduto->text(), "PARACETAMOL");
            d->reject();
        });
        Tecla(Qt::Key_F7);
    }
}

// A refusal (no lot to insert, a split that does not add up) or a "Não" to
// the lot dialog's cancel question leaves the focus in the lot field, not on
// the button: the next Enter presses nothing and asks nothing again.
TEST_F(Teclado, LotesRecusaOuNaoDevolvemOFocoAoCampo)
{
    TfrmSaidaConferir& t = Abrir("701");
    const auto d = DialogoLotes(t);
    auto enterNoBotao = [&](QPushButton* pBotao, bool pPergunta) {
        const std::string nome = pBotao->text().toStdString();
        FPrompts->Limpar();
        if (pPergunta)
            FPrompts->Responder(false);  // cancel the typing? no
        Focar(pBotao);
        Tecla(Qt::Key_Return);
        EXPECT_EQ(FPrompts->Mensagens().size(), 1u) << nome << ": one refusal or question";
        EXPECT_TRUE(d->isVisible() && d->Habilitado()) << nome;
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(d->cbbLotes)) << nome;
        Tecla(Qt::Key_Return);
        EXPECT_EQ(FPrompts->Mensagens().size(), 1u) << nome << ": the next Enter asks nothing";
    };
    enterNoBotao(d->btnInserir, false);  // L1 has no stock: no lot listed
    d->chkExibirLotes->click();
    Focar(d->edtQtdLote);
    d->edtQtdLote->clear();
    QTest::keyClicks(Foco(), "2");  // 2 of the 4 units
    Focar(d->btnInserir);
    Tecla(Qt::Key_Return);
    ASSERT_EQ(d->lblTotalLotes->text(), "Total Lotes: 2") << Ultimo("erro").toStdString();
    enterNoBotao(d->btnSalvar, false);
    enterNoBotao(d->btnCancelar, true);
}

// A question whose "Sim" discards, restarts or reopens work defaults to "Não";
// the others to "Sim".
TEST_F(Teclado, PerguntasQueDescartamTrabalhoTemNaoPorPadrao)
{
    FPrompts->Responder(false);  // box dialog, Esc: cancel the check? no
    QuandoAbrir<TfrmSaidaConferirCaixaVincular>([this](TfrmSaidaConferirCaixaVincular* d) {
        Focar(d->edtCodigoCaixa);
        Tecla(Qt::Key_Escape);
        Digitar("500");
    });
    TfrmSaidaConferir& t = Abrir("702");
    Digitar("7891000000028");
    FPrompts->Responder(true);   // finish? yes
    FPrompts->Responder(false);  // go on with no seal? no
    FPrompts->Responder(true);   // seal dialog, Esc: cancel the finishing? yes
    QuandoAbrir<TfrmSaidaConferirLacreVincular>([this](TfrmSaidaConferirLacreVincular* d) {
        Focar(d->edtNumeroLacre);
        d->btnOk->click();
        Tecla(Qt::Key_Escape);
    });
    Tecla(Qt::Key_F10);
    EXPECT_TRUE(t.Habilitado());
    CancelarConferencia();

    TfrmSaidaConferir& u = Abrir("701");
    Digitar("7891000000011");
    FPrompts->Responder(true);   // finish? yes
    FPrompts->Responder(false);  // new volume? no
    QuandoAbrir<TfrmSaidaConferirFinalizar>([](TfrmSaidaConferirFinalizar* d) {
        EXPECT_TRUE(JanelaAtiva(d));
        d->rbtOpcoes[2]->setChecked(true);
        d->btnOk->click();
    });
    Tecla(Qt::Key_F10);
    EXPECT_TRUE(u.Habilitado());
    CancelarConferencia();

    AbrirTela(1);
    FPrompts->Responder(false);  // restart ANA's check? no
    Digitar("706");
    FPrompts->Responder(false);  // re-check? no
    Digitar("705");

    const std::vector<std::pair<QString, bool>> esperadas = {
        {"Deseja CANCELAR a conferência do Volume?", false},
        {"Deseja FINALIZAR a conferência do Volume?", true},
        {"Quantidade de Lacres inválida!\rEste Tipo de Caixa requer 2 lacre(s).\r\rDeseja continuar com a quantidade "
         "de lacres informada?",
         true},
        {"Deseja CANCELAR a finalização da conferência?", false},
        {"Deseja CANCELAR a conferência do Volume?", false},
        {"Deseja FINALIZAR a conferência do Volume?", true},
        {"Deseja CRIAR UM NOVO VOLUME?", true},
        {"Deseja CANCELAR a conferência do Volume?", false},
        {"A conferência deste Volume foi iniciada por outro usuário.\rDeseja REINICIAR a conferência do Volume?",
         false},
        {"Este Volume já foi conferido!\rDeseja RECONFERIR o Volume?", false},
    };
    std::vector<std::pair<QString, bool>> perguntas;
    for (const auto& m : FPrompts->Mensagens())
        if (m.Tipo == "pergunta")
            perguntas.emplace_back(m.Texto, m.PadraoSim);
    ASSERT_EQ(perguntas.size(), esperadas.size());
    for (size_t i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(perguntas[i].first, esperadas[i].first) << i;
        EXPECT_EQ(perguntas[i].second, esperadas[i].second) << perguntas[i].first.toStdString();
    }
}

// With the real message boxes: F10 then Enter finishes a complete volume;
// Ctrl+F12 then Enter keeps the check.
TEST_F(Teclado, EnterNasPerguntasDeVerdade)
{
    TfrmSaidaConferir& t = Abrir("701");
    for (int i = 0; i < 4; ++i)
        Digitar("7891000000011");
    for (int i = 0; i < 2; ++i)
        Digitar("7891000000028");
    TPromptsQt caixas;
    DefinirPrompts(&caixas);
    int enters = 0;
    QTimer operador;
    operador.setInterval(20);
    QObject::connect(&operador, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && caixa->isAncestorOf(foco) ? foco : caixa, Qt::Key_Return);
        ++enters;
    });
    operador.start();
    Tecla(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(t.Habilitado()) << "Enter answers No to the cancel";
    Tecla(Qt::Key_F10);
    EXPECT_EQ(enters, 3) << "the question and the success message";
    operador.stop();
    DefinirPrompts(FPrompts.get());
    EXPECT_EQ(Status(701), 6);
    EXPECT_FALSE(t.Habilitado());
}

// The checking screen opens maximised; the product name takes the spare
// width, the EAN has room for 14 digits and the count keeps its width.
TEST_F(Teclado, GradeDaALarguraAoProdutoETelaAbreMaximizada)
{
    {
        TfrmSaidaConferir t;
        t.show();
        EXPECT_TRUE(t.windowState() & Qt::WindowMaximized);
    }

    TfrmSaidaConferir& tela = Abrir("701");
    tela.setWindowState(Qt::WindowNoState);
    QTableView* grade = tela.dbgProdutos;
    const int ean = Coluna(grade, "EAN");
    const int produto = Coluna(grade, "Produto");
    const int qtd = Coluna(grade, "Qtd. Conf.");
    ASSERT_GE(ean, 0);
    ASSERT_GE(produto, 0);
    ASSERT_GE(qtd, 0);
    auto larguras = [&](int pLargura) {
        tela.resize(pLargura, 700);
        EXPECT_TRUE(QTest::qWaitFor([&] { return grade->viewport()->width() > pLargura - 120; }));
        QApplication::processEvents();
        return std::array<int, 3>{grade->columnWidth(ean), grade->columnWidth(produto), grade->columnWidth(qtd)};
    };
    const auto estreita = larguras(1000);
    const auto larga = larguras(1400);
    const QFontMetrics metricas(grade->font());
    EXPECT_GE(estreita[0], metricas.horizontalAdvance(QStringLiteral("78910000000110")) + 8);
    EXPECT_GE(estreita[2], QFontMetrics(grade->horizontalHeader()->font()).horizontalAdvance("Qtd. Conf."));
    EXPECT_GT(estreita[1], estreita[0]);
    EXPECT_EQ(larga[0], estreita[0]);
    EXPECT_EQ(larga[2], estreita[2]);
    EXPECT_GE(larga[1] - estreita[1], 380) << "the name takes the spare width";
    EXPECT_LE(estreita[0] + estreita[1] + estreita[2], grade->viewport()->width() + 2) << "no column hidden";
}

// A scanner types a code in a few milliseconds a key; a person takes longer
// between a key and Enter. Only an Enter right after a character is a scan's.
TEST(RitmoLeitor, EnterDeLeituraSoNoRitmoDoLeitor)
{
    using T = TRitmoLeitor::TTecla;
    const struct {
        const char* Caso;
        std::vector<std::pair<qint64, T>> Teclas;  // the last one is judged
        bool Leitura;
    } casos[] = {
        {"scanner: 7 0 6 Enter, 5 ms apart", {{1000, T::Caractere}, {1005, T::Caractere}, {1010, T::Caractere},
                                              {1015, T::Enter}}, true},
        {"scanner, slow model: 40 ms apart", {{1000, T::Caractere}, {1040, T::Caractere}, {1080, T::Enter}}, true},
        {"person: 7 then Enter 120 ms later", {{1000, T::Caractere}, {1120, T::Enter}}, false},
        {"person: Enter alone", {{1000, T::Enter}}, false},
        {"person: Tab then Enter at once", {{1000, T::Caractere}, {1200, T::Outra}, {1205, T::Enter}}, false},
        {"person: Enter twice at once", {{1000, T::Enter}, {1005, T::Enter}}, false},
        {"at the limit: 50 ms", {{1000, T::Caractere}, {1050, T::Enter}}, false},
    };
    for (const auto& c : casos) {
        TRitmoLeitor ritmo(50);
        bool leitura = false;
        for (const auto& [ms, tecla] : c.Teclas)
            leitura = ritmo.EnterDeLeitura(ms, tecla);
        EXPECT_EQ(leitura, c.Leitura) << c.Caso;
    }
}

// An operator who heard no beep scans the label again: the first scan asks to
// restart another user's check or to re-check a checked volume; the second
// scan, typed into the question, is refused with the error sound and the
// question stays; a person's Enter then answers "Não" and nothing changes.
TEST_F(Teclado, LeituraDuplaNaoRespondeAPergunta)
{
    const struct {
        const char* Volume;
        int Status;
        const char* Pergunta;
    } casos[] = {
        {"706", 5, "A conferência deste Volume foi iniciada por outro usuário.\nDeseja REINICIAR a conferência do Volume?"},
        {"705", 6, "Este Volume já foi conferido!\nDeseja RECONFERIR o Volume?"},
    };
    for (const auto& c : casos) {
        TfrmSaidaConferir& t = AbrirTela(1);
        const TLeituraNaPergunta r = LerNaPergunta(QLatin1String(c.Volume), FPrompts.get(), [&] { Digitar(c.Volume); });
        EXPECT_EQ(r.Perguntas.join(" | ").toStdString(), c.Pergunta);
        EXPECT_EQ(r.Padroes.join(" | "), "Não") << c.Volume;
        EXPECT_TRUE(r.AbertaAposLeitura) << c.Volume;
        EXPECT_EQ(r.Bipes, 1) << c.Volume;
        EXPECT_EQ(Status(qint64(QByteArray(c.Volume).toInt())), c.Status) << c.Volume;
        EXPECT_FALSE(t.Habilitado()) << c.Volume;
        FTela.reset();
    }
}

// In the checking screen every scan reaches the code field: a click on the
// grid or on a read-only field leaves the focus there.
TEST_F(Teclado, CliqueNaGradeOuNumCampoDeLeituraNaoDesviaALeitura)
{
    TfrmSaidaConferir& t = Abrir("701");
    QTableView* grade = t.dbgProdutos;
    const QRect linha = grade->visualRect(grade->model()->index(1, Coluna(grade, "Produto")));
    const std::vector<std::pair<const char*, std::function<void()>>> cliques = {
        {"grid row", [&] { QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, linha.center()); }},
        {"Cód. Rota", [&] { QTest::mouseClick(t.edtCodigoRota, Qt::LeftButton); }},
        {"Produto", [&] { QTest::mouseClick(t.edtProduto, Qt::LeftButton); }},
    };
    int conferidas = 0;
    for (const auto& [onde, clicar] : cliques) {
        clicar();
        EXPECT_EQ(QApplication::focusWidget(), t.edtCodigoProduto) << onde;
        Digitar("7891000000011");
        EXPECT_EQ(t.cdsProdutos->Soma("qtConferida"), ++conferidas) << onde;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{grade, t.edtCodigoRota, t.edtCodigoSaida, t.edtNumeroVolume,
                                                      t.edtProduto})
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->metaObject()->className();
}

// With no window open to take it (the checking screen closed by Esc), a scan
// reaching the main window sounds the error; a person's keys do not.
TEST_F(Teclado, LeituraSemJanelaQueARecebaSoaOErro)
{
    TfrmPrincipal& p = Entrar(1);
    int bipes = 0;
    DefinirBipeSistema([&] { ++bipes; });
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : &p;
    QTest::keyClicks(alvo, "701");
    QTest::keyClick(alvo, Qt::Key_Return);
    EXPECT_EQ(bipes, 1) << "a scan";
    QTest::keyClick(alvo, Qt::Key_7);
    QTest::qWait(200);
    QTest::keyClick(alvo, Qt::Key_Return);
    EXPECT_EQ(bipes, 1) << "a person";
    DefinirBipeSistema(nullptr);
}

// A hand quantity (F3) must be a whole number above zero: 0 or a pasted
// negative would look accepted and count nothing; pasted letters are refused
// in the station's own words.
TEST_F(Teclado, QuantidadeManualZeroOuNegativaRecusada)
{
    TfrmSaidaConferir& t = Abrir("701");
    const struct {
        const char* Quantidade;
        const char* Mensagem;
    } casos[] = {
        {"0", "Quantidade inválida!\r\nInforme uma quantidade maior que zero."},
        {"-5", "Quantidade inválida!\r\nInforme uma quantidade maior que zero."},
        {"2X", "Quantidade inválida!\r\n'2X' não é um número inteiro."},
    };
    for (const auto& c : casos) {
        FPrompts->Limpar();
        Tecla(Qt::Key_F3);
        ASSERT_EQ(QApplication::focusWidget(), t.edtQuantidade);
        t.edtQuantidade->setText(QLatin1String(c.Quantidade));  // pasted
        Tecla(Qt::Key_Return);
        Digitar("7891000000011");
        EXPECT_EQ(Ultimo("erroConferencia").toStdString(), std::string("Informe esse Código: 077/454 ") + c.Mensagem)
            << c.Quantidade;
        EXPECT_EQ(t.cdsProdutos->Soma("qtConferida"), 0) << c.Quantidade;
    }
    Tecla(Qt::Key_F3);
    QTest::keyClicks(Foco(), "2");
    Tecla(Qt::Key_Return);
    Digitar("7891000000011");
    EXPECT_EQ(t.cdsProdutos->Soma("qtConferida"), 2);
}

// A long product name shows its start, in the checking screen and in the
// lot dialog.
TEST_F(Teclado, NomeLongoMostraOInicio)
{
    const QString nome = QStringLiteral("DIPIRONA SODICA 500MG/ML SOLUCAO ORAL GOTAS FRASCO 20ML GENERICO ") + QString(60, 'X');
    Executar(QStringLiteral("update tbProduto set nmProduto = '%1' where cdProduto = %2").arg(nome).arg(kP1));
    TfrmSaidaConferir& t = Abrir("701");
    t.setWindowState(Qt::WindowNoState);
    t.resize(1024, 700);
    Digitar("7891000000011");
    auto inicio = [](QLineEdit* pCampo) {
        QApplication::processEvents();
        EXPECT_GT(QFontMetrics(pCampo->font()).horizontalAdvance(pCampo->text()), pCampo->width()) << "too long to fit";
        return pCampo->cursorPosition();
    };
    EXPECT_EQ(t.edtProduto->text(), nome);
    EXPECT_EQ(inicio(t.edtProduto), 0);
    const auto d = DialogoLotes(t);
    EXPECT_EQ(d->edtProduto->text(), nome);
    EXPECT_EQ(inicio(d->edtProduto), 0);
}

// When a volume closes, the screen forgets it: no product name, no figure on
// the productivity display, the meters at rest.
TEST_F(Teclado, VolumeFechadoLimpaProdutoEMedidor)
{
    TfrmSaidaConferir& t = Abrir("701");
    Digitar("7891000000011");
    ASSERT_EQ(t.edtProduto->text(), "DIPIRONA");
    QTest::qWait(1100);  // one tick of the productivity clock
    ASSERT_GT(t.sclProdutividadeDigital->intValue(), 0);
    FPrompts->Responder(true);
    Tecla(Qt::Key_F12, Qt::ControlModifier);
    ASSERT_FALSE(t.Habilitado());
    EXPECT_TRUE(t.edtProduto->text().isEmpty());
    EXPECT_EQ(t.sclProdutividadeDigital->intValue(), 0);
    Digitar("701");
    ASSERT_TRUE(t.Habilitado());
    EXPECT_TRUE(t.edtProduto->text().isEmpty()) << "the new volume shows no product before its first scan";
}

// The productivity display shows the largest figure it holds, never a 0
// for a figure too long for it.
TEST(FiguraVisor, MaiorFiguraQueOVisorComporta)
{
    const struct {
        int Valor, Digitos, Figura;
    } casos[] = {{0, 5, 0}, {99999, 5, 99999}, {100000, 5, 99999}, {3600000, 5, 99999}, {1234, 3, 999}, {-5, 5, -5}};
    for (const auto& c : casos)
        EXPECT_EQ(FiguraVisor(c.Valor, c.Digitos), c.Figura) << c.Valor;
}

// The arrows choose in the finish dialog: Down then Enter confirms the next
// option, Up from the first goes round to the last.
TEST_F(Teclado, SetasEscolhemNoDialogoDeFinalizar)
{
    const struct {
        std::vector<Qt::Key> Setas;
        int Opcao;
    } casos[] = {{{Qt::Key_Down}, 1}, {{Qt::Key_Down, Qt::Key_Down}, 2}, {{Qt::Key_Up}, 2},
                 {{Qt::Key_Down, Qt::Key_Up}, 0}, {{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}, 0}};
    for (const auto& c : casos) {
        FPrompts->Limpar();
        TfrmSaidaConferirFinalizar d;
        Mostrar(d);
        Focar(d.rbtOpcoes[0]);
        for (Qt::Key seta : c.Setas)
            QTest::keyClick(QApplication::focusWidget(), seta);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(FPrompts->Textos("erro").isEmpty()) << c.Opcao;
        EXPECT_EQ(d.result(), QDialog::Accepted) << c.Opcao;
        EXPECT_EQ(d.OpcaoSelecionada(), c.Opcao);
    }
}

// After "Não" to the seal count, the focus is back in the seal field: the
// next seal scan goes there and its Enter asks nothing.
TEST_F(Teclado, LacreAposNaoOFocoVoltaAoCampo)
{
    Abrir702();
    Digitar("7891000000028");
    FPrompts->Responder(true);   // finish? yes
    FPrompts->Responder(false);  // go on with one seal? no
    QuandoAbrir<TfrmSaidaConferirLacreVincular>([this](TfrmSaidaConferirLacreVincular* d) {
        Focar(d->edtNumeroLacre);
        Digitar("1000301");
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d->btnOk);
        Tecla(Qt::Key_Return);
        EXPECT_EQ(Foco(), d->edtNumeroLacre);
        Digitar("1000302");
        EXPECT_EQ(d->lblTotal->text(), "Total: 2");
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    Tecla(Qt::Key_F10);
    int perguntas = 0;
    for (const auto& m : FPrompts->Mensagens())
        perguntas += m.Tipo == "pergunta";
    EXPECT_EQ(perguntas, 2) << FPrompts->Textos().join(" | ").toStdString();
    EXPECT_EQ(Valor("select count(*) from tbSaidaVolumeLacre where cdVolume = 702").toInt(), 2);
}

// Whole texts: the lot grid's titles, the status bar's clock with its "h";
// the yellow notice carries the warning sign, not the error's red cross.
TEST_F(Teclado, TitulosRelogioEIconeDoAviso)
{
    TfrmSaidaConferir& t = Abrir("701");
    const auto d = DialogoLotes(t);
    QTableView* lotes = d->dbgLotes;
    for (const char* titulo : {"Dt. Vencimento", "Qt. Lote"}) {
        const int c = Coluna(lotes, titulo);
        ASSERT_GE(c, 0) << titulo;
        EXPECT_GE(lotes->columnWidth(c), lotes->horizontalHeader()->sectionSizeHint(c)) << titulo;
    }

    TfrmPrincipal& p = Principal();
    p.resize(1024, 700);
    QLabel* relogio = p.sbrPrincipal[3];
    relogio->setText(QStringLiteral("28/12/2026 23:59h"));
    EXPECT_GE(relogio->contentsRect().width() - 4, relogio->fontMetrics().horizontalAdvance(relogio->text()));

    const QImage aviso = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64).toImage();
    QImage mostrado;
    QTimer::singleShot(0, [&] {
        auto* janela = qobject_cast<TfrmErro*>(QApplication::activeModalWidget());
        if (!janela)
            return;
        for (QLabel* l : janela->findChildren<QLabel*>())
            if (!l->pixmap().isNull())
                mostrado = l->pixmap().toImage();
        janela->reject();
    });
    TfrmErro::MostrarAviso("Novo Volume", "Novo volume criado.", QColor(Qt::yellow), QColor(Qt::black));
    EXPECT_EQ(mostrado, aviso);
}

// On a 1024×768 screen the meters' marks and captions keep clear of their
// frame, for the widest maximum the productivity scale may reach: the two
// pixels just inside the frame stay the background colour.
TEST_F(Teclado, MedidoresComTextoLongeDaBorda)
{
    TfrmSaidaConferir& t = Abrir("701");
    t.setWindowState(Qt::WindowNoState);
    t.resize(1024, 768);
    QApplication::processEvents();
    for (TMedidor* m : {t.pbrEficiencia, t.pbrProdutividadeAnalogico}) {
        for (int maximo : {100, 99999}) {
            m->SetMaximo(maximo);
            const QImage imagem = m->grab().toImage();
            int tocando = 0;
            for (int y = 1; y < imagem.height() - 1; ++y)
                for (int x = 1; x < imagem.width() - 1; ++x) {
                    const int borda = qMin(qMin(x, y), qMin(imagem.width() - 1 - x, imagem.height() - 1 - y));
                    if (borda <= 2 && imagem.pixelColor(x, y) != m->CorFundo())
                        ++tocando;
                }
            EXPECT_EQ(tocando, 0) << m->width() << "x" << m->height() << " max " << maximo;
        }
    }
}
