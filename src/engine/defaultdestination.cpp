/*
 * Picks the first existing desktop or videos folder, else the home folder, and returns it with the
 * platform's native separators.
 */
#include "defaultdestination.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString defaultDestination()
{
    for (const auto location : { QStandardPaths::DesktopLocation, QStandardPaths::MoviesLocation }) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QDir::toNativeSeparators(folder);
    }
    return QDir::toNativeSeparators(QDir::homePath());
}
