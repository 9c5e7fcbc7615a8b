#pragma once
#include <QString>
#include <functional>

class QWidget;
class TfrmPadrao;

// Windows of the layers above ui (the reports) that the main window opens by
// class name: each layer registers its own at start-up, so ui never depends
// on them.
using TCriarJanela = std::function<TfrmPadrao*(QWidget* pPai)>;

void RegistrarJanela(const QString& pClasse, TCriarJanela pCriar);
// The window of that class: the one already open, or a new one. Raises EErro
// when no layer registered the class.
TfrmPadrao* CriarJanela(const QString& pClasse, QWidget* pPai);
