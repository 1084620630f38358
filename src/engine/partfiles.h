#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class HeldFile;
}

// Temporary outputs. Each is written beside its output under a hidden name that carries its owner's
// process id and is held while it is written, so a later batch can remove what a killed program left
// behind without ever touching a file that another running copy is writing.
class PartFiles
{
public:
    // Creates, empty and held by hold, a new temporary file in destination for an output named
    // base + "." + extension (the extension stays, so the encoder still picks the container from it).
    // Returns its path, or an empty text with the reason in error.
    static QString create(const QString& destination, const QString& base, const QString& extension,
                          platform::HeldFile& hold, QString* error);

    // True for a file name that create() gives.
    static bool isPartName(const QString& fileName);

    // Removes the temporary files in folder whose owner is gone; returns the names removed.
    static QStringList sweep(const QString& folder);
};
