#include "domain/data/uDmSaidaVolumeErro.h"

#include "infra/uDialeto.h"

TdmSaidaVolumeErro* dmSaidaVolumeErro = nullptr;

namespace {

// One statement each, so that the new code, the "first error stays" check
// and the insert happen together. On SQL Server both reads of the register
// hold their locks until the statement ends, so two stations cannot take the
// same code nor both insert the same (volume, product); on SQLite a writing
// statement holds the database's write lock from its start.
QString SqlRegistrarErro(const TDialeto& d, const char* pTabela, const char* pCodigo, const char* pData,
                         const char* pColunaCulpado, const QString& pCulpado)
{
    const QString tabela = QLatin1String(pTabela);
    return QStringLiteral(
               "insert into %1 (%2, %3, cdVolume, cdProduto, cdErroTipo, %4)\n"
               "select %5, %6, :pCdVolume, :pCdProduto, :pCdErroTipo,\n"
               "       %7\n"
               " where not exists (select 1 from %1 err%8\n"
               "                    where err.cdVolume = :pCdVolume and err.cdProduto = :pCdProduto)")
        .arg(tabela, QLatin1String(pCodigo), QLatin1String(pData), QLatin1String(pColunaCulpado),
             d.ProximoCodigo(QLatin1String(pCodigo), tabela), d.Hoje(), pCulpado, d.BloqueioAtualizacao());
}

// The address the product was picked from. A product picked from several
// addresses of the volume is charged to the lowest address code.
const char* const kEnderecoSeparado =
    "(select min(vl.cdEndereco)\n"
    "          from tbSaidaVolumeLote vl\n"
    "         inner join tbLote lot on lot.cdLote = vl.cdLote\n"
    "         where vl.cdVolume = :pCdVolume and lot.cdProduto = :pCdProduto)";

// The user who finished the first check; when several did (the volume was
// checked again after a cancelled re-check), the one who finished last.
const char* const kUsuarioConferente =
    "(select max(his.cdUsuario)\n"
    "          from tbSaidaVolumeHistorico his\n"
    "         where his.cdVolume = :pCdVolume and his.cdVolumeStatus = 6\n"
    "           and his.DataHora = (select max(ult.DataHora) from tbSaidaVolumeHistorico ult\n"
    "                                where ult.cdVolume = :pCdVolume and ult.cdVolumeStatus = 6))";

QString SqlRegistrarErroSeparacao(const TDialeto& d)
{
    return SqlRegistrarErro(d, "tbSaidaVolumeErroSeparacao", "cdErroSeparacao", "dtErroSeparacao", "cdEndereco",
                            QString::fromUtf8(kEnderecoSeparado));
}

QString SqlRegistrarErroConferencia(const TDialeto& d)
{
    return SqlRegistrarErro(d, "tbSaidaVolumeErroConferencia", "cdErroConferencia", "dtErroConferencia",
                            "cdUsuario", QString::fromUtf8(kUsuarioConferente));
}

}  // namespace

TdmSaidaVolumeErro::TdmSaidaVolumeErro()
    : TDataModule(QStringLiteral("dmSaidaVolumeErro")),
      qryRegistrarErroSeparacao(QStringLiteral("qryRegistrarErroSeparacao"), &SqlRegistrarErroSeparacao),
      qryRegistrarErroConferencia(QStringLiteral("qryRegistrarErroConferencia"), &SqlRegistrarErroConferencia)
{
}
