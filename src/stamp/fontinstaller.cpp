/*
 * Copies a chosen font file into a folder and finds bare font names in a list of folders. install
 * opens the source first, skips the copy when both paths lead to the same file, then writes
 * through QSaveFile, so the old file is replaced only on a successful commit. locate stands apart
 * and only looks up names with no folder part.
 */
#include "fontinstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FontInstaller::Result FontInstaller::install(const QString& source, const QString& folder)
{
    Result result;
    const QFileInfo sourceInfo(source);
    result.fileName = sourceInfo.fileName();
    const QString destination = QDir(folder).filePath(result.fileName);

    QFile in(source);
    // Opened before the same-file check, so an unreadable source fails even when it already lies
    // in the folder.
    if (!in.open(QIODevice::ReadOnly)) {
        result.error = in.errorString();
        return result;
    }
    // The file chosen from the program folder itself (directly or through a link) needs no copy.
    const QFileInfo destinationInfo(destination);
    if (destinationInfo.exists() && sourceInfo.canonicalFilePath() == destinationInfo.canonicalFilePath()) {
        result.ok = true;
        return result;
    }
    if (!QDir().mkpath(folder)) {
        result.error = QCoreApplication::translate("FontInstaller", "cannot create the folder");
        return result;
    }
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        result.error = out.errorString();
        return result;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            result.error = in.errorString();
            return result;
        }
        out.write(chunk);
    }
    // commit() fails when an earlier write failed, leaving any existing file of that name as it
    // was.
    if (!out.commit()) {
        result.error = out.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

QString FontInstaller::locate(const QString& fontFileName, const QStringList& folders)
{
    if (fontFileName.isEmpty() || fontFileName != QFileInfo(fontFileName).fileName())
        return fontFileName;
    for (const QString& folder : folders) {
        const QString candidate = QDir(folder).filePath(fontFileName);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return fontFileName;
}
