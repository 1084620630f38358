/*
 * Parses output name patterns in one left-to-right pass that swaps each brace field for its text
 * and stops at the first error. check, names and expand all run this parse over fields built by
 * fieldsFor, plus any extra names; they differ only in the values filled in and in whether they
 * read the text or the error.
 */
#include "outputname.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

// Characters no file name on any of our platforms may hold, so a pattern works wherever it is used.
bool forbidden(QChar c)
{
    // Codes below 0x20 are control characters; the rest include both folder separators, so a
    // pattern can never place an output in another folder.
    return c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c);
}

// "{name}", "{date}", ... for a message: each field once, in the order they are looked up.
QStringList namesOf(const OutputName::Fields& fields)
{
    QStringList names;
    for (const auto& field : fields) {
        const QString braced = QLatin1Char('{') + field.first + QLatin1Char('}');
        // A name repeats when an extra field has a built-in name; it is listed once.
        if (!names.contains(braced))
            names << braced;
    }
    return names;
}

struct Parsed
{
    QString text;
    QString error;
};

Parsed parse(const QString& pattern, const OutputName::Fields& fields)
{
    Parsed result;
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        // Doubled braces are tested before a single one, so "{{x}}" gives "{x}": the brace at i is
        // kept and both characters are skipped.
        if (rest.startsWith(u"{{") || rest.startsWith(u"}}")) {
            result.text += pattern.at(i);
            i += 2;
            continue;
        }
        if (pattern.at(i) == QLatin1Char('{')) {
            // A field ends at the first "}" after it, so fields cannot nest; with no "}" at all
            // the field stays empty and the message speaks of the missing brace.
            const qsizetype close = pattern.indexOf(QLatin1Char('}'), i);
            const QString field = close < 0 ? QString() : pattern.mid(i + 1, close - i - 1);
            const auto known
                = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == field; });
            if (known == fields.end()) {
                result.error = close < 0
                    ? QCoreApplication::translate("OutputName", "a \"{\" without its \"}\" (write \"{{\" for a brace)")
                    : QCoreApplication::translate("OutputName", "unknown field \"{%1}\" (use %2)")
                          .arg(field, namesOf(fields).join(QStringLiteral(", ")));
                return result;
            }
            result.text += known->second;
            i = close + 1;
            continue;
        }
        // A field's own closing brace was already skipped above, so any "}" reaching here stands
        // alone.
        if (pattern.at(i) == QLatin1Char('}')) {
            result.error
                = QCoreApplication::translate("OutputName", "a \"}\" without its \"{\" (write \"}}\" for a brace)");
            return result;
        }
        if (forbidden(pattern.at(i))) {
            result.error
                = QCoreApplication::translate("OutputName", "\"%1\" cannot stand in a file name").arg(pattern.at(i));
            return result;
        }
        result.text += pattern.at(i);
        ++i;
    }
    return result;
}

} // namespace

QStringList OutputName::fieldNames()
{
    QStringList names;
    // Empty values suffice, since only the names are read, in fieldsFor's order.
    for (const auto& field : fieldsFor(QString(), QString(), QString()))
        names << QLatin1Char('{') + field.first + QLatin1Char('}');
    return names;
}

OutputName::Fields OutputName::fieldsFor(const QString& name, const QString& date, const QString& extension)
{
    return { { QStringLiteral("name"), name },
             { QStringLiteral("date"), date },
             { QStringLiteral("format"), extension } };
}

QString OutputName::check(const QString& pattern, const QStringList& moreFields)
{
    if (pattern.isEmpty())
        return QCoreApplication::translate("OutputName", "the name pattern is empty");
    Fields fields = fieldsFor(QString(), QString(), QString());
    for (const QString& name : moreFields)
        fields.append({ name, QString() });
    return parse(pattern, fields).error;
}

bool OutputName::names(const QString& pattern, const QStringList& fields)
{
    // Each field filled with a mark that no pattern text holds shows whether it was used.
    Fields marked = fieldsFor(QString(), QString(), QString());
    for (const QString& name : fields)
        marked.append({ name, QStringLiteral("\x01") });
    return parse(pattern, marked).text.contains(QStringLiteral("\x01"));
}

QString OutputName::expand(const QString& pattern, const Fields& fields)
{
    const Parsed parsed = parse(pattern, fields);
    if (parsed.error.isEmpty())
        return parsed.text;
    // A refused pattern falls back to the first field's text, which is the input's name when the
    // fields come from fieldsFor; no fields give an empty name.
    return fields.isEmpty() ? QString() : fields.constFirst().second;
}
