#include "domain/uTHistorico.h"

#include "domain/data/uDmHistorico.h"

void THistorico::Salvar()
{
    auto q = dmHistorico->qrySalvar.Usar();
    q->Param(QStringLiteral("pCdUsuario"), FCodigoUsuario)
        .Param(QStringLiteral("pCdFuncao"), FCodigoFuncao)
        .Param(QStringLiteral("pCdRegistro"), FCodigoRegistro)
        .Param(QStringLiteral("pEstacao"), FEstacao)
        .Param(QStringLiteral("pModulo"), FModulo)
        .Param(QStringLiteral("pVersao"), FVersao)
        .Param(QStringLiteral("pObservacao"), FObservacao)
        // A time set by the program is kept to the minute.
        .Param(QStringLiteral("pDataHora"),
               FDataHora.isValid() ? FDataHora.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString());
    q->Executar();
}
