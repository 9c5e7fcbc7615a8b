#include "domain/data/uDmHistorico.h"

#include "infra/uDialeto.h"

TdmHistorico* dmHistorico = nullptr;

namespace {

// An empty :pDataHora means "now, by the server's clock, with milliseconds".
// Texts are cut to the 255 characters the columns hold.
QString SqlSalvar(const TDialeto& d)
{
    return QStringLiteral(
               "insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao)\n"
               "values (:pCdUsuario, :pCdFuncao, :pCdRegistro,\n"
               "        case when :pDataHora = '' then %1 else %2 end,\n"
               "        SUBSTRING(:pObservacao, 1, 255), SUBSTRING(:pEstacao, 1, 255),\n"
               "        SUBSTRING(:pModulo, 1, 255), SUBSTRING(:pVersao, 1, 255))")
        .arg(d.TextoParaDataHora(d.DataHoraAtual()), d.TextoParaDataHora(QStringLiteral(":pDataHora")));
}

}  // namespace

TdmHistorico::TdmHistorico()
    : TDataModule(QStringLiteral("dmHistorico")), qrySalvar(QStringLiteral("qrySalvar"), &SqlSalvar)
{
}
