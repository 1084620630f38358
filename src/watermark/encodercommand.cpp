/*
 * Builds the encoder's argument vectors and finds the tools. User text passes two layers of
 * escaping: quoteOptionValue makes each drawtext value literal, then escapeGraphLevel protects the
 * whole filter from the graph parser. File paths get a "file:" prefix. displayCommandLine only
 * renders a vector for the log; the process is started with the vector itself.
 */
#include "encodercommand.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

// Corners 2 and 4 put the text against the right edge; any other value keeps the left margin of 1
// pixel.
QString EncoderCommand::cornerX(int corner)
{
    return (corner == 2 || corner == 4) ? QStringLiteral("(w-text_w)") : QStringLiteral("1");
}

// Corners 3 and 4 put the text against the bottom edge; any other value keeps the top margin of 1
// pixel.
QString EncoderCommand::cornerY(int corner)
{
    return (corner == 3 || corner == 4) ? QStringLiteral("(h-text_h)") : QStringLiteral("1");
}

// Example: it's becomes 'it'\''s'.
QString EncoderCommand::quoteOptionValue(const QString& value)
{
    // Inside '…' everything is literal except the closing quote, so a quote is written as
    // close quote, escaped quote, open quote.
    QString quoted = QStringLiteral("'");
    for (const QChar c : value) {
        if (c == QLatin1Char('\''))
            quoted += QStringLiteral("'\\''");
        else
            quoted += c;
    }
    quoted += QLatin1Char('\'');
    return quoted;
}

QString EncoderCommand::escapeGraphLevel(const QString& filter)
{
    QString escaped;
    escaped.reserve(filter.size() + 16);
    for (const QChar c : filter) {
        switch (c.unicode()) {
        case '\\':
        case '\'':
        case '[':
        case ']':
        case ',':
        case ';':
            escaped += QLatin1Char('\\');
            break;
        default:
            break;
        }
        escaped += c;
    }
    return escaped;
}

QString EncoderCommand::filterText(const WatermarkSettings& settings)
{
    // The font size is clamped to 1..9999. expansion=none keeps % sequences in the user's text
    // from being expanded.
    const QString filter = QStringLiteral("drawtext=fontsize=") + QString::number(qBound(1, settings.fontSize, 9999))
                           + QStringLiteral(":box=1:fontfile=") + quoteOptionValue(settings.fontFileName)
                           + QStringLiteral(":text=") + quoteOptionValue(settings.text)
                           + QStringLiteral(":expansion=none:x=") + cornerX(settings.corner) + QStringLiteral(":y=")
                           + cornerY(settings.corner);
    return escapeGraphLevel(filter);
}

static QString asFileUrl(const QString& path)
{
    return QStringLiteral("file:") + path;
}

QStringList EncoderCommand::arguments(const QString& input, const QString& output, const WatermarkSettings& settings)
{
    // -y lets the encoder write over a file that already exists, such as the temporary file made
    // beforehand. -progress pipe:1 sends key=value progress to standard output, and -nostats stops
    // the status line on standard error.
    return {QStringLiteral("-nostdin"),
            QStringLiteral("-y"),
            QStringLiteral("-i"),
            asFileUrl(input),
            QStringLiteral("-filter:v"),
            filterText(settings),
            QStringLiteral("-progress"),
            QStringLiteral("pipe:1"),
            QStringLiteral("-nostats"),
            asFileUrl(output)};
}

QStringList EncoderCommand::previewArguments(const QString& input, double seconds, const QString& imageFile,
                                             const WatermarkSettings& settings)
{
    // -ss before -i seeks in the input, and -frames:v 1 with -update 1 writes one picture to a
    // single image file. Negative times become 0.
    return {QStringLiteral("-nostdin"),
            QStringLiteral("-y"),
            QStringLiteral("-ss"),
            QString::number(qMax(0.0, seconds), 'f', 3),
            QStringLiteral("-i"),
            asFileUrl(input),
            QStringLiteral("-filter:v"),
            filterText(settings),
            QStringLiteral("-frames:v"),
            QStringLiteral("1"),
            QStringLiteral("-update"),
            QStringLiteral("1"),
            asFileUrl(imageFile)};
}

static QString shellQuoted(const QString& arg)
{
    // Arguments made only of these characters are shown bare; anything else is quoted for the
    // platform's shell.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (plain.match(arg).hasMatch())
        return arg;
#ifdef Q_OS_WIN
    QString quoted = arg;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
#else
    QString quoted = arg;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
#endif
}

QString EncoderCommand::displayCommandLine(const QString& program, const QStringList& arguments)
{
    QString line = shellQuoted(program);
    for (const QString& arg : arguments)
        line += QLatin1Char(' ') + shellQuoted(arg);
    return line;
}

// A copy in the program folder wins over one on the search path.
static QString locateTool(const QString& name, const QString& programFolder)
{
    if (!programFolder.isEmpty()) {
        const QString local = QStandardPaths::findExecutable(name, {programFolder});
        if (!local.isEmpty())
            return local;
    }
    return QStandardPaths::findExecutable(name);
}

QString EncoderCommand::locateEncoder(const QString& programFolder)
{
    return locateTool(QStringLiteral("ffmpeg"), programFolder);
}

QString EncoderCommand::locateProbe(const QString& programFolder)
{
    return locateTool(QStringLiteral("ffprobe"), programFolder);
}
