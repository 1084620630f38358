#pragma once

#include <QString>
#include <optional>

// The colours a stamp can be drawn in: "#RRGGBB" or a colour name such as "white" or "navy".
class StampColor
{
public:
    // 0xRRGGBB, or nothing when the text names no colour.
    static std::optional<unsigned> parse(const QString& text);
    static bool isValid(const QString& text);
    // The encoder's form of a colour with its opacity (0..100): "0xRRGGBB@0.50".
    static QString filterValue(const QString& text, int opacity);
};
