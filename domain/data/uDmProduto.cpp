#include "domain/data/uDmProduto.h"

#include "infra/uDialeto.h"

TdmProduto* dmProduto = nullptr;

namespace {

// A code may match several rows: the product code of a product with several
// barcodes, or a number that is one product's code and another's barcode.
// The rows are ranked so the lookups take the same one on every server:
// a barcode match before a product-code match, then the fewest units.
const char* const OrdemDosCandidatos = " order by Ordem, qtEAN, pro.cdProduto";

// Both lookups read without waiting for other stations' locks: a scan must
// not stall behind a long transaction elsewhere.
QString PegarProdutoConferencia(const TDialeto& d)
{
    return QStringLiteral(R"(
select distinct pro.cdProduto, pro.nmProduto, coalesce(ean.qtEAN, 1) as qtEAN,
       case when ean.nmEAN = :pNmEAN then 0 else 1 end as Ordem
  from tbProduto pro%1
  left join tbProdutoEAN ean%1 on ean.cdProduto = pro.cdProduto
 where pro.cdProduto = :pCdProduto
    or ean.nmEAN = :pNmEAN
)").arg(d.SemBloqueio())
        + QLatin1String(OrdemDosCandidatos);
}

// Barcodes are compared with leading zeros ignored on both sides. A code of
// zeros only is left with nothing to compare: it matches no barcode (SQL
// Server's STUFF gives NULL there, SQLite's ltrim an empty text).
QString PegarProduto(const TDialeto& d)
{
    const QString mesmoEan = QStringLiteral("(%1 = %2 and %2 <> '')")
                                 .arg(d.SemZerosAEsquerda(QStringLiteral("ean.nmEAN")),
                                      d.SemZerosAEsquerda(QStringLiteral(":pNmEAN")));
    return QStringLiteral(R"(
select distinct pro.cdProduto, pro.nmProduto, pro.Embalagem, pro.Altura, pro.Largura,
       pro.Comprimento, pro.Volume, pro.Peso, pro.Liquido, pro.EstoqueMinimo, pro.EstoqueMaximo,
       pro.ValidadeMinimaEntrada, pro.dtValidadeMinimaEntrada,
       pro.ValidadeMinimaSaida, pro.dtValidadeMinimaSaida,
       pro.cdFabricante, pro.nmFabricante, pro.cdProdutoControle, pro.nmProdutoControle,
       pro.cdEndereco, pro.nmEndereco, pro.nmEAN, pro.ControlSNGPC,
       coalesce(ean.qtEAN, 1) as qtEAN,
       case when ean.nmEAN = :pNmEAN then 0 when %2 then 1 else 2 end as Ordem
  from vwProduto pro%1
  left join tbProdutoEAN ean%1 on ean.cdProduto = pro.cdProduto
 where pro.cdProduto = :pCdProduto
    or %2
)").arg(d.SemBloqueio(), mesmoEan)
        + QLatin1String(OrdemDosCandidatos);
}

}  // namespace

TdmProduto::TdmProduto()
    : TDataModule(QStringLiteral("dmProduto")),
      qryPegarProduto(QStringLiteral("qryPegarProduto"), PegarProduto),
      qryPegarProdutoConferencia(QStringLiteral("qryPegarProdutoConferencia"), PegarProdutoConferencia),
      // Each stock table is summed on its own: joining them all to the lot
      // would multiply every sum by the row counts of the others.
      qryListarLotes(QStringLiteral("qryListarLotes"), QStringLiteral(R"(
select tmp.cdProduto, tmp.cdLote, tmp.nmLote, tmp.dtFabricacao, tmp.dtVencimento,
       tmp.qtEspera, tmp.qtEstoque, tmp.qtSegregada, tmp.qtCrossDocking,
       (tmp.qtEspera + tmp.qtEstoque + qtSegregada + qtCrossDocking) as qtTotal
  from (select lot.cdProduto, lot.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento,
               coalesce((select sum(esp.qtLote) from tbEstoqueEspera esp
                          where esp.cdLote = lot.cdLote), 0) as qtEspera,
               coalesce((select sum(pro.qtLote) from tbEstoqueProducao pro
                          where pro.cdLote = lot.cdLote), 0) as qtEstoque,
               coalesce((select sum(seg.qtLote) from tbEstoqueSegregado seg
                          where seg.cdLote = lot.cdLote), 0) as qtSegregada,
               coalesce((select sum(crd.qtLote) from tbEstoqueCrossDocking crd
                          where crd.cdLote = lot.cdLote), 0) as qtCrossDocking
          from tbLote lot
         where lot.cdProduto = :pCdProduto) tmp
)"))
{
}
