/*
 * Finds the encoder program and renders a command line for the log. locate() looks in the program
 * folder first, and on the system search path only when the folder is empty or lacks the program.
 * displayCommandLine() quotes each word only when it holds characters outside a small plain set,
 * so ordinary paths and options read unchanged.
 */
#include "encoderprogram.h"

#include <QRegularExpression>
#include <QStandardPaths>

QString EncoderProgram::locate(const QString& programFolder)
{
    const QString name = QStringLiteral("ffmpeg");
    if (!programFolder.isEmpty()) {
        const QString local = QStandardPaths::findExecutable(name, { programFolder });
        if (!local.isEmpty())
            return local;
    }
    return QStandardPaths::findExecutable(name);
}

static QString shellQuoted(const QString& arg)
{
    // Words made only of letters, digits and these punctuation marks need no quoting; an empty
    // word fails the match, since the pattern asks for at least one character, and so comes out as
    // a pair of quotes.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (plain.match(arg).hasMatch())
        return arg;
#ifdef Q_OS_WIN
    QString quoted = arg;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
#else
    QString quoted = arg;
    // Inside single quotes only the quote itself is special, so each one closes the quote, adds an
    // escaped quote and reopens: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
#endif
}

QString EncoderProgram::displayCommandLine(const QString& program, const QStringList& arguments)
{
    QString line = shellQuoted(program);
    for (const QString& arg : arguments)
        line += QLatin1Char(' ') + shellQuoted(arg);
    return line;
}
