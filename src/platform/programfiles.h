#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Where the program's own files are kept, by role. On Windows, in a build tree or in an unpacked
// folder every role is the program folder; installed under a prefix on Linux, where the
// executable's folder is read-only and shared by all users, the roles are split.
class ProgramFiles
{
public:
    // userFolder: the per-user folder below the generic data location ("Maker/Product"), used when installed.
    static ProgramFiles locate(const QString& programFolder, const QString& userFolder);

    // Read-only files shipped with the program (the default font, the licence, an encoder of its
    // own): the program folder, or <prefix>/share/lumetta when installed.
    QString dataFolder() const { return m_dataFolder; }
    // Where fonts chosen by the user are copied: the program folder, or a folder of the user's own
    // data when installed (created by the first copy).
    QString fontFolder() const { return m_fontFolder; }
    // Where a bare font name is looked for, in order: a chosen font shadows a shipped one of the same name.
    QStringList fontFolders() const;
    bool isInstalled() const { return m_installed; }

private:
    QString m_dataFolder;
    QString m_fontFolder;
    bool m_installed = false;
};

} // namespace platform
