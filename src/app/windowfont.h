#pragma once

#include <QFont>

// The windows' typeface: Tahoma where the system has it, otherwise the closest sans-serif at hand.
QFont WindowFont(int pixelSize, bool bold = false, bool underline = false);
