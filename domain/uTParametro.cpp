#include "domain/uTParametro.h"

#include "domain/data/uDmParametro.h"

QString TParametro::PegarParametro(const QString& pNome)
{
    TQuery& q = dmParametro->qryPegarParametro;
    q.Fechar();
    q.Param(QStringLiteral("pNmParametro"), pNome.left(255));
    q.Abrir();
    if (q.Eof()) {
        q.Fechar();
        FalharBusca("TParametro", QStringLiteral("Parâmetro \"%1\" não encontrado!").arg(pNome));
    }
    QString valor = q.Campo(QStringLiteral("vlParametro")).AsString();
    q.Fechar();
    return valor;
}
