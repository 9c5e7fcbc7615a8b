#include "tests/corrida/uDiarioCorrida.h"

#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

TDiarioCorrida::TDiarioCorrida(const QString& pArquivo) : FArquivo(pArquivo) {}

bool TDiarioCorrida::Abrir() { return FArquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text); }

qint64 TDiarioCorrida::Numero()
{
    // One statement, so no two processes take the same number; a busy
    // embedded database is waited for (the stations' writes come first).
    // A session ended on the server (the race's faults) is opened again as
    // the station's next operation would: the numbers only bracket it.
    QString erro;
    for (int tentativa = 0; tentativa < 200; ++tentativa) {
        try {
            if (!dmPrincipal->EmTransacao())
                dmPrincipal->GarantirConexao();
            QSqlQuery q(dmPrincipal->Banco(TConexao::Secundaria));
            if (q.exec(QStringLiteral("update tbCorridaSequencia set nr = nr + 1 returning nr")) && q.next())
                return q.value(0).toLongLong();
            erro = MensagemBanco(q.lastError());
            if (!SessaoViva(TConexao::Secundaria) && !dmPrincipal->EmTransacao())
                dmPrincipal->MarcarPerdida();
        } catch (const std::exception& e) {
            erro = MensagemDe(e);  // the server still away: try again shortly
            QThread::msleep(45);
        }
        QThread::msleep(5);
    }
    throw EErro(QStringLiteral("race sequence: ") + erro);
}

bool TDiarioCorrida::SessaoViva(TConexao pConexao)
{
    if (dmPrincipal->EhSqlite())
        return true;
    try {
        QSqlQuery q(dmPrincipal->Banco(pConexao));
        return q.exec(QStringLiteral("select 1")) && q.next();
    } catch (const std::exception&) {
        return false;
    }
}

void TDiarioCorrida::Escrever(const TEventoCorrida& pEvento) { Escrever(pEvento.Linha()); }

void TDiarioCorrida::Escrever(const QString& pLinha)
{
    FArquivo.write((pLinha + QLatin1Char('\n')).toUtf8());
    FArquivo.flush();
}
