#pragma once

#include "raincanvas.h"

#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <array>

// One falling column head of the rain.
struct TDrop
{
    qint32 column = 0; // grid column, 0 ... matrixWidth - 1
    qint32 row = 0; // grid row of the head, 0 ... matrixHeight + 1
    qint32 interval = 1; // moves one row every interval ticks, 1 ... 3
    qint32 brightness = 0; // per cent, 0 ... 99
    char16_t lastChar = 0; // the character of the most recent step
};

// The falling-letters rain of the About window: a grid of 8 x 12 cells, a fixed table of drops and
// the per-tick drawing. It keeps no picture; every step draws straight onto the canvas it was given.
class RainModel
{
public:
    static constexpr int MaxDrops = 5000;
    static constexpr int CellWidth = 8;
    static constexpr int CellHeight = 12;
    // How far behind its head a drop erases a cell, in rows.
    static constexpr int TrailRows = 40;

    explicit RainModel(quint32 seed);

    // The alphabet the drops pick their characters from.
    void setRainChars(const QString& chars);
    const QString& rainChars() const { return RainChars; }

    // Starts over on canvas: tick 0, the grid taken from the window's outer size, then SetupRain.
    void StartRain(RainCanvas* canvas, QSize outerSize);
    // Blackens the surface (of the window's current size) and seeds the drops again; the grid stays.
    void SetupRain(QSize surfaceSize);
    // Every column gets exactly two drops at random heights (fewer once the table is full).
    void SeedDrops();
    // Appends one drop in column DropCount mod matrixWidth; nothing once the table is full.
    void AddDrop();
    // One tick: every drop is redrawn with a fresh character and moves when its interval is due.
    void StepRain();
    // Draws drop p with character c: the erased cell behind it, the trail cell above it and its head.
    void DrawDropChar(TDrop& p, QChar c);
    // Forgets canvas if the rain draws on it; nothing is drawn until the next StartRain.
    void detach(const RainCanvas* canvas)
    {
        if (outCanvas == canvas)
            outCanvas = nullptr;
    }
    bool drawsOn(const RainCanvas* canvas) const { return canvas && outCanvas == canvas; }

    int columns() const { return matrixWidth; }
    int rows() const { return matrixHeight; }
    QSize outerSize() const { return { bitmapWidth, bitmapHeight }; }
    int dropCount() const { return DropCount; }
    int rainTick() const { return RainTick; }
    const TDrop& drop(int index) const { return Drops[static_cast<size_t>(index)]; }
    // Tests place drops where they want them.
    TDrop& drop(int index) { return Drops[static_cast<size_t>(index)]; }

    // The row of the cell a drop at row erases: TrailRows above it, wrapping round by matrixHeight + 1.
    static int eraseRow(int row, int matrixHeight);
    static constexpr RainColor headColor(int brightness)
    {
        const int v = brightness * 255 / 100;
        return { v * 150 / 255, v, v * 100 / 255 };
    }
    static constexpr RainColor trailColor(int brightness)
    {
        const int w = brightness * 255 / 100 / 3;
        return { w * 150 / 255, w, w * 100 / 255 };
    }

private:
    int random(int n);

    QString RainChars;
    std::array<TDrop, MaxDrops> Drops {};
    qint32 DropCount = 0;
    qint32 RainTick = 0;

    RainCanvas* outCanvas = nullptr; // not owned
    qint32 matrixWidth = 0;
    qint32 matrixHeight = 0;
    qint32 charWidth = CellWidth;
    qint32 charHeight = CellHeight;
    qint32 bitmapWidth = 0;
    qint32 bitmapHeight = 0;

    QRandomGenerator m_random;
};

// The one rain of the process, re-initialised by each About window.
RainModel& ProcessRain();
