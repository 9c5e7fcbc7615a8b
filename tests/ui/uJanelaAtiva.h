#pragma once
#include <QApplication>
#include <QTest>
#include <QWidget>

// Waits until pJanela's window is the one the keyboard reaches. QTest's own
// wait does not tell a dialog apart from its parent (a window counts as active
// while its parent is), and under a real window system a dialog is activated
// a moment after it shows: keys sent in between reach the parent's focus.
inline bool JanelaAtiva(QWidget* pJanela, int pTempoMs = 5000)
{
    QWidget* janela = pJanela->window();
    return QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; }, pTempoMs);
}
