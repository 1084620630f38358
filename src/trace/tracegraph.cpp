#include "tracegraph.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <QRegularExpression>
#include <QStringList>

QString TraceGraph::minusExpression(const TraceCodeword& codeword)
{
    // Whole numbers below 2^52 are exact in the expressions' doubles: the codeword goes in as
    // 32-bit words, and the slot's bit is read out of its word.
    QStringList words;
    for (int w = 0; w < TraceSlots::CodewordBits / 32; ++w) {
        quint64 value = 0;
        for (int i = 0; i < 32; ++i)
            value |= quint64(codeword.test(size_t(w * 32 + i))) << i;
        words << QString::number(value);
    }
    QString word = words.last();
    for (qsizetype w = words.size() - 2; w >= 0; --w)
        word = QStringLiteral("if(lt(ld(0)\\,%1)\\,%2\\,%3)").arg((w + 1) * 32).arg(words.at(w), word);
    // The slot is floor(t / SlotSeconds), its half floor(2t / SlotSeconds) mod 2: the same
    // arithmetic as TraceSlots, with the same powers of two.
    const QString perSlot = QString::number(1.0 / TraceSlots::SlotSeconds, 'g', 17);
    const QString perHalf = QString::number(2.0 / TraceSlots::SlotSeconds, 'g', 17);
    return QStringLiteral("st(0\\,mod(floor(t*%1)\\,%2))+eq(mod(floor(%3/pow(2\\,mod(ld(0)\\,32)))\\,2)\\,"
                          "mod(floor(t*%4)\\,2))")
               .arg(perSlot)
               .arg(TraceSlots::CodewordBits)
               .arg(word, perHalf)
        // st() yields its value; subtracting it again leaves the comparison alone.
        + QStringLiteral("-ld(0)");
}

QString TraceGraph::piece(const TraceMark& mark, const QString& pixelFormat, int width, int height,
                          const QString& inLabel, const QString& outLabel, const QString& suffix)
{
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(av_get_pix_fmt(pixelFormat.toLatin1().constData()));
    const int depth = d ? d->comp[0].depth : 8;
    const qint64 top = (qint64(1) << depth) - 1;
    const qint64 middle = qint64(1) << (depth - 1);
    const qint64 step = qint64(1) << (depth - 8); // one level of 255

    // Each row's signs as one whole number (48 bits), a set bit for +1.
    QString row = QStringLiteral("0");
    for (int y = TraceMark::Rows - 1; y >= 0; --y) {
        quint64 bits = 0;
        for (int x = 0; x < TraceMark::Columns; ++x)
            bits |= quint64(mark.cells.at(size_t(y * TraceMark::Columns + x)) > 0) << x;
        row = y == TraceMark::Rows - 1 ? QString::number(bits)
                                       : QStringLiteral("if(eq(Y\\,%1)\\,%2\\,%3)").arg(y).arg(bits).arg(row);
    }
    const QString luma = QStringLiteral("%1+%2*(2*mod(floor(%3/pow(2\\,X))\\,2)-1)").arg(middle).arg(step).arg(row);
    const QString flip
        = QStringLiteral("lutyuv=y=%1-val:u=val:v=val:a=val:enable='%2'").arg(top).arg(minusExpression(mark.codeword));
    const QString a = QStringLiteral("[tr_a%1]").arg(suffix);
    const QString p = QStringLiteral("[tr_p%1]").arg(suffix);
    const QString b = QStringLiteral("[tr_b%1]").arg(suffix);
    // Subtracting is adding to the negated picture and negating back: the sign switches on a
    // filter of the picture alone, whose enable reads the picture's own time. (A two-input filter
    // would also read the pattern's time.)
    return inLabel + flip + a + QLatin1Char(';')
        + QStringLiteral("nullsrc=s=%1x%2:r=1:d=1,format=%3,geq=lum='%4':cb=%5:cr=%5:a=%5,"
                         "scale=%6:%7:flags=bilinear")
              .arg(TraceMark::Columns)
              .arg(TraceMark::Rows)
              .arg(pixelFormat, luma)
              .arg(middle)
              .arg(width)
              .arg(height)
        + p + QLatin1Char(';') + a + p + QStringLiteral("blend=all_mode=grainmerge") + b + QLatin1Char(';') + b + flip
        + outLabel;
}

QString TraceGraph::hiddenFromLog(const QString& argument)
{
    static const QRegularExpression cells(QStringLiteral("(geq=lum=')[^']*'"));
    static const QRegularExpression slots(QStringLiteral("(lutyuv=[^;\\[]*?:enable=')[^']*'"));
    QString shown = argument;
    shown.replace(cells, QStringLiteral("\\1(hidden)'"));
    shown.replace(slots, QStringLiteral("\\1(hidden)'"));
    return shown;
}
