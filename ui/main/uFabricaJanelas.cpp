#include "ui/main/uFabricaJanelas.h"

#include "infra/uErro.h"

#include <QHash>

namespace {
QHash<QString, TCriarJanela>& Fabricas()
{
    static QHash<QString, TCriarJanela> fabricas;
    return fabricas;
}
}  // namespace

void RegistrarJanela(const QString& pClasse, TCriarJanela pCriar) { Fabricas().insert(pClasse, std::move(pCriar)); }

TfrmPadrao* CriarJanela(const QString& pClasse, QWidget* pPai)
{
    const auto fabrica = Fabricas().constFind(pClasse);
    if (fabrica == Fabricas().constEnd())
        throw EErro(QStringLiteral("A janela %1 não está disponível nesta versão.").arg(pClasse));
    return (*fabrica)(pPai);
}
