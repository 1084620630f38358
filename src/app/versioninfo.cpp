/*
 * Reads values of a Windows version resource through the platform helpers. The first translation
 * entry, a language and a code page, gives the hex key of the string table; each named value is
 * then looked up under that key, and a missing one leaves its field empty.
 */
#include "versioninfo.h"

#include "platform/fileversioninfo.h"
#include "platform/oserror.h"

#include <QtEndian>

namespace {

// The bytes are read as UTF-16 units, size / 2 of them, so an odd last byte is ignored.
QString textValue(const QByteArray& value)
{
    // Values are zero-terminated: the text ends at the first zero unit.
    QString s = QString::fromUtf16(reinterpret_cast<const char16_t*>(value.constData()), value.size() / 2);
    const qsizetype zero = s.indexOf(QChar(0));
    return zero < 0 ? s : s.left(zero);
}

} // namespace

TEXEVersionData ReadVersionResource(const QString& fileName)
{
    const QByteArray block = platform::loadFileVersionInfo(fileName);
    const auto translation = platform::queryVersionValue(block, QStringLiteral("\\VarFileInfo\\Translation\\"));
    // Fewer than 4 bytes cannot hold a language and code-page pair and count as no translation.
    if (!translation || translation->size() < 4)
        throw platform::OSError(platform::ErrorResourceTypeNotFound,
                                QStringLiteral("The specified resource type cannot be found in the image file."));

    const quint16 language = qFromLittleEndian<quint16>(translation->constData());
    const quint16 codePage = qFromLittleEndian<quint16>(translation->constData() + 2);
    // Each 16-bit value becomes four lower-case hex digits: language 0x0407 with code page 0x04e4
    // gives "040704e4".
    const QString key = QString::asprintf("%.4x%.4x", language, codePage);

    TEXEVersionData data;
    // A table of destination and value name keeps all twelve lookups in one loop.
    const std::pair<QString*, const char*> fields[] = {
        {&data.CompanyName, "CompanyName"},         {&data.FileDescription, "FileDescription"},
        {&data.FileVersion, "FileVersion"},         {&data.InternalName, "InternalName"},
        {&data.LegalCopyright, "LegalCopyright"},   {&data.LegalTrademarks, "LegalTrademarks"},
        {&data.OriginalFileName, "OriginalFileName"}, {&data.ProductName, "ProductName"},
        {&data.ProductVersion, "ProductVersion"},   {&data.Comments, "Comments"},
        {&data.PrivateBuild, "PrivateBuild"},       {&data.SpecialBuild, "SpecialBuild"},
    };
    for (const auto& [field, name] : fields) {
        const auto value = platform::queryVersionValue(
            block, QStringLiteral("\\StringFileInfo\\") + key + QLatin1Char('\\') + QLatin1String(name));
        if (value)
            *field = textValue(*value);
    }
    return data;
}

quint32 FixedFileVersion(const QString& fileName)
{
    constexpr quint32 Missing = 0xFFFFFFFF;
    // An OSError while loading becomes the missing value, so a file without version information
    // gives all bits set rather than an exception.
    try {
        const QByteArray block = platform::loadFileVersionInfo(fileName);
        // The root query gives the fixed part; it must hold at least 12 bytes and start with the
        // expected signature before its third 32-bit word is read.
        const auto fixed = platform::queryVersionValue(block, QStringLiteral("\\"));
        // dwSignature, dwStrucVersion, then dwFileVersionMS.
        if (!fixed || fixed->size() < 12 || qFromLittleEndian<quint32>(fixed->constData()) != 0xFEEF04BD)
            return Missing;
        return qFromLittleEndian<quint32>(fixed->constData() + 8);
    } catch (const platform::OSError&) {
        return Missing; // no version information is no error here
    }
}
