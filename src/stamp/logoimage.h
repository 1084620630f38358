#pragma once

#include <QSize>
#include <QString>

// What the stamp needs to know of a logo file before the encoder reads it: its own size in
// pixels, or why it cannot be used.
struct LogoImage
{
    QSize size; // valid when the file can be used
    QString error; // why not, for the row's "Error" and the window

    bool isValid() const { return error.isEmpty() && size.isValid() && !size.isEmpty(); }

    // Reads the header of a PNG file or the outer element of an SVG file.
    static LogoImage read(const QString& path);
};
