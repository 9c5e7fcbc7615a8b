#include "domain/uTParametro.h"

#include "domain/data/uDmParametro.h"

QString TParametro::PegarParametro(const QString& pNome)
{
    auto q = dmParametro->qryPegarParametro.Usar();
    q->Param(QStringLiteral("pNmParametro"), pNome.left(255));
    q->Abrir();
    if (q->Eof())
        FalharBusca("TParametro", QStringLiteral("Parâmetro \"%1\" não encontrado!").arg(pNome));
    QString valor = q->Campo(QStringLiteral("vlParametro")).AsString();
    return valor;
}
