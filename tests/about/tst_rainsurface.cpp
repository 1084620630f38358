/*
 * Checks RainSurface, an image-backed RainCanvas, together with RainModel. A tick may change
 * pixels only in the cells the drops touch, and the dirty region it hands on must be exactly those
 * cells clipped to the image. Direct calls to drawChar and fillBlack check clipping to the cell
 * and the image, opaque glyph boxes and the dirty-region bookkeeping. A final test checks that
 * resizing leaves an all-black image that is marked dirty in full. takeDirty returns the region
 * gathered since the last call and starts a new, empty one.
 */
#include "about/rainmodel.h"
#include "about/rainsurface.h"

#include <QSet>
#include <QTest>

namespace {

// The cells one tick may draw in: for every drop its erased cell, the cell above its head and its head.
QSet<QPoint> cellsTouchedByNextTick(const RainModel& model)
{
    // Mirrors one DrawDropChar per drop: eraseRow gives the erased cell, a head at row 0 has no
    // trail cell, and the head is the drop's own row. Points are in grid cells, not pixels.
    QSet<QPoint> cells;
    for (int i = 0; i < model.dropCount(); ++i) {
        const TDrop& d = model.drop(i);
        cells.insert(QPoint(d.column, RainModel::eraseRow(d.row, model.rows())));
        if (d.row > 0)
            cells.insert(QPoint(d.column, d.row - 1));
        cells.insert(QPoint(d.column, d.row));
    }
    return cells;
}

} // namespace

class TestRainSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tickChangesOnlyTouchedCells_data();
    void tickChangesOnlyTouchedCells();
    void charStaysInItsCell_data();
    void charStaysInItsCell();
    void fillsOffTheGridAreReported();
    void resizeClearsEverything();
};

void TestRainSurface::tickChangesOnlyTouchedCells_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("about window") << QSize(446, 374);
    // 600/12 = 50 rows, more than the 40-row erase distance, so an erased cell can lie inside the
    // grid without wrapping.
    QTest::newRow("grid taller than 40 rows") << QSize(300, 600);
    // 101 and 97 leave partial cells at the right and bottom edges, which the expected region
    // clips with intersected.
    QTest::newRow("ragged edges") << QSize(101, 97);
}

void TestRainSurface::tickChangesOnlyTouchedCells()
{
    QFETCH(QSize, size);

    RainSurface surface;
    surface.resize(size);
    RainModel model(11);
    model.setRainChars(QStringLiteral("kes"));
    model.StartRain(&surface, size);
    // Let the rain fill the picture first, so a wrong erase would show.
    for (int i = 0; i < 40; ++i)
        model.StepRain();
    // Discards the region gathered by the start and the warm-up ticks, so only the next tick's
    // region is compared.
    surface.takeDirty();

    for (int tick = 0; tick < 5; ++tick) {
        const QSet<QPoint> touched = cellsTouchedByNextTick(model);
        const QImage before = surface.image();
        model.StepRain();
        const QImage& after = surface.image();

        QRegion expected;
        for (const QPoint& cell : touched) {
            // Turns a grid cell into its pixel rectangle, clipped to the image.
            expected += QRect(cell.x() * RainModel::CellWidth, cell.y() * RainModel::CellHeight, RainModel::CellWidth,
                              RainModel::CellHeight)
                            .intersected(after.rect());
        }
        int changed = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ++changed;
                    const QPoint cell(x / RainModel::CellWidth, y / RainModel::CellHeight);
                    QVERIFY2(touched.contains(cell), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                }
            }
        }
        // The copy taken before the tick kept its own picture.
        QVERIFY(changed > 0);
        // Exactly the touched cells are handed on for repainting, not the whole window.
        const QRegion dirty = surface.takeDirty();
        // An empty symmetric difference means the two regions are equal.
        QVERIFY2((dirty ^ expected).isEmpty(), qPrintable(QStringLiteral("tick %1").arg(tick)));
    }
}

void TestRainSurface::charStaysInItsCell_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<QPoint>("at");

    QTest::newRow("k inside") << QChar(u'k') << QPoint(16, 24);
    QTest::newRow("e at the origin") << QChar(u'e') << QPoint(0, 0);
    // The surface is 64 wide, so the cell at x 60 keeps only its left 4 columns. Likewise, the
    // cell at y 60 keeps 6 of its 12 rows within the height of 66.
    QTest::newRow("s cut by the right edge") << QChar(u's') << QPoint(60, 12);
    QTest::newRow("k cut by the bottom edge") << QChar(u'k') << QPoint(8, 60);
}

void TestRainSurface::charStaysInItsCell()
{
    QFETCH(QChar, c);
    QFETCH(QPoint, at);

    RainSurface surface;
    surface.resize(QSize(64, 66));
    // A white glyph underneath: the new character's box is opaque, so none of it may stay.
    surface.drawChar(at, QChar(u'k'), { 255, 255, 255 });
    const RainColor colour { 148, 252, 98 };
    surface.drawChar(at, c, colour);

    const QRect cell = QRect(at, QSize(8, 12)).intersected(surface.image().rect());
    int lit = 0;
    for (int y = 0; y < surface.image().height(); ++y) {
        for (int x = 0; x < surface.image().width(); ++x) {
            const QRgb p = surface.image().pixel(x, y);
            if (!cell.contains(x, y)) {
                QCOMPARE(p, qRgb(0, 0, 0));
                continue;
            }
            // Antialiased edges are darker shades of the colour, never another hue.
            QVERIFY(qRed(p) <= colour.red && qGreen(p) <= colour.green && qBlue(p) <= colour.blue);
            // Counts pixels at over half the green, which shows that a glyph was drawn and not
            // just a black box.
            if (qGreen(p) > colour.green / 2)
                ++lit;
        }
    }
    QVERIFY2(lit >= 3, qPrintable(QString::number(lit)));
    // Nothing has taken the dirty region since the resize, which marked the whole image.
    QCOMPARE(surface.takeDirty(), QRegion(surface.image().rect()));
}

void TestRainSurface::fillsOffTheGridAreReported()
{
    RainSurface surface;
    surface.resize(QSize(100, 100));
    surface.takeDirty();
    surface.drawChar(QPoint(10, 10), QChar(u'k'), { 0, 255, 0 });
    surface.fillBlack(QRect(3, 5, 10, 10));
    surface.fillBlack(QRect(5, 7, 10, 10));
    // This fill reaches past the 100×100 image and is reported clipped to 90,90 10×10.
    surface.fillBlack(QRect(90, 90, 30, 30));

    QRegion expected;
    expected += QRect(10, 10, 8, 12);
    expected += QRect(3, 5, 10, 10);
    expected += QRect(5, 7, 10, 10);
    expected += QRect(90, 90, 10, 10);
    QVERIFY((surface.takeDirty() ^ expected).isEmpty());
    // Taking the region also empties it.
    QVERIFY(surface.takeDirty().isEmpty());
    // The last fill blackened the glyph where the rectangles overlap it.
    QCOMPARE(surface.image().pixel(12, 12), qRgb(0, 0, 0));
}

void TestRainSurface::resizeClearsEverything()
{
    RainSurface surface;
    surface.resize(QSize(40, 40));
    surface.drawChar(QPoint(8, 12), QChar(u'k'), { 255, 255, 255 });
    surface.takeDirty();
    surface.resize(QSize(50, 30));
    QCOMPARE(surface.image().size(), QSize(50, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x)
            QCOMPARE(surface.image().pixel(x, y), qRgb(0, 0, 0));
    // Resizing marks the whole new image dirty.
    QCOMPARE(surface.takeDirty(), QRegion(0, 0, 50, 30));
}

QTEST_MAIN(TestRainSurface)
#include "tst_rainsurface.moc"
