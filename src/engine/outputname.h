#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The output name pattern: the file name an output gets before its extension. Fields in braces are
// filled in per file ({name}, {date}, {format}); {{ and }} stand for literal braces. The default,
// {name}, is the input's own name.
class OutputName
{
public:
    using Fields = QList<std::pair<QString, QString>>; // field name without braces -> its text

    static QString defaultPattern() { return QStringLiteral("{name}"); }
    // The fields a pattern may hold, in the order help texts list them.
    static QStringList fieldNames();

    // Why pattern cannot name files (empty, an unknown field, a lone brace, a character no file
    // name may hold, a folder separator above all); empty when it can.
    static QString check(const QString& pattern, const QStringList& moreFields = {});
    // Whether the pattern names one of these fields.
    static bool names(const QString& pattern, const QStringList& fields);
    // The pattern with its fields filled in; a pattern that check() refuses gives the input's name.
    static QString expand(const QString& pattern, const Fields& fields);
    // The fields for one output: the input's name without its extension, the date (ISO form) and
    // the output's extension.
    static Fields fieldsFor(const QString& name, const QString& date, const QString& extension);
};
