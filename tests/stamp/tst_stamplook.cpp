/*
 * Measures the stamp as the user gets it. A frame is rendered through the batch's own arguments
 * with batchFrame, saved as PNG, and read back as RGB. It is then compared byte for byte with a
 * hand-written drawtext reference, or checked against geometry worked out from the settings.
 * stamped and filtered both return a Frame sized by their callers, and boundingBox finds the
 * rectangle of pixels a predicate picks, so size, placement, opacity, fields, timecode and logo
 * layout are all judged from pixels. colorClip makes flat-colour clips and caches them by name.
 * initTestCase must run first to set the font path and make the default clip.
 */
#include "stamp/stampfilter.h"
#include "testpaths.h"
#include "videotools.h"

#include <QDate>
#include <QFile>
#include <QRect>
#include <QRgb>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace videotools;

// Lets WatermarkSettings travel in QTest data columns, as opacityBlends_data uses it.
Q_DECLARE_METATYPE(WatermarkSettings)

// The stamp's look as the user gets it: frames rendered by the batch's own arguments, measured.
class TestStampLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void defaultLookIsTheOriginal_data();
    void defaultLookIsTheOriginal();
    void percentSizeFollowsThePicture();
    void opacityBlends_data();
    void opacityBlends();
    void positionsWithMargin_data();
    void positionsWithMargin();
    void fieldsStampedExactly_data();
    void fieldsStampedExactly();
    void timecodeRuns();
    void timecodeOnlyAtTheEnd();
    void logoSizeAndPlace_data();
    void logoSizeAndPlace();

private:
    // at() reads packed 3-byte pixels row by row with no bounds check, so callers keep x and y
    // inside width and height.
    struct Frame
    {
        QByteArray rgb;
        int width = 0;
        int height = 0;
        QRgb at(int x, int y) const
        {
            const int i = (y * width + x) * 3;
            return qRgb(uchar(rgb[i]), uchar(rgb[i + 1]), uchar(rgb[i + 2]));
        }
        // Null when empty or when the byte count disagrees with the requested size. For example,
        // 320x240 needs 230400 bytes, so a wrong-sized decode fails here instead of being read
        // past its end.
        bool isNull() const { return rgb.size() != width * height * 3 || rgb.isEmpty(); }
    };
    Frame stamped(const QString& clip, const WatermarkSettings& settings, int width, int height, double seconds = 0.0);
    Frame filtered(const QString& clip, const QString& filter, int width, int height);
    QString colorClip(const QString& color, const QString& size);
    static QRect boundingBox(const Frame& frame, const std::function<bool(QRgb)>& inStamp);

    QTemporaryDir m_dir;
    QString m_font;
    QString m_clip;
    int m_serial = 0;
};

// Font size 14 and Font.ttf match the hand-written drawtext references. Everything else keeps the
// WatermarkSettings defaults, which defaultLookIsTheOriginal requires to give the original box
// stamp.
static WatermarkSettings look(const QString& text)
{
    WatermarkSettings s;
    s.text = text;
    s.fontFileName = testpaths::binDir() + QStringLiteral("/Font.ttf");
    s.fontSize = 14;
    return s;
}

// The thresholds separate the stamp's white from the gray and black backgrounds, with room for
// colour-conversion rounding.
static bool isWhite(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

static bool isRed(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
}

void TestStampLook::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_font = testpaths::binDir() + QStringLiteral("/Font.ttf");
    m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    // The tests below read frames of this clip as 320x240.
    QVERIFY(makeClip(m_clip, 2, QStringLiteral("320x240"), 25));
}

QString TestStampLook::colorClip(const QString& color, const QString& size)
{
    const QString clip = m_dir.filePath(QStringLiteral("%1-%2.mp4").arg(color, size));
    // Cached by file name, so each colour and size is encoded only once per run.
    if (!QFile::exists(clip)) {
        // The lavfi color source gives one second of a single flat colour at 25 fps, stored as
        // yuv420p.
        const Result r
            = ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("color=%1:size=%2:rate=25:duration=1").arg(color, size),
                       QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("file:") + clip });
        // Returns an empty path when ffmpeg fails.
        if (r.exitCode != 0)
            return QString();
    }
    return clip;
}

// One frame through the batch's own argument vector, as RGB.
TestStampLook::Frame TestStampLook::stamped(const QString& clip, const WatermarkSettings& settings, int width,
                                            int height, double seconds)
{
    // Numbered image names keep frames from one test from overwriting each other.
    const QString image = m_dir.filePath(QStringLiteral("stamped%1.png").arg(++m_serial));
    Frame f;
    f.width = width;
    f.height = height;
    // On failure rgb stays empty, and isNull reports it.
    if (batchFrame(clip, seconds, image, settings, m_dir.path()))
        f.rgb = frameBytes(image);
    return f;
}

// The first frame through a filter written out by hand.
TestStampLook::Frame TestStampLook::filtered(const QString& clip, const QString& filter, int width, int height)
{
    const QString image = m_dir.filePath(QStringLiteral("reference%1.png").arg(++m_serial));
    Frame f;
    f.width = width;
    f.height = height;
    // -frames:v 1 writes only the first frame, so references are always frame 0 of the clip.
    const Result r = ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + clip, QStringLiteral("-filter:v"), filter,
                              QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("file:") + image });
    if (r.exitCode == 0)
        f.rgb = frameBytes(image);
    else
        qWarning("%s", r.err.right(400).constData());
    return f;
}

// Uniting 1x1 rectangles yields the smallest rectangle holding every matching pixel. With no match
// the QRect stays null and isValid() is false, which logoSizeAndPlace relies on to show that no
// white appears. Every pixel is tested, about two million predicate calls for a 1920x1080 frame.
QRect TestStampLook::boundingBox(const Frame& frame, const std::function<bool(QRgb)>& inStamp)
{
    QRect box;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (inStamp(frame.at(x, y)))
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

void TestStampLook::defaultLookIsTheOriginal_data()
{
    // The original filter, as it was written before the look could change.
    QTest::addColumn<int>("corner");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    // These are the expressions the original filter used: 1 on the near side, and flush w-text_w
    // or h-text_h on the far side.
    QTest::newRow("top left") << 1 << "1"
                              << "1";
    QTest::newRow("top right") << 2 << "(w-text_w)"
                               << "1";
    QTest::newRow("bottom left") << 3 << "1"
                                 << "(h-text_h)";
    QTest::newRow("bottom right") << 4 << "(w-text_w)"
                                  << "(h-text_h)";
}

void TestStampLook::defaultLookIsTheOriginal()
{
    QFETCH(int, corner);
    QFETCH(QString, x);
    QFETCH(QString, y);
    WatermarkSettings s = look(QStringLiteral("Sample"));
    s.corner = corner;
    const Frame now = stamped(m_clip, s, 320, 240);
    const Frame before = filtered(
        m_clip, QStringLiteral("drawtext=fontsize=14:box=1:fontfile=%1:text='Sample':x=%2:y=%3").arg(m_font, x, y), 320,
        240);
    QVERIFY(!now.isNull());
    QVERIFY(!before.isNull());
    // The default settings must reproduce the original filter pixel for pixel.
    QVERIFY(now.rgb == before.rgb);
}

// A size of 6% must scale with the picture height. Since 1080 is three times 360, the white glyph
// box should be three times as tall.
void TestStampLook::percentSizeFollowsThePicture()
{
    WatermarkSettings s = look(QStringLiteral("HHHH"));
    s.sizeInPercent = true;
    s.sizePercent = 6.0;
    const Frame small = stamped(colorClip(QStringLiteral("gray"), QStringLiteral("640x360")), s, 640, 360);
    const Frame large = stamped(colorClip(QStringLiteral("gray"), QStringLiteral("1920x1080")), s, 1920, 1080);
    QVERIFY(!small.isNull());
    QVERIFY(!large.isNull());
    const QRect a = boundingBox(small, isWhite);
    const QRect b = boundingBox(large, isWhite);
    // This guards against a tiny box that would pass the ratio check trivially. For example, 20 px
    // at 360 allows anything from 57 to 63 px at 1080.
    QVERIFY(a.height() > 10);
    // The same fraction of the picture, within a pixel of the smaller one.
    QVERIFY2(std::abs(a.height() * 3 - b.height()) <= 3,
             qPrintable(QStringLiteral("%1 px of 360, %2 px of 1080").arg(a.height()).arg(b.height())));
}

// Each row pairs settings with the colour and opacity expected at one spot. inset 0 or above
// measures that many pixels in from the box's top-left corner, and -1 measures at its centre.
void TestStampLook::opacityBlends_data()
{
    QTest::addColumn<WatermarkSettings>("settings");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<int>("inset"); // where to measure, inside the stamp's bounding box

    // A white box with room around a dot, measured in that room.
    WatermarkSettings box = look(QStringLiteral("."));
    // Padding of 8 around a dot leaves plain box pixels at inset 3, clear of the glyph.
    box.boxPadding = 8;
    box.boxOpacity = 25;
    QTest::newRow("box 25%") << box << qRgb(255, 255, 255) << 25 << 3;
    // The same settings object is reused, so this row keeps padding 8 and changes only the opacity
    // and colour.
    box.boxOpacity = 70;
    box.boxColor = QStringLiteral("#FFFF00");
    QTest::newRow("yellow box 70%") << box << qRgb(255, 255, 0) << 70 << 3;

    // A large white letter I without a box, measured in its stem.
    WatermarkSettings text = look(QStringLiteral("I"));
    text.box = false;
    text.fontSize = 120;
    text.textColor = QStringLiteral("white");
    text.textOpacity = 50;
    QTest::newRow("text 50%") << text << qRgb(255, 255, 255) << 50 << -1;
    // The opaque row checks that 100 gives the pure colour, so the blend formula is checked at
    // both ends.
    text.textOpacity = 100;
    QTest::newRow("text opaque") << text << qRgb(255, 255, 255) << 100 << -1;
}

void TestStampLook::opacityBlends()
{
    QFETCH(WatermarkSettings, settings);
    QFETCH(QRgb, color);
    QFETCH(int, opacity);
    QFETCH(int, inset);
    const Frame plain
        = stamped(colorClip(QStringLiteral("gray"), QStringLiteral("320x240")), look(QString()), 320, 240);
    WatermarkSettings s = settings;
    const Frame frame = stamped(colorClip(QStringLiteral("gray"), QStringLiteral("320x240")), s, 320, 240);
    QVERIFY(!frame.isNull());
    // Sampled far from the stamp, which look() leaves at its default corner. 300,200 must lie
    // outside every row's stamp.
    const QRgb background = plain.at(300, 200);
    // A pixel whose summed channel difference from the background exceeds 12 counts as part of the
    // stamp, which still holds for a box at 25% opacity.
    const QRect box = boundingBox(frame, [background](QRgb c) {
        return std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background))
            + std::abs(qBlue(c) - qBlue(background))
            > 12;
    });
    QVERIFY(box.isValid());
    const QPoint spot = inset >= 0 ? box.topLeft() + QPoint(inset, inset) : box.center();
    const QRgb seen = frame.at(spot.x(), spot.y());
    // A linear blend. For example, white over a channel of 128 at 25% gives 128 + 127 * 0.25 =
    // 159.75.
    const auto blend = [opacity](int fg, int bg) { return bg + (fg - bg) * opacity / 100.0; };
    // Four levels per channel allow for rounding in colour conversion.
    const int tolerance = 4;
    QVERIFY2(std::abs(qRed(seen) - blend(qRed(color), qRed(background))) <= tolerance
                 && std::abs(qGreen(seen) - blend(qGreen(color), qGreen(background))) <= tolerance
                 && std::abs(qBlue(seen) - blend(qBlue(color), qBlue(background))) <= tolerance,
             qPrintable(QStringLiteral("seen %1 over %2").arg(seen, 0, 16).arg(background, 0, 16)));
}

void TestStampLook::positionsWithMargin_data()
{
    // column and row 0, 1 and 2 stand for the near edge, the centre and the far edge of each axis.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("top left") << int(WatermarkSettings::TopLeft) << 0 << 0;
    QTest::newRow("top") << int(WatermarkSettings::Top) << 1 << 0;
    QTest::newRow("top right") << int(WatermarkSettings::TopRight) << 2 << 0;
    QTest::newRow("left") << int(WatermarkSettings::Left) << 0 << 1;
    QTest::newRow("center") << int(WatermarkSettings::Center) << 1 << 1;
    QTest::newRow("right") << int(WatermarkSettings::Right) << 2 << 1;
    QTest::newRow("bottom left") << int(WatermarkSettings::BottomLeft) << 0 << 2;
    QTest::newRow("bottom") << int(WatermarkSettings::Bottom) << 1 << 2;
    QTest::newRow("bottom right") << int(WatermarkSettings::BottomRight) << 2 << 2;
}

void TestStampLook::positionsWithMargin()
{
    QFETCH(int, position);
    QFETCH(int, column);
    QFETCH(int, row);
    // A white box on black shows the stamp's bounding box, padding included.
    WatermarkSettings s = look(QStringLiteral("Wg"));
    s.corner = position;
    // Margin 9 differs from padding 3, so a check that mixed the two up would fail.
    s.margin = 9;
    s.boxPadding = 3;
    const int w = 320;
    const int h = 240;
    const Frame frame = stamped(colorClip(QStringLiteral("black"), QStringLiteral("320x240")), s, w, h);
    QVERIFY(!frame.isNull());
    const QRect box = boundingBox(frame, isWhite);
    // A width above 20 ensures the box itself was found, not a stray pixel.
    QVERIFY(box.width() > 20);
    // Near edges: the margin in pixels before the stamp; far edges: as the original stamp, which
    // sat flush where the near side had 1 pixel, one pixel less.
    const auto check = [](int slot, int first, int last, int size, int margin) {
        switch (slot) {
        case 0:
            // Near edge: the first white pixel sits at exactly margin, for example left == 9.
            return first == margin;
        case 1:
            // Centred: first plus last equals size - 1 within 2, for example left + right near 319
            // for a width of 320.
            return std::abs((first + last) - (size - 1)) <= 2;
        default:
            // Far edge: the last white pixel sits at size - margin, for example right == 311 for a
            // width of 320 and margin 9.
            return last == size - margin;
        }
    };
    QVERIFY2(check(column, box.left(), box.right(), w, s.margin),
             qPrintable(QStringLiteral("x %1..%2").arg(box.left()).arg(box.right())));
    QVERIFY2(check(row, box.top(), box.bottom(), h, s.margin),
             qPrintable(QStringLiteral("y %1..%2").arg(box.top()).arg(box.bottom())));
}

// Each row gives a clip file name, the text as typed with {name} and {date} fields, and the text
// that must appear. The names carry characters that quoting or drawtext expansion could alter.
void TestStampLook::fieldsStampedExactly_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // {date} is expected as today's ISO date, yyyy-MM-dd.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // {name} gives the file name without its .mp4 extension, with quotes kept.
    QTest::newRow("quotes") << "it's \"x\".mp4"
                            << "{name}"
                            << "it's \"x\"";
    QTest::newRow("percent and expansion") << "100% %{pts}.mp4"
                                           << "[{name}]"
                                           << "[100% %{pts}]";
    QTest::newRow("filter specials") << "a:b,c;d[e]=f.mp4"
                                     << "{name}"
                                     << "a:b,c;d[e]=f";
    QTest::newRow("backslashes") << "C\\new\\\\x.mp4"
                                 << "{name}!"
                                 << "C\\new\\\\x!";
    QTest::newRow("non-ASCII") << "Grüße čšž ΑΒΓ 😀.mp4"
                               << "{name}"
                               << "Grüße čšž ΑΒΓ 😀";
    // Braces inside the substituted file name are not read as fields a second time.
    QTest::newRow("field syntax in the name") << "{date}{{.mp4"
                                              << "{name}"
                                              << "{date}{{";
    // {{ and }} are literal braces, so {{name}} prints {name}, and }}{ prints }{.
    QTest::newRow("date and literal braces")
        << "clip.mp4"
        << "{{name}} {date} }}{" << QString(QStringLiteral("{name} ") + today + QStringLiteral(" }{"));
}

void TestStampLook::fieldsStampedExactly()
{
    QFETCH(QString, fileName);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    const QString clip = m_dir.filePath(fileName);
    // Copying is skipped when the file is already there.
    QVERIFY(QFile::exists(clip) || QFile::copy(m_clip, clip));
    const Frame frame = stamped(clip, look(typed), 320, 240);

    // The reference reads the expected text from a file: nothing stands between it and the frame.
    const QString textFile = m_dir.filePath(QStringLiteral("text%1.txt").arg(++m_serial));
    QFile f(textFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(expected.toUtf8());
    f.close();
    // The reference uses m_clip, which has the same pictures under the default name, since only
    // the text must match.
    const Frame reference
        = filtered(m_clip,
                   QStringLiteral("drawtext=fontsize=14:box=1:fontfile=%1:textfile=%2:expansion=none:x=1:y=1")
                       .arg(m_font, textFile),
                   320, 240);
    QVERIFY(!frame.isNull());
    QVERIFY(!reference.isNull());
    QVERIFY(frame.rgb == reference.rgb);
}

void TestStampLook::timecodeRuns()
{
    // Frame 30 of the encoded output carries 00:00:01:05 at 25 frames a second.
    WatermarkSettings s = look(QStringLiteral("TC {timecode}"));
    const QString out = m_dir.filePath(QStringLiteral("timecode.mkv"));
    // Runs ffmpeg with the planner's full argument list, encoding the whole clip.
    const Result r = run(QStringLiteral("ffmpeg"), plannedArguments(m_clip, out, s));
    QCOMPARE(r.exitCode, 0);
    const QString reference = m_dir.filePath(QStringLiteral("timecode-reference.mkv"));
    const QString textFile = m_dir.filePath(QStringLiteral("timecode.txt"));
    QFile f(textFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only the literal prefix goes into the file, and drawtext's timecode option adds the running
    // code after it.
    f.write("TC ");
    f.close();
    // The reference goes through the very same command and encoder, its text read from a file.
    QStringList args = plannedArguments(m_clip, reference, s);
    // indexOf returns -1 when the option is absent, so graph would be 0 when no filter graph was
    // planned.
    const qsizetype graph = args.indexOf(QStringLiteral("-filter_complex")) + 1;
    QVERIFY(graph > 0);
    // Only the graph is replaced, so both outputs use the same input, encoder and output options.
    // The colons of the start timecode are escaped for the filter parser, and the [0:0] and [vout]
    // labels must match those the rest of the planned arguments use.
    args[graph] = QStringLiteral("[0:0]format=yuv420p,drawtext=fontsize=14:box=1:fontfile=%1:textfile=%2:"
                                 "expansion=none:x=1:y=1:timecode='00\\:00\\:00\\:00':timecode_rate=25[vout]")
                      .arg(m_font, textFile);
    const Result ref = run(QStringLiteral("ffmpeg"), args);
    QCOMPARE(ref.exitCode, 0);
    const QByteArray frame = frameBytes(out, 30);
    QVERIFY(!frame.isEmpty());
    QVERIFY(frame == frameBytes(reference, 30));
    // Frame 29 must differ, which proves the code advances with each frame rather than matching by
    // chance.
    QVERIFY(frame != frameBytes(reference, 29));
}

void TestStampLook::timecodeOnlyAtTheEnd()
{
    // {timecode} is accepted once and only at the end of the text, and only when the context
    // carries a frame rate. Every other case must return an error.
    StampContext context;
    // The frame rate is given as a rational string.
    context.frameRate = QStringLiteral("25/1");
    QVERIFY(StampFilter::plan(look(QStringLiteral("at {timecode}")), context).error.isEmpty());
    QVERIFY(!StampFilter::plan(look(QStringLiteral("{timecode} later")), context).error.isEmpty());
    QVERIFY(!StampFilter::plan(look(QStringLiteral("{timecode}{timecode}")), context).error.isEmpty());
    QVERIFY(!StampFilter::plan(look(QStringLiteral("at {timecode}")), StampContext()).error.isEmpty());
}

void TestStampLook::logoSizeAndPlace_data()
{
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QRect>("expected"); // where the logo's red shows on a 320x240 picture

    // 20% of 240 is 48 high; the 40x20 logo becomes 96x48, its left half transparent white.
    QTest::newRow("PNG alone, top right") << "half.png"
                                          << "" << int(WatermarkSettings::TopRight) << QRect(320 - 4 - 48, 5, 48, 48);
    // Centred, the 96x48 logo starts at x (320-96)/2 = 112 and y (240-48)/2 = 96, so its red half
    // begins at x 160.
    QTest::newRow("PNG alone, centre") << "half.png"
                                       << "" << int(WatermarkSettings::Center) << QRect(112 + 48, 96, 48, 48);
    // Beside text at bottom left, the logo sits at the near margin of 5, so its red starts at 53.
    // Its top follows the far-edge rule: 240 - 4 - 48 = 188.
    QTest::newRow("PNG beside text, bottom left")
        << "half.png"
        << "MARK" << int(WatermarkSettings::BottomLeft) << QRect(5 + 48, 240 - 4 - 48, 48, 48);
    // The SVG rectangle has no transparent half, so red covers all 96x48.
    QTest::newRow("SVG alone, bottom right")
        << "logo.svg"
        << "" << int(WatermarkSettings::BottomRight) << QRect(320 - 4 - 96, 240 - 4 - 48, 96, 48);
}

void TestStampLook::logoSizeAndPlace()
{
    QFETCH(QString, logo);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QRect, expected);

    // The PNG and the SVG are made together, so both exist once the first row reaches this point.
    const QString png = m_dir.filePath(QStringLiteral("half.png"));
    if (!QFile::exists(png)) {
        // hstack places a fully transparent white 20x20 square to the left of an opaque red one,
        // which gives the 40x20 half-red logo.
        const Result r = ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                  QStringLiteral("color=white@0.0:size=20x20,format=rgba[a];color=red:size=20x20,"
                                                 "format=rgba[b];[a][b]hstack"),
                                  QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("file:") + png });
        QCOMPARE(r.exitCode, 0);
        QFile svg(m_dir.filePath(QStringLiteral("logo.svg")));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        // The SVG has the same 40x20 size, and all of it is red.
        svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                  "<rect width=\"40\" height=\"20\" fill=\"#ff0000\"/></svg>\n");
    }

    WatermarkSettings s = look(text);
    s.corner = position;
    s.margin = 5;
    s.logoFile = m_dir.filePath(logo);
    // The logo's height is 20% of the picture height, 48 px on 240, and its width follows the
    // logo's 2:1 aspect.
    s.logoSizePercent = 20;
    const Frame frame = stamped(colorClip(QStringLiteral("black"), QStringLiteral("320x240")), s, 320, 240);
    QVERIFY(!frame.isNull());
    const QRect red = boundingBox(frame, isRed);
    // Edges of a scaled picture blend with the background: a pixel of give.
    QVERIFY2(
        std::abs(red.left() - expected.left()) <= 1 && std::abs(red.right() - expected.right()) <= 1
            && std::abs(red.top() - expected.top()) <= 1 && std::abs(red.bottom() - expected.bottom()) <= 1,
        qPrintable(QStringLiteral("red at %1,%2 %3x%4").arg(red.x()).arg(red.y()).arg(red.width()).arg(red.height())));
    // The logo's transparent half (white, at no opacity) leaves the picture as it was.
    if (text.isEmpty())
        QVERIFY(!boundingBox(frame, isWhite).isValid());
    if (!text.isEmpty()) {
        // The text's white box sits beside the logo, not under it.
        const QRect box = boundingBox(frame, isWhite);
        QVERIFY(box.isValid());
        // The text is placed to the right of the logo, so the box's left edge lies past the red's
        // expected right edge.
        QVERIFY(box.left() > expected.right());
    }
}

QTEST_GUILESS_MAIN(TestStampLook)
#include "tst_stamplook.moc"
