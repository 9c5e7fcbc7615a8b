#include "infra/uCampo.h"

#include <gtest/gtest.h>

TEST(Campo, NuloLidoComoZeroOuVazio)
{
    const TCampo nulo{QVariant(QMetaType(QMetaType::LongLong))};
    EXPECT_EQ(nulo.AsInteger(), 0);
    EXPECT_EQ(nulo.AsInt64(), 0);
    EXPECT_EQ(nulo.AsString(), "");
    EXPECT_FALSE(nulo.AsBoolean());
    EXPECT_FALSE(nulo.AsDateTime().isValid());
    EXPECT_EQ(TCampo(QVariant(Q_INT64_C(3000000000))).AsInt64(), Q_INT64_C(3000000000));
}

TEST(Campo, DataHoraGuardadaComoTexto)
{
    const struct {
        const char* texto;
        QDateTime esperado;
    } casos[] = {
        {"2024-01-31 14:05:09.042", QDateTime(QDate(2024, 1, 31), QTime(14, 5, 9, 42))},
        {"2024-01-31 14:05:09", QDateTime(QDate(2024, 1, 31), QTime(14, 5, 9))},
        {"2024-01-31 14:05", QDateTime(QDate(2024, 1, 31), QTime(14, 5))},
        {"2024-01-31T14:05:09.5", QDateTime(QDate(2024, 1, 31), QTime(14, 5, 9, 500))},
        {"2024-01-31 14:05:09.0421", QDateTime(QDate(2024, 1, 31), QTime(14, 5, 9, 42))},
        {" 2024-01-31 ", QDate(2024, 1, 31).startOfDay()},
        {"2024-02-30", QDateTime()},
        {"2024-01-31 25:00", QDateTime()},
        {"31/01/2024", QDateTime()},
        {"2024-01-31 14:0x", QDateTime()},
        {"", QDateTime()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TCampo::TextoParaDataHora(QString::fromLatin1(c.texto)), c.esperado) << c.texto;
}
