// The meters of the checking screen and the finishing of a volume (F10): a
// complete volume is registered at once; pendencies are printed, finished
// short, or moved to a new volume of the same order.
#include "domain/uCodigos.h"
#include "domain/uRegrasConferencia.h"
#include "domain/uTCaixaTipo.h"
#include "domain/uTSaida.h"
#include "domain/uTSaidaVolume.h"
#include "infra/uClientDataSet.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uPrompts.h"
#include "ui/checking/uFrmSaidaConferir.h"
#include "ui/checking/uFrmSaidaConferirFinalizar.h"
#include "ui/checking/uFrmSaidaConferirLacreVincular.h"
#include "ui/checking/uIndicadoresConferencia.h"
#include "ui/checking/uMedidor.h"
#include "ui/shell/uFrmErro.h"

#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

namespace {

// Whatever ends the action, the product list shows all its rows again.
class TSemFiltroAoSair {
public:
    explicit TSemFiltroAoSair(TClientDataSet& pDados) : FDados(pDados) {}
    ~TSemFiltroAoSair()
    {
        FDados.DefinirFiltrado(false);
        FDados.DefinirFiltro(nullptr);
    }
    TSemFiltroAoSair(const TSemFiltroAoSair&) = delete;
    TSemFiltroAoSair& operator=(const TSemFiltroAoSair&) = delete;

private:
    TClientDataSet& FDados;
};

}  // namespace

// ------------------------------------------------------------------ meters

void TfrmSaidaConferir::CriarMedidores(QLayout* pLayout)
{
    pbrEficiencia = new TMedidor(QStringLiteral("Eficiência"), this);
    pbrEficiencia->SetMaximo(100);
    pbrEficiencia->SetCoresZonas(Qt::red, Qt::green, Qt::green);
    pbrProdutividadeAnalogico = new TMedidor(QStringLiteral("Produtividade - Unid/Hora"), this);
    pbrProdutividadeAnalogico->SetCoresZonas(Qt::red, Qt::yellow, Qt::green);
    sclProdutividadeDigital = new QLCDNumber(5, this);
    sclProdutividadeDigital->setSegmentStyle(QLCDNumber::Flat);
    sclProdutividadeDigital->setStyleSheet(QStringLiteral("QLCDNumber { background: black; color: lime; }"));
    sclProdutividadeDigital->setMinimumHeight(40);
    auto* medidores = new QHBoxLayout;
    medidores->addWidget(pbrEficiencia);
    medidores->addWidget(pbrProdutividadeAnalogico);
    medidores->addWidget(sclProdutividadeDigital);
    static_cast<QBoxLayout*>(pLayout)->addLayout(medidores);
    LimparMedidores();
}

void TfrmSaidaConferir::LimparMedidores()
{
    pbrEficiencia->SetCorFundo(Qt::white);
    pbrProdutividadeAnalogico->SetCorFundo(Qt::white);
    pbrEficiencia->SetPosicao(0);
    pbrProdutividadeAnalogico->SetPosicao(0);
    sclProdutividadeDigital->display(0);
}

// A volume with nothing requested has nothing to check: its efficiency is 0
// rather than a division by zero.
void TfrmSaidaConferir::AtualizarEficiencia()
{
    try {
        vgEficiencia = EficienciaPercentual(cdsProdutos->Soma(QStringLiteral("qtConferida")),
                                            cdsProdutos->Soma(QStringLiteral("qtSolicitada")));
        pbrEficiencia->SetCorPonteiro(Qt::black);
        pbrEficiencia->SetCorFundo(CorEficiencia(vgEficiencia, vgEficienciaMinima));
        lblEficiencia->setText(QStringLiteral("Eficiência: ") + QLocale().toString(double(vgEficiencia), 'f', 2)
                               + QStringLiteral("%"));
        const int minima = int(vgEficienciaMinima);
        pbrEficiencia->SetZonas(minima, 100 - minima);
        pbrEficiencia->SetPosicao(vgEficiencia);
    } catch (const std::exception& e) {
        GerarErro(QStringLiteral("Ocorreu um erro nos cálculos da Eficiência: ") + MensagemDe(e));
    }
}

void TfrmSaidaConferir::tmrProdutividadeTimer()
{
    ++vgTempo;
    // While F10 has the list filtered the time still counts; the meter waits.
    if (!cdsProdutos->Filtrado())
        AtualizarProdutividade();
}

void TfrmSaidaConferir::AtualizarProdutividade()
{
    if (!vgVolume)
        return;
    const int p = Produtividade(vgTempo, vgVolume->CaixaFechada(), cdsProdutos->Soma(QStringLiteral("qtConferida")),
                                vgQuantidadeInicial);
    pbrProdutividadeAnalogico->SetCorFundo(CorProdutividade(p, vgProdutividadeMeta, vgProdutividadeAceitavel));
    sclProdutividadeDigital->display(FiguraVisor(p, sclProdutividadeDigital->digitCount()));
    pbrProdutividadeAnalogico->SetCorPonteiro(Qt::black);
    const TEscalaProdutividade escala = EscalaProdutividade(vgProdutividadeMeta, vgProdutividadeAceitavel);
    pbrProdutividadeAnalogico->SetMaximo(escala.Maximo);
    pbrProdutividadeAnalogico->SetPosicao(p);
    if (escala.Zonas)
        pbrProdutividadeAnalogico->SetZonas(escala.Percent1, escala.Percent2);
    else
        pbrProdutividadeAnalogico->SemZonas();
}

// ------------------------------------------------------------------ finishing

// The decisions come from the whole list (PendenciasDoVolume); the list then
// shows only the pending rows, for the operator and the pendency report.
void TfrmSaidaConferir::actFinalizarExecute()
{
    if (!vgVolume)
        return;
    AtualizarListas();
    if (!Prompts().Perguntar(QStringLiteral("Deseja FINALIZAR a conferência do Volume?"), QStringLiteral("Confirmação"),
                             TIcone::Pergunta, true))
        return;
    const TPendenciasVolume pendencias = PendenciasDoVolume(*cdsProdutos);
    TSemFiltroAoSair semFiltro(*cdsProdutos);
    MostrarPendentes();
    if (pendencias.Produtos.empty()) {
        SolicitarLacres();
        RegistrarFinalizacao();
        return;
    }
    TocarSomErro();
    Prompts().Informar(
        QStringLiteral("Conferência pendente!\rExistem produtos deste Volume com pendência de conferência."),
        QStringLiteral("Pendência"), TIcone::Aviso);
    TfrmSaidaConferirFinalizar dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const int opcao = dialogo.OpcaoSelecionada();
    if (opcao != TfrmSaidaConferirFinalizar::opImprimirPendencias && !pendencias.AlgumConferido)
        GerarErro(QStringLiteral("Operação inválida!\rNão é permitida a criação de volumes vazios."));
    // Printing records the pendencies now; finishing short records them in
    // the finish's own step, so that a refused finish charges nobody.
    if (opcao == TfrmSaidaConferirFinalizar::opImprimirPendencias)
        RegistrarPendencias(pendencias.Produtos);
    switch (opcao) {
    case TfrmSaidaConferirFinalizar::opImprimirPendencias: ImprimirPendencias(); break;
    case TfrmSaidaConferirFinalizar::opFinalizarComPendencias: FinalizarComPendencia(); break;
    case TfrmSaidaConferirFinalizar::opCriarNovoVolume: CriarNovoVolume(); break;
    default: break;
    }
}

void TfrmSaidaConferir::MostrarPendentes()
{
    cdsProdutos->DefinirFiltro(ProdutoPendente);
    cdsProdutos->DefinirFiltrado(true);
}

void TfrmSaidaConferir::RegistrarPendencias(const std::vector<qint64>& pProdutos)
{
    for (const qint64 produto : pProdutos)
        RegistrarDivergencia(erProdutoPendente, produto);
}

// The report reads the pending rows as the screen holds them (filtered), the
// volume, and where the pending products are stocked when the warehouse
// wants it; the check stays open to collect what is missing.
void TfrmSaidaConferir::ImprimirPendencias()
{
    cdsEstoque->Fechar();
    if (PegarParametro(QStringLiteral("saiExibirEstoquePendenciaConferencia")) == QLatin1String("1"))
        cdsEstoque->CarregarPacote(vgVolume->ListarEstoquePendenciaConferencia());
    else
        cdsEstoque->CriarDataSet();
    ImprimirRelatorio(QStringLiteral("PendenciasConferencia"), true, QString(), false);
}

void TfrmSaidaConferir::FinalizarComPendencia()
{
    if (PendenciaExigePermissao(vgModoOperacao == moReconferencia, vgEficiencia, vgEficienciaMinima))
        ValidarPermissao(fnFinalizarComPendencias);
    SolicitarLacres();
    RegistrarFinalizacao(true);
}

void TfrmSaidaConferir::CriarNovoVolume()
{
    if (!Prompts().Perguntar(QStringLiteral("Deseja CRIAR UM NOVO VOLUME?"), QStringLiteral("Novo Volume"),
                             TIcone::Aviso, true))
        AbortarFinalizacao();
    if (vgVolume->CaixaFechada())
        GerarErro(QStringLiteral(
            "Operação inválida!\rNão é permitida a criação de um Novo Volume a partir de uma Caixa Fechada."));
    if (vgVolume->Saida() && vgVolume->Saida()->Integrada())
        GerarErro(QStringLiteral("Operação inválida!\rEsta Saída já foi integrada com o ERP e não pode sofrer "
                                 "alterações na quantidade de Volumes."));
    SolicitarLacres();
    PrepararHistorico();
    const qint64 saida = vgVolume->Saida() ? vgVolume->Saida()->Codigo() : 0;
    // The new volume and this one's registration stand or fall together: no
    // shortfall is moved out of a volume that then stays open.
    const QString codigoNovo = vgVolume->FinalizarComVolumeExtra(*vgHistorico, vgModoOperacao == moReconferencia);
    EncerrarFinalizacao();
    const std::unique_ptr<TSaidaVolume> novo = TSaidaVolume::PegarVolume(codigoNovo);
    TfrmErro::MostrarAviso(
        QStringLiteral("Atenção"),
        QStringLiteral("Um Novo Volume foi criado. Imprima a identificação do Novo Volume e reinicie a conferência. "
                       "\r\n\r\nDados do Novo Volume: \r\nCód. Saída: ")
            + QString::number(saida) + QStringLiteral("\r\n") + QStringLiteral("Nº Volume: ")
            + QString::number(novo->Numero()),
        QColor(Qt::yellow), QColor(Qt::black), this);
}

void TfrmSaidaConferir::SolicitarLacres()
{
    if (vgVolume->CaixaFechada() || !vgVolume->TipoCaixa() || vgVolume->TipoCaixa()->QtdLacre() <= 0)
        return;
    TfrmSaidaConferirLacreVincular dialogo(vgVolume.get(), this);
    if (dialogo.exec() != QDialog::Accepted)
        AbortarFinalizacao();
}

void TfrmSaidaConferir::RegistrarVolume(bool pPendencias)
{
    PrepararHistorico();
    if (vgModoOperacao == moConferencia)
        vgVolume->RegistrarConferido(*vgHistorico, pPendencias);
    else
        vgVolume->RegistrarReconferido(*vgHistorico, pPendencias);
}

void TfrmSaidaConferir::RegistrarFinalizacao(bool pPendencias)
{
    RegistrarVolume(pPendencias);
    EncerrarFinalizacao();
}

void TfrmSaidaConferir::EncerrarFinalizacao()
{
    LimparCampos();
    DesabilitarCampos();
    edtCodigoVolume->setFocus();
    Prompts().Informar(QStringLiteral("Conferência realizada com sucesso!"), QStringLiteral("Sucesso"),
                       TIcone::Informacao);
}

void TfrmSaidaConferir::AbortarFinalizacao() { GerarErro(QStringLiteral("Finalização da conferência cancelada!")); }
