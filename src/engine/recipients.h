#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// A recipients list: the first row names the fields, each further row is one recipient, and each
// input of a batch is stamped once per recipient. Read as RFC 4180 CSV: quoted values may hold the
// separator, quotes ("") and line ends; a UTF-8 byte-order mark and CRLF line ends are taken as
// they come; the separator is ";" when the first line holds no comma.
struct Recipients
{
    using Fields = QList<std::pair<QString, QString>>; // field name -> value, in the file's order

    QStringList names; // the header's field names
    QList<QStringList> rows; // one per recipient, each as long as names

    // Empty with *error set when the bytes are not a usable list; fileName only names it there.
    static std::optional<Recipients> parse(const QByteArray& bytes, const QString& fileName, QString* error);
    static std::optional<Recipients> read(const QString& path, QString* error);
    // The list as CSV the parser reads back the same: comma-separated, quoted where needed, CRLF.
    QByteArray toCsv() const;

    int count() const { return int(rows.size()); }
    Fields fields(int recipient) const;
    // A value as it may stand in a file name: no folder separator, "..", or control character
    // survives, so a recipient can never choose where an output goes.
    static QString nameSafe(const QString& value);
    // The motion seed of one recipient's copy: the user's seed mixed with the recipient's values,
    // so every recipient gets a path of their own and a rerun the same one.
    static quint32 seedFor(quint32 seed, const Fields& fields);
};
