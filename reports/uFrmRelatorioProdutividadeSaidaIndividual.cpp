#include "reports/uFrmRelatorioProdutividadeSaidaIndividual.h"

#include "domain/uTSaida.h"
#include "domain/uTUsuario.h"
#include "infra/uClientDataSet.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <QVBoxLayout>

TfrmRelatorioProdutividadeSaidaIndividual* frmRelatorioProdutividadeSaidaIndividual = nullptr;

namespace {

// Category axis title for each item of cbbTipo.
const char* const kTitulosPeriodo[] = {"Hora", "Dia", "Mês"};

// Space between the legend and the plot area, and around the chart.
const int kEspaco = 8;

// A top above the highest value and a step of whole units, 1, 2 or 5 times a
// power of ten, so that the value axis shows a handful of whole numbers.
struct TEscala {
    qint64 Topo;
    qint64 Passo;
};

TEscala Escala(qint64 pMaximo)
{
    const qint64 multiplos[] = {1, 2, 5};
    qint64 potencia = 1;
    int i = 0;
    while (multiplos[i] * potencia * 5 < pMaximo) {
        if (++i == 3) {
            i = 0;
            potencia *= 10;
        }
    }
    const qint64 passo = multiplos[i] * potencia;
    return {(pMaximo / passo + 1) * passo, passo};
}

}  // namespace

TfrmRelatorioProdutividadeSaidaIndividual::TfrmRelatorioProdutividadeSaidaIndividual(QWidget* pPai)
    : TfrmPadrao(pPai)
{
    setWindowTitle(QStringLiteral("Relatório de Produtividade de Saída - Individual"));
    cdsRelatorio = new TClientDataSet(this);
    cdsRelatorio->setObjectName(QStringLiteral("cdsRelatorio"));
    for (const char* campo : {"Periodo", "Unidades", "Tempo", "Produtividade", "Meta", "Aceitavel"})
        cdsRelatorio->AdicionarCampo(QString::fromLatin1(campo), TTipoCampo::Inteiro);

    lblProdutividade = new QLabel(QStringLiteral("Produtividade"), this);
    cbbTipo = new QComboBox(this);
    cbbTipo->setEditable(false);
    cbbTipo->addItems({QStringLiteral("No Dia"), QStringLiteral("No Mês"), QStringLiteral("No Ano")});
    cbbTipo->setCurrentIndex(0);
    lblProdutividade->setBuddy(cbbTipo);
    chrRelatorio = new QChartView(this);
    CriarGrafico();

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(lblProdutividade);
    filtro->addWidget(cbbTipo);
    filtro->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtro);
    layout->addWidget(chrRelatorio, 1);

    connect(cbbTipo, &QComboBox::currentIndexChanged, this, [this] { Executar([this] { cbbTipoChange(); }); });
    // The chart is bound to the data set: it redraws whenever the rows change,
    // and empties when the set closes.
    connect(cdsRelatorio, &TClientDataSet::DadosAlterados, this, [this] { Executar([this] { DesenharGrafico(); }); });

    FormCreate();
    if (!frmRelatorioProdutividadeSaidaIndividual)
        frmRelatorioProdutividadeSaidaIndividual = this;
}

TfrmRelatorioProdutividadeSaidaIndividual::~TfrmRelatorioProdutividadeSaidaIndividual()
{
    // Also when the main window takes the window down without closing it.
    if (frmRelatorioProdutividadeSaidaIndividual == this)
        frmRelatorioProdutividadeSaidaIndividual = nullptr;
}

QSize TfrmRelatorioProdutividadeSaidaIndividual::sizeHint() const { return {860, 500}; }

void TfrmRelatorioProdutividadeSaidaIndividual::FormCreate()
{
    TfrmPadrao::FormCreate();
    DefinirAtalhos({aPesquisar});
}

bool TfrmRelatorioProdutividadeSaidaIndividual::FormClose()
{
    const bool fechar = TfrmPadrao::FormClose();
    if (fechar && frmRelatorioProdutividadeSaidaIndividual == this)
        frmRelatorioProdutividadeSaidaIndividual = nullptr;
    return fechar;
}

void TfrmRelatorioProdutividadeSaidaIndividual::cbbTipoChange()
{
    cdsRelatorio->Fechar();
}

void TfrmRelatorioProdutividadeSaidaIndividual::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    TAguardeAberto aguarde(*this);
    cdsRelatorio->Fechar();
    const int tipo = cbbTipo->currentIndex();
    cdsRelatorio->CarregarPacote(TSaida::RelatorioProdutividadeIndividual(vgUsuario ? vgUsuario->Codigo() : 0, tipo));
    FEixoPeriodos->setTitleText(QString::fromUtf8(kTitulosPeriodo[tipo]));
}

// ------------------------------------------------------------------ chart

void TfrmRelatorioProdutividadeSaidaIndividual::CriarGrafico()
{
    FGrafico = new QChart;
    chrRelatorio->setChart(FGrafico);
    chrRelatorio->setRenderHint(QPainter::Antialiasing);

    // Lines over category slots: each period's point stands in the middle of
    // its slot, between the value axis and the next period.
    FEixoPeriodos = new QBarCategoryAxis(FGrafico);
    FEixoPeriodos->setTitleText(QString::fromUtf8(kTitulosPeriodo[0]));
    FGrafico->addAxis(FEixoPeriodos, Qt::AlignBottom);
    FEixoValores = new QValueAxis(FGrafico);
    FEixoValores->setTitleText(QStringLiteral("Unidades / Hora"));
    FEixoValores->setLabelFormat(QStringLiteral("%d"));
    FEixoValores->setTickType(QValueAxis::TicksDynamic);
    FEixoValores->setTickAnchor(0);
    FEixoValores->setMinorTickCount(0);
    FGrafico->addAxis(FEixoValores, Qt::AlignLeft);
    DefinirEscala(0);

    AdicionarSerie(QStringLiteral("Produtividade"), QStringLiteral("Produtividade"), QColor(0x80, 0x00, 0x80));
    AdicionarSerie(QStringLiteral("Meta"), QStringLiteral("Meta"), QColor(0x00, 0x80, 0x00));
    AdicionarSerie(QStringLiteral("Aceitavel"), QStringLiteral("Aceitável"), QColor(0xFF, 0xFF, 0x00));

    // The legend stands at the top, at the right end of the plot area: a
    // legend attached to the chart is always centred, so this one is placed
    // by hand in a margin kept for it above the plot area.
    QLegend* legenda = FGrafico->legend();
    legenda->detachFromChart();
    legenda->setAlignment(Qt::AlignTop);
    const qreal altura = legenda->effectiveSizeHint(Qt::PreferredSize).height();
    FGrafico->setMargins(QMargins(kEspaco, kEspaco + int(altura) + kEspaco, kEspaco, kEspaco));
    connect(FGrafico, &QChart::plotAreaChanged, this, [this] { PosicionarLegenda(); });
}

void TfrmRelatorioProdutividadeSaidaIndividual::AdicionarSerie(const QString& pCampo, const QString& pLegenda,
                                                               const QColor& pCor)
{
    auto* linha = new QLineSeries(FGrafico);
    linha->setName(pLegenda);
    FGrafico->addSeries(linha);
    linha->attachAxis(FEixoPeriodos);
    linha->attachAxis(FEixoValores);
    // After the series joined the chart, or the chart's theme paints over it.
    QPen caneta(pCor);
    caneta.setWidth(3);
    linha->setPen(caneta);
    FSeries.push_back({pCampo, linha});
}

void TfrmRelatorioProdutividadeSaidaIndividual::DesenharGrafico()
{
    QStringList periodos;
    std::vector<QList<QPointF>> pontos(FSeries.size());
    int maximo = 0;
    for (int i = 0; i < cdsRelatorio->QuantidadeRegistros(); ++i) {
        const TLinha linha = cdsRelatorio->Linha(i);
        periodos << QString::number(linha.AsInteger(QStringLiteral("Periodo")));
        for (size_t s = 0; s < FSeries.size(); ++s) {
            const int valor = linha.AsInteger(FSeries[s].Campo);
            pontos[s] << QPointF(i, valor);
            maximo = qMax(maximo, valor);
        }
    }
    FEixoPeriodos->setCategories(periodos);
    // A month's 31 days leave each label a slot narrower than two digits on a
    // small screen: standing upright, a label needs only a line's height.
    FEixoPeriodos->setLabelsAngle(periodos.size() > 12 ? -90 : 0);
    for (size_t s = 0; s < FSeries.size(); ++s)
        FSeries[s].Linha->replace(pontos[s]);
    DefinirEscala(maximo);
}

void TfrmRelatorioProdutividadeSaidaIndividual::DefinirEscala(int pMaximo)
{
    const TEscala escala = Escala(pMaximo);
    FEixoValores->setRange(0, double(escala.Topo));
    FEixoValores->setTickInterval(double(escala.Passo));
}

void TfrmRelatorioProdutividadeSaidaIndividual::PosicionarLegenda()
{
    // The markers lie from the legend's left edge and are cut to its width:
    // laid out first across the whole chart, they show how wide they are, and
    // the legend then starts where they end at the right of the plot area.
    QLegend* legenda = FGrafico->legend();
    const QRectF area = FGrafico->plotArea();
    const qreal altura = legenda->effectiveSizeHint(Qt::PreferredSize).height();
    const qreal topo = area.top() - kEspaco - altura;
    legenda->setGeometry(QRectF(0, topo, FGrafico->size().width(), altura));
    const qreal largura = legenda->childrenBoundingRect().width() + kEspaco;
    legenda->setGeometry(QRectF(area.right() - largura, topo, largura, altura));
}
