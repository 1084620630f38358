#pragma once

#include "raincanvas.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QRegion>
#include <array>

// The About window's drawing surface: an image the size of the window that the rain draws into,
// remembering which parts changed so that only those are repainted.
class RainSurface : public RainCanvas
{
public:
    RainSurface();

    // A new, black surface of size; everything drawn before is gone.
    void resize(QSize size);
    const QImage& image() const { return m_image; }

    void fillBlack(const QRect& rect) override;
    void drawChar(const QPoint& topLeft, QChar c, RainColor color) override;

    // The area drawn since the last call; it is forgotten here.
    QRegion takeDirty();

private:
    // Coverage (0 ... 255) of one character's cell.
    using GlyphMask = std::array<uchar, 8 * 12>;
    const GlyphMask& glyph(QChar c);
    void markDirty(const QRect& rect);

    // Call before writing pixels: a copy handed out by image() keeps its own picture.
    void detachPixels();
    QRgb* line(int y) { return reinterpret_cast<QRgb*>(m_bits + y * m_stride); }

    QImage m_image;
    // The image's pixels, written directly: QImage::scanLine checks for sharing on every call.
    uchar* m_bits = nullptr;
    qsizetype m_stride = 0;
    QList<QRect> m_dirty;
    bool m_allDirty = false;
    QFont m_font;
    QList<QPair<char16_t, GlyphMask>> m_glyphs; // the alphabet is tiny: a list beats a hash
};
