#pragma once
#include "domain/uTUsuario.h"
#include "tests/ui/uEstacaoTeste.h"
#include "ui/checking/uFrmSaidaConferir.h"

#include <QLineEdit>

// The checking screen on a test station, driven by keys as a scanner drives it.
class TTelaTeste : public TEstacaoTeste {
protected:
    void TearDown() override
    {
        FTela.reset();
        TEstacaoTeste::TearDown();
    }

    // The screen shown and active for user pUsuario.
    TfrmSaidaConferir& AbrirTela(int pUsuario)
    {
        Principal().DefinirUsuario(TUsuario::PegarUsuario(pUsuario));
        FTela = std::make_unique<TfrmSaidaConferir>();
        Mostrar(*FTela);
        FTela->edtCodigoVolume->setFocus();
        return *FTela;
    }

    // The focused control, as the keyboard sees it. A closed dialog gives the
    // focus back once the screen is active again, which the window system does
    // and the offscreen platform does not: the test activates it.
    QWidget* Foco()
    {
        if (!QApplication::focusWidget() && FTela) {
            FTela->activateWindow();
            EXPECT_TRUE(JanelaAtiva(FTela.get()));
        }
        return QApplication::focusWidget() ? QApplication::focusWidget() : FTela.get();
    }

    // Types a code and Enter into whatever has the focus, as a scanner does.
    void Digitar(const QString& pCodigo)
    {
        for (QChar c : pCodigo)
            QTest::keyClick(Foco(), c.toLatin1());
        QTest::keyClick(Foco(), Qt::Key_Return);
    }

    void Tecla(Qt::Key pTecla, Qt::KeyboardModifiers pModificadores = Qt::NoModifier)
    {
        QTest::keyClick(Foco(), pTecla, pModificadores);
    }

    int Status(qint64 pVolume)
    {
        return Contar(QStringLiteral("select cdVolumeStatus from tbSaidaVolume where cdVolume = %1").arg(pVolume));
    }

    // The last text of a kind the prompts showed ("erro", "erroConferencia", ...).
    QString Ultimo(const QString& pTipo) const
    {
        const QStringList textos = FPrompts->Textos(pTipo);
        return textos.isEmpty() ? QString() : textos.last();
    }

    std::unique_ptr<TfrmSaidaConferir> FTela;
};
