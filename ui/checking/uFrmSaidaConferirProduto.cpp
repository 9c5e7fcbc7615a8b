// The product scans of the checking screen: a scanned code becomes a product
// row and a quantity, which is refused or spread over the product's lots.
#include "domain/uCodigos.h"
#include "domain/uRegrasConferencia.h"
#include "domain/uTProduto.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTSaidaVolumeErro.h"
#include "infra/uClientDataSet.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uPrompts.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "infra/uDmPrincipal.h"

#include <QLineEdit>

namespace {

void PintarErro(QLineEdit* pCampo)
{
    pCampo->setStyleSheet(QStringLiteral("QLineEdit { background: red; color: white; }"));
}

// After the station connected again (a lost session), the lists show what
// the server holds: a count whose commit answer was lost is there or not,
// and the next scan is counted against it.
class TRecarregarAposReconexao {
public:
    explicit TRecarregarAposReconexao(TfrmSaidaConferir& pTela) : FTela(pTela) {}
    ~TRecarregarAposReconexao()
    {
        if (dmPrincipal && dmPrincipal->Reconexoes() != FReconexoes)
            TfrmPadrao::Executar([this] { FTela.AtualizarListas(); });
    }
    TRecarregarAposReconexao(const TRecarregarAposReconexao&) = delete;
    TRecarregarAposReconexao& operator=(const TRecarregarAposReconexao&) = delete;

private:
    TfrmSaidaConferir& FTela;
    const quint64 FReconexoes = dmPrincipal ? dmPrincipal->Reconexoes() : 0;
};

}  // namespace

void TfrmSaidaConferir::LerProduto(const QString& pCodigo)
{
    edtCodigoProduto->clear();
    const QString codigo = RemoverEspacos(pCodigo);
    if (codigo.isEmpty() || !vgVolume)
        return;
    TRecarregarAposReconexao recarregar(*this);
    try {
        ConferirProduto(codigo);
    } catch (const std::exception& e) {
        PintarErro(edtProduto);
        Prompts().MostrarErroConferencia(QStringLiteral("Informe esse Código: 077/454 ") + MensagemDe(e));
    }
    ReiniciarQuantidade();
    FocarProduto();
}

// The scan's steps; the rules they follow are in domain/uRegrasConferencia.h.
void TfrmSaidaConferir::ConferirProduto(const QString& pCodigo)
{
    try {
        vgProduto = vgVolume->PegarProdutoConferencia(pCodigo);
    } catch (const std::exception& e) {
        GerarErro(MensagemDe(e));
    }
    MostrarNomeProduto(vgProduto->Nome());
    const qint64 quantidade = QuantidadeDaLeitura(LocalizarProduto());
    if (AcimaDoSolicitado(*cdsProdutos, vgProduto->Codigo(), quantidade)) {
        RegistrarDivergencia(erQuantidadeAcima, vgProduto->Codigo());
        GerarErro(QStringLiteral("Operação inválida!\r\nA quantidade total Conferida está acima da quantidade Solicitada."));
    }
    std::vector<TContagemLote> contagens;
    try {
        contagens = ConferirLotes(quantidade);
    } catch (const ERecusa&) {
        // Another station changed the volume: show it as stored now.
        Executar([this] { AtualizarListas(); });
        throw;
    }
    AtualizarProduto(vgProduto->Codigo(), contagens);
}

namespace {

// The position of a row of pDados whose pCampos hold pValores, looked for
// from pInicio on, then from the top; -1 when none. The scanned product's
// rows sit at or after the current one: the search ends there, whatever the
// size of the volume.
int PosicaoDaChave(const TClientDataSet& pDados, const QStringList& pCampos, const std::vector<qint64>& pValores,
                   int pInicio)
{
    std::vector<int> campos;
    for (const QString& c : pCampos)
        campos.push_back(pDados.IndiceCampo(c));
    const int n = pDados.QuantidadeRegistros();
    const int inicio = pInicio >= 0 && pInicio < n ? pInicio : 0;
    for (int k = 0; k < n; ++k) {
        const int i = (inicio + k) % n;
        const TLinha linha = pDados.Linha(i);
        bool igual = true;
        for (size_t c = 0; c < campos.size() && igual; ++c)
            igual = linha.Valor(campos[c]).toLongLong() == pValores[c];
        if (igual)
            return i;
    }
    return -1;
}

}  // namespace

void TfrmSaidaConferir::AtualizarProduto(qint64 pCodigoProduto, const std::vector<TContagemLote>& pContagens)
{
    try {
        const QStringList chaveLote{QStringLiteral("cdLote"), QStringLiteral("cdEstoqueTipo"),
                                    QStringLiteral("cdEndereco")};
        const QStringList chaveProduto{QStringLiteral("cdProduto"), QStringLiteral("cdEstoqueTipo"),
                                       QStringLiteral("cdEndereco")};
        const int atual = cdsProdutos->RegistroAtual();
        // Every row first, then the edits: a row missing means the list
        // changed shape (reload it whole).
        std::vector<int> lotes, produtos;
        for (const TContagemLote& c : pContagens) {
            lotes.push_back(PosicaoDaChave(*cdsLotes, chaveLote, {c.Lote, c.EstoqueTipo, c.Endereco}, 0));
            produtos.push_back(
                PosicaoDaChave(*cdsProdutos, chaveProduto, {pCodigoProduto, c.EstoqueTipo, c.Endereco}, atual));
            if (lotes.back() < 0 || produtos.back() < 0) {
                AtualizarListas();
                return;
            }
        }
        for (size_t i = 0; i < pContagens.size(); ++i) {
            cdsLotes->IrPara(lotes[i]);
            cdsLotes->Editar(QStringLiteral("qtConferida"), pContagens[i].Quantidade);
        }
        for (size_t i = 0; i < pContagens.size(); ++i) {
            cdsProdutos->IrPara(produtos[i]);
            cdsProdutos->Editar(QStringLiteral("qtConferida"), cdsProdutos->AsInteger(QStringLiteral("qtConferida"))
                                                                   + pContagens[i].Quantidade - pContagens[i].Anterior);
        }
        if (atual >= 0)
            cdsProdutos->IrPara(atual);
        cdsProdutos->Localizar(QStringLiteral("cdProduto"), pCodigoProduto);
        AtualizarEficiencia();
    } catch (const std::exception& e) {
        GerarErro(QStringLiteral("Informe esse Código: Orvik WMS_07/0119 ") + MensagemDe(e));
    }
}

// The grid moves to the scanned product's first row, which the scan reads
// its package size from.
TLinha TfrmSaidaConferir::LocalizarProduto()
{
    try {
        if (!cdsProdutos->Localizar(QStringLiteral("cdProduto"), vgProduto->Codigo())) {
            RegistrarDivergencia(erProdutoNaoPertence, vgProduto->Codigo());
            GerarErro(QStringLiteral("Operação inválida!\r\nEste Produto não pertence a este Volume."));
        }
    } catch (const std::exception& e) {
        GerarErro(QStringLiteral("Informe esse Código: 812/058 ") + MensagemDe(e));
    }
    return cdsProdutos->LinhaAtual();
}

qint64 TfrmSaidaConferir::QuantidadeDaLeitura(const TLinha& pProduto) const
{
    return UnidadesDaLeitura(vgVolume->CaixaFechada(), edtQuantidade->text(),
                             pProduto.AsInteger(QStringLiteral("qtEmbalagem")), vgProduto->QtdEAN());
}

// All the lot totals of one scan are stored together, or none when the
// product's lots cannot take its units.
std::vector<TContagemLote> TfrmSaidaConferir::ConferirLotes(qint64 pQuantidade)
{
    const TDistribuicaoLotes distribuicao = DistribuirNosLotes(*cdsLotes, vgProduto->Codigo(), pQuantidade);
    if (distribuicao.Sobra > 0)
        GerarErro(QStringLiteral("Operação inválida!\r\nOs Lotes do Produto não comportam a quantidade informada."));
    if (!distribuicao.Contagens.empty())
        vgVolume->ConferirItens(distribuicao.Contagens);
    return distribuicao.Contagens;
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
