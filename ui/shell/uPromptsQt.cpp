#include "ui/shell/uPromptsQt.h"

#include "infra/uAplicacao.h"
#include "infra/uFuncoes.h"
#include "ui/shell/uFrmErro.h"
#include "ui/shell/uRitmoLeitor.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon IconeQt(TIcone pIcone)
{
    switch (pIcone) {
    case TIcone::Informacao: return QMessageBox::Information;
    case TIcone::Aviso: return QMessageBox::Warning;
    case TIcone::Erro: return QMessageBox::Critical;
    case TIcone::Pergunta: return QMessageBox::Question;
    case TIcone::Nenhum: break;
    }
    return QMessageBox::NoIcon;
}

QString Titulo(const QString& pTitulo) { return pTitulo.isEmpty() ? Aplicacao::Titulo : pTitulo; }

// Messages break lines with a bare carriage return, which Qt does not show.
QString Texto(QString pTexto)
{
    pTexto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    pTexto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return pTexto;
}

int Mostrar(QMessageBox& pCaixa)
{
    pCaixa.setWindowModality(Qt::ApplicationModal);
    return pCaixa.exec();
}

// "Planilha Excel|*.xls" (description|pattern pairs) as Qt writes filters.
QString FiltroQt(const QString& pFiltro)
{
    const QStringList partes = pFiltro.split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        filtros << QStringLiteral("%1 (%2)").arg(partes[i], QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return filtros.join(QStringLiteral(";;"));
}

}  // namespace

std::unique_ptr<QMessageBox> NovaPergunta(const QString& pTexto, const QString& pTitulo, TIcone pIcone,
                                          bool pPadraoSim, QWidget* pPai)
{
    auto caixa = std::make_unique<QMessageBox>(IconeQt(pIcone), Titulo(pTitulo), Texto(pTexto), QMessageBox::NoButton,
                                               pPai);
    QPushButton* sim = caixa->addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa->addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    caixa->setDefaultButton(pPadraoSim ? sim : nao);
    caixa->setEscapeButton(nao);
    return caixa;
}

bool TPromptsQt::Perguntar(const QString& pTexto, const QString& pTitulo, TIcone pIcone, bool pPadraoSim)
{
    const std::unique_ptr<QMessageBox> caixa =
        NovaPergunta(pTexto, pTitulo, pIcone, pPadraoSim, QApplication::activeWindow());
    // Only a person answers: a scan typed while the question is open (a label
    // read twice when no beep was heard) sounds the error and leaves it open.
    TBloqueioLeitura bloqueio;
    Mostrar(*caixa);
    return caixa->clickedButton() && caixa->buttonRole(caixa->clickedButton()) == QMessageBox::YesRole;
}

void TPromptsQt::Informar(const QString& pTexto, const QString& pTitulo, TIcone pIcone)
{
    QMessageBox caixa(IconeQt(pIcone), Titulo(pTitulo), Texto(pTexto), QMessageBox::Ok,
                      QApplication::activeWindow());
    Mostrar(caixa);
}

void TPromptsQt::MostrarErro(const QString& pTexto, const QString& pTitulo)
{
    Informar(pTexto, pTitulo, TIcone::Erro);
}

void TPromptsQt::MostrarErroConferencia(const QString& pTexto) { TfrmErro::Mostrar(pTexto); }

QString TPromptsQt::EscolherArquivoSalvar(const QString& pTitulo, const QString& pPasta, const QString& pFiltro,
                                          const QString& pExtensaoPadrao)
{
    QFileDialog dialogo(QApplication::activeWindow(), pTitulo, pPasta, FiltroQt(pFiltro));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(pExtensaoPadrao);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}
