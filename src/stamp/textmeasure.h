#pragma once

#include <QSize>
#include <QString>

// The size drawtext gives a text (its text_w and text_h), measured by the encoder's own filter
// library drawing it once, so a layout that must know it before the frames (a logo moving beside
// the text) agrees with the drawn text to the pixel.
class TextMeasure
{
public:
    // An invalid size, with *error set, when the font or the text cannot be drawn.
    static QSize measure(const QString& fontFile, const QString& text, int fontSize, QString* error = nullptr);
};
