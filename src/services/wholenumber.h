#pragma once

#include <QString>
#include <optional>

// A 32-bit signed number written as decimal digits with an optional leading sign, nothing else
// (no blanks, no hexadecimal); nothing when the text is not such a number or does not fit.
std::optional<qint32> ParseWholeNumber(const QString& text);
