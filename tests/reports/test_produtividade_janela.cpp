#include "infra/uClientDataSet.h"
#include "reports/uFrmRelatorioProdutividadeSaidaIndividual.h"
#include "reports/uRelatorios.h"
#include "tests/ui/uEstacaoTeste.h"
#include "ui/shell/uBotaoImagem.h"
#include "ui/shell/uFrmAguarde.h"

#include <QGraphicsTextItem>
#include <QGraphicsScene>
#include <QAction>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QLegend>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QValueAxis>
#include <string>

namespace {

QString Texto(const QDateTime& pMomento) { return pMomento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

}  // namespace

// The window opened from the main window's menu by ANA (user 12), searched
// through the toolbar as the operator does.
class ProdutividadeJanela : public TEstacaoTeste {
protected:
    void SetUp() override
    {
        TEstacaoTeste::SetUp();
        Relatorios::Instalar();
    }

    TfrmRelatorioProdutividadeSaidaIndividual& Abrir()
    {
        principal = &Entrar(12);
        principal->Produtividade1->trigger();
        EXPECT_NE(frmRelatorioProdutividadeSaidaIndividual, nullptr);
        janela = frmRelatorioProdutividadeSaidaIndividual;
        return *janela;
    }

    void Pesquisar(int pTipo)
    {
        janela->cbbTipo->setCurrentIndex(pTipo);
        ASSERT_TRUE(principal->BtnPesquisar->isEnabled());
        principal->BtnPesquisar->click();
    }

    QChart* Grafico() const { return janela->chrRelatorio->chart(); }
    QLineSeries* Serie(int pIndice) const { return static_cast<QLineSeries*>(Grafico()->series().at(pIndice)); }
    QBarCategoryAxis* EixoPeriodos() const
    {
        return static_cast<QBarCategoryAxis*>(Grafico()->axes(Qt::Horizontal).at(0));
    }
    QList<double> Valores(int pSerie) const
    {
        QList<double> r;
        for (const QPointF& p : Serie(pSerie)->points())
            r << p.y();
        return r;
    }
    int Pontos() const
    {
        int total = 0;
        for (int s = 0; s < Grafico()->series().size(); ++s)
            total += Serie(s)->count();
        return total;
    }

    TfrmPrincipal* principal = nullptr;
    TfrmRelatorioProdutividadeSaidaIndividual* janela = nullptr;
};

TEST_F(ProdutividadeJanela, NoDiaSemConferenciasLinhasZeradasEMetasPlanas)
{
    TfrmRelatorioProdutividadeSaidaIndividual& j = Abrir();
    EXPECT_EQ(j.windowTitle(), "Relatório de Produtividade de Saída - Individual");
    EXPECT_FALSE(j.cbbTipo->isEditable());
    EXPECT_EQ(j.cbbTipo->currentText(), "No Dia");
    EXPECT_EQ(j.cbbTipo->count(), 3);
    EXPECT_EQ(j.cbbTipo->itemText(1), "No Mês");
    EXPECT_EQ(j.cbbTipo->itemText(2), "No Ano");
    EXPECT_EQ(j.Atalhos(), std::vector<TAtalhos>{aPesquisar});
    EXPECT_EQ(EixoPeriodos()->titleText(), "Hora");
    EXPECT_EQ(Grafico()->axes(Qt::Vertical).at(0)->titleText(), "Unidades / Hora");
    EXPECT_EQ(Pontos(), 0) << "nothing is loaded before the first search";

    const struct {
        const char* nome;
        QColor cor;
    } series[] = {{"Produtividade", QColor(0x80, 0x00, 0x80)}, {"Meta", QColor(0x00, 0x80, 0x00)},
                  {"Aceitável", QColor(0xFF, 0xFF, 0x00)}};
    ASSERT_EQ(Grafico()->series().size(), 3);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(Serie(s)->name(), QString::fromUtf8(series[s].nome));
        EXPECT_EQ(Serie(s)->pen().color(), series[s].cor) << series[s].nome;
        EXPECT_EQ(Serie(s)->pen().width(), 3) << series[s].nome;
    }

    Pesquisar(0);
    EXPECT_TRUE(FPrompts->Mensagens().empty());
    QStringList horas;
    for (int h = 0; h < 24; ++h)
        horas << QString::number(h);
    EXPECT_EQ(EixoPeriodos()->categories(), horas);
    EXPECT_EQ(EixoPeriodos()->titleText(), "Hora");
    EXPECT_EQ(Valores(0), QList<double>(24, 0));
    EXPECT_EQ(Valores(1), QList<double>(24, 500));
    EXPECT_EQ(Valores(2), QList<double>(24, 400));
    EXPECT_EQ(Serie(0)->at(23).x(), 23);
    auto* valores = static_cast<QValueAxis*>(Grafico()->axes(Qt::Vertical).at(0));
    EXPECT_GE(valores->max(), 500) << "the target lines stay inside the plot";
    const QRectF legenda = Grafico()->legend()->geometry();
    const QRectF area = Grafico()->plotArea();
    EXPECT_LE(legenda.bottom(), area.top()) << "legend at the top";
    EXPECT_GT(legenda.left(), area.center().x()) << "legend at the right";
    EXPECT_LE(Grafico()->legend()->childrenBoundingRect().width(), legenda.width()) << "no marker cut";

    principal->AreaJanelas()->closeAllSubWindows();
    EXPECT_EQ(frmRelatorioProdutividadeSaidaIndividual, nullptr);
}

// A check of today's first half hour: 10 units in 1800 s, 20 per hour, in
// today's day of the month.
TEST_F(ProdutividadeJanela, NoMesUmPontoPorDiaETrocarOPeriodoLimpaAteAProximaPesquisa)
{
    const QDate hoje = QDate::currentDate();
    TCenario()
        .Pedido(9001)
        .Volume(1, 9001, 1, 6)
        .LoteVolume(1, 1, 10, 10)
        .Historico(1, 5, 12, Texto(QDateTime(hoje, QTime(0, 0))))
        .Historico(1, 6, 12, Texto(QDateTime(hoje, QTime(0, 30))));
    TfrmRelatorioProdutividadeSaidaIndividual& j = Abrir();

    Pesquisar(1);
    EXPECT_EQ(EixoPeriodos()->titleText(), "Dia");
    ASSERT_EQ(j.cdsRelatorio->QuantidadeRegistros(), hoje.daysInMonth());
    ASSERT_EQ(Serie(0)->count(), hoje.daysInMonth());
    const char* campos[] = {"Produtividade", "Meta", "Aceitavel"};
    for (int i = 0; i < hoje.daysInMonth(); ++i) {
        const TLinha linha = j.cdsRelatorio->Linha(i);
        EXPECT_EQ(EixoPeriodos()->at(i), QString::number(linha.AsInteger("Periodo")));
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(Serie(s)->at(i), QPointF(i, linha.AsInteger(campos[s]))) << campos[s] << " row " << i;
    }
    EXPECT_EQ(Serie(0)->at(hoje.day() - 1).y(), 20);
    EXPECT_EQ(Serie(0)->at(hoje.day() % hoje.daysInMonth()).y(), 0);

    j.cbbTipo->setCurrentIndex(2);
    EXPECT_FALSE(j.cdsRelatorio->Ativo());
    EXPECT_EQ(Pontos(), 0);
    EXPECT_EQ(EixoPeriodos()->count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(Pontos(), 0) << "nothing reloads until the next search";

    principal->actPesquisar->trigger();  // F5
    EXPECT_EQ(EixoPeriodos()->titleText(), "Mês");
    EXPECT_EQ(Serie(0)->count(), 12);
    EXPECT_EQ(Serie(0)->at(hoje.month() - 1).y(), 20);
}

// Month view: every day's label is readable whole, on the usual screens.
TEST_F(ProdutividadeJanela, NoMesOsRotulosDosDiasCabemInteiros)
{
    const QDate hoje = QDate::currentDate();
    TfrmRelatorioProdutividadeSaidaIndividual& j = Abrir();
    Pesquisar(1);
    QStringList dias;
    for (int d = 1; d <= hoje.daysInMonth(); ++d)
        dias << QString::number(d);
    for (const QSize tela : {QSize(1366, 900), QSize(1024, 768)}) {
        principal->showNormal();
        principal->resize(tela);
        QTest::qWait(50);
        if (QWidget* filha = j.parentWidget())
            filha->resize(j.sizeHint());
        QTest::qWait(50);
        QStringList rotulos;
        for (QGraphicsItem* item : j.chrRelatorio->scene()->items()) {
            auto* texto = dynamic_cast<QGraphicsTextItem*>(item);
            if (texto && texto->isVisible() && texto->parentItem())
                rotulos << texto->toPlainText();
        }
        for (const QString& dia : dias)
            EXPECT_TRUE(rotulos.contains(dia)) << tela.width() << ": day " << dia.toStdString() << " in "
                                               << rotulos.join(",").toStdString();
        EXPECT_FALSE(rotulos.join(QString()).contains(QChar(0x2026))) << tela.width();
        EXPECT_FALSE(rotulos.join(QString()).contains("...")) << tela.width();
    }
}

// The error reaches the operator once; the wait window is gone and the
// windows it disabled work again.
struct TFalha {
    const char* Nome;
    const char* Sql;
};

class ProdutividadeJanelaErro : public ProdutividadeJanela, public ::testing::WithParamInterface<TFalha> {};

TEST_P(ProdutividadeJanelaErro, MostradoSemJanelaDeEspera)
{
    TfrmRelatorioProdutividadeSaidaIndividual& j = Abrir();
    Pesquisar(0);
    ASSERT_EQ(Serie(0)->count(), 24);
    Executar(QString::fromLatin1(GetParam().Sql));

    Pesquisar(0);
    EXPECT_EQ(FPrompts->Textos("erro").size(), 1);
    EXPECT_EQ(TfrmAguarde::Instancia(), nullptr);
    EXPECT_TRUE(principal->isEnabled());
    EXPECT_FALSE(j.cdsRelatorio->Ativo());
    EXPECT_EQ(Pontos(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Falhas, ProdutividadeJanelaErro,
    ::testing::Values(TFalha{"MetaNaoInteira", "update tbParametro set vlParametro = '80%' "
                                               "where nmParametro = 'saiIndicadoresProdutividadeMeta'"},
                      TFalha{"SemHistorico", "drop table tbSaidaVolumeHistorico"}),
    [](const ::testing::TestParamInfo<TFalha>& pInfo) { return std::string(pInfo.param.Nome); });
