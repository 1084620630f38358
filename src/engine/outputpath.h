#pragma once

#include <QString>

// The output path rule: destination + separator + input's name without its last extension
// + "." + format in lower case, and never the input file itself.
class OutputPath
{
public:
    // The input's file name without its last extension ("a.b.c.mp4" -> "a.b.c", "movie" -> "movie").
    static QString baseName(const QString& input);
    // The output file's extension: the format text with its ASCII letters lower-cased.
    static QString extension(const QString& formatText);
    // destination + separator + base + suffix + "." + extension, without doubling a trailing separator.
    static QString join(const QString& destination, const QString& base, const QString& extension);

    // The output for input, replaced by base + " (1)." + extension when the plain one is the
    // input file itself (compared as the file system does, links and letter case included).
    static QString forInput(const QString& input, const QString& destination, const QString& formatText);

    // True when both paths name one file: the same file identity when both exist, otherwise the
    // same cleaned absolute path.
    static bool sameFile(const QString& a, const QString& b);
};
