#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

// One value read from the database, with the process-wide rule that a NULL
// reads as 0, false, empty text or the zero date-time (an invalid QDateTime).
class TCampo {
public:
    TCampo() = default;
    explicit TCampo(QVariant pValor) : FValor(std::move(pValor)) {}

    bool IsNull() const { return FValor.isNull(); }
    int AsInteger() const;
    qint64 AsInt64() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QString AsString() const;
    QDateTime AsDateTime() const;
    const QVariant& Valor() const { return FValor; }

    // Text stored as 'yyyy-mm-dd[ hh:mm[:ss[.zzz]]]' (or ISO with "T") as a date-time.
    static QDateTime TextoParaDataHora(const QString& pTexto);
    // The same, in parts; false when the text is no date.
    static bool LerDataHora(const QString& pTexto, QDate& pData, QTime& pHora);

private:
    QVariant FValor;
};
