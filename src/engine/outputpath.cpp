/*
 * Builds the path an encoded file is written to: a name and an extension, taken from the format
 * table or from the format text, joined onto the destination. forInput compares the result with
 * the input through sameFile and falls back to a " (1)" name when they match.
 */
#include "outputpath.h"

#include "engine/outputformats.h"
#include "stamp/stamptext.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

static bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    // A drive prefix, as in "C:movie.mkv", also bounds the file name.
    return c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':');
#else
    // On this platform a backslash or a colon is an ordinary letter of a file name.
    return c == QLatin1Char('/');
#endif
}

QString OutputPath::baseName(const QString& input)
{
    return StampText::nameOf(input);
}

QString OutputPath::inputExtension(const QString& input)
{
    const QString base = baseName(input);
    qsizetype start = input.size();
    // start ends just after the last separator. For "dir/a.b.MP4" the name is 7 long and the base
    // "a.b" 3, so the extension is the last 7 - 3 - 1 = 3 characters, "MP4"; the 1 is the dot.
    while (start > 0 && !isSeparator(input.at(start - 1)))
        --start;
    const qsizetype nameLength = input.size() - start;
    return nameLength > base.size() ? input.right(nameLength - base.size() - 1) : QString();
}

QString OutputPath::extension(const QString& formatText)
{
    QString ext = formatText;
    for (QChar& c : ext) {
        // Only ASCII letters change, so the result never depends on the locale.
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return ext;
}

QString OutputPath::join(const QString& destination, const QString& base, const QString& extension)
{
    QString path = destination;
    // A bare drive such as "C:" still gets a separator, since "C:name" would be relative to that
    // drive's current folder.
    if (path.isEmpty() || !isSeparator(path.back()) || path.back() == QLatin1Char(':'))
        path += QDir::separator();
    return path + base + QLatin1Char('.') + extension;
}

QString OutputPath::forInput(const QString& input, const QString& destination, const QString& name,
                             const QString& extension)
{
    const QString plain = join(destination, name, extension);
    if (!sameFile(plain, input))
        return plain;
    return join(destination, name + QStringLiteral(" (1)"), extension);
}

QString OutputPath::forInput(const QString& input, const QString& destination, const QString& formatText)
{
    const OutputFormat* format = OutputFormats::find(formatText);
    // A text that names no format is itself the extension, lower-cased.
    return forInput(input, destination, baseName(input),
                    format ? OutputFormats::extensionFor(*format, input) : extension(formatText));
}

bool OutputPath::sameFile(const QString& a, const QString& b)
{
    const QFileInfo infoA(a);
    const QFileInfo infoB(b);
    // equivalent compares file identity, so links and case-folding file systems match, but it
    // needs existing files; otherwise, or on error, the cleaned paths are compared as text.
    if (infoA.exists() && infoB.exists()) {
        std::error_code error;
        const bool same = std::filesystem::equivalent(infoA.filesystemAbsoluteFilePath(),
                                                      infoB.filesystemAbsoluteFilePath(), error);
        if (!error)
            return same;
    }
    const Qt::CaseSensitivity cs =
#ifdef Q_OS_WIN
        Qt::CaseInsensitive;
#else
        Qt::CaseSensitive;
#endif
    return QDir::cleanPath(infoA.absoluteFilePath()).compare(QDir::cleanPath(infoB.absoluteFilePath()), cs) == 0;
}
