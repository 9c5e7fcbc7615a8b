#include "ui/shell/uRitmoLeitor.h"

#include "infra/uConfiguracaoEstacao.h"
#include "infra/uFuncoes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

bool TRitmoLeitor::EnterDeLeitura(qint64 pMs, TTecla pTecla)
{
    const bool rapida = FUltimaMs != 0 && pMs >= FUltimaMs && pMs - FUltimaMs < FIntervalo;
    const bool leitura = pTecla == TTecla::Enter && FUltimaFoiCaractere && rapida;
    FUltimaFoiCaractere = pTecla == TTecla::Caractere;
    // Zero stands for "no key yet".
    FUltimaMs = pMs != 0 ? pMs : 1;
    return leitura;
}

namespace {

TRitmoLeitor::TTecla Tipo(const QKeyEvent& pTecla)
{
    if (pTecla.key() == Qt::Key_Return || pTecla.key() == Qt::Key_Enter)
        return TRitmoLeitor::TTecla::Enter;
    const QString texto = pTecla.text();
    if (!texto.isEmpty() && texto.at(0).isPrint())
        return TRitmoLeitor::TTecla::Caractere;
    return TRitmoLeitor::TTecla::Outra;
}

qint64 Relogio()
{
    static QElapsedTimer relogio;
    if (!relogio.isValid())
        relogio.start();
    return relogio.elapsed() + 1;
}

}  // namespace

TRitmoTeclado::TRitmoTeclado() : FRitmo(ConfiguracaoEstacao::IntervaloLeitorMs()) {}

bool TRitmoTeclado::EnterDeLeitura(const QKeyEvent& pTecla)
{
    const bool comHora = pTecla.timestamp() != 0;
    if (comHora != FUltimaComHora)
        FRitmo = TRitmoLeitor(ConfiguracaoEstacao::IntervaloLeitorMs());
    FUltimaComHora = comHora;
    return FRitmo.EnterDeLeitura(comHora ? qint64(pTecla.timestamp()) : Relogio(), Tipo(pTecla));
}

TBloqueioLeitura::TBloqueioLeitura() { qApp->installEventFilter(this); }

TBloqueioLeitura::~TBloqueioLeitura() { qApp->removeEventFilter(this); }

bool TBloqueioLeitura::eventFilter(QObject* pObjeto, QEvent* pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return false;
    auto* alvo = qobject_cast<QWidget*>(pObjeto);
    if (!alvo)
        return false;
    // A key the focused control left unused travels up to its parents: the
    // same key press, seen once.
    QWidget* foco = QApplication::focusWidget();
    if (foco && alvo != foco && alvo->isAncestorOf(foco))
        return false;
    if (!FRitmo.EnterDeLeitura(static_cast<const QKeyEvent&>(*pEvento)))
        return false;
    ++FRecusadas;
    TocarSomErro();
    return true;
}
