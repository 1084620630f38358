/*
 * Writes the results of a batch as JSON lines: line builds one object per entry with the local
 * escapers, and write appends it to the file that open opened.
 */
#include "batchreport.h"

#include <QDir>

static QByteArray jsonString(const QString& text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    return out + '"';
}

static QByteArray jsonNumber(double value)
{
    // A negative value means unknown and becomes null; any other value gets three decimals, for
    // example 12.5 → 12.500.
    return value < 0 ? QByteArray("null") : QByteArray::number(value, 'f', 3);
}

static QByteArray recipientJson(const QList<std::pair<QString, QString>>& fields)
{
    // With no fields the key is left out entirely, rather than written as an empty object.
    if (fields.isEmpty())
        return QByteArray();
    QByteArray out = ",\"recipient\":{";
    for (qsizetype i = 0; i < fields.size(); ++i)
        out += (i ? "," : "") + jsonString(fields.at(i).first) + ':' + jsonString(fields.at(i).second);
    return out + '}';
}

QByteArray BatchReport::line(const Entry& entry)
{
    // An empty output becomes null; paths use native separators, so Windows backslashes are
    // escaped as "\\".
    return "{\"input\":" + jsonString(QDir::toNativeSeparators(entry.input)) + ",\"output\":"
        + (entry.output.isEmpty() ? QByteArray("null") : jsonString(QDir::toNativeSeparators(entry.output)))
        + ",\"status\":" + jsonString(entry.status) + ",\"reason\":" + jsonString(entry.reason)
        + ",\"seconds\":" + jsonNumber(entry.seconds) + ",\"duration\":" + jsonNumber(entry.duration)
        + recipientJson(entry.recipient) + "}\n";
}

bool BatchReport::open(const QString& path)
{
    return m_file.open(path);
}

bool BatchReport::write(const Entry& entry)
{
    // The whole line is handed to one append call; on false, errorString gives the reason.
    return m_file.append(line(entry));
}
