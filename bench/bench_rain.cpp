// Prints the CPU time one rain tick takes: the drops' steps, their drawing into the window's
// surface and the collection of the cells to repaint, as the About window does every 50 ms.
#include "about/rainmodel.h"
#include "about/rainsurface.h"

#include <QGuiApplication>
#include <QTextStream>
#include <ctime>

namespace {

struct Figure
{
    int drops = 0;
    double microsPerTick = 0;
};

Figure measure(QSize size, bool fillTable)
{
    RainSurface surface;
    surface.resize(size);
    RainModel rain(2024);
    rain.setRainChars(QStringLiteral("kes"));
    rain.StartRain(&surface, size);
    if (fillTable) {
        while (rain.dropCount() < RainModel::MaxDrops)
            rain.AddDrop();
    }
    // Warm up: glyphs are rendered once, on first use.
    for (int i = 0; i < 20; ++i) {
        rain.StepRain();
        surface.takeDirty();
    }
    // Enough ticks for at least half a second of CPU time.
    int ticks = 0;
    const std::clock_t start = std::clock();
    std::clock_t now = start;
    while (now - start < CLOCKS_PER_SEC / 2) {
        for (int i = 0; i < 50; ++i) {
            rain.StepRain();
            surface.takeDirty();
        }
        ticks += 50;
        now = std::clock();
    }
    const double seconds = double(now - start) / CLOCKS_PER_SEC;
    return { rain.dropCount(), seconds * 1e6 / ticks };
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);

    struct Case
    {
        const char* name;
        QSize size;
        bool fillTable;
    };
    const Case cases[] = {
        { "About window 446x374", QSize(446, 374), false },
        { "4K window 3840x2160", QSize(3840, 2160), false },
        { "4K window, table full", QSize(3840, 2160), true },
    };
    out << "rain tick, CPU time (target: under 1000 us at the About window's size)\n";
    for (const Case& c : cases) {
        const Figure f = measure(c.size, c.fillTable);
        out << QStringLiteral("  %1: %2 drops, %3 us per tick\n")
                   .arg(QLatin1String(c.name), -24)
                   .arg(f.drops, 4)
                   .arg(f.microsPerTick, 0, 'f', 1);
    }
    return 0;
}
