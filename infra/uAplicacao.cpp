#include "infra/uAplicacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>

namespace {
QString gPasta;
bool gTerminoSolicitado = false;
}  // namespace

namespace Aplicacao {

QString Pasta()
{
    if (gPasta.isEmpty())
        return QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    return gPasta;
}

void DefinirPasta(const QString& pPasta)
{
    gPasta = pPasta.isEmpty() ? QString() : QDir(pPasta).absolutePath() + QLatin1Char('/');
}

void SolicitarTermino()
{
    gTerminoSolicitado = true;
    if (auto app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool TerminoSolicitado() { return gTerminoSolicitado; }

void RedefinirTermino() { gTerminoSolicitado = false; }

}  // namespace Aplicacao
