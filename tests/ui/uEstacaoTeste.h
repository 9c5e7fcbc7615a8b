#pragma once
#include "domain/uTUsuario.h"
#include "tests/fixtures/banco/uBancoTeste.h"
#include "tests/fixtures/banco/uCenario.h"
#include "tests/ui/uJanelaAtiva.h"
#include "ui/main/uFrmPrincipal.h"
#include "ui/users/uFrmLogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// A station on a fresh database with the demo's users: 1 SUPERVISOR (every
// function), 12 ANA (functions 11 and 39, 42 personally), 13 BRUNO (default
// password), 14 CARLOS (inactive), 15 DIEGO (no module 7), all with password
// 1234 but BRUNO's 846.
class TEstacaoTeste : public TBancoTeste {
protected:
    void SetUp() override
    {
        TBancoTeste::SetUp();
        QApplication::setQuitOnLastWindowClosed(false);
        TCenario().UsuariosDemo();
        // The report project is found, so that starting shows no message.
        FPasta->Escrever("D8EDO.rav", "");
    }

    void TearDown() override
    {
        FPassos.reset();
        FPrincipal.reset();
        TBancoTeste::TearDown();
    }

    TfrmPrincipal& Principal(const QStringList& pArgumentos = {QStringLiteral("-q8")})
    {
        if (!FPrincipal)
            FPrincipal = std::make_unique<TfrmPrincipal>(pArgumentos);
        return *FPrincipal;
    }

    // The main window shown and active, with the user logged in through the
    // login it opens (password 1234).
    TfrmPrincipal& Entrar(int pCodigo)
    {
        TfrmPrincipal& p = Principal();
        QuandoAbrir<TfrmLogin>([pCodigo](TfrmLogin* login) {
            login->edtCodigo->setText(QString::number(pCodigo));
            login->edtSenha->setText(QStringLiteral("1234"));
            EXPECT_TRUE(TfrmPadrao::Executar([&] { login->ImgBtnOkClick(); }));
        });
        p.resize(1000, 600);
        p.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.Usuario() != nullptr; }));
        p.activateWindow();
        EXPECT_TRUE(JanelaAtiva(&p));
        FPrompts->Limpar();
        return p;
    }

    static void Mostrar(QWidget& pJanela)
    {
        pJanela.resize(1000, 600);
        pJanela.show();
        pJanela.activateWindow();
        EXPECT_TRUE(JanelaAtiva(&pJanela));
    }

    // Puts the focus in pCampo and waits until it holds it: a loaded machine
    // may hand a window's activation over late, and keys typed before then go
    // elsewhere, as an operator's would.
    static void Focar(QWidget* pCampo)
    {
        pCampo->window()->activateWindow();
        pCampo->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([pCampo] { return pCampo->hasFocus(); }));
    }

    // Runs pPasso on the modal dialog of type T as soon as it is shown. A
    // dialog a failed step left open is closed, so that the test ends.
    template <typename T>
    void QuandoAbrir(std::function<void(T*)> pPasso)
    {
        auto* timer = new QTimer(FPassos.get());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, pPasso] {
            auto* dialogo = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            timer->stop();
            timer->deleteLater();
            QPointer<T> guarda = dialogo;
            pPasso(dialogo);
            if (guarda && guarda->isVisible() && ::testing::Test::HasFailure())
                guarda->reject();
        });
        timer->start();
    }

    std::unique_ptr<TfrmPrincipal> FPrincipal;
    // Steps whose dialog never opened end with the test.
    std::unique_ptr<QObject> FPassos = std::make_unique<QObject>();
};
