#include "infra/uWindows1252.h"

namespace {

// Code points of the bytes 0x80..0x9F, where Windows-1252 departs from Latin-1;
// 0 marks the five undefined bytes.
const char16_t kFaixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ByteDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == c && c != 0)
            return char(0x80 + i);
    return '?';
}

}  // namespace

QByteArray ParaWindows1252(const QString& pTexto)
{
    QByteArray r;
    r.reserve(pTexto.size());
    for (QChar c : pTexto)
        r.append(ByteDe(c.unicode()));
    return r;
}

QString DeWindows1252(const QByteArray& pBytes)
{
    QString r;
    r.reserve(pBytes.size());
    for (char b : pBytes) {
        auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F && kFaixa80[u - 0x80] != 0)
            r.append(QChar(kFaixa80[u - 0x80]));
        else
            r.append(QChar(u));
    }
    return r;
}
