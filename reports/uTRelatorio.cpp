#include "reports/uTRelatorio.h"

#include "infra/uErro.h"
#include "infra/uPrompts.h"
#include "reports/uTProjetoRelatorio.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTextDocument>

namespace {

const QString kTituloSistema = QStringLiteral("D8 EDO");
const QString kTituloVisualizacao = QStringLiteral("D8 EDO - Visualização");
const QString kTituloStatus = QStringLiteral("D8 EDO - Status");

// Layouts are laid out at 96 dots per inch whatever the device, then scaled
// to it: a page breaks at the same row on the preview, the printer and the
// PDF, and on every workstation.
const double kDpiLayout = 96.0;
// Room between the body and the footer, in layout units (about 3 mm).
const double kEspacoRodape = 12.0;

QPaintDevice& ReferenciaLayout()
{
    static QImage referencia = [] {
        QImage imagem(1, 1, QImage::Format_RGB32);
        const int pontosPorMetro = qRound(kDpiLayout / 0.0254);
        imagem.setDotsPerMeterX(pontosPorMetro);
        imagem.setDotsPerMeterY(pontosPorMetro);
        return imagem;
    }();
    return referencia;
}

void Preparar(QTextDocument& pDocumento, const QString& pHtml, double pLargura)
{
    pDocumento.documentLayout()->setPaintDevice(&ReferenciaLayout());
    pDocumento.setDocumentMargin(0);
    QFont fonte = pDocumento.defaultFont();
    fonte.setPointSizeF(9);
    pDocumento.setDefaultFont(fonte);
    pDocumento.setHtml(pHtml);
    pDocumento.setTextWidth(pLargura);
}

// Black on white, whatever the desktop's colours.
QAbstractTextDocumentLayout::PaintContext Contexto(const QRectF& pRecorte)
{
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, Qt::black);
    contexto.clip = pRecorte;
    return contexto;
}

QString MomentoDaExecucao() { return QLocale().toString(QDateTime::currentDateTime(), QStringLiteral("dd/MM/yyyy HH:mm")); }

}  // namespace

TRelatorio::TRelatorio(const TProjetoRelatorio* pProjeto) : FProjeto(pProjeto)
{
    FDados.Sistema.insert(QStringLiteral("DataHora"), MomentoDaExecucao());
}

void TRelatorio::Executar(const TProjetoRelatorio* pProjeto, const QString& pRelatorio,
                          const TConexoesRelatorio& pConexoes, const TParametrosRelatorio& pParametros,
                          TDestinoRelatorio pDestino, const QString& pArquivoPdf, QWidget* pPai)
{
    TRelatorio relatorio(pProjeto);
    relatorio.DefinirParametros(pParametros);
    for (auto i = pConexoes.constBegin(); i != pConexoes.constEnd(); ++i)
        relatorio.Conectar(i.key(), i.value());
    relatorio.SelecionarRelatorio(pRelatorio);
    relatorio.Executar(pDestino, pArquivoPdf, pPai);
}

void TRelatorio::SelecionarRelatorio(const QString& pNome)
{
    if (!FProjeto)
        throw EErro(TProjetoRelatorio::MensagemSemArquivo);
    FDefinicao = &FProjeto->Relatorio(pNome);
    FDados.Sistema.insert(QStringLiteral("Titulo"), FDefinicao->Titulo);
}

void TRelatorio::DefinirParametro(const QString& pNome, const QString& pValor)
{
    FDados.Parametros.insert(pNome.toLower(), pValor);
}

void TRelatorio::DefinirParametros(const TParametrosRelatorio& pParametros)
{
    DefinirParametro(QStringLiteral("Modulo"), pParametros.Modulo);
    DefinirParametro(QStringLiteral("Versao"), pParametros.Versao);
    DefinirParametro(QStringLiteral("Usuario"), pParametros.Usuario);
}

void TRelatorio::Conectar(const QString& pConexao, const TClientDataSet* pDados)
{
    if (pDados)
        FDados.Conexoes.insert(pConexao.toLower(), pDados);
    else
        FDados.Conexoes.remove(pConexao.toLower());
}

const TDefinicaoRelatorio& TRelatorio::Definicao() const
{
    if (!FProjeto)
        throw EErro(TProjetoRelatorio::MensagemSemArquivo);
    if (!FDefinicao)
        throw EErro(QStringLiteral("Nenhum relatório foi selecionado."));
    return *FDefinicao;
}

// Messages name the report, so a layout's author knows where to look.
QString TRelatorio::Html() const
{
    const TDefinicaoRelatorio& definicao = Definicao();
    try {
        QString html = definicao.Corpo->Preencher(FDados);
        if (definicao.Rodape)
            definicao.Rodape->Validar(FDados);
        return html;
    } catch (const EErro& e) {
        throw EErro(QStringLiteral("Relatório %1, %2").arg(definicao.Nome, e.Mensagem()));
    }
}

void TRelatorio::ConfigurarPagina(QPagedPaintDevice& pDispositivo) const
{
    const TDefinicaoRelatorio& definicao = Definicao();
    const QMarginsF margens(definicao.MargemMm, definicao.MargemMm, definicao.MargemMm, definicao.MargemMm);
    // A printer that cannot print so near the edge keeps its own margins.
    if (!pDispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), definicao.Orientacao, margens,
                                                QPageLayout::Millimeter)))
        pDispositivo.setPageOrientation(definicao.Orientacao);
}

int TRelatorio::Pintar(QPagedPaintDevice& pDispositivo, const std::function<void(int, int)>& pPagina) const
{
    const TDefinicaoRelatorio& definicao = Definicao();
    const QString html = Html();
    TDadosModelo dados = FDados;
    auto rodape = [&](int pNumero, int pTotal) {
        dados.Sistema.insert(QStringLiteral("Pagina"), QString::number(pNumero));
        dados.Sistema.insert(QStringLiteral("Paginas"), QString::number(pTotal));
        return definicao.Rodape ? definicao.Rodape->Preencher(dados) : QString();
    };

    QPainter pintor;
    if (!pintor.begin(&pDispositivo))
        throw EErro(QStringLiteral("Não foi possível iniciar a impressão do relatório %1.").arg(definicao.Nome));
    const double escala = pDispositivo.logicalDpiY() / kDpiLayout;
    const QSizeF area(pDispositivo.width() / escala, pDispositivo.height() / escala);

    // The footer's room is measured once, with the widest page numbers.
    QTextDocument amostra;
    Preparar(amostra, rodape(99, 99), area.width());
    const double alturaRodape = definicao.Rodape ? amostra.size().height() : 0;
    const double alturaCorpo = area.height() - alturaRodape - (definicao.Rodape ? kEspacoRodape : 0);

    QTextDocument corpo;
    Preparar(corpo, html, area.width());
    corpo.setPageSize(QSizeF(area.width(), alturaCorpo));
    const int paginas = corpo.pageCount();

    for (int p = 0; p < paginas; ++p) {
        if (pPagina)
            pPagina(p + 1, paginas);
        if (p > 0)
            pDispositivo.newPage();
        pintor.save();
        pintor.scale(escala, escala);

        pintor.save();
        const QRectF pagina(0, p * alturaCorpo, area.width(), alturaCorpo);
        pintor.translate(0, -pagina.top());
        pintor.setClipRect(pagina);
        corpo.documentLayout()->draw(&pintor, Contexto(pagina));
        pintor.restore();

        if (definicao.Rodape) {
            QTextDocument pe;
            Preparar(pe, rodape(p + 1, paginas), area.width());
            pintor.translate(0, area.height() - pe.size().height());
            pe.documentLayout()->draw(&pintor, Contexto(QRectF(QPointF(0, 0), pe.size())));
        }
        pintor.restore();
    }
    pintor.end();
    return paginas;
}

void TRelatorio::Executar(TDestinoRelatorio pDestino, const QString& pArquivoPdf, QWidget* pPai) const
{
    switch (pDestino) {
    case TDestinoRelatorio::Visualizar: Visualizar(pPai); return;
    case TDestinoRelatorio::Impressora: Imprimir(pPai); return;
    case TDestinoRelatorio::Pdf: GerarPdf(pArquivoPdf); return;
    }
}

void TRelatorio::Visualizar(QWidget* pPai) const
{
    Html();  // any failure before the window shows
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(kTituloSistema);
    ConfigurarPagina(impressora);

    QPrintPreviewDialog previa(&impressora, pPai);
    previa.setWindowTitle(kTituloVisualizacao);
    previa.setWindowState(previa.windowState() | Qt::WindowMaximized);
    // No exception may cross the event loop: the preview's own drawing and
    // its print button arrive here.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [this](QPrinter* pImpressora) {
        try {
            Pintar(*pImpressora);
        } catch (const std::exception& e) {
            Prompts().MostrarErro(MensagemDe(e));
        }
    });
    if (auto* pagina = previa.findChild<QPrintPreviewWidget*>()) {
        pagina->setZoomMode(QPrintPreviewWidget::CustomZoom);
        pagina->setZoomFactor(1.0);
    }
    previa.exec();
}

void TRelatorio::Imprimir(QWidget* pPai) const
{
    Html();
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        throw EErro(QStringLiteral("Nenhuma impressora instalada para imprimir o relatório."));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(kTituloSistema);
    ConfigurarPagina(impressora);

    QProgressDialog status(pPai);
    status.setWindowTitle(kTituloStatus);
    status.setCancelButton(nullptr);
    status.setWindowModality(Qt::WindowModal);
    Pintar(impressora, [&](int pNumero, int pTotal) {
        status.setMaximum(pTotal);
        status.setLabelText(QStringLiteral("Imprimindo página %1").arg(pNumero));
        status.setValue(pNumero - 1);
    });
}

void TRelatorio::GerarPdf(const QString& pArquivo) const
{
    Html();
    if (pArquivo.trimmed().isEmpty())
        throw EErro(QStringLiteral("Informe o arquivo PDF do relatório."));
    QSaveFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EErro(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(pArquivo, arquivo.errorString()));
    {
        QPdfWriter pdf(&arquivo);
        pdf.setTitle(Definicao().Titulo);
        pdf.setCreator(kTituloSistema);
        ConfigurarPagina(pdf);
        Pintar(pdf);
    }
    if (!arquivo.commit())
        throw EErro(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(pArquivo, arquivo.errorString()));
}
