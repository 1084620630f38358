#pragma once

#include <QString>

// The string values of an executable's version resource; a value the resource lacks stays empty.
struct TEXEVersionData
{
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFileName;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString PrivateBuild;
    QString SpecialBuild;
};

// Reads the string table of the first translation entry of fileName's version resource.
// Throws platform::OSError when the file has no readable version information or no translation.
TEXEVersionData ReadVersionResource(const QString& fileName);

// The most-significant 32 bits of the fixed file version (major << 16 | minor);
// all bits set when the file has no version information or no fixed part.
quint32 FixedFileVersion(const QString& fileName);
