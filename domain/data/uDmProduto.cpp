#include "domain/data/uDmProduto.h"

#include "infra/uDialeto.h"

TdmProduto* dmProduto = nullptr;

namespace {

// A code may match several rows: the product code of a product with several
// barcodes, or a number that is one product's code and another's barcode.
// The rows are ranked so the lookups take the same one on every server:
// a barcode match before a product-code match, then the fewest units.
// (SQLite orders a UNION by the names given with AS only.)
const char* const OrdemDosCandidatos = " order by Ordem, qtEAN, cdProduto";

// Each lookup is two, joined by UNION ALL: by barcode (index ixProdutoEANCodigo)
// and by product code (the product's key). One OR across the two joined tables
// would leave the server nothing but a scan on every product scan. The barcode
// parameter takes the column's type from the dialect, so the comparison seeks
// the index. Both read without waiting for other stations' locks: a scan must
// not stall behind a long transaction elsewhere.
QString PegarProdutoConferencia(const TDialeto& d)
{
    return QStringLiteral(R"(
select pro.cdProduto as cdProduto, pro.nmProduto, ean.qtEAN as qtEAN, 0 as Ordem
  from tbProdutoEAN ean%1
 inner join tbProduto pro%1 on pro.cdProduto = ean.cdProduto
 where ean.nmEAN = %2
union all
select pro.cdProduto as cdProduto, pro.nmProduto, coalesce(ean.qtEAN, 1) as qtEAN, 1 as Ordem
  from tbProduto pro%1
  left join tbProdutoEAN ean%1 on ean.cdProduto = pro.cdProduto
 where pro.cdProduto = :pCdProduto
)").arg(d.SemBloqueio(), d.ParametroTexto(QStringLiteral(":pNmEAN")))
        + QLatin1String(OrdemDosCandidatos);
}

const char* const ColunasProduto = R"(pro.cdProduto as cdProduto, pro.nmProduto, pro.Embalagem, pro.Altura, pro.Largura,
       pro.Comprimento, pro.Volume, pro.Peso, pro.Liquido, pro.EstoqueMinimo, pro.EstoqueMaximo,
       pro.ValidadeMinimaEntrada, pro.dtValidadeMinimaEntrada,
       pro.ValidadeMinimaSaida, pro.dtValidadeMinimaSaida,
       pro.cdFabricante, pro.nmFabricante, pro.cdProdutoControle, pro.nmProdutoControle,
       pro.cdEndereco, pro.nmEndereco, pro.nmEAN, pro.ControlSNGPC)";

// Barcodes are compared with leading zeros ignored on both sides. A code of
// zeros only is left with nothing to compare: it matches no barcode (SQL
// Server's STUFF gives NULL there, SQLite's ltrim an empty text).
QString PegarProduto(const TDialeto& d)
{
    const QString codigo = d.ParametroTexto(QStringLiteral(":pNmEAN"));
    const QString semZeros = d.SemZerosAEsquerda(codigo);
    return QStringLiteral(R"(
select %1,
       ean.qtEAN as qtEAN, case when ean.nmEAN = %3 then 0 else 1 end as Ordem
  from tbProdutoEAN ean%2
 inner join vwProduto pro%2 on pro.cdProduto = ean.cdProduto
 where %4 = %5 and %5 <> ''
union all
select %1,
       coalesce(ean.qtEAN, 1) as qtEAN, 2 as Ordem
  from vwProduto pro%2
  left join tbProdutoEAN ean%2 on ean.cdProduto = pro.cdProduto
 where pro.cdProduto = :pCdProduto
)").arg(QLatin1String(ColunasProduto), d.SemBloqueio(), codigo,
        d.SemZerosAEsquerda(QStringLiteral("ean.nmEAN")), semZeros)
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
