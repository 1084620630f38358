/*
 * Expands a typed stamp text into the literal text to draw, plus a flag for a trailing running
 * timecode or an error. expand() reads the text once, left to right, so nothing it inserts is read
 * again as a field. hasTimecode() reuses expand() with empty values, and nameOf() gives the value
 * that {name} takes.
 */
#include "stamptext.h"

#include <QCoreApplication>

StampText StampText::expand(const QString& typed, const QString& name, const QString& date, const Fields& more)
{
    static const QString nameField = QStringLiteral("{name}");
    static const QString dateField = QStringLiteral("{date}");
    static const QString timecodeField = QStringLiteral("{timecode}");

    StampText result;
    // The encoder is handed the text as a C string, which would end at the NUL.
    if (typed.contains(QChar(0))) {
        result.error = QCoreApplication::translate("StampText", "The text cannot hold a NUL character.");
        return result;
    }
    // Each step takes the longest construct starting at i. A doubled brace adds only its first
    // character, so "{{name}}" becomes "{name}" and is never filled in.
    for (qsizetype i = 0; i < typed.size();) {
        const QStringView rest = QStringView(typed).mid(i);
        if (rest.startsWith(QLatin1String("{{")) || rest.startsWith(QLatin1String("}}"))) {
            result.text += typed.at(i);
            i += 2;
        } else if (rest.startsWith(nameField)) {
            result.text += name;
            i += nameField.size();
        } else if (rest.startsWith(dateField)) {
            result.text += date;
            i += dateField.size();
        } else if (rest.startsWith(timecodeField)) {
            // The encoder draws its timecode right after the text, so it can only end the stamp.
            if (result.timecode || i + timecodeField.size() < typed.size()) {
                result.error = QCoreApplication::translate("StampText",
                                                           "{timecode} can only stand once, at the end of the text.");
                return result;
            }
            result.timecode = true;
            i += timecodeField.size();
        } else {
            qsizetype taken = 0;
            // Extra fields are tried in list order and the first match wins. For example, with
            // rest "{email}x" and field "email", the character after the five letters is '}', so
            // taken is 7.
            if (typed.at(i) == QLatin1Char('{')) {
                for (const auto& [field, value] : more) {
                    if (rest.size() > field.size() + 1 && rest.mid(1, field.size()) == field
                        && rest.at(field.size() + 1) == QLatin1Char('}')) {
                        result.text += value;
                        taken = field.size() + 2;
                        break;
                    }
                }
            }
            if (taken > 0) {
                i += taken;
            } else {
                result.text += typed.at(i);
                ++i;
            }
        }
    }
    return result;
}

bool StampText::hasTimecode(const QString& typed)
{
    // This is false when {timecode} is misplaced, because expand() returns before setting the
    // flag, and also false for text containing a NUL.
    return expand(typed, QString(), QString()).timecode;
}

QString StampText::nameOf(const QString& path)
{
#ifdef Q_OS_WIN
    const auto separator
        = [](QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':'); };
#else
    // On this platform a backslash or a colon is an ordinary letter of a file name.
    const auto separator = [](QChar c) { return c == QLatin1Char('/'); };
#endif
    // The scan goes back from the end to just after the last separator. "/x/a.b.mp4" gives
    // "a.b.mp4", and ".hidden" gives an empty name because its only dot is at 0.
    qsizetype start = path.size();
    while (start > 0 && !separator(path.at(start - 1)))
        --start;
    const QString name = path.mid(start);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}
