#include "domain/data/uDmCaixa.h"

#include "infra/uDialeto.h"

TdmCaixa* dmCaixa = nullptr;

TdmCaixa::TdmCaixa()
    : TDataModule(QStringLiteral("dmCaixa")),
      qryPegarCaixa(QStringLiteral("qryPegarCaixa"),
                    QStringLiteral("select cx.cdCaixa, cx.cdCaixaStatus, sts.nmCaixaStatus,\n"
                                   "       coalesce(mtv.cdCaixaMotivoRetirada, 0) as cdCaixaMotivoRetirada,\n"
                                   "       coalesce(mtv.nmCaixaMotivoRetirada, '') as nmCaixaMotivoRetirada,\n"
                                   "       cx.cdCaixaTipo\n"
                                   "  from tbCaixa cx\n"
                                   " inner join tbCaixaStatus sts on sts.cdCaixaStatus = cx.cdCaixaStatus\n"
                                   "  left join tbCaixaMotivoRetirada mtv on mtv.cdCaixaMotivoRetirada = cx.cdCaixaMotivoRetirada\n"
                                   " where cx.cdCaixa = :pCdCaixa")),
      qryRegistrarRetorno(QStringLiteral("qryRegistrarRetorno"),
                          QStringLiteral("update tbCaixa set cdCaixaStatus = 1, cdCaixaMotivoRetirada = null\n"
                                         " where cdCaixa = :pCdCaixa")),
      qryBloquear(QStringLiteral("qryBloquear"),
                  [](const TDialeto& d) {
                      return QStringLiteral("select cdCaixaStatus from tbCaixa%1 where cdCaixa = :pCdCaixa%2")
                          .arg(d.BloqueioAtualizacao(), d.BloqueioAtualizacaoFinal());
                  })
{
}
