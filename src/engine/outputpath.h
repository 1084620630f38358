#pragma once

#include <QString>

// The output path rule: destination + separator + a name (the input's without its last extension,
// unless a name pattern says otherwise) + "." + the format's extension, and never the input file itself.
class OutputPath
{
public:
    // The input's file name without its last extension ("a.b.c.mp4" -> "a.b.c", "movie" -> "movie").
    static QString baseName(const QString& input);
    // The input's last extension as written ("a.b.MP4" -> "MP4"), empty when it has none.
    static QString inputExtension(const QString& input);
    // The format text with its ASCII letters lower-cased.
    static QString extension(const QString& formatText);
    // destination + separator + base + suffix + "." + extension, without doubling a trailing separator.
    static QString join(const QString& destination, const QString& base, const QString& extension);

    // destination + name + "." + extension, replaced by name + " (1)." + extension when that is
    // the input file itself (compared as the file system does, links and letter case included).
    static QString forInput(const QString& input, const QString& destination, const QString& name,
                            const QString& extension);
    // The same under the input's own name, with the extension of the format named formatText.
    static QString forInput(const QString& input, const QString& destination, const QString& formatText);

    // True when both paths name one file: the same file identity when both exist, otherwise the
    // same cleaned absolute path.
    static bool sameFile(const QString& a, const QString& b);
};
