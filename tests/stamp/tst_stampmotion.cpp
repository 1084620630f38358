/*
 * Tests StampMotion's parsers for times and motion specs. It then renders frames at chosen times
 * through the planned graph and checks that the mark sits where each motion's formula puts it:
 * bounce as a triangle wave from the start corner, jump at places drawn by jumpShare from a seed,
 * and scroll wrapping from the left edge back in on the right. markBox finds the mark as all white
 * box and red logo pixels, so the gray clip and red logo from initTestCase must stay those
 * colours. Further tests check that a mark sized by the picture stays inside the margins, that
 * hidden times give the source frame byte for byte, and that a fade reaches its half-way colour.
 */
#include "stamp/stampmotion.h"
#include "testpaths.h"
#include "videotools.h"

#include <QRect>
#include <QRgb>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

using namespace videotools;

// Lets Motion values sit in QTest data columns.
Q_DECLARE_METATYPE(WatermarkSettings::Motion)

// The moving and timed stamp as the user gets it: frames at known times through the batch's own
// graph, measured against where the motion's formula puts the mark.
class TestStampMotion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parseTime_data();
    void parseTime();
    void parseMotion_data();
    void parseMotion();
    void bounceFollowsItsPath_data();
    void bounceFollowsItsPath();
    void jumpDrawsItsPlaces();
    void scrollLeavesAndComesBack();
    void wholeMarkInside_data();
    void wholeMarkInside();
    void hiddenFramesAreTheSource_data();
    void hiddenFramesAreTheSource();
    void fadeIsHalfWay_data();
    void fadeIsHalfWay();

private:
    struct Frame
    {
        QByteArray rgb;
        int width = 0;
        int height = 0;
        QRgb at(int x, int y) const
        {
            // The offset is computed in qsizetype, and at() does no bounds check.
            const qsizetype i = (qsizetype(y) * width + x) * 3;
            return qRgb(uchar(rgb[i]), uchar(rgb[i + 1]), uchar(rgb[i + 2]));
        }
        // Null unless rgb holds exactly width*height*3 bytes, for example 230400 for 320x240.
        bool isNull() const { return rgb.isEmpty() || rgb.size() != qsizetype(width) * height * 3; }
    };
    Frame frameAt(const QString& clip, const WatermarkSettings& s, double seconds, int width, int height);
    QString grayClip(const QString& size, int rate, int seconds);
    WatermarkSettings look(bool text, bool logo) const;
    static QRect markBox(const Frame& frame);

    QTemporaryDir m_dir;
    QString m_clip; // 320x240, 25 fps, 2 s, gray
    QString m_logo; // 40x20, opaque red
};

// The threshold is well above the gray background, so gray never counts as mark.
static bool isWhite(QRgb c)
{
    return qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) > 220;
}

static bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}

// The size of m_clip, which callers pass to frameAt for the default clip.
constexpr int W = 320;
constexpr int H = 240;
// The margin set by look(). Near edges of the mark start at this value and far edges one pixel
// short of it.
constexpr int margin = 4;

void TestStampMotion::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = grayClip(QStringLiteral("320x240"), 25, 2);
    QVERIFY(!m_clip.isEmpty());
    m_logo = m_dir.filePath(QStringLiteral("logo.png"));
    // A single opaque red 40x20 frame serves as the logo.
    QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("color=red:size=40x20"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                      QStringLiteral("file:") + m_logo })
                 .exitCode,
             0);
}

QString TestStampMotion::grayClip(const QString& size, int rate, int seconds)
{
    // The file is named by size only, so a later call with the same size but another rate or
    // length replaces it.
    const QString clip = m_dir.filePath(QStringLiteral("gray-%1.mp4").arg(size));
    const Result r = ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("color=gray:size=%1:rate=%2:duration=%3").arg(size).arg(rate).arg(seconds),
                              QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("file:") + clip });
    return r.exitCode == 0 ? clip : QString();
}

// Text on a white box, a red logo, or both, near the picture's edges by the margin.
WatermarkSettings TestStampMotion::look(bool text, bool logo) const
{
    WatermarkSettings s;
    s.text = QStringLiteral("Lumetta");
    s.fontFileName = testpaths::binDir() + QStringLiteral("/Font.ttf");
    s.fontSize = 20;
    s.margin = margin;
    if (logo) {
        s.logoFile = m_logo;
        // The logo is 10% of the picture height, 24 px on 240.
        s.logoSizePercent = 10;
        // Text is always set, so a logo-only mark depends on logoAlone to leave the text out.
        s.logoAlone = !text;
    }
    return s;
}

TestStampMotion::Frame TestStampMotion::frameAt(const QString& clip, const WatermarkSettings& s, double seconds,
                                                int width, int height)
{
    Frame f;
    f.width = width;
    f.height = height;
    f.rgb = plannedFrameBytes(clip, seconds, s, m_dir.path());
    return f;
}

// Everything the mark draws: the text's white box and the logo's red.
QRect TestStampMotion::markBox(const Frame& frame)
{
    QRect box;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const QRgb c = frame.at(x, y);
            // White and red are united, so the text box and logo together form a single box.
            if (isWhite(c) || isRed(c))
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

void TestStampMotion::parseTime_data()
{
    // Times are accepted as seconds, m:ss or h:mm:ss with fractions. A 60 in the seconds or
    // minutes field is refused rather than carried over.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds"); // negative: refused
    QTest::newRow("seconds") << "90" << 90.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("minutes") << "10:00" << 600.0;
    QTest::newRow("hours") << "1:02:03.5" << 3723.5;
    QTest::newRow("59 seconds") << "0:59" << 59.0;
    QTest::newRow("60 seconds") << "0:60" << -1.0;
    QTest::newRow("59 minutes") << "1:59:00" << 7140.0;
    QTest::newRow("60 minutes") << "1:60:00" << -1.0;
    QTest::newRow("negative") << "-5" << -1.0;
    QTest::newRow("word") << "soon" << -1.0;
    QTest::newRow("empty") << "" << -1.0;
}

void TestStampMotion::parseTime()
{
    QFETCH(QString, text);
    QFETCH(double, seconds);
    double read = -1;
    const bool ok = StampMotion::parseTime(text, &read);
    // A negative expected value marks rows that must be refused.
    QCOMPARE(ok, seconds >= 0);
    if (ok)
        QCOMPARE(read, seconds);
}

void TestStampMotion::parseMotion_data()
{
    // The speed name is matched regardless of case, as in Bounce:25. A jump takes a time in
    // parseTime's syntax, so 1:00 is 60 s. Jumps of 0.05 s and zero speeds are refused, and when
    // no speed is given, motionSpeed must be 10.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<WatermarkSettings::Motion>("motion");
    QTest::addColumn<double>("value"); // the speed, or the seconds of a jump
    using M = WatermarkSettings::Motion;
    QTest::newRow("none") << "none" << true << M::None << 10.0;
    QTest::newRow("bounce") << "bounce" << true << M::Bounce << 10.0;
    QTest::newRow("bounce speed") << "Bounce:25" << true << M::Bounce << 25.0;
    QTest::newRow("scroll speed") << "scroll:2.5" << true << M::Scroll << 2.5;
    QTest::newRow("jump") << "jump:5" << true << M::Jump << 5.0;
    QTest::newRow("jump clock") << "jump:1:00" << true << M::Jump << 60.0;
    QTest::newRow("jump without seconds") << "jump" << false << M::None << 0.0;
    QTest::newRow("jump too often") << "jump:0.05" << false << M::None << 0.0;
    QTest::newRow("speed zero") << "bounce:0" << false << M::None << 0.0;
    QTest::newRow("speed word") << "scroll:fast" << false << M::None << 0.0;
    QTest::newRow("unknown") << "spin" << false << M::None << 0.0;
}

void TestStampMotion::parseMotion()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(WatermarkSettings::Motion, motion);
    QFETCH(double, value);
    WatermarkSettings s;
    QString error;
    QCOMPARE(StampMotion::parse(text, &s, &error), ok);
    // An error message is set exactly when parsing fails.
    QCOMPARE(error.isEmpty(), ok);
    if (!ok)
        return;
    QCOMPARE(s.motion, motion);
    // value is checked against jumpSeconds for a jump and against motionSpeed otherwise.
    QCOMPARE(motion == WatermarkSettings::Motion::Jump ? s.jumpSeconds : s.motionSpeed, value);
}

void TestStampMotion::bounceFollowsItsPath_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("logo");
    QTest::newRow("text") << true << false;
    QTest::newRow("logo") << false << true;
    QTest::newRow("text and logo") << true << true;
}

// Across the picture from the top-left, so that the right margin is reached at 0.8 s; back half way at 1.2 s.
void TestStampMotion::bounceFollowsItsPath()
{
    QFETCH(bool, text);
    QFETCH(bool, logo);
    WatermarkSettings s = look(text, logo);
    s.motion = WatermarkSettings::Motion::Bounce;
    s.motionSpeed = 1; // measured first
    const QRect start = markBox(frameAt(m_clip, s, 0, W, H));
    QVERIFY(start.isValid());
    QVERIFY2(std::abs(start.left() - margin) <= 1 && std::abs(start.top() - margin) <= 1,
             qPrintable(QStringLiteral("starts at %1,%2").arg(start.left()).arg(start.top())));
    // Room is the distance the mark's top-left can travel: 320 - 8 + 1 - width, where the +1
    // reflects the far margin being a pixel less. For example, a width of 80 gives 233.
    const int roomX = W - 2 * margin + 1 - start.width();
    const int roomY = H - 2 * margin + 1 - start.height();
    // The speed in px/s is chosen so that the far margin is reached at 0.8 s, then given to
    // motionSpeed as a percentage of W per second.
    const double speed = roomX / 0.8; // pixels per second
    s.motionSpeed = 100.0 * speed / W;

    // A triangle wave folds the distance into 0..room and back again. For example, room 100 and
    // 150 travelled give u = 150, so 100 - 50 = 50.
    const auto triangle = [](double travelled, int room) {
        const double u = std::fmod(travelled, 2.0 * room);
        return int(room - std::abs(room - u));
    };
    for (const double t : { 0.4, 0.8, 1.2, 1.6 }) {
        const QRect at = markBox(frameAt(m_clip, s, t, W, H));
        // Both axes move at the same speed, but each folds within its own room, so the vertical
        // bounce has a shorter period.
        const QPoint expected(margin + triangle(speed * t, roomX), margin + triangle(speed * t, roomY));
        const QString where = QStringLiteral("at %1 s: %2,%3 %4x%5, expected %6,%7")
                                  .arg(t)
                                  .arg(at.left())
                                  .arg(at.top())
                                  .arg(at.width())
                                  .arg(at.height())
                                  .arg(expected.x())
                                  .arg(expected.y());
        QVERIFY2(std::abs(at.left() - expected.x()) <= 1 && std::abs(at.top() - expected.y()) <= 1, qPrintable(where));
        // Moving must neither clip nor resize the mark.
        QVERIFY2(at.size() == start.size(), qPrintable(where));
        // The far margin is one pixel less, as for a still stamp.
        if (t == 0.8)
            QVERIFY2(std::abs(at.right() - (W - margin)) <= 1, qPrintable(where));
    }
}

void TestStampMotion::jumpDrawsItsPlaces()
{
    WatermarkSettings s = look(true, true);
    s.motion = WatermarkSettings::Motion::Jump;
    s.jumpSeconds = 0.5;
    s.motionSeed = 7;
    // Sampling 0.2 s into each 0.5 s stretch keeps away from the moment of switching.
    const QRect first = markBox(frameAt(m_clip, s, 0.2, W, H));
    QVERIFY(first.isValid());
    // The first stretch keeps the chosen place.
    QVERIFY(std::abs(first.left() - margin) <= 1 && std::abs(first.top() - margin) <= 1);
    const int roomX = W - 2 * margin + 1 - first.width();
    const int roomY = H - 2 * margin + 1 - first.height();

    QList<QPoint> path;
    for (const int k : { 1, 2, 3 }) {
        // k * 0.5 + 0.2 samples inside stretch k, at 0.7, 1.2 and 1.7 s.
        const Frame frame = frameAt(m_clip, s, k * 0.5 + 0.2, W, H);
        const QRect at = markBox(frame);
        // jumpShare(seed, k, axis) gives a share of the room, and int() truncates it. For example,
        // share 0.5 of room 200 puts the left edge at 4 + 100.
        const QPoint expected(margin + int(StampMotion::jumpShare(7, k, StampMotion::Axis::X) * roomX),
                              margin + int(StampMotion::jumpShare(7, k, StampMotion::Axis::Y) * roomY));
        QVERIFY2(std::abs(at.left() - expected.x()) <= 1 && std::abs(at.top() - expected.y()) <= 1,
                 qPrintable(QStringLiteral("jump %1: %2,%3, expected %4,%5")
                                .arg(k)
                                .arg(at.left())
                                .arg(at.top())
                                .arg(expected.x())
                                .arg(expected.y())));
        path << at.topLeft();
        // The same seed draws the same place on a second run.
        QVERIFY(frameAt(m_clip, s, k * 0.5 + 0.2, W, H).rgb == frame.rgb);
    }
    // Only neighbouring places are required to differ.
    QVERIFY(path.at(0) != path.at(1) && path.at(1) != path.at(2));

    // Another seed, another path.
    s.motionSeed = 8;
    QList<QPoint> other;
    for (const int k : { 1, 2, 3 })
        other << markBox(frameAt(m_clip, s, k * 0.5 + 0.2, W, H)).topLeft();
    // Seed 8 must differ from seed 7 in at least one of the three places.
    QVERIFY(other != path);
}

// The text runs leftwards from its place, leaves on the left and comes back in on the right.
void TestStampMotion::scrollLeavesAndComesBack()
{
    WatermarkSettings s = look(true, false);
    // At bottom left the still mark sits at x = margin, which is where scrolling starts.
    s.corner = WatermarkSettings::BottomLeft;
    const QRect still = markBox(frameAt(m_clip, s, 0, W, H));
    QVERIFY(still.isValid());
    s.motion = WatermarkSettings::Motion::Scroll;
    // 40 pixels of it are back in at 1 s.
    const double speed = still.width() + 40 + margin;
    // This is the same conversion as in the bounce test: px/s as a percentage of W per second.
    s.motionSpeed = 100.0 * speed / W;

    const QRect start = markBox(frameAt(m_clip, s, 0, W, H));
    QCOMPARE(start, still);
    const QRect leaving = markBox(frameAt(m_clip, s, 0.48, W, H));
    // The scroll position wraps over W plus the mark's width. For example, width 100 gives speed
    // 144, and at 0.48 s fmod(69.12 + 316, 420) = 385.12, so left is -65.
    const int left = int(W - std::fmod(speed * 0.48 + W - margin, W + still.width()));
    QVERIFY(left < 0);
    // The mark is partly off the left edge, so its visible part is clipped at column 0.
    QCOMPARE(leaving.left(), 0);
    QVERIFY2(std::abs(leaving.right() - (left + still.width() - 1)) <= 1, qPrintable(QString::number(leaving.right())));
    QCOMPARE(leaving.top(), still.top());
    const QRect back = markBox(frameAt(m_clip, s, 1.0, W, H));
    // At 1 s, speed + 316 is width + 360, which wraps to 40 for any width, so the left edge lands
    // at W - 40.
    QVERIFY2(std::abs(back.left() - (W - 40)) <= 1, qPrintable(QString::number(back.left())));
    QCOMPARE(back.right(), W - 1);
    QCOMPARE(back.top(), still.top());
}

void TestStampMotion::wholeMarkInside_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<WatermarkSettings::Motion>("motion");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("logo");
    using M = WatermarkSettings::Motion;
    // Two sizes, the larger one at 3840x2160, each tried with every motion.
    for (const QString& size : { QStringLiteral("640x360"), QStringLiteral("3840x2160") }) {
        const QByteArray p = size.toLatin1();
        // Row names include the size so they stay unique across both sizes.
        QTest::newRow(QByteArray(p + " bounce text and logo").constData()) << size << M::Bounce << true << true;
        QTest::newRow(QByteArray(p + " jump text").constData()) << size << M::Jump << true << false;
        QTest::newRow(QByteArray(p + " jump logo").constData()) << size << M::Jump << false << true;
        QTest::newRow(QByteArray(p + " scroll text and logo").constData()) << size << M::Scroll << true << true;
    }
}

// Fast motion at a size that follows the picture: every frame's mark stays inside, margins included
// (a scrolling mark leaves sideways by design, so only its row is checked).
void TestStampMotion::wholeMarkInside()
{
    QFETCH(QString, size);
    QFETCH(WatermarkSettings::Motion, motion);
    QFETCH(bool, text);
    QFETCH(bool, logo);
    const int width = size.section(QLatin1Char('x'), 0, 0).toInt();
    const int height = size.section(QLatin1Char('x'), 1, 1).toInt();
    // Four frames a second for one second keeps the large decode short, with frames taken at 0.25
    // s steps.
    const QString clip = grayClip(size, 4, 1);
    QVERIFY(!clip.isEmpty());
    WatermarkSettings s = look(text, logo);
    s.sizeInPercent = true;
    s.sizePercent = 8;
    s.logoSizePercent = 12;
    // The margin follows the height: 6 at 360 and 36 at 2160.
    s.margin = height / 60;
    s.corner = WatermarkSettings::Center;
    s.motion = motion;
    // A speed of 90% of the width per second, together with 0.25 s jumps, makes the mark move
    // between every pair of sampled frames.
    s.motionSpeed = 90;
    s.jumpSeconds = 0.25;
    for (const double t : { 0.25, 0.5, 0.75 }) {
        const QRect at = markBox(frameAt(clip, s, t, width, height));
        const QString where = QStringLiteral("at %1 s: %2,%3 %4x%5")
                                  .arg(t)
                                  .arg(at.left())
                                  .arg(at.top())
                                  .arg(at.width())
                                  .arg(at.height());
        QVERIFY2(at.isValid(), qPrintable(where));
        // Near edges allow a pixel of give, and far edges may reach size - margin, as the
        // far-margin rule allows.
        QVERIFY2(at.top() >= s.margin - 1 && at.bottom() <= height - s.margin, qPrintable(where));
        if (motion != WatermarkSettings::Motion::Scroll)
            QVERIFY2(at.left() >= s.margin - 1 && at.right() <= width - s.margin, qPrintable(where));
    }
}

void TestStampMotion::hiddenFramesAreTheSource_data()
{
    // from and until bound the showing, and every and duration repeat it. Rows use until -1 with
    // no end and every 0 with no repetition. For example, every 0.8 for 0.3 from 0.5 shows from
    // 0.5 to 0.8 and from 1.3 to 1.6.
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("until");
    QTest::addColumn<double>("every");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("hidden"); // a time the mark is off
    QTest::addColumn<double>("shown");
    QTest::newRow("before the start") << 1.0 << -1.0 << 0.0 << 0.0 << 0.96 << 1.0;
    QTest::newRow("after the end") << 0.0 << 0.6 << 0.0 << 0.0 << 0.64 << 0.56;
    QTest::newRow("between appearances") << 0.0 << -1.0 << 0.8 << 0.3 << 0.4 << 0.88;
    QTest::newRow("periods from the start time") << 0.5 << -1.0 << 0.8 << 0.3 << 1.2 << 1.36;
}

// Off, the frame is the source's own decode, pixel for pixel; on, the mark is there.
void TestStampMotion::hiddenFramesAreTheSource()
{
    QFETCH(double, from);
    QFETCH(double, until);
    QFETCH(double, every);
    QFETCH(double, duration);
    QFETCH(double, hidden);
    QFETCH(double, shown);
    WatermarkSettings s = look(true, true);
    s.showFrom = from;
    s.showUntil = until;
    s.showEvery = every;
    s.showFor = duration;
    // With no fade, a shown frame carries the full mark and a hidden one carries none.
    s.fade = 0.0;
    const QString clip = m_dir.filePath(QStringLiteral("pattern.mp4"));
    // Made once and reused by later rows.
    if (!QFile::exists(clip))
        QVERIFY(makeClip(clip, 2, QStringLiteral("320x240"), 25));
    const Frame off = frameAt(clip, s, hidden, W, H);
    QVERIFY(!off.isNull());
    // The frame index is the time multiplied by 25 fps and rounded, so 0.96 s is frame 24.
    QVERIFY(off.rgb == frameBytes(clip, qRound(hidden * 25)));
    const Frame on = frameAt(clip, s, shown, W, H);
    QVERIFY(!on.isNull());
    // Only a difference from the source frame is required when the mark is shown.
    QVERIFY(on.rgb != frameBytes(clip, qRound(shown * 25)));
}

void TestStampMotion::fadeIsHalfWay_data()
{
    QTest::addColumn<bool>("logo");
    QTest::addColumn<double>("every");
    QTest::addColumn<double>("half"); // half-way through a fade
    QTest::addColumn<double>("full");
    // From 0.4 s with 0.4 s of fade in: half at 0.6 s. Every second for 0.9 s: half at 1.2 s.
    QTest::newRow("text fading in") << false << 0.0 << 0.6 << 1.0;
    QTest::newRow("text fading out") << false << 1.0 << 1.1 << 0.8;
    QTest::newRow("logo fading in") << true << 0.0 << 0.6 << 1.0;
    QTest::newRow("logo, every second") << true << 1.0 << 1.6 << 0.8;
}

void TestStampMotion::fadeIsHalfWay()
{
    QFETCH(bool, logo);
    QFETCH(double, every);
    QFETCH(double, half);
    QFETCH(double, full);
    // Either text alone or the logo alone, so the measured pixel belongs to a single kind of mark.
    WatermarkSettings s = look(!logo, logo);
    s.boxPadding = 4;
    s.showFrom = 0.4;
    s.fade = 0.4;
    s.showEvery = every;
    s.showFor = 0.9;
    // The full-strength frame fixes where to measure, and that spot must already show pure white
    // or red.
    const Frame shown = frameAt(m_clip, s, full, W, H);
    const QRect box = markBox(shown);
    QVERIFY(box.isValid());
    // A pixel of the box's padding or of the logo: white or red at full strength over gray (128).
    const QPoint p = box.topLeft() + QPoint(2, 2);
    const QRgb before = shown.at(p.x(), p.y());
    QVERIFY(logo ? isRed(before) : isWhite(before));
    const QRgb between = frameAt(m_clip, s, half, W, H).at(p.x(), p.y());
    // The logo uses green, which falls from 128 toward red's 0, and the white box uses red, which
    // rises toward 255.
    const int channel = logo ? qGreen(between) : qRed(between);
    const int expected = logo ? 64 : 192; // half-way between 128 and 0, or 128 and 255
    // Sixteen levels of give allow for fade timing and colour conversion.
    QVERIFY2(std::abs(channel - expected) <= 16, qPrintable(QStringLiteral("%1 at %2 s").arg(channel).arg(half)));
}

QTEST_GUILESS_MAIN(TestStampMotion)
#include "tst_stampmotion.moc"
