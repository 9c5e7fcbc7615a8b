#include "infra/uCampo.h"

int TCampo::AsInteger() const { return FValor.isNull() ? 0 : FValor.toInt(); }

qint64 TCampo::AsInt64() const { return FValor.isNull() ? 0 : FValor.toLongLong(); }

double TCampo::AsFloat() const { return FValor.isNull() ? 0.0 : FValor.toDouble(); }

bool TCampo::AsBoolean() const { return !FValor.isNull() && FValor.toBool(); }

QString TCampo::AsString() const { return FValor.isNull() ? QString() : FValor.toString(); }

QDateTime TCampo::AsDateTime() const
{
    if (FValor.isNull())
        return QDateTime();
    if (FValor.metaType().id() == QMetaType::QDateTime)
        return FValor.toDateTime();
    if (FValor.metaType().id() == QMetaType::QDate)
        return FValor.toDate().startOfDay();
    return TextoParaDataHora(FValor.toString());
}

namespace {

// Digits at [pInicio, pInicio + pTamanho) as a number; -1 when any is not a digit.
int Numero(const QString& pTexto, int pInicio, int pTamanho)
{
    if (pInicio + pTamanho > pTexto.size())
        return -1;
    int n = 0;
    for (int i = pInicio; i < pInicio + pTamanho; ++i) {
        const char16_t c = pTexto[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

bool Separador(const QString& pTexto, int pPosicao, std::initializer_list<char16_t> pAceitos)
{
    if (pPosicao >= pTexto.size())
        return false;
    for (char16_t c : pAceitos)
        if (pTexto[pPosicao].unicode() == c)
            return true;
    return false;
}

}  // namespace

// Read by position rather than with QDateTime::fromString: lists read
// hundreds of these after every scan.
bool TCampo::LerDataHora(const QString& pTexto, QDate& pData, QTime& pHora)
{
    const QString t = pTexto.trimmed();
    const int ano = Numero(t, 0, 4), mes = Numero(t, 5, 2), dia = Numero(t, 8, 2);
    if (ano < 0 || mes < 0 || dia < 0 || !Separador(t, 4, {u'-'}) || !Separador(t, 7, {u'-'}))
        return false;
    pData = QDate(ano, mes, dia);
    pHora = QTime(0, 0);
    if (!pData.isValid())
        return false;
    if (t.size() == 10)
        return true;
    if (!Separador(t, 10, {u' ', u'T'}) || !Separador(t, 13, {u':'}))
        return false;
    const int hora = Numero(t, 11, 2), minuto = Numero(t, 14, 2);
    int segundo = 0, milissegundo = 0;
    if (t.size() > 16) {
        if (!Separador(t, 16, {u':'}) || (segundo = Numero(t, 17, 2)) < 0)
            return false;
        if (t.size() > 19) {
            if (!Separador(t, 19, {u'.'}))
                return false;
            // Any number of fraction digits; milliseconds are the first three.
            const QString fracao = (t.mid(20) + QStringLiteral("000")).left(3);
            if ((milissegundo = Numero(fracao, 0, 3)) < 0 || Numero(t, 20, t.size() - 20) < 0)
                return false;
        }
    }
    if (hora < 0 || minuto < 0)
        return false;
    pHora = QTime(hora, minuto, segundo, milissegundo);
    return pHora.isValid();
}

QDateTime TCampo::TextoParaDataHora(const QString& pTexto)
{
    QDate data;
    QTime hora;
    return LerDataHora(pTexto, data, hora) ? QDateTime(data, hora) : QDateTime();
}
