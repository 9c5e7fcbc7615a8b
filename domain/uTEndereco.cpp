#include "domain/uTEndereco.h"

#include "domain/data/uDmEndereco.h"
#include "domain/uTEnderecoRua.h"
#include "domain/uTEnderecoSetor.h"
#include "domain/uTEnderecoTipo.h"
#include "infra/uFuncoes.h"

namespace {

// Quotes never belong to a stored address name; a name comes from typed or
// scanned text.
QString NomeParaBusca(QString pNome)
{
    pNome.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    return pNome.left(20);
}

}  // namespace

TEndereco::TEndereco(int pCodigo, const QString& pEndereco, int pVolume, bool pStatus)
    : TPadrao("TEndereco"),
      FCodigo(pCodigo),
      FEndereco(pEndereco),
      FRua(std::make_unique<TEnderecoRua>()),
      FSetor(std::make_unique<TEnderecoSetor>()),
      FTipo(std::make_unique<TEnderecoTipo>()),
      FVolume(pVolume),
      FStatus(pStatus)
{
}

TEndereco::~TEndereco() = default;

void TEndereco::SetRua(std::unique_ptr<TEnderecoRua> p) { FRua = std::move(p); }

void TEndereco::SetSetor(std::unique_ptr<TEnderecoSetor> p) { FSetor = std::move(p); }

void TEndereco::SetTipo(std::unique_ptr<TEnderecoTipo> p) { FTipo = std::move(p); }

std::unique_ptr<TEndereco> TEndereco::PegarEndereco(int pCodigo, const QString& pNome)
{
    auto q = dmEndereco->QryPegarEndereco.Usar();
    q->Param(QStringLiteral("pCdEndereco"), pCodigo);
    q->Param(QStringLiteral("pNmEndereco"), NomeParaBusca(pNome));
    q->Abrir();
    if (q->Eof())
        FalharBusca("TEndereco", QStringLiteral("Endereço não encontrado!"));

    auto endereco = std::make_unique<TEndereco>(
        q->Campo(QStringLiteral("cdEndereco")).AsInteger(), q->Campo(QStringLiteral("nmEndereco")).AsString(),
        q->Campo(QStringLiteral("Volume")).AsInteger(), q->Campo(QStringLiteral("Status")).AsBoolean());
    endereco->SetRua(std::make_unique<TEnderecoRua>(q->Campo(QStringLiteral("cdEnderecoRua")).AsInteger(),
                                                    q->Campo(QStringLiteral("nmEnderecoRua")).AsString()));
    endereco->SetSetor(std::make_unique<TEnderecoSetor>(q->Campo(QStringLiteral("cdEnderecoSetor")).AsInteger(),
                                                        q->Campo(QStringLiteral("nmEnderecoSetor")).AsString()));
    endereco->SetTipo(std::make_unique<TEnderecoTipo>(q->Campo(QStringLiteral("cdEnderecoTipo")).AsInteger(),
                                                      q->Campo(QStringLiteral("nmEnderecoTipo")).AsString()));
    return endereco;
}

QString TEndereco::FormatarEndereco(const QString& pEndereco, const QString& pMascara)
{
    QString mascara = pMascara;
    if (mascara.isEmpty()) {
        auto q = dmEndereco->QryGetMascara.Usar();
        q->Param(QStringLiteral("pNmEndereco"), pEndereco.left(15));
        q->Abrir();
        if (!q->Eof())
            mascara = q->Campo(QStringLiteral("Mascara")).AsString();
    }
    return FormatarEnderecoMascara(pEndereco, mascara);
}

QString TEndereco::EnderecoFormatado(const QString& pMascara) const
{
    return FormatarEnderecoMascara(FEndereco, pMascara);
}
