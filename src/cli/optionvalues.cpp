/*
 * Parses option text into checked values. readNumber and readWhole trim the text, convert it, and
 * accept it only inside an inclusive range; they write to value only on success. position looks up
 * a name, ignoring case, in a fixed table and searches only the first count entries.
 */
#include "optionvalues.h"

#include "stamp/watermarksettings.h"

#include <QList>
#include <utility>

bool OptionValues::readNumber(const QString& text, double low, double high, bool percent, double* value)
{
    QString t = text.trimmed();
    // With percent allowed, "50%" is read as "50". The value is not scaled, so it is checked
    // against the same range as "50".
    if (percent && t.endsWith(QLatin1Char('%')))
        t.chop(1);
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The negated form also rejects NaN, which fails every comparison.
    if (!ok || !(v >= low && v <= high))
        return false;
    *value = v;
    return true;
}

bool OptionValues::readWhole(const QString& text, int low, int high, int* value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    *value = v;
    return true;
}

int OptionValues::position(const QString& name, int count)
{
    // The first four are the corners --corner also accepts.
    static const QList<std::pair<QString, int>> positions
        = { { QStringLiteral("top-left"), WatermarkSettings::TopLeft },
            { QStringLiteral("top-right"), WatermarkSettings::TopRight },
            { QStringLiteral("bottom-left"), WatermarkSettings::BottomLeft },
            { QStringLiteral("bottom-right"), WatermarkSettings::BottomRight },
            { QStringLiteral("top"), WatermarkSettings::Top },
            { QStringLiteral("left"), WatermarkSettings::Left },
            { QStringLiteral("center"), WatermarkSettings::Center },
            { QStringLiteral("right"), WatermarkSettings::Right },
            { QStringLiteral("bottom"), WatermarkSettings::Bottom } };
    // Lowercasing lets "Top-Left" match, since the table entries are all lowercase.
    const QString lowered = name.toLower();
    // count narrows the search. With count 4, only the corners match, so "top" returns 0.
    for (int i = 0; i < count && i < positions.size(); ++i) {
        if (positions.at(i).first == lowered)
            return positions.at(i).second;
    }
    return 0;
}
