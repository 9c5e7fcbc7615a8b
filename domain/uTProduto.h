#pragma once
#include "domain/uTPadrao.h"
#include "infra/uPacoteDados.h"

#include <QDateTime>
#include <memory>

class TEndereco;
class TFabricante;
class TProdutoControle;
class TQuery;

// A product as the checking station reads it; nothing here writes products.
class TProduto : public TPadrao {
public:
    TProduto();
    ~TProduto() override;

    // The checking screen's scan: the code is a 64-bit product code or any of
    // the product's barcodes, matched exactly. Fills Codigo, Nome and QtdEAN,
    // the units the scanned code stands for. Raises
    // "Informe esse Código: Orvik_789/112 Produto não encontrado!".
    static std::unique_ptr<TProduto> PegarProdutoConferencia(const QString& pCodigo);
    // The full product by a 32-bit product code or a barcode, leading zeros
    // ignored on both sides. Raises "Produto não encontrado!".
    static std::unique_ptr<TProduto> PegarProduto(const QString& pCodigo);
    // The product's lots with their stock by area and in total.
    static TPacoteDados ListarLotes(qint64 pCodigo);

    qint64 Codigo() const { return FCodigo; }
    void SetCodigo(qint64 p) { FCodigo = p; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& p) { FNome = p; }
    int Embalagem() const { return FEmbalagem; }
    void SetEmbalagem(int p) { FEmbalagem = p; }
    int Altura() const { return FAltura; }
    void SetAltura(int p) { FAltura = p; }
    int Largura() const { return FLargura; }
    void SetLargura(int p) { FLargura = p; }
    int Comprimento() const { return FComprimento; }
    void SetComprimento(int p) { FComprimento = p; }
    int Volume() const { return FVolume; }
    void SetVolume(int p) { FVolume = p; }
    int Peso() const { return FPeso; }
    void SetPeso(int p) { FPeso = p; }
    bool Liquido() const { return FLiquido; }
    void SetLiquido(bool p) { FLiquido = p; }
    int EstoqueMinimo() const { return FEstoqueMinimo; }
    void SetEstoqueMinimo(int p) { FEstoqueMinimo = p; }
    int EstoqueMaximo() const { return FEstoqueMaximo; }
    void SetEstoqueMaximo(int p) { FEstoqueMaximo = p; }
    int QtdEstoque() const { return FQtdEstoque; }
    void SetQtdEstoque(int p) { FQtdEstoque = p; }
    int QtdCrosDocking() const { return FQtdCrosDocking; }
    void SetQtdCrosDocking(int p) { FQtdCrosDocking = p; }
    int QtdEstoqueGeral() const { return FQtdEstoqueGeral; }
    void SetQtdEstoqueGeral(int p) { FQtdEstoqueGeral = p; }
    int ValidadeMinimaEntrada() const { return FValidadeMinimaEntrada; }
    void SetValidadeMinimaEntrada(int p) { FValidadeMinimaEntrada = p; }
    int ValidadeMinimaSaida() const { return FValidadeMinimaSaida; }
    void SetValidadeMinimaSaida(int p) { FValidadeMinimaSaida = p; }
    QDateTime DataValidadeMinimaEntrada() const { return FDataValidadeMinimaEntrada; }
    void SetDataValidadeMinimaEntrada(const QDateTime& p) { FDataValidadeMinimaEntrada = p; }
    QDateTime DataValidadeMinimaSaida() const { return FDataValidadeMinimaSaida; }
    void SetDataValidadeMinimaSaida(const QDateTime& p) { FDataValidadeMinimaSaida = p; }
    TFabricante* Fabricante() const { return FFabricante.get(); }
    void SetFabricante(std::unique_ptr<TFabricante> p);
    TProdutoControle* Controle() const { return FControle.get(); }
    void SetControle(std::unique_ptr<TProdutoControle> p);
    // Loaded on first read; nullptr when the product has no address.
    TEndereco* Endereco();
    // Frees the address held before; the product's address code follows the
    // new one (0 for none).
    void SetEndereco(std::unique_ptr<TEndereco> p);
    int CodigoEndereco() const { return FCodigoEndereco; }
    int CodigoEnderecoAntigo() const { return FCodigoEnderecoAntigo; }
    QString EAN() const { return FEAN; }
    void SetEAN(const QString& p) { FEAN = p; }
    int QtdEAN() const { return FQtdEAN; }
    void SetQtdEAN(int p) { FQtdEAN = p; }
    bool SNGPC() const { return FSNGPC; }
    void SetSNGPC(bool p) { FSNGPC = p; }

private:
    // The full product from a row of qryPegarProduto.
    void Preencher(const TQuery& q);

    qint64 FCodigo = 0;
    QString FNome;
    int FEmbalagem = 0;
    int FAltura = 0;
    int FLargura = 0;
    int FComprimento = 0;
    int FVolume = 0;
    int FPeso = 0;
    bool FLiquido = false;
    int FEstoqueMinimo = 0;
    int FEstoqueMaximo = 0;
    int FQtdEstoque = 0;
    int FQtdCrosDocking = 0;
    int FQtdEstoqueGeral = 0;
    int FValidadeMinimaEntrada = 0;
    int FValidadeMinimaSaida = 0;
    QDateTime FDataValidadeMinimaEntrada;
    QDateTime FDataValidadeMinimaSaida;
    std::unique_ptr<TFabricante> FFabricante;
    std::unique_ptr<TProdutoControle> FControle;
    std::unique_ptr<TEndereco> FEndereco;
    int FCodigoEndereco = 0;
    // The address the product had when it was read.
    int FCodigoEnderecoAntigo = 0;
    QString FEAN;
    int FQtdEAN = 0;
    bool FSNGPC = false;
};
