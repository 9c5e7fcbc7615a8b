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
    QString erro;
    for (int tentativa = 0; tentativa < 200; ++tentativa) {
        QSqlQuery q(dmPrincipal->Banco(TConexao::Secundaria));
        if (q.exec(QStringLiteral("update tbCorridaSequencia set nr = nr + 1 returning nr")) && q.next())
            return q.value(0).toLongLong();
        erro = MensagemBanco(q.lastError());
        QThread::msleep(5);
    }
    throw EErro(QStringLiteral("race sequence: ") + erro);
}

void TDiarioCorrida::Escrever(const TEventoCorrida& pEvento) { Escrever(pEvento.Linha()); }

void TDiarioCorrida::Escrever(const QString& pLinha)
{
    FArquivo.write((pLinha + QLatin1Char('\n')).toUtf8());
    FArquivo.flush();
}
