/*
 * Holds the process-wide identity strings and derives folder paths from the executable's path.
 * SetProductIdentity reads the version resource before assigning anything, so when that read
 * throws no string has changed.
 */
#include "identity.h"

#include "versioninfo.h"

#include <QCoreApplication>

QString AppCompanyName;
QString AppProductName;
QString AppVersion;
QString AppTitle;

void SetProductIdentity(const QString& executablePath)
{
    const TEXEVersionData data = ReadVersionResource(executablePath);
    AppCompanyName = data.CompanyName;
    AppProductName = data.ProductName;
    const quint32 version = FixedFileVersion(executablePath);
    // The high 16 bits are the major version, the low 16 the minor: 0x00030002 gives "3.2"; a
    // missing version, all bits set, gives "65535.65535".
    AppVersion = QStringLiteral("%1.%2").arg(version >> 16).arg(version & 0xFFFF);
    AppTitle = AppCompanyName + QStringLiteral(" - ") + AppProductName;
}

QString ProgramFolderOf(const QString& executablePath)
{
    // Whichever separator comes last counts, so both "/" and "\" paths are split.
    const qsizetype slash = qMax(executablePath.lastIndexOf(QLatin1Char('/')),
                                 executablePath.lastIndexOf(QLatin1Char('\\')));
    if (slash < 0)
        return QString();
    // An empty folder means the only slash was the first character, a Unix root; two characters
    // ending in ":" mean a drive root.
    const QString folder = executablePath.left(slash);
    // A root keeps its separator: "/" and "D:\".
    if (folder.isEmpty() || (folder.size() == 2 && folder[1] == QLatin1Char(':')))
        return executablePath.left(slash + 1);
    return folder;
}

QString ProgramFolder()
{
    return ProgramFolderOf(QCoreApplication::applicationFilePath());
}

platform::ProgramFiles LocateProgramFiles()
{
    // The same per-user folder for the window and lumetta-cli: the window's own data location.
    return platform::ProgramFiles::locate(ProgramFolder(), QStringLiteral("KESTRIX/Lumetta"));
}
