#include "domain/uTProduto.h"

#include "domain/data/uDmProduto.h"
#include "domain/uTEndereco.h"
#include "domain/uTFabricante.h"
#include "domain/uTProdutoControle.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"

namespace {

const QString SuporteNaoEncontrado = QStringLiteral("Informe esse Código: Orvik_789/112 ");
const QString SuporteLeitura = QStringLiteral("Informe esse Código: Orvik_789/453 ");

qint64 CodigoInt64(const QString& pCodigo)
{
    bool ok = false;
    const qint64 codigo = pCodigo.toLongLong(&ok);
    return ok ? codigo : 0;
}

int CodigoInt32(const QString& pCodigo)
{
    bool ok = false;
    const int codigo = pCodigo.toInt(&ok);
    return ok ? codigo : 0;
}

// Barcodes are varchar(255) (tbProdutoEAN.nmEAN). A longer code is neither a
// barcode nor a product code: it is refused before any statement runs, since a
// cut code could equal a shorter barcode and SQL Server refuses long text.
const int TamanhoMaximoCodigo = 255;

bool CodigoCabeNaColuna(const QString& pCodigo) { return pCodigo.size() <= TamanhoMaximoCodigo; }

// Opens a lookup with the code read as a number and as a barcode.
void AbrirBusca(TQuery& q, const QVariant& pCdProduto, const QString& pCodigo)
{
    q.Param(QStringLiteral("pCdProduto"), pCdProduto);
    q.Param(QStringLiteral("pNmEAN"), pCodigo);
    q.Abrir();
}

// The lot list has the same column types on every server: SQLite reports its
// text dates as text, and an integer column as 32-bit whatever it holds.
void TiparLotes(TPacoteDados& pLotes)
{
    for (size_t i = 0; i < pLotes.Colunas.size(); ++i) {
        TColunaPacote& coluna = pLotes.Colunas[i];
        const QString nome = coluna.Nome.toLower();
        if (nome == QLatin1String("nmlote"))
            continue;
        coluna.Tipo = nome.startsWith(QLatin1String("dt")) ? TTipoCampo::DataHora
                      : nome == QLatin1String("cdproduto") ? TTipoCampo::Inteiro64
                                                            : TTipoCampo::Inteiro;
        for (auto& linha : pLotes.Linhas) {
            const TCampo campo(linha[i]);
            if (campo.IsNull())
                continue;
            if (coluna.Tipo == TTipoCampo::DataHora)
                linha[i] = campo.AsDateTime();
            else if (coluna.Tipo == TTipoCampo::Inteiro64)
                linha[i] = campo.AsInt64();
            else
                linha[i] = campo.AsInteger();
        }
    }
}

}  // namespace

TProduto::TProduto() : TPadrao("TProduto") {}

TProduto::~TProduto() = default;

void TProduto::SetFabricante(std::unique_ptr<TFabricante> p) { FFabricante = std::move(p); }

void TProduto::SetControle(std::unique_ptr<TProdutoControle> p) { FControle = std::move(p); }

TEndereco* TProduto::Endereco()
{
    if (!FEndereco && FCodigoEndereco > 0)
        FEndereco = TEndereco::PegarEndereco(FCodigoEndereco);
    return FEndereco.get();
}

void TProduto::SetEndereco(std::unique_ptr<TEndereco> p)
{
    FEndereco = std::move(p);
    FCodigoEndereco = FEndereco ? FEndereco->Codigo() : 0;
}

std::unique_ptr<TProduto> TProduto::PegarProdutoConferencia(const QString& pCodigo)
{
    const QString codigo = RemoverEspacos(pCodigo);
    if (!CodigoCabeNaColuna(codigo))
        FalharBusca("TProduto", SuporteNaoEncontrado + QStringLiteral("Produto não encontrado!"));
    auto q = dmProduto->qryPegarProdutoConferencia.Usar();
    AbrirBusca(*q, CodigoInt64(codigo), codigo);
    if (q->Eof())
        FalharBusca("TProduto", SuporteNaoEncontrado + QStringLiteral("Produto não encontrado!"));
    try {
        auto produto = std::make_unique<TProduto>();
        produto->FCodigo = q->Campo(QStringLiteral("cdProduto")).AsInt64();
        produto->FNome = q->Campo(QStringLiteral("nmProduto")).AsString();
        produto->FQtdEAN = q->Campo(QStringLiteral("qtEAN")).AsInteger();
        return produto;
    } catch (const std::exception& e) {
        FalharBusca("TProduto", SuporteLeitura + MensagemDe(e));
    }
}

std::unique_ptr<TProduto> TProduto::PegarProduto(const QString& pCodigo)
{
    const QString codigo = RemoverEspacos(pCodigo);
    if (!CodigoCabeNaColuna(codigo))
        FalharBusca("TProduto", QStringLiteral("Produto não encontrado!"));
    auto q = dmProduto->qryPegarProduto.Usar();
    AbrirBusca(*q, CodigoInt32(codigo), codigo);
    if (q->Eof())
        FalharBusca("TProduto", QStringLiteral("Produto não encontrado!"));
    try {
        auto produto = std::make_unique<TProduto>();
        produto->Preencher(*q);
        return produto;
    } catch (const std::exception& e) {
        FalharBusca("TProduto", MensagemDe(e));
    }
}

void TProduto::Preencher(const TQuery& q)
{
    auto campo = [&q](const char* pNome) { return q.Campo(QLatin1String(pNome)); };
    FCodigo = campo("cdProduto").AsInt64();
    FNome = campo("nmProduto").AsString();
    FEmbalagem = campo("Embalagem").AsInteger();
    FAltura = campo("Altura").AsInteger();
    FLargura = campo("Largura").AsInteger();
    FComprimento = campo("Comprimento").AsInteger();
    FVolume = campo("Volume").AsInteger();
    FPeso = campo("Peso").AsInteger();
    FLiquido = campo("Liquido").AsInteger() == 1;
    FEstoqueMinimo = campo("EstoqueMinimo").AsInteger();
    FEstoqueMaximo = campo("EstoqueMaximo").AsInteger();
    FValidadeMinimaEntrada = campo("ValidadeMinimaEntrada").AsInteger();
    FDataValidadeMinimaEntrada = campo("dtValidadeMinimaEntrada").AsDateTime();
    FValidadeMinimaSaida = campo("ValidadeMinimaSaida").AsInteger();
    FDataValidadeMinimaSaida = campo("dtValidadeMinimaSaida").AsDateTime();
    FFabricante = std::make_unique<TFabricante>(campo("cdFabricante").AsInteger(), campo("nmFabricante").AsString());
    FControle = std::make_unique<TProdutoControle>(campo("cdProdutoControle").AsInteger(),
                                                   campo("nmProdutoControle").AsString());
    FCodigoEndereco = campo("cdEndereco").AsInteger();
    FCodigoEnderecoAntigo = FCodigoEndereco;
    FEAN = campo("nmEAN").AsString();
    FQtdEAN = campo("qtEAN").AsInteger();
    FSNGPC = campo("ControlSNGPC").AsBoolean();
}

TPacoteDados TProduto::ListarLotes(qint64 pCodigo)
{
    auto q = dmProduto->qryListarLotes.Usar();
    q->Param(QStringLiteral("pCdProduto"), pCodigo);
    q->Abrir();
    TPacoteDados lotes = q->Pacote();
    TiparLotes(lotes);
    return lotes;
}
