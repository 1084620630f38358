/*
 * Turns settings values into hex text and back with a running key. Each byte's XOR mask is the
 * key's high byte, and the key then advances using the scrambled byte, so both directions stay in
 * step.
 */
#include "scramble.h"

#include <QByteArray>

namespace {

// The arithmetic runs in 32 bits and is cut back to 16, so it wraps instead of overflowing.
quint16 nextKey(quint16 key, quint8 stored)
{
    return quint16((quint32(key) + stored) * ScrambleMultiplier + ScrambleAddend);
}

int hexValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

} // namespace

QString ScrambleValue(const QString& text, quint16 key)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    const QByteArray bytes = text.toUtf8();
    out.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto c = quint8(quint8(b) ^ (key >> 8));
        out.append(QLatin1Char(hex[c >> 4]));
        out.append(QLatin1Char(hex[c & 0xF]));
        key = nextKey(key, c);
    }
    return out;
}

QString UnscrambleValue(const QString& stored, quint16 key)
{
    const QString upper = stored.toUpper();
    QByteArray bytes;
    bytes.reserve(upper.size() / 2);
    for (qsizetype i = 0; i + 1 < upper.size(); i += 2) {
        const int high = hexValue(upper[i]);
        const int low = hexValue(upper[i + 1]);
        if (high < 0 || low < 0)
            return QString();
        const auto c = quint8(high * 16 + low);
        bytes.append(char(c ^ (key >> 8)));
        // Advancing with c, the stored byte, matches ScrambleValue, which advances with the byte
        // it wrote.
        key = nextKey(key, c);
    }
    // Bytes that do not form valid UTF-8 come back as replacement characters instead of being
    // rejected.
    return QString::fromUtf8(bytes);
}
