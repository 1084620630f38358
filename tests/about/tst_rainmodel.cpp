/*
 * Exercises RainModel through a RecordingCanvas that logs every fill and glyph, so a test can
 * check where and in what colour a call drew. A test starts a model on a grid of 8×12 pixel cells
 * and may edit drops through drop(i). It then calls DrawDropChar, StepRain, SetupRain or detach
 * and compares the log and the drop table with expected values. StartRain must come first: it
 * attaches the canvas, sizes the grid and seeds the table, and startedModel then clears the log so
 * only later calls are seen.
 */
#include "about/rainmodel.h"

#include <QSet>
#include <QTest>
#include <memory>

namespace {

// Keeps every drawing call, in order, so tests can read what a step drew where.
class RecordingCanvas : public RainCanvas
{
public:
    // One logged call: fill marks a fillBlack, otherwise c and color hold the drawn glyph.
    struct Op
    {
        bool fill = false;
        QRect rect;
        QChar c;
        RainColor color;
    };

    void fillBlack(const QRect& rect) override { ops.append({ true, rect, QChar(), {} }); }
    void drawChar(const QPoint& topLeft, QChar c, RainColor color) override
    {
        // A glyph is logged as the whole 8×12 cell at its top-left corner, so tests compare cell
        // rectangles for fills and glyphs alike.
        ops.append({ false, QRect(topLeft, QSize(8, 12)), c, color });
    }

    QList<Op> ops;
};

// A grid of the given size in cells (outer size = cells × cell size).
std::unique_ptr<RainModel> startedModel(RecordingCanvas* canvas, int columns, int rows, quint32 seed = 7)
{
    // A fixed seed gives the same seeded rows, intervals and brightnesses on every run.
    auto model = std::make_unique<RainModel>(seed);
    model->setRainChars(QStringLiteral("kes"));
    model->StartRain(canvas, QSize(columns * 8, rows * 12));
    canvas->ops.clear();
    return model;
}

} // namespace

// Lets RainColor be used as a QTest data column and fetched with QFETCH in colours().
Q_DECLARE_METATYPE(RainColor)

class TestRainModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startRainBlackensAndSeeds_data();
    void startRainBlackensAndSeeds();
    void tableStopsAtCapacity();
    void eraseCellWrapsRound_data();
    void eraseCellWrapsRound();
    void trailAndHead_data();
    void trailAndHead();
    void colours_data();
    void colours();
    void firstTickMovesEveryDrop();
    void dropsMoveAtTheirInterval();
    void dropRestartsPastTheBottom_data();
    void dropRestartsPastTheBottom();
    void charactersComeFromTheWholeAlphabet();
    void setupAgainKeepsGridAndReseeds();
    void detachedRainDrawsNothing();
};

void TestRainModel::startRainBlackensAndSeeds_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    // Columns and rows are the outer size divided by the 8×12 cell, truncated: 446/8 = 55.75 gives
    // 55, and 374/12 ≈ 31.2 gives 31.
    QTest::newRow("about window, client size") << QSize(446, 374) << 55 << 31;
    QTest::newRow("about window with frame") << QSize(462, 404) << 57 << 33;
    QTest::newRow("4K") << QSize(3840, 2160) << 480 << 180;
    // A width under one cell gives 0 columns and so no drops at all, while 100/12 still gives 8
    // rows.
    QTest::newRow("narrower than a cell") << QSize(7, 100) << 0 << 8;
    QTest::newRow("lower than a cell") << QSize(100, 11) << 12 << 0;
}

void TestRainModel::startRainBlackensAndSeeds()
{
    QFETCH(QSize, outer);
    QFETCH(int, columns);
    QFETCH(int, rows);

    RecordingCanvas canvas;
    RainModel model(1);
    model.setRainChars(QStringLiteral("kes"));
    model.StartRain(&canvas, outer);

    // Starting draws exactly one thing, a black fill of the whole outer size, and no drop yet.
    QCOMPARE(canvas.ops.size(), 1);
    QVERIFY(canvas.ops[0].fill);
    QCOMPARE(canvas.ops[0].rect, QRect(QPoint(0, 0), outer));
    QCOMPARE(model.columns(), columns);
    QCOMPARE(model.rows(), rows);
    QCOMPARE(model.rainTick(), 0);
    // Seeding gives two drops per column, dealt round so that drop i lands in column i % columns.
    QCOMPARE(model.dropCount(), 2 * columns);

    QList<int> perColumn(columns, 0);
    for (int i = 0; i < model.dropCount(); ++i) {
        const TDrop& d = model.drop(i);
        QCOMPARE(d.column, i % columns);
        // With 0 rows a drop can only sit at row 0, hence the bound qMax(rows, 1).
        QVERIFY2(d.row >= 0 && d.row < qMax(rows, 1), qPrintable(QString::number(d.row)));
        QVERIFY(d.interval >= 1 && d.interval <= 3);
        QVERIFY(d.brightness >= 0 && d.brightness <= 99);
        ++perColumn[d.column];
    }
    for (int c = 0; c < columns; ++c)
        QCOMPARE(perColumn[c], 2);

    // A tick on any grid, even an empty one, stays inside the table and the grid.
    model.StepRain();
    QCOMPARE(model.rainTick(), 1);
}

void TestRainModel::tableStopsAtCapacity()
{
    RecordingCanvas canvas;
    auto model = std::make_unique<RainModel>(3);
    model->setRainChars(QStringLiteral("kes"));
    // 3000 columns would want 6000 drops.
    model->StartRain(&canvas, QSize(3000 * 8, 10 * 12));
    // One pass gives each of the 3000 columns a drop, and the second stops after column 1999, so
    // the counts of 2 and 1 imply that MaxDrops is 5000.
    QCOMPARE(model->dropCount(), RainModel::MaxDrops);
    QList<int> perColumn(3000, 0);
    for (int i = 0; i < model->dropCount(); ++i)
        ++perColumn[model->drop(i).column];
    QCOMPARE(perColumn[0], 2);
    QCOMPARE(perColumn[1999], 2);
    QCOMPARE(perColumn[2000], 1);
    QCOMPARE(perColumn[2999], 1);

    // Adding to a full table leaves the count unchanged.
    model->AddDrop();
    QCOMPARE(model->dropCount(), RainModel::MaxDrops);
    model->StepRain();
    QCOMPARE(model->rainTick(), 1);
}

void TestRainModel::eraseCellWrapsRound_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("erased");

    // The expected rows fit erasing the cell 40 rows above the head, wrapped into the rows+1
    // values 0 … rows: 10 − 40 = −30, plus 34 gives 4.
    QTest::newRow("33 rows, head at 10") << 33 << 10 << 4;
    // 3 − 40 = −37 needs 34 added twice to reach 31.
    QTest::newRow("33 rows, head at 3: wraps twice") << 33 << 3 << 31;
    QTest::newRow("33 rows, head at 0") << 33 << 0 << 28;
    QTest::newRow("33 rows, head below the grid") << 33 << 34 << 28;
    QTest::newRow("33 rows, exactly one wrap to 0") << 33 << 6 << 0;
    QTest::newRow("60 rows, 40 above the head") << 60 << 45 << 5;
    // With 60 rows the range is 0 … 60, so 39 − 40 = −1 wraps to 60, one below the last grid row.
    QTest::newRow("60 rows, head at 39") << 60 << 39 << 60;
    QTest::newRow("60 rows, head at 40") << 60 << 40 << 0;
    // A single row gives the range 0 … 1, and 2 − 40 = −38 wraps to 0.
    QTest::newRow("one row") << 1 << 2 << 0;
}

void TestRainModel::eraseCellWrapsRound()
{
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(int, erased);

    RecordingCanvas canvas;
    auto model = startedModel(&canvas, 20, rows);
    QCOMPARE(model->rows(), rows);
    TDrop& d = model->drop(0);
    d.column = 3;
    d.row = row;
    model->DrawDropChar(d, QLatin1Char('k'));

    QVERIFY(!canvas.ops.isEmpty());
    QVERIFY(canvas.ops[0].fill);
    // The erase fill is logged first, and column 3 puts its left edge at 3 × 8 = 24.
    QCOMPARE(canvas.ops[0].rect, QRect(24, erased * 12, 8, 12));
}

void TestRainModel::trailAndHead_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("trail");

    QTest::newRow("top row: no trail") << 0 << false;
    QTest::newRow("second row") << 1 << true;
    QTest::newRow("middle") << 17 << true;
    QTest::newRow("below the grid") << 34 << true;
}

void TestRainModel::trailAndHead()
{
    QFETCH(int, row);
    QFETCH(bool, trail);

    RecordingCanvas canvas;
    auto model = startedModel(&canvas, 20, 33);
    TDrop& d = model->drop(5);
    d.column = 7;
    d.row = row;
    d.brightness = 99;
    model->DrawDropChar(d, QLatin1Char('e'));

    // Drawing stores the glyph in the drop's lastChar.
    QCOMPARE(d.lastChar, u'e');
    // A drop at row 0 has no cell above it, so only the erase and the head are logged. Otherwise
    // the cell above gets the same glyph in the trail colour.
    QCOMPARE(canvas.ops.size(), trail ? 3 : 2);
    const auto& head = canvas.ops.last();
    QVERIFY(!head.fill);
    QCOMPARE(head.rect.topLeft(), QPoint(56, row * 12));
    QCOMPARE(head.c, QLatin1Char('e'));
    if (trail) {
        const auto& t = canvas.ops[1];
        QVERIFY(!t.fill);
        QCOMPARE(t.rect.topLeft(), QPoint(56, (row - 1) * 12));
        QCOMPARE(t.c, QLatin1Char('e'));
        QCOMPARE(t.color, RainModel::trailColor(99));
    }
}

void TestRainModel::colours_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<RainColor>("head");
    QTest::addColumn<RainColor>("trail");

    // The rows fit a head colour of the full colour scaled by brightness/99 and truncated, with a
    // trail a third of the head, truncated. For example, 148 × 50/99 ≈ 74.7 gives 74, and 74/3 ≈
    // 24.7 gives 24.
    QTest::newRow("99") << 99 << RainColor { 148, 252, 98 } << RainColor { 49, 84, 32 };
    QTest::newRow("50") << 50 << RainColor { 74, 127, 49 } << RainColor { 24, 42, 16 };
    QTest::newRow("1") << 1 << RainColor { 1, 2, 0 } << RainColor { 0, 0, 0 };
    QTest::newRow("0: black on black") << 0 << RainColor { 0, 0, 0 } << RainColor { 0, 0, 0 };
}

void TestRainModel::colours()
{
    QFETCH(int, brightness);
    QFETCH(RainColor, head);
    QFETCH(RainColor, trail);

    RecordingCanvas canvas;
    auto model = startedModel(&canvas, 10, 20);
    TDrop& d = model->drop(0);
    // Row 5 makes sure a trail is drawn, so the log holds the erase, the trail and the head in
    // that order.
    d.row = 5;
    d.brightness = brightness;
    model->DrawDropChar(d, QLatin1Char('s'));

    QCOMPARE(canvas.ops.size(), 3);
    QCOMPARE(canvas.ops[1].color, trail);
    QCOMPARE(canvas.ops[2].color, head);
}

void TestRainModel::firstTickMovesEveryDrop()
{
    RecordingCanvas canvas;
    auto model = startedModel(&canvas, 30, 25);
    QList<TDrop> before;
    for (int i = 0; i < model->dropCount(); ++i)
        before.append(model->drop(i));

    model->StepRain();

    QCOMPARE(model->rainTick(), 1);
    // Walks the log in step with the drops, since each drop adds its two or three calls in table
    // order.
    int at = 0;
    for (int i = 0; i < model->dropCount(); ++i) {
        const TDrop& was = before[i];
        // Each drop is drawn where it was, then moves.
        const int ops = was.row > 0 ? 3 : 2;
        QCOMPARE(canvas.ops[at + ops - 1].rect.topLeft(), QPoint(was.column * 8, was.row * 12));
        at += ops;
        // On tick 0 every interval from 1 to 3 divides the tick, so each drop moves one row.
        QCOMPARE(model->drop(i).row, was.row + 1);
        QCOMPARE(model->drop(i).column, was.column);
    }
    QCOMPARE(at, canvas.ops.size());
}

void TestRainModel::dropsMoveAtTheirInterval()
{
    RecordingCanvas canvas;
    auto model = startedModel(&canvas, 3, 200);
    for (int i = 0; i < 3; ++i) {
        model->drop(i).row = 10;
        model->drop(i).interval = i + 1;
    }
    // Ticks 0 ... 5: interval 1 moves on all six, 2 on 0, 2, 4 and 3 on 0 and 3.
    for (int tick = 0; tick < 6; ++tick)
        model->StepRain();
    // Interval 1 moved on every tick (10 + 6), interval 2 on ticks 0, 2 and 4 (10 + 3), and
    // interval 3 on ticks 0 and 3 (10 + 2).
    QCOMPARE(model->drop(0).row, 16);
    QCOMPARE(model->drop(1).row, 13);
    QCOMPARE(model->drop(2).row, 12);
    QCOMPARE(model->rainTick(), 6);
}

void TestRainModel::dropRestartsPastTheBottom_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("restarts");

    // With 33 rows a drop at row 32 or 33 still moves down one. Only a drop already at 34, past
    // the erase range 0 … 33, restarts at the top.
    QTest::newRow("last grid row") << 32 << false;
    QTest::newRow("one below") << 33 << false;
    QTest::newRow("two below") << 34 << true;
}

void TestRainModel::dropRestartsPastTheBottom()
{
    QFETCH(int, row);
    QFETCH(bool, restarts);

    RecordingCanvas canvas;
    // A single column makes both drops share column 0.
    auto model = startedModel(&canvas, 1, 33);
    model->setRainChars(QStringLiteral("k"));
    // Brightness 200 and interval 1 are values a restart can never produce.
    for (int i = 0; i < model->dropCount(); ++i) {
        model->drop(i).row = row;
        model->drop(i).interval = 1;
        model->drop(i).brightness = 200;
    }
    model->StepRain();
    for (int i = 0; i < model->dropCount(); ++i) {
        const TDrop& d = model->drop(i);
        QCOMPARE(d.column, 0);
        if (restarts) {
            // A restart puts the drop back at row 0 with a fresh interval and brightness in the
            // seeding ranges.
            QCOMPARE(d.row, 0);
            QVERIFY(d.interval >= 1 && d.interval <= 3);
            QVERIFY(d.brightness >= 0 && d.brightness <= 99);
        } else {
            QCOMPARE(d.row, row + 1);
            // A brightness still at 200 shows the drop was only moved, not reseeded.
            QCOMPARE(d.brightness, 200);
        }
    }
}

void TestRainModel::charactersComeFromTheWholeAlphabet()
{
    RecordingCanvas canvas;
    auto model = startedModel(&canvas, 40, 30);
    QHash<QChar, int> seen;
    for (int tick = 0; tick < 50; ++tick)
        model->StepRain();
    for (const auto& op : std::as_const(canvas.ops)) {
        if (!op.fill)
            ++seen[op.c];
    }
    // Over 50 ticks every letter of the three-letter alphabet must appear, and none may fall below
    // a quarter of the glyphs drawn, where an even share would be a third.
    QCOMPARE(seen.size(), 3);
    const int total = seen[QLatin1Char('k')] + seen[QLatin1Char('e')] + seen[QLatin1Char('s')];
    for (QChar c : { QLatin1Char('k'), QLatin1Char('e'), QLatin1Char('s') })
        QVERIFY2(seen[c] > total / 4, qPrintable(QString(c)));
}

void TestRainModel::setupAgainKeepsGridAndReseeds()
{
    RecordingCanvas canvas;
    auto model = startedModel(&canvas, 30, 25);
    for (int tick = 0; tick < 4; ++tick)
        model->StepRain();
    for (int i = 0; i < model->dropCount(); ++i)
        model->drop(i).row = 40;
    canvas.ops.clear();

    // 900×700 would make a larger grid, yet the grid stays 30×25. SetupRain blackens the given
    // size and reseeds the drops, but keeps the grid and the tick count.
    model->SetupRain(QSize(900, 700));

    QCOMPARE(canvas.ops.size(), 1);
    QCOMPARE(canvas.ops[0].rect, QRect(0, 0, 900, 700));
    QCOMPARE(model->columns(), 30);
    QCOMPARE(model->rows(), 25);
    QCOMPARE(model->dropCount(), 60);
    QCOMPARE(model->rainTick(), 4);
    for (int i = 0; i < model->dropCount(); ++i)
        QVERIFY(model->drop(i).row < 25);
}

void TestRainModel::detachedRainDrawsNothing()
{
    RecordingCanvas canvas;
    RecordingCanvas other;
    auto model = startedModel(&canvas, 10, 10);
    // Detaching a canvas the model does not draw on changes nothing.
    model->detach(&other);
    QVERIFY(model->drawsOn(&canvas));
    model->detach(&canvas);
    QVERIFY(!model->drawsOn(&canvas));
    model->StepRain();
    QVERIFY(canvas.ops.isEmpty());
    // A detached model still counts ticks but draws nothing.
    QCOMPARE(model->rainTick(), 1);
}

QTEST_GUILESS_MAIN(TestRainModel)
#include "tst_rainmodel.moc"
