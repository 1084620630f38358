#pragma once

#include "app/servicehost.h"
#include "stamp/quality.h"

#include <QString>

// The watermark settings one row is encoded with, read afresh when the row starts.
// Every member's default reproduces the original stamp: black text on an opaque white box.
struct WatermarkSettings
{
    // Where the stamp sits. 1 to 4 are the window's four corner buttons, in their order.
    enum Position : int {
        TopLeft = 1,
        TopRight = 2,
        BottomLeft = 3,
        BottomRight = 4,
        Top = 5,
        Left = 6,
        Center = 7,
        Right = 8,
        Bottom = 9
    };

    QString text; // stamped exactly as typed, fields aside
    QString fontFileName = QStringLiteral("Font.ttf"); // bare name (looked for in the font folders) or a path
    int fontSize = 24; // 1..9999 pixels, unless sizeInPercent
    bool sizeInPercent = false; // size follows the picture: sizePercent of its height
    double sizePercent = 5.0; // 0.5..50
    int corner = TopLeft; // a Position
    QString formatText = QStringLiteral("MKV"); // a format's name as listed: "MKV", ..., "WebM", "Same as input"
    QString destination; // folder the output goes to
    QString outputName = QStringLiteral("{name}"); // the output's name before its extension, with fields
    Quality quality = Quality::High; // picture quality against file size

    QString textColor = QStringLiteral("black"); // a colour name or #RRGGBB
    int textOpacity = 100; // 0..100
    bool box = true;
    QString boxColor = QStringLiteral("white");
    int boxOpacity = 100; // 0..100
    int boxPadding = 0; // pixels around the text inside the box
    int outlineWidth = 0; // pixels; 0 draws none
    QString outlineColor = QStringLiteral("black");
    int margin = 1; // pixels between the stamp and the picture's edges

    QString logoFile; // PNG or SVG; empty for none
    double logoSizePercent = 10.0; // of the picture height, 0.5..100
    int logoOpacity = 100; // 0..100
    bool logoAlone = false; // the logo without the text

    // How the mark moves: still at its position, drifting and bouncing off the margins, jumping to a
    // new place every jumpSeconds (places drawn from motionSeed), or running right to left along its
    // row. A moving mark starts at its position.
    enum class Motion { None, Bounce, Jump, Scroll };
    Motion motion = Motion::None;
    double motionSpeed = 10.0; // percent of the picture's width per second (bounce, scroll)
    double jumpSeconds = 5.0;
    quint32 motionSeed = 1;

    // When the mark shows: from showFrom until showUntil (negative: to the end); with showEvery > 0
    // only for the first showFor seconds of every showEvery; fading in and out over fade seconds.
    double showFrom = 0.0;
    double showUntil = -1.0;
    double showEvery = 0.0;
    double showFor = 0.0;
    double fade = 0.0;

    // A hidden mark in every recipient's copy that names the recipient, made from the key in
    // traceKeyFile (empty: the one in the configuration folder, made at first use).
    bool traceMark = false;
    QString traceKeyFile;

    bool operator==(const WatermarkSettings&) const = default;

    // The text a new window or a command line without --text starts with: the maker's web address.
    static QString defaultText() { return QStringLiteral("www.") + MakerHost(); }
};
