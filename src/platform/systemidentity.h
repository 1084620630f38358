#pragma once

#include <QString>

namespace platform {

// The identity values the update check sends with every request. Each is read afresh on every call.

// The computer's short network name, at most 15 characters.
QString GetComputerNameStr();

// The name of the user the process runs as; "Unknown" when it cannot be read or is 255 characters or more.
QString GetUserNameStr();

// One line such as "Debian GNU/Linux 12 (bookworm) (Version 6.1, Build 0, 64-bit Edition)".
QString GetOSDescription();

// The user's locale as language and country codes joined by a hyphen ("en-US", "de-DE");
// "en-US" when no locale is set.
QString GetUserLocaleName();

// A stable identifier of this machine in GUID form, derived for this program from the id the system
// keeps, so the system's own id never leaves the machine. Empty when the system keeps none;
// throws OSError when the stored id is malformed.
QString GetMachineGuid();

// The parts GetOSDescription is built from, and the two line formats (with and without a service pack).
struct OSVersionInfo
{
    QString productName;
    int major = 0;
    int minor = 0;
    int build = 0;
    int servicePackMajor = 0;
    bool is64Bit = false;
};
QString FormatOSDescription(const OSVersionInfo& info);

// The machine GUID derived from the id stored in one file (32 hexadecimal digits and a line break).
// Empty when the file cannot be read; throws OSError when it holds anything else.
QString MachineGuidFromIdFile(const QString& path);

} // namespace platform
