#pragma once
#include "infra/uFuncoes.h"
#include "infra/uPrompts.h"
#include "ui/shell/uPromptsQt.h"
#include "tests/ui/uJanelaAtiva.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// What a real question did while a scanner and then a person typed into it.
struct TLeituraNaPergunta {
    QStringList Perguntas;           // the texts of the questions shown
    QStringList Padroes;             // the button Enter pressed on each ("Sim", "Não")
    int Bipes = 0;                   // error sounds heard
    bool AbertaAposLeitura = true;   // every question still open after the scan
};

// Runs pAcao with the real message boxes installed. Each question that opens
// gets pLeitura typed at scanner pace (the code and its Enter at once), then,
// after a person's pause, one Enter. The scripted prompts pPadrao come back
// afterwards.
inline TLeituraNaPergunta LerNaPergunta(const QString& pLeitura, IPrompts* pPadrao,
                                        const std::function<void()>& pAcao)
{
    TLeituraNaPergunta r;
    DefinirBipeSistema([&r] { ++r.Bipes; });
    TPromptsQt caixas;
    DefinirPrompts(&caixas);
    bool agindo = false;
    QTimer operador;
    operador.setInterval(20);
    QObject::connect(&operador, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (agindo || !caixa || !caixa->isVisible())
            return;
        if (caixa->buttons().size() < 2) {  // a message, not a question
            caixa->accept();
            return;
        }
        agindo = true;
        if (!JanelaAtiva(caixa))
            ADD_FAILURE() << "the question is not active";
        auto foco = [caixa]() -> QWidget* {
            QWidget* f = QApplication::focusWidget();
            return f && caixa->isAncestorOf(f) ? f : caixa;
        };
        r.Perguntas << caixa->text();
        r.Padroes << (caixa->defaultButton() ? caixa->defaultButton()->text() : QString());
        for (QChar c : pLeitura)
            QTest::keyClick(foco(), c.toLatin1());
        QTest::keyClick(foco(), Qt::Key_Return);
        r.AbertaAposLeitura = r.AbertaAposLeitura && caixa->isVisible();
        if (caixa->isVisible()) {
            QTest::qWait(300);  // a person reads the question
            QTest::keyClick(foco(), Qt::Key_Return);
        }
        if (caixa->isVisible())
            caixa->reject();
        agindo = false;
    });
    operador.start();
    pAcao();
    operador.stop();
    DefinirPrompts(pPadrao);
    DefinirBipeSistema(nullptr);
    return r;
}
