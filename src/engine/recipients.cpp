/*
 * Reads recipients from CSV text, writes them back as CSV and derives per-recipient values.
 * parse() drops a leading byte-order mark, chooses the separator from the first line, and splits
 * the text in one pass into records whose quoted values may hold separators, doubled quotes and
 * line breaks. The first record gives the field names and the rest give the rows, each padded to
 * the number of names. The other functions work on these names and rows: they pair a row with the
 * names, make a value fit for a file name, and mix a recipient's fields into a seed.
 */
#include "recipients.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// The separator: ";" when the first line holds no comma outside quotes, else ",".
QChar separatorOf(const QString& text)
{
    bool quoted = false;
    bool semicolon = false;
    // Scans only up to the first line break outside quotes, and a comma there decides at once:
    // "a;b,c" gives ',' and "a;b" gives ';'.
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted && c == QLatin1Char(','))
            return QLatin1Char(',');
        else if (!quoted && c == QLatin1Char(';'))
            semicolon = true;
    }
    return semicolon ? QLatin1Char(';') : QLatin1Char(',');
}

} // namespace

std::optional<Recipients> Recipients::parse(const QByteArray& bytes, const QString& fileName, QString* error)
{
    // Writes through error without checking it, so every caller must pass one. Each message begins
    // with the file name.
    const auto fail = [&](const QString& why) {
        *error = QCoreApplication::translate("Recipients", "The recipients file \"%1\" %2").arg(fileName, why);
        return std::nullopt;
    };
    QString text = QString::fromUtf8(bytes);
    // A UTF-8 byte-order mark decodes to U+FEFF and is dropped, so it does not become part of the
    // first field name.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    const auto empty = [&] {
        return fail(
            QCoreApplication::translate("Recipients",
                                        "is empty: its first line must name the fields, and each further line is "
                                        "one recipient."));
    };
    if (text.trimmed().isEmpty())
        return empty();
    const QChar separator = separatorOf(text);

    QList<QStringList> records;
    QStringList record;
    QString value;
    bool quoted = false; // inside a quoted value
    bool wasQuoted = false; // the value began with a quote
    // line counts physical lines, including those inside quoted values. recordLine is where the
    // current record began, so an unclosed quote is reported where it opened.
    int line = 1;
    int recordLine = 1;
    const auto endValue = [&] {
        record << value;
        value.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endValue();
        // A blank line is no recipient.
        if (!(record.size() == 1 && record.constFirst().isEmpty()))
            records << record;
        record.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Inside quotes every character is literal, separators and line breaks included. A doubled
        // quote adds one quote, and a single one closes the value.
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    value += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                value += c;
            }
            continue;
        }
        // A quote opens a value only as its first character. A quote later in a value stays text:
        // 5"2 is read as 5"2, and so is a quote after a leading space.
        if (c == QLatin1Char('"') && value.isEmpty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
        } else if (c == separator) {
            endValue();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            continue; // the \n ends the record
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            endRecord();
            ++line;
            recordLine = line;
        } else if (wasQuoted) {
            return fail(
                QCoreApplication::translate("Recipients", "has text after a closing quote on line %1.").arg(line));
        } else {
            value += c;
        }
    }
    if (quoted)
        return fail(QCoreApplication::translate("Recipients", "has a quote opened on line %1 that never closes.")
                        .arg(recordLine));
    // The last record needs no final line break; endRecord() still drops it when it is blank.
    if (!value.isEmpty() || !record.isEmpty() || wasQuoted)
        endRecord();

    if (records.isEmpty()) // only blank lines, quoted ones ("") among them
        return empty();
    Recipients list;
    // The field names are trimmed; values in the rows are kept exactly as read.
    list.names = records.takeFirst();
    for (QString& name : list.names)
        name = name.trimmed();
    for (int i = 0; i < list.names.size(); ++i) {
        if (list.names.at(i).isEmpty())
            return fail(
                QCoreApplication::translate("Recipients", "has no name for field %1 on its first line.").arg(i + 1));
        // indexOf finds the first equal name, so a later duplicate is caught: "a,b,a" fails on
        // "a". The comparison is case-sensitive.
        if (list.names.indexOf(list.names.at(i)) != i)
            return fail(
                QCoreApplication::translate("Recipients", "names the field \"%1\" twice.").arg(list.names.at(i)));
    }
    if (records.isEmpty())
        return fail(
            QCoreApplication::translate("Recipients",
                                        "names the fields (%1) but lists no recipient: add one line per recipient "
                                        "after the first.")
                .arg(list.names.join(QStringLiteral(", "))));
    for (int r = 0; r < records.size(); ++r) {
        QStringList row = records.at(r);
        // Extra values are an error, while a short row is padded with empty values: names a,b,c
        // and the row x,y give x, y and "". Recipients are numbered from the first data row.
        if (row.size() > list.names.size())
            return fail(QCoreApplication::translate(
                            "Recipients", "has %1 values for recipient %2, but its first line names %3 fields.")
                            .arg(row.size())
                            .arg(r + 1)
                            .arg(list.names.size()));
        while (row.size() < list.names.size())
            row << QString();
        list.rows << row;
    }
    return list;
}

std::optional<Recipients> Recipients::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("Recipients", "Cannot read the recipients file \"%1\": %2")
                     .arg(path, file.errorString());
        return std::nullopt;
    }
    return parse(file.readAll(), path, error);
}

QByteArray Recipients::toCsv() const
{
    const auto line = [](const QStringList& values) -> QByteArray {
        QStringList out;
        for (const QString& v : values) {
            // Semicolons are quoted too, so a written value never makes parse() choose ';' as the
            // separator.
            const bool quote = v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"'))
                || v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char(';'))
                || v.isEmpty() || v.startsWith(QChar(0xfeff)); // a leading one would read as a byte-order mark
            out << (quote ? QString(QLatin1Char('"') + QString(v).replace(QLatin1Char('"'), QStringLiteral("\"\""))
                                    + QLatin1Char('"'))
                          : v);
        }
        // Always joined with commas and ended with CR LF, whatever separator the file was read
        // with.
        QByteArray text = out.join(QLatin1Char(',')).toUtf8();
        text += "\r\n";
        return text;
    };
    QByteArray csv = line(names);
    for (const QStringList& row : rows)
        csv += line(row);
    return csv;
}

Recipients::Fields Recipients::fields(int recipient) const
{
    Fields out;
    // value() gives an empty row for a recipient past the end and an empty text for a field past
    // the row's end. An out-of-range recipient therefore yields every name with an empty value.
    const QStringList row = rows.value(recipient);
    for (int i = 0; i < names.size(); ++i)
        out.append({ names.at(i), row.value(i) });
    return out;
}

QString Recipients::nameSafe(const QString& value)
{
    QString safe;
    for (const QChar c : value) {
        // Separators of every platform, and what no file name may hold anywhere.
        const bool bad = c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"/\\:*?\"<>|").contains(c);
        safe += bad ? QLatin1Char('_') : c;
    }
    // Example: "..." becomes "_." and "...." becomes "__".
    while (safe.contains(QLatin1String("..")))
        safe.replace(QLatin1String(".."), QLatin1String("_"));
    return safe;
}

quint32 Recipients::seedFor(quint32 seed, const Fields& fields)
{
    // The hash covers the seed's four little-endian bytes, then each name and value in order as
    // UTF-8, each followed by a zero byte. The zero bytes keep ("ab", "c") apart from ("a", "bc").
    // The first four digest bytes, read little-endian, give the same result on every platform.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const quint32 le = qToLittleEndian(seed);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&le), sizeof le));
    for (const auto& [name, value] : fields) {
        hash.addData(name.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(value.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    }
    return qFromLittleEndian<quint32>(hash.result().constData());
}
