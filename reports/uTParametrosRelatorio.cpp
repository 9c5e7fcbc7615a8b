#include "reports/uTParametrosRelatorio.h"

#include "infra/uAplicacao.h"
#include "infra/uFuncoes.h"

TParametrosRelatorio TParametrosRelatorio::DaEstacao(int pCodigoUsuario, const QString& pNomeUsuario)
{
    return {Aplicacao::Nome, ObterVersao(), QString::number(pCodigoUsuario) + QStringLiteral(" - ") + pNomeUsuario};
}
