/*
 * Finds a logo file's size in pixels without decoding the image, telling PNG from SVG by its first
 * 64 bytes. A PNG's size comes from its IHDR header; an SVG's from the width and height of its
 * first element, or else from its viewBox. Every failure comes back as a LogoImage holding only a
 * translated message naming the file with native separators, so callers check isValid().
 */
#include "logoimage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

namespace {

LogoImage failure(const QString& why)
{
    LogoImage logo;
    logo.error = why;
    return logo;
}

// Reads four bytes from at as an unsigned big-endian number; the caller makes sure at+3 lies
// inside bytes.
quint32 bigEndian32(const QByteArray& bytes, int at)
{
    return (quint32(uchar(bytes[at])) << 24) | (quint32(uchar(bytes[at + 1])) << 16)
        | (quint32(uchar(bytes[at + 2])) << 8) | quint32(uchar(bytes[at + 3]));
}

// An SVG length in pixels: a plain number or "px"; other units give no size of their own.
double svgLength(QStringView text)
{
    // Matches "12", "12.5", ".5" or "40px" with blanks around them; a sign, an exponent or another
    // unit fails and gives 0.
    static const QRegularExpression length(QStringLiteral("^\\s*([0-9]*\\.?[0-9]+)\\s*(px)?\\s*$"));
    const QRegularExpressionMatch m = length.match(text.toString());
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

LogoImage readSvg(QFile& file, const QString& shown)
{
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Only the first element counts: a document whose root is not svg is rejected.
        if (xml.name() != QLatin1String("svg"))
            break;
        const QXmlStreamAttributes attributes = xml.attributes();
        double width = svgLength(attributes.value(QLatin1String("width")));
        double height = svgLength(attributes.value(QLatin1String("height")));
        if (width <= 0 || height <= 0) {
            // Without a size of its own the drawing is as large as its view box.
            const QStringList box = attributes.value(QLatin1String("viewBox"))
                                        .toString()
                                        .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
            if (box.size() == 4) {
                width = box.at(2).toDouble();
                height = box.at(3).toDouble();
            }
        }
        // width="50%" gives 0, so a viewBox of "0 0 120 40" makes it 120 by 40; under 1 on either
        // side fails.
        if (width < 1 || height < 1)
            return failure(QCoreApplication::translate("LogoImage", "The logo \"%1\" does not say its size in pixels.")
                               .arg(shown));
        LogoImage logo;
        // Rounded to whole pixels: 10.6 by 4.4 becomes 11 by 4.
        logo.size = QSize(int(std::lround(width)), int(std::lround(height)));
        return logo;
    }
    return failure(QCoreApplication::translate("LogoImage", "The logo \"%1\" is not a readable SVG file.").arg(shown));
}

} // namespace

LogoImage LogoImage::read(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists())
        return failure(QCoreApplication::translate("LogoImage", "The logo \"%1\" does not exist.").arg(shown));
    if (!info.isFile())
        return failure(QCoreApplication::translate("LogoImage", "The logo \"%1\" is not a file.").arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QCoreApplication::translate("LogoImage", "The logo \"%1\" cannot be read: %2")
                           .arg(shown, file.errorString()));

    // peek leaves the read position at the start, so readSvg parses the file from its first byte.
    const QByteArray head = file.peek(64);
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    if (head.startsWith(pngSignature)) {
        if (head.size() < 24 || head.mid(12, 4) != "IHDR")
            return failure(
                QCoreApplication::translate("LogoImage", "The logo \"%1\" is a damaged PNG file.").arg(shown));
        // Width at offset 16 and height at 20 follow the IHDR chunk's length and type fields.
        const quint32 width = bigEndian32(head, 16);
        const quint32 height = bigEndian32(head, 20);
        if (width == 0 || height == 0 || width > 65535 || height > 65535)
            return failure(
                QCoreApplication::translate("LogoImage", "The logo \"%1\" is a damaged PNG file.").arg(shown));
        LogoImage logo;
        logo.size = QSize(int(width), int(height));
        return logo;
    }
    // Counts as SVG by its suffix, by "<svg" or by an XML declaration near the start; readSvg
    // still rejects it when the root is not svg.
    if (info.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0 || head.contains("<svg")
        || head.trimmed().startsWith("<?xml"))
        return readSvg(file, shown);
    return failure(
        QCoreApplication::translate("LogoImage", "The logo \"%1\" is neither a PNG nor an SVG file.").arg(shown));
}
