/*
 * Checks StampPreview, the synchronous core of the preview. load(input, seconds) decodes one
 * source picture and returns an error text, empty on success; render(settings, fields) stamps the
 * kept picture and returns a GraphPicture. Each picture's raw bytes, in its own pixel format, have
 * to equal plannedFrameBytes, the batch graph's output for the same input, time and settings.
 * initTestCase builds a set of clips in one temporary folder: plain, rotated by metadata,
 * odd-sized, with non-square pixels declared by the stream or by the container, ten-bit, and 12
 * frames a second, plus a translucent logo. Further tests cover the hidden trace mark, times past
 * the end, a file replaced under the same path, error texts, and a stop callback that ends a load
 * part-way.
 */
#include "media/framesource.h"
#include "media/graphrunner.h"
#include "preview/stamppreview.h"
#include "trace/tracecode.h"
#include "testpaths.h"
#include "videotools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace videotools;

// Lets WatermarkSettings travel inside a QVariant, as the settings data column and QFETCH need.
Q_DECLARE_METATYPE(WatermarkSettings)

// The preview's frame, decoded and stamped in-process, against the batch's own graph run by the encoder.
class TestStampPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameFrameAsTheBatch_data();
    void sameFrameAsTheBatch();
    void sameFrameWithTheTraceMark_data();
    void sameFrameWithTheTraceMark();
    void pastTheEndShowsTheLastPicture();
    void replacedFileIsReadAgain();
    void errorsAsText_data();
    void errorsAsText();
    void stopEndsTheDecode_data();
    void stopEndsTheDecode();

private:
    // Path of a named file in the shared temporary folder; the file need not exist.
    QString clip(const QString& name) const { return m_dir.filePath(name); }

    // Lives as long as the test object, so the clips from initTestCase serve every test.
    QTemporaryDir m_dir;
};

namespace {

// Sets only the text, to defaultText(); every other field keeps its default.
WatermarkSettings defaultStamp()
{
    WatermarkSettings s;
    s.text = WatermarkSettings::defaultText();
    return s;
}

} // namespace

void TestStampPreview::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Two seconds at 320x240; pastTheEndShowsTheLastPicture relies on that length.
    QVERIFY(makeClip(clip(QStringLiteral("plain.mp4")), 2, QStringLiteral("320x240")));
    // A phone's clip: stored on its side, turned upright by players (and by the batch).
    QVERIFY(makeClip(clip(QStringLiteral("side.mp4")), 1, QStringLiteral("192x108"), 30));
    // The stream is copied unchanged and only a rotate tag of 90 or 270 is added, so the stored
    // 192x108 picture is expected upright as 108x192.
    for (const char* turn : { "90", "270" })
        QCOMPARE(ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + clip(QStringLiteral("side.mp4")),
                          QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-metadata:s:v:0"),
                          QStringLiteral("rotate=") + QLatin1String(turn),
                          QStringLiteral("file:") + clip(QStringLiteral("phone%1.mp4").arg(QLatin1String(turn))) })
                     .exitCode,
                 0);
    // Runs ffmpeg on a lavfi source with the given encoder arguments, writing the named clip;
    // returns true when ffmpeg exits with 0.
    const auto lavfi = [this](const QString& source, const QStringList& encode, const QString& name) {
        return ffmpeg(QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source }
                      + encode + QStringList { QStringLiteral("file:") + clip(name) })
                   .exitCode
            == 0;
    };
    // Odd sizes need a codec that keeps them; the batch pads them by a pixel.
    QVERIFY(
        lavfi(QStringLiteral("testsrc=size=161x121:rate=25:duration=1"),
              { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:v"), QStringLiteral("ffv1") },
              QStringLiteral("odd.mkv")));
    // Wide pixels: stored 176 wide, shown 256 wide.
    QVERIFY(lavfi(QStringLiteral("testsrc=size=176x144:rate=25:duration=1,setsar=16/11"),
                  { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") }, QStringLiteral("anamorphic.mp4")));
    // The same shape stated by the container alone, the picture's own stream saying square pixels.
    QCOMPARE(ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + clip(QStringLiteral("plain.mp4")),
                      QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-aspect"), QStringLiteral("16:9"),
                      QStringLiteral("file:") + clip(QStringLiteral("stretched.mp4")) })
                 .exitCode,
             0);
    // Ten bits a channel: the batch keeps them for the formats that take them.
    QVERIFY(lavfi(QStringLiteral("testsrc=size=160x120:rate=25:duration=1"),
                  { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p10le") }, QStringLiteral("deep.mp4")));
    // 12 frames a second, a rate MPEG-1 does not take: the batch's graph changes it.
    QVERIFY(lavfi(QStringLiteral("testsrc=size=160x120:rate=12:duration=1"),
                  { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") }, QStringLiteral("slow.mp4")));
    // A 32x16 red logo at 0.6 alpha. Its name has a space and an apostrophe, so both the logo path
    // and its blending are part of every comparison that uses it.
    QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("color=red@0.6:size=32x16,format=rgba"), QStringLiteral("-frames:v"),
                      QStringLiteral("1"), QStringLiteral("file:") + clip(QStringLiteral("logo it's.png")) })
                 .exitCode,
             0);
}

void TestStampPreview::sameFrameAsTheBatch_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<WatermarkSettings>("settings");
    QTest::addColumn<QSize>("size"); // of the stamped picture, as stored
    QTest::addColumn<QSize>("shown"); // as players show it

    // Each settings value is built from the one before it: logo carries all of styled, and
    // logoAlone and bouncing carry all of logo.
    const WatermarkSettings plain = defaultStamp();
    WatermarkSettings styled = plain;
    styled.text = QStringLiteral("{name} 100%");
    styled.corner = WatermarkSettings::Right;
    styled.sizeInPercent = true;
    styled.sizePercent = 7;
    styled.textColor = QStringLiteral("gold");
    styled.textOpacity = 70;
    styled.boxColor = QStringLiteral("#102030");
    styled.boxOpacity = 50;
    styled.boxPadding = 4;
    styled.outlineWidth = 1;
    styled.margin = 8;
    WatermarkSettings logo = styled;
    logo.logoFile = clip(QStringLiteral("logo it's.png"));
    logo.logoOpacity = 60;
    WatermarkSettings logoAlone = logo;
    logoAlone.logoAlone = true;
    logoAlone.corner = WatermarkSettings::Center;
    // A mark that moves and fades is drawn where and as the batch draws it at that time.
    WatermarkSettings bouncing = logo;
    bouncing.motion = WatermarkSettings::Motion::Bounce;
    bouncing.motionSpeed = 40;
    bouncing.fade = 1;
    // The 1.1 s row below falls 0.6 s after showFrom, the span its name calls fading in.
    bouncing.showFrom = 0.5;
    WatermarkSettings jumping = plain;
    jumping.motion = WatermarkSettings::Motion::Jump;
    // 1.6 s is past three whole intervals of 0.5 s.
    jumping.jumpSeconds = 0.5;
    WatermarkSettings mpeg = plain;
    // formatText MPEG makes the batch plan for MPEG output. It is used with slow.mp4, whose 12
    // frames a second that format does not take.
    mpeg.formatText = QStringLiteral("MPEG");

    const QSize small(320, 240);
    // -1 asks for the default time, which the test resolves to a tenth of the duration.
    QTest::newRow("default stamp, a tenth in") << "plain.mp4" << -1.0 << plain << small << small;
    QTest::newRow("default stamp, start") << "plain.mp4" << 0.0 << plain << small << small;
    // At 25 frames a second, 1.23 s lies between the frames that start at 1.20 s and 1.24 s.
    QTest::newRow("default stamp, between two frames") << "plain.mp4" << 1.23 << plain << small << small;
    QTest::newRow("styled") << "plain.mp4" << 1.5 << styled << small << small;
    QTest::newRow("styled, with a logo") << "plain.mp4" << 1.5 << logo << small << small;
    QTest::newRow("logo alone") << "plain.mp4" << 0.5 << logoAlone << small << small;
    // A quarter turn makes the stored 192x108 an upright 108x192, in both the stored and the shown
    // size.
    QTest::newRow("phone turned a quarter") << "phone90.mp4" << 0.5 << logo << QSize(108, 192) << QSize(108, 192);
    QTest::newRow("phone turned three quarters")
        << "phone270.mp4" << 0.5 << plain << QSize(108, 192) << QSize(108, 192);
    // 161x121 is padded by one pixel each way, to 162x122.
    QTest::newRow("odd size") << "odd.mkv" << 0.5 << logo << QSize(162, 122) << QSize(162, 122);
    // A sample aspect of 16/11 shows the 176 stored columns as 176 × 16 / 11 = 256 wide, while the
    // stored size stays 176x144.
    QTest::newRow("wide pixels") << "anamorphic.mp4" << 0.5 << logo << QSize(176, 144) << QSize(256, 144);
    QTest::newRow("wide pixels stated by the container") << "stretched.mp4" << 0.5 << plain << small << QSize(427, 240);
    QTest::newRow("bouncing and fading in, with a logo") << "plain.mp4" << 1.1 << bouncing << small << small;
    QTest::newRow("after a jump") << "plain.mp4" << 1.6 << jumping << small << small;
    // Ten bits a channel, so the picture's pixel format, and with it the expected bytes, differ
    // from yuv420p.
    QTest::newRow("ten bits") << "deep.mp4" << 0.5 << plain << QSize(160, 120) << QSize(160, 120);
    QTest::newRow("rate changed for MPEG") << "slow.mp4" << 0.5 << mpeg << QSize(160, 120) << QSize(160, 120);
}

void TestStampPreview::sameFrameAsTheBatch()
{
    QFETCH(QString, clip);
    QFETCH(double, seconds);
    QFETCH(WatermarkSettings, settings);
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    StampPreview preview;
    preview.setProgramFolder(testpaths::binDir());
    const QString input = this->clip(clip);
    // An empty string means the load succeeded; any other text is the error.
    QCOMPARE(preview.load(input, seconds), QString());
    const GraphPicture picture = preview.render(settings);
    QCOMPARE(picture.error, QString());
    // The stored size and displaySize are checked separately: rotation and padding show in both,
    // pixel aspect only in displaySize.
    QCOMPARE(QSize(picture.width(), picture.height()), size);
    QCOMPARE(picture.displaySize(), shown);

    // render gives no time back, so a negative request is resolved here as the preview's duration
    // over ten, the same default time the preview used.
    const double at = seconds < 0 ? preview.duration() / 10.0 : seconds;
    // The batch is asked for the picture's own pixel format, so ten-bit sources are compared in
    // ten bits.
    const QByteArray expected = plannedFrameBytes(input, at, settings, testpaths::binDir(), picture.pixelFormat());
    QVERIFY(!expected.isEmpty());
    // Sizes are compared first, so a format or size mismatch fails with both lengths shown rather
    // than as unequal bytes.
    QCOMPARE(expected.size(), picture.rawBytes().size());
    QVERIFY(picture.rawBytes() == expected);

    // Another text on the kept picture still matches.
    WatermarkSettings other = settings;
    other.text = QStringLiteral("second");
    QVERIFY(preview.render(other).rawBytes()
            == plannedFrameBytes(input, at, other, testpaths::binDir(), picture.pixelFormat()));
}

void TestStampPreview::sameFrameWithTheTraceMark_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<double>("seconds");
    // Times inside a slot's halves and right on their edges (every 0.25 s).
    for (const double t : { 0.0, 0.25, 0.5, 1.23, 1.75 })
        QTest::addRow("8 bits at %.2f s", t) << "plain.mp4" << t;
    // The special clips repeat the check at one time each; slow.mp4 gets the MPEG format text in
    // the test body.
    QTest::newRow("ten bits") << "deep.mp4" << 0.75;
    QTest::newRow("phone turned a quarter") << "phone90.mp4" << 0.5;
    QTest::newRow("odd size") << "odd.mkv" << 0.25;
    QTest::newRow("rate changed for MPEG") << "slow.mp4" << 0.5;
}

void TestStampPreview::sameFrameWithTheTraceMark()
{
    QFETCH(QString, clip);
    QFETCH(double, seconds);
    // The recipient's copy: their stamp over their hidden mark, in the preview as in the batch.
    const QString keyFile = this->clip(QStringLiteral("trace.key"));
    // A fixed 32-byte key, written to the key file as hex with a trailing newline. The preview
    // reads the key from that file, while the batch's mark is made from the bytes themselves.
    const QByteArray key = QByteArray::fromHex("00112233445566778899aabbccddeeff0f1e2d3c4b5a69788796a5b4c3d2e1f0");
    writeFile(keyFile, key.toHex() + '\n');
    WatermarkSettings settings = defaultStamp();
    settings.text = QStringLiteral("for {email}");
    // As in sameFrameAsTheBatch, slow.mp4 is planned for MPEG so that its rate gets changed.
    if (clip == QLatin1String("slow.mp4"))
        settings.formatText = QStringLiteral("MPEG");
    settings.traceMark = true;
    settings.traceKeyFile = keyFile;
    // Fills {email} in the text; the same address keys the trace mark below.
    const StampText::Fields recipient { { QStringLiteral("email"), QStringLiteral("ann@example.com") } };
    StampPreview preview;
    preview.setProgramFolder(testpaths::binDir());
    const QString input = this->clip(clip);
    QCOMPARE(preview.load(input, seconds), QString());
    const GraphPicture picture = preview.render(settings, recipient);
    QCOMPARE(picture.error, QString());
    // The batch side gets the same fields and a TraceMark made from the same key and address, so
    // both sides draw the same hidden mark.
    const QByteArray expected = plannedFrameBytes(input, seconds, settings, testpaths::binDir(), picture.pixelFormat(),
                                                  recipient, TraceMark::make(key, QStringLiteral("ann@example.com")));
    QVERIFY(!expected.isEmpty());
    QVERIFY(picture.rawBytes() == expected);
    // And the mark is there: without it the picture differs.
    WatermarkSettings unmarked = settings;
    unmarked.traceMark = false;
    // Turning traceMark off has to change the bytes, which shows the mark really is drawn.
    QVERIFY(preview.render(unmarked, recipient).rawBytes() != expected);
}

void TestStampPreview::pastTheEndShowsTheLastPicture()
{
    // The slider's far end lies past the last picture's start: that picture is shown, not an error.
    StampPreview preview;
    preview.setProgramFolder(testpaths::binDir());
    const QString input = clip(QStringLiteral("plain.mp4"));
    // 2.0 s is the clip's full length, past the start of its last picture.
    QCOMPARE(preview.load(input, 2.0), QString());
    const QByteArray atEnd = preview.render(defaultStamp()).rawBytes();
    // At 25 frames a second, the two-second clip has 50 pictures; the last starts at 49 / 25 =
    // 1.96 s, so that is the time the batch is asked for.
    QVERIFY(atEnd == plannedFrameBytes(input, 1.96, defaultStamp(), testpaths::binDir(), QStringLiteral("yuv420p")));
}

void TestStampPreview::replacedFileIsReadAgain()
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("clip.mp4"));
    // The clip is copied into a fresh folder, so it can be removed and replaced without touching
    // the shared one.
    QVERIFY(QFile::copy(clip(QStringLiteral("plain.mp4")), input));
    StampPreview preview;
    preview.setProgramFolder(testpaths::binDir());
    QCOMPARE(preview.load(input, 0.5), QString());
    QCOMPARE(preview.render(defaultStamp()).width(), 320);
    // QFile::copy does not overwrite an existing file, so the old file is removed first.
    QVERIFY(QFile::remove(input));
    QVERIFY(QFile::copy(clip(QStringLiteral("anamorphic.mp4")), input));
    // A second load of the same path has to read the new file: the width goes from 320 to 176.
    QCOMPARE(preview.load(input, 0.5), QString());
    const GraphPicture picture = preview.render(defaultStamp());
    QCOMPARE(picture.width(), 176);
    QVERIFY(picture.rawBytes()
            == plannedFrameBytes(input, 0.5, defaultStamp(), testpaths::binDir(), QStringLiteral("yuv420p")));
}

void TestStampPreview::errorsAsText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("message");
    const QString none;
    // The expected texts are matched case-insensitively, as substrings of the error.
    QTest::newRow("unreadable file") << "corrupt.mp4" << none << none << "Invalid data found when processing input";
    QTest::newRow("missing file") << "gone.mp4" << none << none << "No such file or directory";
    // The folder and the pipe are expected to be rejected as not regular files. Opening a pipe for
    // reading when no writer is present waits for one.
    QTest::newRow("a folder") << "folder.mp4" << none << none << "is not a regular file";
    QTest::newRow("a named pipe, nobody writing") << "pipe.mp4" << none << none << "is not a regular file";
    // Logo and font errors come from render, not from load, and name the file.
    QTest::newRow("missing logo") << "plain.mp4"
                                  << "gone.png" << none << "gone.png";
    QTest::newRow("logo that is no picture") << "plain.mp4"
                                             << "corrupt.png" << none << "corrupt.png";
    QTest::newRow("missing font") << "plain.mp4" << none << "NoSuchFont.ttf"
                                  << "NoSuchFont.ttf";
}

void TestStampPreview::errorsAsText()
{
    QFETCH(QString, input);
    QFETCH(QString, logo);
    QFETCH(QString, font);
    QFETCH(QString, message);
    // The broken inputs are rewritten for every row; the folder and the pipe stay from earlier
    // rows.
    writeFile(clip(QStringLiteral("corrupt.mp4")), QByteArray(2048, 'z'));
    // Starts with PNG's eight-byte signature, then junk, so the logo is taken for a PNG and then
    // fails to decode.
    writeFile(clip(QStringLiteral("corrupt.png")), QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(64, 'z'));
    QDir(m_dir.path()).mkpath(QStringLiteral("folder.mp4"));
    // The pipe is made once. Where mkfifo cannot make it, the row is skipped rather than failed.
    if (input == QLatin1String("pipe.mp4") && !QFileInfo::exists(clip(input))
        && run(QStringLiteral("mkfifo"), { clip(input) }).exitCode != 0)
        QSKIP("mkfifo cannot make a named pipe here");
    StampPreview preview;
    preview.setProgramFolder(testpaths::binDir());
    WatermarkSettings settings = defaultStamp();
    if (!logo.isEmpty())
        settings.logoFile = clip(logo);
    if (!font.isEmpty())
        settings.fontFileName = font;
    // Input errors come back from load. When load succeeds, the error is taken from render, where
    // logo and font problems appear.
    QString error = preview.load(clip(input), 0.5);
    if (error.isEmpty())
        error = preview.render(settings).error;
    QVERIFY2(error.contains(message, Qt::CaseInsensitive), qPrintable(error));
}

void TestStampPreview::stopEndsTheDecode_data()
{
    QTest::addColumn<double>("share");
    // Where the stop comes, as a share of the checks a whole load makes: the first ones fall in the
    // reading of the file's streams, the last ones in the decode.
    QTest::newRow("at once") << 0.0;
    QTest::newRow("reading the streams") << 0.1;
    QTest::newRow("halfway") << 0.5;
    QTest::newRow("decoding") << 0.95;
}

// A newer request ends the reading wherever it stands: nothing is kept, and the next load works.
void TestStampPreview::stopEndsTheDecode()
{
    QFETCH(double, share);
    // A first load with a callback that never says stop only counts how often a whole load asks.
    int checks = 0;
    {
        StampPreview whole;
        whole.setProgramFolder(testpaths::binDir());
        QCOMPARE(whole.load(clip(QStringLiteral("plain.mp4")), 1.5, [&checks] { return ++checks < 0; }), QString());
    }
    // More than 20 checks, so each share lands on a distinct point of the load.
    QVERIFY2(checks > 20, qPrintable(QString::number(checks)));
    StampPreview preview;
    preview.setProgramFolder(testpaths::binDir());
    int asked = 0;
    // limit is checks × share, truncated: with 40 checks, 0.5 gives 20, and the 21st call returns
    // true.
    const int limit = int(checks * share);
    // A stopped load still returns an empty string: stopping is not an error.
    QCOMPARE(preview.load(clip(QStringLiteral("plain.mp4")), 1.5, [&] { return ++asked > limit; }), QString());
    QVERIFY2(asked <= limit + 2, qPrintable(QString::number(asked))); // ended at the first check that said stop
    // Nothing of the stopped load is kept: the preview is not loaded, and render reports an error.
    QVERIFY(!preview.isLoaded());
    QVERIFY(!preview.render(defaultStamp()).error.isEmpty());
    // The next load is not hindered by the stopped one.
    QCOMPARE(preview.load(clip(QStringLiteral("plain.mp4")), 1.5), QString());
    QVERIFY(preview.render(defaultStamp()).rawBytes()
            == plannedFrameBytes(clip(QStringLiteral("plain.mp4")), 1.5, defaultStamp(), testpaths::binDir(),
                                 QStringLiteral("yuv420p")));
}

// Runs the tests under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestStampPreview)
#include "tst_stamppreview.moc"
