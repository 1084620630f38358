/*
 * Implements the rain's canvas on an RGB32 image. fillBlack and drawChar write pixels through a
 * cached pointer and stride, and each write records its clipped rectangle in m_dirty unless
 * m_allDirty already covers the image. A character is rendered once into an 8 x 12 coverage mask
 * and then served from a list. takeDirty hands over the collected region and resets both dirty
 * records, so each call reports only what changed since the one before. resize must come before
 * any drawing: until then the image is null, so every clip comes out empty and nothing is drawn.
 */
#include "rainsurface.h"

#include "rainmodel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

// GlyphMask is declared with the literals 8 * 12; this ties those literals to the model's cell
// size.
static_assert(RainModel::CellWidth == 8 && RainModel::CellHeight == 12, "glyph masks are one cell");

RainSurface::RainSurface()
    : m_font(QStringLiteral("DejaVu Sans Mono"))
{
    m_font.setStyleHint(QFont::TypeWriter);
    // The largest face whose line fits the 12-pixel cell.
    for (int px = RainModel::CellHeight; px > 4; --px) {
        // Tries pixel sizes 12, 11, ... 5 and keeps the first whose line height fits 12 pixels; if
        // none fits, the font stays at 5.
        m_font.setPixelSize(px);
        if (QFontMetrics(m_font).height() <= RainModel::CellHeight)
            break;
    }
}

void RainSurface::resize(QSize size)
{
    // expandedTo clamps a negative width or height to 0, so a bad size gives an empty image.
    m_image = QImage(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    m_image.fill(Qt::black);
    // The cached pointer must be read again after any call that can reallocate or detach the data;
    // non-const bits() detaches from a shared copy.
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    m_dirty.clear();
    // A new image counts as wholly changed, so no rectangles are collected until takeDirty clears
    // the flag.
    m_allDirty = true;
}

void RainSurface::detachPixels()
{
    // While a copy from image() shares the data, bits() gives this object its own copy, and the
    // copy's picture stays as it was.
    if (!m_image.isDetached())
        m_bits = m_image.bits();
}

void RainSurface::markDirty(const QRect& rect)
{
    // Once the whole image is due for repaint, rectangles are not collected, so the list cannot
    // grow between full repaints.
    if (!m_allDirty)
        m_dirty.append(rect);
}

void RainSurface::fillBlack(const QRect& rect)
{
    const QRect r = rect.intersected(m_image.rect());
    if (r.isEmpty())
        return;
    // Filling the entire image uses QImage::fill, which can detach and move the data, hence the
    // fresh pointer; the list is dropped because everything is dirty now.
    if (r == m_image.rect()) {
        m_image.fill(Qt::black);
        m_bits = m_image.bits();
        m_dirty.clear();
        m_allDirty = true;
        return;
    }
    detachPixels();
    // QRect::right() is inclusive, hence the + 1: a rectangle from x 8 to 15 fills pixels 8 ... 15
    // of each row.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* pixels = line(y);
        std::fill(pixels + r.left(), pixels + r.right() + 1, qRgb(0, 0, 0));
    }
    markDirty(r);
}

const RainSurface::GlyphMask& RainSurface::glyph(QChar c)
{
    // A miss renders the glyph and appends it, so the painter draws each character only once.
    for (const auto& g : m_glyphs) {
        if (g.first == c.unicode())
            return g.second;
    }
    // White on black gives the coverage of every pixel of the cell.
    QImage cell(RainModel::CellWidth, RainModel::CellHeight, QImage::Format_RGB32);
    cell.fill(Qt::black);
    {
        QPainter painter(&cell);
        painter.setFont(m_font);
        painter.setPen(Qt::white);
        // With the baseline at the ascent, the line's top meets the cell's top; anything outside 8
        // x 12 is clipped by the cell image.
        painter.drawText(0, QFontMetrics(m_font).ascent(), QString(c));
    }
    GlyphMask mask {};
    for (int y = 0; y < RainModel::CellHeight; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
        // The green channel is taken as the coverage: 0 where the cell is empty, up to 255 where
        // it is fully inked.
        for (int x = 0; x < RainModel::CellWidth; ++x)
            mask[static_cast<size_t>(y * RainModel::CellWidth + x)] = static_cast<uchar>(qGreen(line[x]));
    }
    m_glyphs.append({ c.unicode(), mask });
    // The reference points into m_glyphs, and a later append can reallocate the list, so the
    // caller uses it before asking for another glyph.
    return m_glyphs.last().second;
}

void RainSurface::drawChar(const QPoint& topLeft, QChar c, RainColor color)
{
    const QRect cell(topLeft, QSize(RainModel::CellWidth, RainModel::CellHeight));
    const QRect r = cell.intersected(m_image.rect());
    if (r.isEmpty())
        return;
    const GlyphMask& mask = glyph(c);
    detachPixels();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* pixels = line(y);
        // The row pointer is offset so that indexing with the image's x gives the mask column.
        // Example: a cell at (20, 36) on row y = 38 reads mask row 2, and x = 20 reads entry 16.
        const uchar* coverage = mask.data() + (y - cell.top()) * RainModel::CellWidth - cell.left();
        for (int x = r.left(); x <= r.right(); ++x) {
            const int a = coverage[x];
            // Each channel is scaled by the coverage, so the glyph is drawn over black, not
            // blended with the old pixel; a = 128 on green 255 gives 128.
            pixels[x] = qRgb(color.red * a / 255, color.green * a / 255, color.blue * a / 255);
        }
    }
    markDirty(r);
}

QRegion RainSurface::takeDirty()
{
    QRegion region;
    // A full repaint wins over any collected rectangles.
    if (m_allDirty) {
        region = QRegion(m_image.rect());
    } else if (!m_dirty.isEmpty()) {
        // Cells of one row share their top and height, so sorted and merged runs form the banded
        // rectangle list QRegion takes as it is; adding hundreds of rectangles one by one is far slower.
        std::sort(m_dirty.begin(), m_dirty.end(), [](const QRect& a, const QRect& b) {
            // Sorted by top, then by left, so the cells of one grid row are adjacent and run left
            // to right.
            return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
        });
        QList<QRect> bands;
        bands.reserve(m_dirty.size());
        bool banded = true;
        for (const QRect& r : std::as_const(m_dirty)) {
            // A rectangle that starts below the last band opens a new band.
            if (bands.isEmpty() || r.top() > bands.last().bottom()) {
                bands.append(r);
            } else if (r.top() != bands.last().top() || r.height() != bands.last().height()) {
                // A rectangle that overlaps the last band's rows without sharing its top and
                // height cannot be banded, so the whole list falls back to adding rectangles one
                // by one.
                banded = false; // rectangles off the grid
                break;
            } else if (r.left() <= bands.last().right() + 1) {
                // Touching or overlapping cells merge: cells at x 0 ... 7 and 8 ... 15 become one
                // rectangle 0 ... 15.
                bands.last().setRight(qMax(bands.last().right(), r.right()));
            } else {
                // A gap in the row starts a separate rectangle in the same band.
                bands.append(r);
            }
        }
        if (banded) {
            // setRects takes the list as it is, which is why it must be sorted into
            // non-overlapping bands first.
            region.setRects(bands.constData(), static_cast<int>(bands.size()));
        } else {
            for (const QRect& r : std::as_const(m_dirty))
                region += r;
        }
    }
    // Both records are reset, so the next call reports only later drawing.
    m_dirty.clear();
    m_allDirty = false;
    return region;
}
