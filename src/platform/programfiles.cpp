#include "programfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

ProgramFiles ProgramFiles::locate(const QString& programFolder, const QString& userFolder)
{
    ProgramFiles files;
    files.m_dataFolder = programFolder;
    files.m_fontFolder = programFolder;
#ifndef Q_OS_WIN
    // Installed means the data folder lies where the install put it relative to the executable, so a
    // tree installed under any prefix (or into a staging folder) finds its own files. A build tree
    // has no such folder and keeps everything beside the executable.
    const QString data = QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(LUMETTA_DATA_FROM_BIN)));
    if (QFileInfo(data).isDir()) {
        files.m_installed = true;
        files.m_dataFolder = data;
        files.m_fontFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
            + userFolder + QStringLiteral("/fonts");
    }
#else
    Q_UNUSED(userFolder);
#endif
    return files;
}

QStringList ProgramFiles::fontFolders() const
{
    if (m_fontFolder == m_dataFolder)
        return { m_dataFolder };
    return { m_fontFolder, m_dataFolder };
}

} // namespace platform
