/*
 * Turns each option line into one or two arguments: the option's name, then its value when the
 * line has one.
 */
#include "optionsfile.h"

#include <QCoreApplication>
#include <QDir>

QStringList OptionsFile::parse(const QByteArray& bytes, const QString& home, QString* error)
{
    QStringList arguments;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // "--" alone fails the length test; the reported line number counts from 1, including
        // skipped lines.
        if (!line.startsWith(QLatin1String("--")) || line.size() < 3) {
            *error = QCoreApplication::translate("OptionsFile", "line %1 is not an option (they start with --): %2")
                         .arg(i + 1)
                         .arg(line);
            return {};
        }
        qsizetype end = 2;
        // The name ends at the first space or '=': "--out=~/clips" gives "--out" and home's clips
        // folder, while "--recursive" gives the name alone.
        while (end < line.size() && !line.at(end).isSpace() && line.at(end) != QLatin1Char('='))
            ++end;
        arguments.append(line.left(end));
        if (end == line.size())
            continue;
        QString value = line.mid(end + 1).trimmed();
        // A quoted value only loses its quotes, so a "~/" inside them is kept as written.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        else if (value.startsWith(QLatin1String("~/")))
            value = QDir(home).filePath(value.mid(2));
        arguments.append(value);
    }
    return arguments;
}
