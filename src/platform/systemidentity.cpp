/*
 * Gathers the identity values: computer and user names, an OS description line, the locale name
 * and a machine GUID. The GUID is an HMAC-SHA256 of the system's id under a key fixed for this
 * program, cut to 16 bytes and stamped as a version-4 UUID. Windows reads names and the id through
 * its API and registry; other systems use gethostname, the password database and the machine-id
 * files.
 */
#include "systemidentity.h"

#include "oserror.h"

#include <QFile>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace platform {

namespace {

// Fixed per program: machine GUIDs derived with it cannot be matched with other programs' ids.
constexpr char MachineGuidApplicationId[] = "\x4c\x75\x6d\x65\x74\x74\x61\x2d\x9b\x2e\x51\x07\xc4\x3a\x6f\xd0";

constexpr int ErrorInvalidData = 13; // "The data is invalid.", as the Windows build reports it

QString guidFromMachineId(const QByteArray& machineId)
{
    // Keyed hash of the system id, as the system's own documentation asks for ids handed to applications.
    QByteArray digest = QMessageAuthenticationCode::hash(QByteArray(MachineGuidApplicationId, 16), machineId,
                                                         QCryptographicHash::Sha256)
                            .left(16);
    digest[6] = char((digest[6] & 0x0F) | 0x40); // version 4
    digest[8] = char((digest[8] & 0x3F) | 0x80); // RFC 4122 variant
    // fromRfc4122 takes the 16 bytes in order; the result is the hyphenated 36-character form
    // without braces.
    return QUuid::fromRfc4122(digest).toString(QUuid::WithoutBraces);
}

} // namespace

QString FormatOSDescription(const OSVersionInfo& info)
{
    const QString edition = info.is64Bit ? QStringLiteral("64-bit Edition") : QStringLiteral("32-bit Edition");
    // The service pack shows only when non-zero: "Windows 7" with pack 1, version 6.1, build 7601
    // gives "Windows 7 Service Pack 1 (Version 6.1, Build 7601, 64-bit Edition)".
    if (info.servicePackMajor != 0) {
        return QStringLiteral("%1 Service Pack %2 (Version %3.%4, Build %5, %6)")
            .arg(info.productName)
            .arg(info.servicePackMajor)
            .arg(info.major)
            .arg(info.minor)
            .arg(info.build)
            .arg(edition);
    }
    return QStringLiteral("%1 (Version %2.%3, Build %4, %5)")
        .arg(info.productName)
        .arg(info.major)
        .arg(info.minor)
        .arg(info.build)
        .arg(edition);
}

QString MachineGuidFromIdFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // At most 4096 bytes are read, and the trailing line break is trimmed before the checks.
    const QByteArray text = file.read(4096).trimmed();
    // An image not booted yet keeps an empty file or this word: there is no id yet.
    if (text.isEmpty() || text == "uninitialized")
        return QString();
    static const QRegularExpression idPattern(QStringLiteral("^[0-9a-fA-F]{32}$"));
    if (!idPattern.match(QString::fromLatin1(text)).hasMatch())
        throw OSError(ErrorInvalidData, QStringLiteral("The machine id in %1 is not valid.").arg(path));
    // The 32 hex digits become 16 raw bytes, and those bytes, not the text, are hashed.
    return guidFromMachineId(QByteArray::fromHex(text));
}

QString GetUserLocaleName()
{
    const QLocale locale = QLocale::system();
    // The C locale stands for none set; otherwise "de_DE" becomes "de-DE".
    if (locale.language() == QLocale::C)
        return QStringLiteral("en-US");
    return locale.name().replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString GetOSDescription()
{
    OSVersionInfo info;
    info.productName = QSysInfo::prettyProductName();
    if (info.productName.isEmpty())
        info.productName = QSysInfo::kernelType();
    // Splitting on runs of non-digits takes the first three numbers: "6.1.0-18-amd64" gives major
    // 6, minor 1, build 0; a missing part becomes 0.
    const QStringList numbers = QSysInfo::kernelVersion().split(QRegularExpression(QStringLiteral("[^0-9]+")));
    info.major = numbers.value(0).toInt();
    info.minor = numbers.value(1).toInt();
    info.build = numbers.value(2).toInt();
    const QString cpu = QSysInfo::currentCpuArchitecture();
    // Only these two architecture names count as 64-bit; servicePackMajor stays 0, so the short
    // format is used.
    info.is64Bit = cpu == QLatin1String("x86_64") || cpu == QLatin1String("arm64");
    return FormatOSDescription(info);
}

#if defined(Q_OS_WIN)

QString GetComputerNameStr()
{
    wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    GetComputerNameW(buffer, &size);
    return QString::fromWCharArray(buffer, int(size));
}

QString GetUserNameStr()
{
    wchar_t buffer[255] = {};
    DWORD size = 255;
    // A name that does not fit the 255-character buffer fails the call and gives "Unknown".
    if (!GetUserNameW(buffer, &size))
        return QStringLiteral("Unknown");
    return QString::fromWCharArray(buffer);
}

QString GetMachineGuid()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", 0, KEY_READ | KEY_WOW64_64KEY, &key)
        != ERROR_SUCCESS)
        return QString();
    wchar_t buffer[128] = {};
    DWORD type = 0;
    // One character is held back so the zeroed buffer stays terminated even when the value fills
    // the rest; KEY_WOW64_64KEY reads the 64-bit view from a 32-bit build too.
    DWORD size = sizeof(buffer) - sizeof(wchar_t);
    const LONG result = RegQueryValueExW(key, L"MachineGuid", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return QString();
    if (type != REG_SZ)
        throw OSError(ErrorInvalidData, QStringLiteral("MachineGuid is not a text value."));
    // Here the GUID's text, as UTF-8, is hashed rather than decoded bytes.
    return guidFromMachineId(QString::fromWCharArray(buffer).toUtf8());
}

#else

QString GetComputerNameStr()
{
    char buffer[256] = {};
    gethostname(buffer, sizeof(buffer) - 1);
    QString name = QString::fromLocal8Bit(buffer);
    // The name is cut at its first dot and then to 15 characters: "build01.lab" becomes "build01".
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    return name.left(15);
}

QString GetUserNameStr()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it sets no limit, and 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    // The effective user id is looked up.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return QStringLiteral("Unknown");
    const QString name = QString::fromLocal8Bit(found->pw_name);
    // The name must fit 254 characters and its terminator.
    if (name.isEmpty() || name.size() > 254)
        return QStringLiteral("Unknown");
    return name;
}

QString GetMachineGuid()
{
    // systemd's id, then the older D-Bus copy of it.
    for (const QString& path : { QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id") }) {
        // Only the first file that exists is read; a malformed one throws rather than falling
        // through to the next.
        if (QFile::exists(path))
            return MachineGuidFromIdFile(path);
    }
    return QString();
}

#endif

} // namespace platform
