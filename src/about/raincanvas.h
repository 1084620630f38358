#pragma once

#include <QChar>
#include <QRect>

// A colour of the rain, 0 ... 255 per channel.
struct RainColor
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const RainColor&, const RainColor&) = default;
};

// The surface the rain draws on: black fills and opaque one-character text, nothing else.
class RainCanvas
{
public:
    virtual ~RainCanvas() = default;

    // Fills the rectangle with black; parts outside the surface are ignored.
    virtual void fillBlack(const QRect& rect) = 0;

    // Draws c with its cell's top-left corner at topLeft, in colour, on a black box (opaque text).
    virtual void drawChar(const QPoint& topLeft, QChar c, RainColor color) = 0;
};
