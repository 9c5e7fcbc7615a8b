#pragma once
#include <QString>

// Qt's own Brazilian Portuguese texts (file and print dialogs, the context
// menus of fields, the print preview's tooltips), from Qt's translations
// folder or, where the program is deployed with its own copy, from
// "translations" beside it. True when they were found and installed; without
// them those texts stay in English and the program still works.
bool CarregarTraducoesQt(const QString& pIdioma = QStringLiteral("pt_BR"));
