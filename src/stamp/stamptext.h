#pragma once

#include <QList>
#include <QString>
#include <utility>

// The watermark text with its fields filled in: {name} (the input's name without its extension),
// {date} (the encode's date, ISO form) and {timecode}; {{ and }} stand for literal braces.
// Everything else stays exactly as typed, so an odd name or text is never read as syntax.
struct StampText
{
    QString text; // to be drawn literally
    bool timecode = false; // a running timecode follows the text
    QString error; // why the text cannot be drawn (empty when it can)

    // More fields ({email}, {Company}: a recipient's) fill in after the built-in ones, each value
    // literally; a field named like a built-in one is reached only through the built-in.
    using Fields = QList<std::pair<QString, QString>>;
    static StampText expand(const QString& typed, const QString& name, const QString& date,
                            const Fields& more = {});
    static bool hasTimecode(const QString& typed);
    // {name} of a file: its name without its last extension ("a.b.c.mp4" -> "a.b.c", "movie" -> "movie").
    static QString nameOf(const QString& path);
};
