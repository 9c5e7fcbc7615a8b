#pragma once
#include "ui/shell/uFrmPadrao.h"

#include <QString>
#include <vector>

class QBarCategoryAxis;
class QChart;
class QChartView;
class QColor;
class QComboBox;
class QLabel;
class QLineSeries;
class QValueAxis;
class TClientDataSet;

// "Relatório de Produtividade de Saída - Individual": the logged-in user's
// checked units per hour of today, per day of this month or per month of this
// year, as lines against the warehouse's target and acceptable levels. Search
// (F5) loads the period chosen; the chart draws whatever cdsRelatorio holds.
class TfrmRelatorioProdutividadeSaidaIndividual : public TfrmPadrao {
    Q_OBJECT

public:
    explicit TfrmRelatorioProdutividadeSaidaIndividual(QWidget* pPai = nullptr);
    ~TfrmRelatorioProdutividadeSaidaIndividual() override;

    void Pesquisar() override;
    void cbbTipoChange();
    // A child window opens at its size hint, and a chart view hints at
    // almost nothing.
    QSize sizeHint() const override;

    QLabel* lblProdutividade;
    // "No Dia", "No Mês", "No Ano": the statement's type is the item index.
    QComboBox* cbbTipo;
    QChartView* chrRelatorio;
    // Periodo, Unidades, Tempo, Produtividade, Meta, Aceitavel.
    TClientDataSet* cdsRelatorio;

protected:
    bool FormClose() override;

private:
    // A line of the chart and the field of cdsRelatorio it draws.
    struct TSerie {
        QString Campo;
        QLineSeries* Linha;
    };

    void FormCreate();
    void CriarGrafico();
    void AdicionarSerie(const QString& pCampo, const QString& pLegenda, const QColor& pCor);
    void DesenharGrafico();
    void DefinirEscala(int pMaximo);
    void PosicionarLegenda();

    QChart* FGrafico;
    QBarCategoryAxis* FEixoPeriodos;
    QValueAxis* FEixoValores;
    std::vector<TSerie> FSeries;
};

// The open window, cleared when it closes.
extern TfrmRelatorioProdutividadeSaidaIndividual* frmRelatorioProdutividadeSaidaIndividual;
