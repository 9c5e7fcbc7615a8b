#include "ui/checking/uFrmSaidaConferirLacreVincular.h"

#include "domain/uCodigos.h"
#include "domain/uTCaixaTipo.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uClientDataSet.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uModeloDataSet.h"
#include "infra/uPrompts.h"
#include "ui/checking/uDelegadoCorLinha.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmSaidaConferirLacreVincular* frmSaidaConferirLacreVincular = nullptr;

TfrmSaidaConferirLacreVincular::TfrmSaidaConferirLacreVincular(TSaidaVolume* pVolume, QWidget* pPai)
    : TfrmPadrao(pPai), vgVolume(pVolume)
{
    setWindowTitle(QStringLiteral("Vincular Lacres"));
    cdsLacres = new TClientDataSet(this);
    cdsLacres->AdicionarCampo(QStringLiteral("nrLacre"), TTipoCampo::Texto, 255);
    cdsLacres->AdicionarCampo(QStringLiteral("Erro"), TTipoCampo::Inteiro);
    cdsLacres->AdicionarCampo(QStringLiteral("Excluir"), TTipoCampo::Inteiro);
    cdsLacres->DefinirRotulo(QStringLiteral("nrLacre"), QStringLiteral("Nº Lacre"));
    cdsLacres->DefinirVisivel(QStringLiteral("Erro"), false);
    cdsLacres->DefinirVisivel(QStringLiteral("Excluir"), false);
    cdsLacres->CriarDataSet();

    edtNumeroLacre = new QLineEdit(this);
    SomenteDigitos(edtNumeroLacre);
    // Leaving the field by Tab or the mouse reads it too.
    LerAoSair(edtNumeroLacre, [this](const QString&) { edtNumeroLacreExit(); });
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setAutoDefault(false);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { Executar([this] { btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Executar([this] { btnCancelarClick(); }); });

    dbgLacres = new QTableView(this);
    auto* modelo = new TModeloDataSet(*cdsLacres, this);
    modelo->DefinirPapel([](const TLinha& pLinha, const TCampoDataSet&, int pPapel) -> QVariant {
        // A seal found on another volume when the seals were linked.
        if (pPapel == Qt::BackgroundRole && pLinha.AsInteger(QStringLiteral("Erro")) == 1)
            return QColor(Qt::red);
        return QVariant();
    });
    dbgLacres->setModel(modelo);
    dbgLacres->setItemDelegate(new TDelegadoCorLinha(dbgLacres));
    dbgLacres->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgLacres->setFocusPolicy(Qt::NoFocus);
    dbgLacres->verticalHeader()->hide();
    dbgLacres->horizontalHeader()->setStretchLastSection(true);

    lblTotal = new QLabel(this);
    QFont negrito = lblTotal->font();
    negrito.setBold(true);
    lblTotal->setFont(negrito);
    auto* legendaCor = new QLabel(this);
    legendaCor->setObjectName(QStringLiteral("Panel1"));
    legendaCor->setFixedSize(14, 14);
    legendaCor->setStyleSheet(QStringLiteral("background: red;"));
    auto* legenda = new QLabel(QStringLiteral("Lacre vinculado a outro Volume"), this);
    legenda->setObjectName(QStringLiteral("Label4"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Número do Lacre"), edtNumeroLacre);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblTotal);
    rodape->addStretch();
    rodape->addWidget(legendaCor);
    rodape->addWidget(legenda);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(dbgLacres, 1);
    layout->addLayout(rodape);
    layout->addLayout(botoes);
    setTabOrder(edtNumeroLacre, btnOk);
    setTabOrder(btnOk, btnCancelar);
    resize(360, 320);
    FormCreate();
    AtualizarTotal();
}

void TfrmSaidaConferirLacreVincular::showEvent(QShowEvent* pEvento)
{
    TfrmPadrao::showEvent(pEvento);
    edtNumeroLacre->setFocus();
}

int TfrmSaidaConferirLacreVincular::QtdLacre() const
{
    return vgVolume && vgVolume->TipoCaixa() ? vgVolume->TipoCaixa()->QtdLacre() : 0;
}

// A scanner's Enter ends each seal here, and the field waits for the next one.
// Esc is Cancel, with its question.
bool TfrmSaidaConferirLacreVincular::FormKeyPress(QKeyEvent* pTecla)
{
    if (pTecla->key() == Qt::Key_Escape) {
        btnCancelarClick();
        return true;
    }
    const bool enter = pTecla->key() == Qt::Key_Return || pTecla->key() == Qt::Key_Enter;
    if (enter && QApplication::focusWidget() == edtNumeroLacre) {
        edtNumeroLacreExit();
        return true;
    }
    return TfrmPadrao::FormKeyPress(pTecla);
}

// A refused seal stays in the field, selected: the next scan replaces it
// instead of being added to it.
void TfrmSaidaConferirLacreVincular::RecusarLacre(const QString& pMensagem)
{
    edtNumeroLacre->setFocus();
    edtNumeroLacre->selectAll();
    GerarErro(pMensagem);
}

void TfrmSaidaConferirLacreVincular::edtNumeroLacreExit()
{
    const QString numero = SomenteLetrasNumeros(edtNumeroLacre->text());
    edtNumeroLacre->setText(numero);
    if (!numero.isEmpty()) {
        // The list would cut a longer number to its size, and store another seal.
        const int maximo = cdsLacres->Campo(cdsLacres->IndiceCampo(QStringLiteral("nrLacre"))).Tamanho;
        if (numero.size() > maximo)
            RecusarLacre(QStringLiteral("Lacre inválido!\rO Número do Lacre informado tem mais de %1 caracteres.")
                             .arg(maximo));
        if (vgVolume && !vgVolume->ValidarLacre(numero))
            RecusarLacre(QStringLiteral(
                "Lacre inválido!\rO Número do Lacre informado está vinculado a outro Volume."));
        bool repetido = false;
        for (int i = 0; i < cdsLacres->QuantidadeRegistros() && !repetido; ++i)
            repetido = cdsLacres->Linha(i).AsString(QStringLiteral("nrLacre")) == numero;
        if (!repetido)
            cdsLacres->Adicionar({{QStringLiteral("nrLacre"), numero}, {QStringLiteral("Erro"), 0}});
        edtNumeroLacre->clear();
        edtNumeroLacre->setFocus();
    }
    AtualizarTotal();
}

void TfrmSaidaConferirLacreVincular::AtualizarTotal()
{
    const int total = cdsLacres->QuantidadeRegistros();
    lblTotal->setText(QStringLiteral("Total: %1").arg(total));
    const bool certo = vgVolume && total == QtdLacre();
    lblTotal->setStyleSheet(certo ? QStringLiteral("color: green;") : QStringLiteral("color: red;"));
}

void TfrmSaidaConferirLacreVincular::btnOkClick()
{
    // A seal scanned and not yet taken by the field is one of the list.
    if (!edtNumeroLacre->text().trimmed().isEmpty())
        edtNumeroLacreExit();
    // Whatever keeps the dialog open (a "Não", a refusal) leaves the focus in
    // the seal field, where the next scan goes, and not on OK, whose Enter
    // would ask again.
    edtNumeroLacre->setFocus();
    const int requeridos = QtdLacre();
    if (cdsLacres->QuantidadeRegistros() != requeridos) {
        if (!Prompts().Perguntar(QStringLiteral("Quantidade de Lacres inválida!\rEste Tipo de Caixa requer %1 lacre(s).")
                                         .arg(requeridos)
                                     + QStringLiteral("\r\rDeseja continuar com a quantidade de lacres informada?"),
                                 QString(), TIcone::Aviso, true))
            return;
        ValidarPermissao(fnLacresDiferentesTipoCaixa);
    }
    if (vgVolume) {
        try {
            vgVolume->VincularLacres(*cdsLacres);
        } catch (const std::exception& e) {
            dbgLacres->viewport()->update();
            GerarErro(MensagemDe(e));
        }
    }
    accept();
}

void TfrmSaidaConferirLacreVincular::btnCancelarClick()
{
    if (Prompts().Perguntar(QStringLiteral("Deseja CANCELAR a finalização da conferência?"),
                            QStringLiteral("Confirmação"), TIcone::Aviso, false))
        reject();
    else
        edtNumeroLacre->setFocus();
}
