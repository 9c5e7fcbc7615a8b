#pragma once
#include <QByteArray>
#include <QString>

// The workstation's 8-bit code page for files other programs read and write
// (the log, the station file, 8-bit connection files). Characters it lacks are
// written as "?".
QByteArray ParaWindows1252(const QString& pTexto);
QString DeWindows1252(const QByteArray& pBytes);
