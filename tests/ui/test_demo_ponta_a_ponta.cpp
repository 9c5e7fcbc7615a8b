/*
 * Runs one whole outbound check, by keys only, against a fresh copy of the demo database the build
 * ships. SetUp swaps the shared data modules over to that copy, and the test then drives the main
 * window, the check screen, the box dialog and the seal dialog. Each later dialog is answered by a
 * handler registered before the keystroke that opens it. The final assertions read back, by SQL,
 * what the finish stored for volume 700101.
 */
#include "domain/uModulosDados.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/checking/uFrmSaidaConferirCaixaVincular.h"
#include "ui/checking/uFrmSaidaConferirLacreVincular.h"
#include "tests/ui/uEstacaoTeste.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>

// The whole job on the demo warehouse the build ships (build/bin/conferencia.db),
// by keys only: ANA logs in, opens "Conferir" > "Saída", scans volume 700101
// and its box, counts every product, finishes with F10 and seals it.
class DemoPontaAPonta : public TEstacaoTeste {
protected:
    void SetUp() override
    {
        TEstacaoTeste::SetUp();
        // The demo is a file database, so a run against SQL Server has nothing to copy and skips.
        if (EmSqlServer())
            GTEST_SKIP() << "the demo warehouse is an embedded database";
        const QString demo = QCoreApplication::applicationDirPath() + QStringLiteral("/conferencia.db");
        ASSERT_TRUE(QFile::exists(demo)) << "build the demo database first";
        // The data modules are torn down before the database file is replaced, and only rebuilt at
        // the end once the copy is in place.
        ModulosDados::Destruir();
        const QString banco = FPasta->Caminho(QStringLiteral("conferencia.db"));
        // SQLite keeps write-ahead journal and shared-memory side files next to the database;
        // leftovers from an earlier run would otherwise be applied to the fresh copy.
        for (const char* sufixo : {"", "-wal", "-shm"})
            QFile::remove(banco + QLatin1String(sufixo));
        ASSERT_TRUE(QFile::copy(demo, banco));
        // Makes the copy writable whatever permissions the shipped file carries.
        QFile(banco).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ModulosDados::Criar();
    }

    // Each character goes to whatever widget has focus at that moment, so a key that moves focus
    // redirects the rest; the codes are digits, so the Latin-1 conversion loses nothing.
    static void Digitar(const QString& pCodigo)
    {
        for (QChar c : pCodigo)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // F3, the quantity, then the product's unit barcode.
    static void ContarProduto(int pQuantidade, const QString& pEan)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        Digitar(QString::number(pQuantidade));
        Digitar(pEan);
    }
};

TEST_F(DemoPontaAPonta, ConferirEFinalizarUmVolumeComCaixaELacres)
{
    TfrmPrincipal& principal = Entrar(12);
    // The callback runs once the check screen opens from the menu trigger below. Every keystroke
    // of the job happens inside it, and nested handlers are registered before the scan that opens
    // each dialog.
    QuandoAbrir<TfrmSaidaConferir>([this](TfrmSaidaConferir* tela) {
        EXPECT_TRUE(JanelaAtiva(tela));
        QuandoAbrir<TfrmSaidaConferirCaixaVincular>([](TfrmSaidaConferirCaixaVincular* caixa) {
            EXPECT_TRUE(JanelaAtiva(caixa));
            Focar(caixa->edtCodigoCaixa);
            Digitar("500001");
        });
        Focar(tela->edtCodigoVolume);
        Digitar("700101");
        // An ASSERT here only leaves the lambda; the prompt texts are printed so a refused volume
        // shows why.
        ASSERT_TRUE(tela->Habilitado()) << FPrompts->Textos().join(" | ").toStdString();
        Focar(tela->edtCodigoProduto);
        // The three counts add up to 20 + 10 + 18 = 48, the total the lot and product tables must
        // hold at the end.
        ContarProduto(20, "7891234001016");  // DIPIRONA, two lots
        ContarProduto(10, "7891234001023");  // PARACETAMOL
        ContarProduto(18, "7891234001061");  // OMEPRAZOL, picking and pallet
        EXPECT_TRUE(FPrompts->Textos("erroConferencia").isEmpty())
            << FPrompts->Textos("erroConferencia").join(" | ").toStdString();

        // Queued answers are consumed in question order, so this one answers the finish question
        // raised by F10.
        FPrompts->Responder(true);  // finish? yes
        QuandoAbrir<TfrmSaidaConferirLacreVincular>([](TfrmSaidaConferirLacreVincular* lacres) {
            EXPECT_TRUE(JanelaAtiva(lacres));
            Focar(lacres->edtNumeroLacre);
            Digitar("1000301");
            Digitar("1000302");
            Focar(lacres->btnOk);
            // Space on the focused OK button presses it, the keyboard route to closing the seal
            // dialog.
            QTest::keyClick(lacres->btnOk, Qt::Key_Space);
        });
        Focar(tela->edtCodigoProduto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        EXPECT_FALSE(tela->Habilitado());
        // The closed dialogs leave no focus offscreen: the screen is made
        // active again, as the window system would.
        Focar(tela->edtCodigoVolume);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12, Qt::ControlModifier);
    });
    principal.Sada1->trigger();

    EXPECT_TRUE(FPrompts->Textos("informacao").contains("Conferência realizada com sucesso!"))
        << FPrompts->Textos().join(" | ").toStdString();
    // Status 6 is what the finalizar tests also expect of a volume after a successful finish; the
    // history row for that status must carry user 12, who logged in.
    EXPECT_EQ(Contar("select cdVolumeStatus from tbSaidaVolume where cdVolume = 700101"), 6);
    EXPECT_EQ(Contar("select cdCaixa from tbSaidaVolume where cdVolume = 700101"), 500001);
    // The seals are sorted inside the subquery so group_concat gives a fixed order to compare.
    EXPECT_EQ(Valor("select group_concat(nrLacre) from (select nrLacre from tbSaidaVolumeLacre "
                    "where cdVolume = 700101 order by nrLacre)")
                  .toString(),
              "1000301,1000302");
    EXPECT_EQ(Contar("select cdUsuario from tbSaidaVolumeHistorico where cdVolume = 700101 and cdVolumeStatus = 6"),
              12);
    EXPECT_EQ(Contar("select sum(qtAtendida) from tbSaidaVolumeLote where cdVolume = 700101"), 48);
    EXPECT_EQ(Contar("select sum(qtAtendida) from tbSaidaVolumeProduto where cdVolume = 700101"), 48);
    // A clean finish leaves no rows for the volume in either of these two tables.
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeConferencia where cdVolume = 700101"), 0);
    EXPECT_EQ(Contar("select count(*) from tbSaidaVolumeErroSeparacao where cdVolume = 700101"), 0);
}
