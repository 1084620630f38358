#pragma once

#include "stamp/watermarksettings.h"

// The stamp's look beyond the main window's own controls (colours, box, outline, margin, size in
// percent, logo), kept between runs in the per-user settings store, section "Style".
class WatermarkStyle
{
public:
    // Copies every member of the look from one settings value to another; the text, font, pixel
    // size, position, format and destination stay.
    static void copyLook(const WatermarkSettings& from, WatermarkSettings* to);
    // The stored look over the defaults; a missing or unusable value gives its default.
    static WatermarkSettings load();
    // False when the store could not be written.
    static bool save(const WatermarkSettings& look);
};
