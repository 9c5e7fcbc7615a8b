#pragma once
#include "reports/uTModeloHtml.h"

#include <QPageLayout>
#include <QString>
#include <optional>

// One report of the project file: its page and its two layouts.
struct TDefinicaoRelatorio {
    QString Nome;
    QString Titulo;
    QPageLayout::Orientation Orientacao = QPageLayout::Portrait;
    double MargemMm = 12;
    std::optional<TModeloHtml> Corpo;
    std::optional<TModeloHtml> Rodape;  // drawn at the foot of every page
};
