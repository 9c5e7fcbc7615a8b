#pragma once
#include <QString>
#include <QVariantList>

// Fills "%s" and "%d" of a format with the arguments in order ("%%" is a
// percent sign); the form the log's formatted entry points take.
QString Formatar(const QString& pFormato, const QVariantList& pArgumentos);
