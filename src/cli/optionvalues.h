#pragma once

#include <QString>

// The values of lumetta-cli's options as typed: numbers in a range, percentages, positions.
class OptionValues
{
public:
    // A number in [low, high], with an optional "%" after it when percent is allowed.
    static bool readNumber(const QString& text, double low, double high, bool percent, double* value);
    // A whole number in [low, high].
    static bool readWhole(const QString& text, int low, int high, int* value);
    // The position (a WatermarkSettings::Position) a name stands for, among the first count of
    // top-left, top-right, bottom-left, bottom-right, top, left, center, right, bottom; 0 for none.
    static int position(const QString& name, int count);
};
