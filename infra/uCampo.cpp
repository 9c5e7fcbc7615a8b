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

QDateTime TCampo::TextoParaDataHora(const QString& pTexto)
{
    QString texto = pTexto.trimmed();
    texto.replace(QLatin1Char('T'), QLatin1Char(' '));
    for (const char* formato :
         {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        QDateTime r = QDateTime::fromString(texto, QLatin1String(formato));
        if (r.isValid())
            return r;
    }
    // Fractions of a second with other than three digits.
    int ponto = texto.lastIndexOf(QLatin1Char('.'));
    if (ponto > 0) {
        QString fracao = (texto.mid(ponto + 1) + QStringLiteral("000")).left(3);
        return QDateTime::fromString(texto.left(ponto) + QLatin1Char('.') + fracao,
                                     QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }
    return QDateTime();
}
