#include "ui/shell/uTraducao.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

bool CarregarTraducoesQt(const QString& pIdioma)
{
    const QStringList pastas = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& pasta : pastas) {
        // "qt_pt_BR" gathers the catalogues of every Qt module installed.
        auto* tradutor = new QTranslator(QCoreApplication::instance());
        if (tradutor->load(QStringLiteral("qt_") + pIdioma, pasta) && QCoreApplication::installTranslator(tradutor))
            return true;
        delete tradutor;
    }
    return false;
}
