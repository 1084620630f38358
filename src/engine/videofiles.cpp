/*
 * Decides which paths count as video files by looking at the extension after the last dot of the
 * path's last component. The comparison ignores case for ASCII letters only and checks against one
 * fixed list, and the Add File dialog's filter is built from that same list.
 */
#include "videofiles.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Lower-cases ASCII letters only, as the comparison of extensions asks.
QString asciiLower(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return out;
}

} // namespace

QStringList VideoFiles::extensions()
{
    return { QStringLiteral(".mp4"),  QStringLiteral(".mkv"), QStringLiteral(".avi"), QStringLiteral(".mpg"),
             QStringLiteral(".mpeg"), QStringLiteral(".mov"), QStringLiteral(".wmv"), QStringLiteral(".flv") };
}

QString VideoFiles::extensionOf(const QString& path)
{
    // Either separator ends a component, so in "C:\dir.x\file" the dot sits before the last
    // backslash, dot > slash fails and the result is empty; ".mp4" on its own gives ".mp4", since
    // -1 < 0.
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? path.mid(dot) : QString();
}

bool VideoFiles::hasVideoExtension(const QString& path)
{
    return extensions().contains(asciiLower(extensionOf(path)));
}

bool VideoFiles::isAcceptedFile(const QString& path)
{
    // QFileInfo follows links, so a link to a folder is a folder here.
    return hasVideoExtension(path) && !QFileInfo(path).isDir();
}

QString VideoFiles::openDialogFilter()
{
    QStringList patterns;
    for (const QString& ext : extensions())
        patterns.append(QLatin1Char('*') + ext);
    return QCoreApplication::translate("VideoFiles", "Video Files (%1);;All Files (*)").arg(patterns.join(QLatin1Char(' ')));
}
