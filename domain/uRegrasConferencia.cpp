#include "domain/uRegrasConferencia.h"

#include "domain/uCodigos.h"
#include "infra/uClientDataSet.h"
#include "infra/uErro.h"

TAberturaVolume AberturaVolume(int pStatus)
{
    using E = TExigenciaAbertura;
    using C = TCicloAbertura;
    switch (pStatus) {
    case svProcessado:
    case svRegistradoExpedicao:
    case svCarregado:
    case svEmTransito:
    case svEntregue:
    case svCancelado: return {E::Recusada, C::Nenhum, false};
    case svEtiquetaImpressa: return {E::SomenteCaixaFechada, C::Conferencia, true};
    case svEmSeparacao: return {E::SeparacaoEmAndamento, C::Conferencia, true};
    case svSeparado: return {E::Caixa, C::Conferencia, true};
    case svEmConferencia: return {E::ConferenciaIniciada, C::Conferencia, false};
    case svConferido:
    case svReconferido: return {E::Reconferencia, C::Reconferencia, true};
    case svEmReconferencia: return {E::Reconferencia, C::Reconferencia, false};
    default: return {};
    }
}

bool CancelaReconferencia(int pStatus, bool pReconferencia)
{
    return pStatus != svEmConferencia || pReconferencia;
}

qint64 QuantidadeInformada(const QString& pTexto)
{
    bool ok = false;
    const qint64 valor = pTexto.trimmed().toLongLong(&ok);
    if (!ok)
        throw EErro(QStringLiteral("Quantidade inválida!\r\n'%1' não é um número inteiro.").arg(pTexto));
    if (valor <= 0)
        throw EErro(QStringLiteral("Quantidade inválida!\r\nInforme uma quantidade maior que zero."));
    return valor;
}

qint64 UnidadesDaLeitura(bool pCaixaFechada, const QString& pQuantidade, int pEmbalagem, int pQtdEAN)
{
    if (pCaixaFechada)
        return QuantidadeInformada(pQuantidade);
    const qint64 pacotes = pQuantidade.trimmed().isEmpty() ? 1 : QuantidadeInformada(pQuantidade);
    const qint64 embalagem = qMax(1, pEmbalagem);
    return embalagem == 1 ? pacotes * pQtdEAN : pacotes * embalagem;
}

bool AcimaDoSolicitado(const TClientDataSet& pProdutos, qint64 pProduto, qint64 pUnidades)
{
    const int produto = pProdutos.IndiceCampo(QStringLiteral("cdProduto"));
    const int solicitada = pProdutos.IndiceCampo(QStringLiteral("qtSolicitada"));
    const int conferida = pProdutos.IndiceCampo(QStringLiteral("qtConferida"));
    qint64 totalSolicitada = 0;
    qint64 totalConferida = 0;
    for (int i = 0; i < pProdutos.QuantidadeLinhas(); ++i) {
        const TLinha linha(&pProdutos, i);
        if (linha.Valor(produto).toLongLong() != pProduto)
            continue;
        totalSolicitada += linha.Valor(solicitada).toLongLong();
        totalConferida += linha.Valor(conferida).toLongLong();
    }
    return pUnidades + totalConferida > totalSolicitada;
}

TDistribuicaoLotes DistribuirNosLotes(const TClientDataSet& pLotes, qint64 pProduto, qint64 pUnidades)
{
    const int produto = pLotes.IndiceCampo(QStringLiteral("cdProduto"));
    TDistribuicaoLotes d;
    d.Sobra = pUnidades;
    for (int i = 0; i < pLotes.QuantidadeLinhas() && d.Sobra > 0; ++i) {
        const TLinha lote(&pLotes, i);
        if (lote.Valor(produto).toLongLong() != pProduto)
            continue;
        const int solicitada = lote.AsInteger(QStringLiteral("qtSolicitada"));
        const int conferida = lote.AsInteger(QStringLiteral("qtConferida"));
        if (solicitada <= conferida)
            continue;
        const qint64 parte = qMin<qint64>(solicitada - conferida, d.Sobra);
        d.Sobra -= parte;
        d.Contagens.push_back({lote.AsInteger(QStringLiteral("cdLote")), lote.AsInteger(QStringLiteral("cdEstoqueTipo")),
                               lote.AsInteger(QStringLiteral("cdEndereco")), int(conferida + parte), conferida});
    }
    return d;
}

bool ProdutoPendente(const TLinha& pProduto)
{
    return pProduto.AsInteger(QStringLiteral("qtSolicitada")) > pProduto.AsInteger(QStringLiteral("qtConferida"));
}

TPendenciasVolume PendenciasDoVolume(const TClientDataSet& pProdutos)
{
    TPendenciasVolume p;
    for (int i = 0; i < pProdutos.QuantidadeRegistros(); ++i) {
        const TLinha linha = pProdutos.Linha(i);
        if (ProdutoPendente(linha))
            p.Produtos.push_back(linha.AsInt64(QStringLiteral("cdProduto")));
        if (linha.AsInteger(QStringLiteral("qtConferida")) > 0)
            p.AlgumConferido = true;
    }
    return p;
}

bool PendenciaExigePermissao(bool pReconferencia, int pEficiencia, double pEficienciaMinima)
{
    return pReconferencia || pEficiencia < pEficienciaMinima;
}
