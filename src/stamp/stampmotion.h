#pragma once

#include <QString>

struct WatermarkSettings;

// How a stamp moves and when it shows, written as the expressions the filters evaluate for every
// frame. They read only the frame's time, so any single frame (the preview's, a test's) shows the
// stamp exactly where the whole encode puts it.
class StampMotion
{
public:
    // "none", "bounce[:SPEED]", "jump:SECONDS" or "scroll[:SPEED]" into settings; false with *error
    // set when the text is none of them.
    static bool parse(const QString& text, WatermarkSettings* settings, QString* error);
    // The settings' motion as parse() reads it back.
    static QString describe(const WatermarkSettings& settings);
    // Seconds ("90", "2.5") or [hh:]mm:ss[.f] ("10:00", "1:02:03.5") into *seconds; false when the
    // text is neither or negative.
    static bool parseTime(const QString& text, double* seconds);

    // One axis of the mark's top-left corner. picture and mark are the filter's own expressions for
    // the picture's and the whole mark's size on this axis, pictureWidth the picture's width (the
    // speed is a share of it); slot 0, 1 or 2 is where a still mark sits (near edge, middle, far
    // edge) and where a moving one starts.
    enum class Axis { X, Y };
    static QString corner(const WatermarkSettings& settings, Axis axis, const QString& picture,
                          const QString& pictureWidth, const QString& mark, int slot);

    // The time-line expression that switches the stamp on; empty when it always shows.
    static QString enable(const WatermarkSettings& settings);
    // The stamp's opacity 0..1 at time variable t while it shows; empty without a fade.
    static QString fade(const WatermarkSettings& settings, const QString& t);

    // Where the jump after number k (1, 2, ...) takes the mark, as a share 0..1 of the room on each axis.
    static double jumpShare(quint32 seed, qint64 k, Axis axis);
};
