#include "ui/shell/uMotorRelatorio.h"

#include "infra/uAplicacao.h"
#include "infra/uPrompts.h"

namespace {
TMotorRelatorio gMotor;
}

void DefinirMotorRelatorio(TMotorRelatorio pMotor) { gMotor = std::move(pMotor); }

void ExecutarRelatorio(const TPedidoRelatorio& pPedido)
{
    if (gMotor) {
        gMotor(pPedido);
        return;
    }
    Prompts().Informar(QStringLiteral("A impressão do relatório \"%1\" ainda não está disponível nesta versão.")
                           .arg(pPedido.Relatorio),
                       Aplicacao::Titulo, TIcone::Aviso);
}
