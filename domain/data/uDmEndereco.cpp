#include "domain/data/uDmEndereco.h"

#include "infra/uDialeto.h"

TdmEndereco* dmEndereco = nullptr;

TdmEndereco::TdmEndereco()
    : TDataModule(QStringLiteral("dmEndereco")),
      // Code and name are both unique; should they name two different
      // addresses, the code decides.
      // Names are compared as the column's type (the dialect's text parameter),
      // so the server seeks the unique index on nmEndereco.
      QryPegarEndereco(QStringLiteral("QryPegarEndereco"), [](const TDialeto& d) { return QStringLiteral(R"(
select ende.cdEndereco, ende.nmEndereco, ende.Volume, ende.Status,
       rua.cdEnderecoRua, rua.nmEnderecoRua,
       setor.cdEnderecoSetor, setor.nmEnderecoSetor,
       tipo.cdEnderecoTipo, tipo.nmEnderecoTipo
  from tbEndereco ende
 inner join tbEnderecoRua rua on rua.cdEnderecoRua = ende.cdEnderecoRua
 inner join tbEnderecoSetor setor on setor.cdEnderecoSetor = ende.cdEnderecoSetor
 inner join tbProdutoControle ctl on ctl.cdProdutoControle = setor.cdProdutoControle
 inner join tbEnderecoTipo tipo on tipo.cdEnderecoTipo = ende.cdEnderecoTipo
 where ende.cdEndereco = :pCdEndereco
    or ende.nmEndereco = %1
 order by case when ende.cdEndereco = :pCdEndereco then 0 else 1 end
)").arg(d.ParametroTexto(QStringLiteral(":pNmEndereco"))); }),
      QryGetMascara(QStringLiteral("QryGetMascara"), [](const TDialeto& d) { return QStringLiteral(R"(
select tipo.Mascara
  from tbEndereco ende
 inner join tbEnderecoTipo tipo on tipo.cdEnderecoTipo = ende.cdEnderecoTipo
 where ende.nmEndereco = %1
)").arg(d.ParametroTexto(QStringLiteral(":pNmEndereco"))); })
{
}
