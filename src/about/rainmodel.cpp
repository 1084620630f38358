/*
 * Animates falling characters on a grid of fixed cells. StartRain binds a canvas and records the
 * outer size, and SetupRain blackens the canvas and seeds two drops per column. StepRain draws
 * every drop and moves each one down a row once every one to three ticks, wrapping it past the
 * bottom with a new speed and brightness. ProcessRain holds the one instance for the whole
 * process, seeded once.
 */
#include "rainmodel.h"

RainModel::RainModel(quint32 seed)
    : m_random(seed)
{
}

void RainModel::setRainChars(const QString& chars)
{
    RainChars = chars;
}

int RainModel::random(int n)
{
    // Returns a value in [0, n). For n of zero or less it returns 0 without calling the generator,
    // so an empty grid is harmless.
    return n > 0 ? m_random.bounded(n) : 0;
}

void RainModel::StartRain(RainCanvas* canvas, QSize outerSize)
{
    RainTick = 0;
    outCanvas = canvas;
    bitmapWidth = outerSize.width();
    bitmapHeight = outerSize.height();
    SetupRain(outerSize);
}

void RainModel::SetupRain(QSize surfaceSize)
{
    if (outCanvas)
        outCanvas->fillBlack(QRect(QPoint(0, 0), surfaceSize));
    charWidth = CellWidth;
    charHeight = CellHeight;
    // The grid always follows the size the window had when the rain started.
    matrixWidth = qMax(0, bitmapWidth / charWidth);
    matrixHeight = qMax(0, bitmapHeight / charHeight);
    SeedDrops();
}

void RainModel::SeedDrops()
{
    DropCount = 0;
    for (int i = 0; i < 2 * matrixWidth; ++i)
        AddDrop();
}

void RainModel::AddDrop()
{
    if (DropCount >= MaxDrops || matrixWidth <= 0)
        return;
    TDrop& p = Drops[static_cast<size_t>(DropCount)];
    // The first matrixWidth drops cover every column once and the next matrixWidth drops cover
    // them again, up to MaxDrops.
    p.column = DropCount % matrixWidth;
    p.row = random(matrixHeight);
    p.interval = random(3) + 1;
    p.brightness = random(100);
    ++DropCount;
}

void RainModel::StepRain()
{
    const int alphabet = static_cast<int>(RainChars.size());
    for (int i = 0; i < DropCount; ++i) {
        TDrop& p = Drops[static_cast<size_t>(i)];
        const QChar c = alphabet > 0 ? RainChars.at(random(alphabet)) : QChar(u' ');
        DrawDropChar(p, c);
        // An interval of 1, 2 or 3 moves the drop on every first, second or third tick.
        if (RainTick % p.interval == 0) {
            ++p.row;
            // The head runs to matrixHeight + 1, one row past the grid, before it wraps to row 0.
            if (p.row > matrixHeight + 1) {
                p.row = 0;
                p.interval = random(3) + 1;
                p.brightness = random(100);
            }
        }
    }
    ++RainTick;
}

int RainModel::eraseRow(int row, int matrixHeight)
{
    int r = row - TrailRows;
    const int wrap = qMax(1, matrixHeight + 1);
    // Wraps a negative row into range: with matrixHeight 10 the wrap is 11, so r = -3 becomes 8.
    if (r < 0)
        r += ((-r + wrap - 1) / wrap) * wrap;
    return r;
}

void RainModel::DrawDropChar(TDrop& p, QChar c)
{
    p.lastChar = c.unicode();
    if (!outCanvas)
        return;
    const int x = p.column * charWidth;
    const int r = eraseRow(p.row, matrixHeight);
    outCanvas->fillBlack(QRect(x, r * charHeight, charWidth, charHeight));
    // The previous character is redrawn one row up in the trail colour; a head on row 0 has no row
    // above it.
    if (p.row > 0)
        outCanvas->drawChar(QPoint(x, (p.row - 1) * charHeight), QChar(p.lastChar), trailColor(p.brightness));
    outCanvas->drawChar(QPoint(x, p.row * charHeight), c, headColor(p.brightness));
}

RainModel& ProcessRain()
{
    // Allocated once; the drop table is never reallocated.
    static RainModel rain(QRandomGenerator::global()->generate());
    return rain;
}
