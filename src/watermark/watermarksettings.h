#pragma once

#include "app/servicehost.h"
#include "watermark/engine/quality.h"

#include <QString>

// The watermark settings one row is encoded with, read afresh when the row starts.
struct WatermarkSettings
{
    QString text;                                     // stamped exactly as typed
    QString fontFileName = QStringLiteral("Font.ttf"); // bare name (looked for in the font folders) or a path
    int fontSize = 24;                                // 1..9999
    int corner = 1;                                   // 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right
    QString formatText = QStringLiteral("MKV");       // "MKV", "FLV", "MOV", "AVI", "MPEG" or "WMV"
    QString destination;                              // folder the output goes to
    Quality quality = Quality::High;                  // picture quality against file size

    bool operator==(const WatermarkSettings&) const = default;

    // The text a new window or a command line without --text starts with: the maker's web address.
    static QString defaultText() { return QStringLiteral("www.") + MakerHost(); }
};
