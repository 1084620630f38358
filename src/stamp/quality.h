#pragma once

#include <QString>
#include <QStringList>

// How much of the picture's detail an output keeps: "High" stays close to the source,
// "Compact" trades some of it for smaller files.
enum class Quality { High, Compact };

namespace quality {

inline QString name(Quality q)
{
    return q == Quality::Compact ? QStringLiteral("Compact") : QStringLiteral("High");
}

inline QStringList names()
{
    return { QStringLiteral("High"), QStringLiteral("Compact") };
}

// Any letter case; false (and High) for an unknown name.
inline bool fromName(const QString& text, Quality* q)
{
    if (text.compare(QLatin1String("compact"), Qt::CaseInsensitive) == 0) {
        *q = Quality::Compact;
        return true;
    }
    *q = Quality::High;
    return text.compare(QLatin1String("high"), Qt::CaseInsensitive) == 0;
}

} // namespace quality
