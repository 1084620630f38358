#pragma once

#include "media/mediaprobe.h"

#include <QString>

// The one test an output passes before it counts as done: it opens, holds the picture, lasts
// as long as its input, and every sound track decodes to its end. Used after an encode and for outputs found on disk.
class OutputCheck
{
public:
    // Empty when output is a complete result of input; otherwise why it is not. watch, when
    // given, can end the reading early (the result then says why).
    static QString verify(const MediaInfo& input, const QString& output, ReadWatch* watch = nullptr);
    static QString verify(const QString& input, const QString& output, ReadWatch* watch = nullptr);

    // When an encoder message says that writing or closing the output failed, the reason in
    // plain words ("No space left on device"); otherwise empty.
    static QString writeFailure(const QString& line);

    // Largest difference in seconds still counted as the same length: two frames or 5 %.
    static double durationTolerance(double seconds, double frameRate);
};
