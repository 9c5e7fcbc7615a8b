// The product scans of the checking screen: a scanned code becomes a product
// row and a quantity, which is refused or spread over the product's lots.
#include "domain/uCodigos.h"
#include "domain/uTProduto.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTSaidaVolumeErro.h"
#include "infra/uClientDataSet.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uPrompts.h"
#include "ui/checking/uFrmSaidaConferir.h"

#include <QLineEdit>

namespace {

// The product's totals over all its rows: a product picked from two
// addresses is complete when both are.
struct TTotais {
    qint64 Solicitada = 0;
    qint64 Conferida = 0;
};

TTotais TotaisDoProduto(const TClientDataSet& pProdutos, qint64 pProduto)
{
    TTotais t;
    for (int i = 0; i < pProdutos.QuantidadeRegistros(); ++i) {
        const TLinha linha = pProdutos.Linha(i);
        if (linha.AsInt64(QStringLiteral("cdProduto")) != pProduto)
            continue;
        t.Solicitada += linha.AsInteger(QStringLiteral("qtSolicitada"));
        t.Conferida += linha.AsInteger(QStringLiteral("qtConferida"));
    }
    return t;
}

// The quantity typed after F3 (or a closed case's): a whole number above zero,
// for a quantity of 0 or less would look accepted and count nothing.
qint64 Quantidade(const QString& pTexto)
{
    bool ok = false;
    const qint64 valor = pTexto.trimmed().toLongLong(&ok);
    if (!ok)
        throw EErro(QStringLiteral("Quantidade inválida!\r\n'%1' não é um número inteiro.").arg(pTexto));
    if (valor <= 0)
        throw EErro(QStringLiteral("Quantidade inválida!\r\nInforme uma quantidade maior que zero."));
    return valor;
}

void PintarErro(QLineEdit* pCampo)
{
    pCampo->setStyleSheet(QStringLiteral("QLineEdit { background: red; color: white; }"));
}

}  // namespace

void TfrmSaidaConferir::LerProduto(const QString& pCodigo)
{
    edtCodigoProduto->clear();
    const QString codigo = RemoverEspacos(pCodigo);
    if (codigo.isEmpty() || !vgVolume)
        return;
    try {
        try {
            vgProduto = TProduto::PegarProdutoConferencia(codigo);
        } catch (const std::exception& e) {
            GerarErro(MensagemDe(e));
        }
        MostrarNomeProduto(vgProduto->Nome());
        LocalizarProduto();
        const qint64 quantidade = QuantidadeDaLeitura();
        const TTotais totais = TotaisDoProduto(*cdsProdutos, vgProduto->Codigo());
        if (quantidade + totais.Conferida > totais.Solicitada) {
            RegistrarDivergencia(erQuantidadeAcima, vgProduto->Codigo());
            GerarErro(QStringLiteral("Operação inválida!\r\nA quantidade total Conferida está acima da quantidade Solicitada."));
        }
        try {
            ConferirLotes(quantidade);
        } catch (const ERecusa&) {
            // Another station changed the volume: show it as stored now.
            Executar([this] { AtualizarListas(); });
            throw;
        }
        AtualizarProduto(vgProduto->Codigo());
        ReiniciarQuantidade();
        FocarProduto();
    } catch (const std::exception& e) {
        PintarErro(edtProduto);
        Prompts().MostrarErroConferencia(QStringLiteral("Informe esse Código: 077/454 ") + MensagemDe(e));
        ReiniciarQuantidade();
        FocarProduto();
    }
}

namespace {

// The row of pDados whose pChaves match pLinha of pPacote; -1 when none.
int LinhaDaChave(const TClientDataSet& pDados, const TPacoteDados& pPacote, const std::vector<QVariant>& pLinha,
                 const QStringList& pChaves)
{
    for (int i = 0; i < pDados.QuantidadeRegistros(); ++i) {
        const TLinha linha = pDados.Linha(i);
        bool igual = true;
        for (const QString& chave : pChaves)
            igual = igual && linha.Valor(chave).toLongLong() == pLinha[size_t(pPacote.IndiceColuna(chave))].toLongLong();
        if (igual)
            return i;
    }
    return -1;
}

// Writes the new counts of pPacote's rows into pDados; false when a row is
// missing there (the list changed shape: reload it whole).
bool EditarContagens(TClientDataSet& pDados, const TPacoteDados& pPacote, const QStringList& pChaves)
{
    const int conferida = pPacote.IndiceColuna(QStringLiteral("qtConferida"));
    std::vector<std::pair<int, QVariant>> edicoes;
    for (const auto& linha : pPacote.Linhas) {
        const int i = LinhaDaChave(pDados, pPacote, linha, pChaves);
        if (i < 0)
            return false;
        edicoes.emplace_back(i, linha[size_t(conferida)]);
    }
    for (const auto& [i, valor] : edicoes) {
        pDados.IrPara(i);
        if (pDados.Valor(QStringLiteral("qtConferida")) != valor)
            pDados.Editar(QStringLiteral("qtConferida"), valor);
    }
    return true;
}

}  // namespace

void TfrmSaidaConferir::AtualizarProduto(qint64 pCodigoProduto)
{
    try {
        const TPacoteDados produtos = vgVolume->ListarConferenciaProduto(pCodigoProduto);
        const TPacoteDados lotes = vgVolume->ListarConferenciaLotesProduto(pCodigoProduto);
        const QStringList chaveProduto{QStringLiteral("cdProduto"), QStringLiteral("cdEstoqueTipo"),
                                       QStringLiteral("cdEndereco")};
        const QStringList chaveLote{QStringLiteral("cdLote"), QStringLiteral("cdEstoqueTipo"),
                                    QStringLiteral("cdEndereco")};
        const int atual = cdsProdutos->RegistroAtual();
        if (!EditarContagens(*cdsLotes, lotes, chaveLote) || !EditarContagens(*cdsProdutos, produtos, chaveProduto)) {
            AtualizarListas();
            return;
        }
        if (atual >= 0)
            cdsProdutos->IrPara(atual);
        cdsProdutos->Localizar(QStringLiteral("cdProduto"), pCodigoProduto);
        AtualizarEficiencia();
    } catch (const std::exception& e) {
        GerarErro(QStringLiteral("Informe esse Código: Orvik WMS_07/0119 ") + MensagemDe(e));
    }
}

void TfrmSaidaConferir::LocalizarProduto()
{
    try {
        if (!cdsProdutos->Localizar(QStringLiteral("cdProduto"), vgProduto->Codigo())) {
            RegistrarDivergencia(erProdutoNaoPertence, vgProduto->Codigo());
            GerarErro(QStringLiteral("Operação inválida!\r\nEste Produto não pertence a este Volume."));
        }
    } catch (const std::exception& e) {
        GerarErro(QStringLiteral("Informe esse Código: 812/058 ") + MensagemDe(e));
    }
}

// A closed case counts what the quantity field holds (its requested units);
// otherwise one scan counts one package of the size the volume was picked in,
// or, picked by the unit, the units the scanned code stands for. In 64 bits,
// so that no product of two large numbers passes the over-count test.
qint64 TfrmSaidaConferir::QuantidadeDaLeitura() const
{
    if (vgVolume->CaixaFechada())
        return Quantidade(edtQuantidade->text());
    const qint64 pacotes = edtQuantidade->text().trimmed().isEmpty() ? 1 : Quantidade(edtQuantidade->text());
    const qint64 embalagem = qMax(1, cdsProdutos->AsInteger(QStringLiteral("qtEmbalagem")));
    return embalagem == 1 ? pacotes * vgProduto->QtdEAN() : pacotes * embalagem;
}

// The units fill the product's lots with room, in the list's order; all the
// lot totals of one scan are stored together, or none when the lots cannot
// take them.
void TfrmSaidaConferir::ConferirLotes(qint64 pQuantidade)
{
    std::vector<TContagemLote> contagens;
    qint64 restante = pQuantidade;
    for (int i = 0; i < cdsLotes->QuantidadeRegistros() && restante > 0; ++i) {
        const TLinha lote = cdsLotes->Linha(i);
        const int solicitada = lote.AsInteger(QStringLiteral("qtSolicitada"));
        const int conferida = lote.AsInteger(QStringLiteral("qtConferida"));
        if (solicitada <= conferida)
            continue;
        const qint64 parte = qMin<qint64>(solicitada - conferida, restante);
        restante -= parte;
        contagens.push_back({lote.AsInteger(QStringLiteral("cdLote")), lote.AsInteger(QStringLiteral("cdEstoqueTipo")),
                             lote.AsInteger(QStringLiteral("cdEndereco")), int(conferida + parte), conferida});
    }
    if (restante > 0)
        GerarErro(QStringLiteral("Operação inválida!\r\nOs Lotes do Produto não comportam a quantidade informada."));
    if (!contagens.empty())
        vgVolume->ConferirItens(contagens);
}

void TfrmSaidaConferir::RegistrarDivergencia(int pTipo, qint64 pCodigoProduto)
{
    if (vgVolume->CaixaFechada())
        return;
    if (vgModoOperacao == moConferencia)
        TSaidaVolumeErro::RegistrarErroSeparacao(vgVolume->Codigo(), pCodigoProduto, pTipo);
    else
        TSaidaVolumeErro::RegistrarErroConferencia(vgVolume->Codigo(), pCodigoProduto, pTipo);
}
