/*
 * Checks PreviewRenderer, the preview's asynchronous frame renderer, by asking it for frames and
 * waiting on its signals through QSignalSpy. A delivered frame's raw picture bytes are compared
 * with plannedFrameBytes, the batch graph's output for the same input, time and settings, so the
 * two paths have to agree byte for byte. initTestCase makes one four-second 320x240 clip that
 * every test shares. The timing tests set the debounce delay, send bursts of requests or
 * overlapping ones, and cancel mid-render; they then check which of renderStarted, frameReady and
 * failed arrive, how many, in what order, and whether isBusy clears. Two more tests run the
 * renderer with an empty PATH and with TMPDIR redirected.
 */
#include "preview/previewrenderer.h"
#include "testpaths.h"
#include "videotools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace videotools;

// Lets WatermarkSettings travel inside a QVariant, which QTest::addColumn and QFETCH need in order
// to carry whole settings as a data column.
Q_DECLARE_METATYPE(WatermarkSettings)

// The preview's renderer: its frames against the batch's, and what it does with changes that come
// faster than frames.
class TestPreviewRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameFrameAsTheBatch_data();
    void sameFrameAsTheBatch();
    void styledFrameAsTheBatch_data();
    void styledFrameAsTheBatch();
    void timecodeOfTheShownFrame();
    void missingLogoIsReported();
    void cornerMovesTheBox();
    void burstOfChangesRendersOnce();
    void newerRequestCancelsOlder();
    void scrubbingShowsTheLastTime();
    void errorsAsText_data();
    void errorsAsText();
    void rendersWithoutTheEncoder();
    void writesNoFiles();
    void cancelledRenderDeliversNothing_data();
    void cancelledRenderDeliversNothing();

private:
    // The frame the renderer delivers for one request (null on failure).
    PreviewFrame renderOnce(PreviewRenderer& renderer, const QString& input, double seconds,
                            const WatermarkSettings& settings);
    // The batch's graph at that time, as raw bytes in the preview frame's pixel format.
    QByteArray batchFrame(const QString& input, double seconds, const WatermarkSettings& settings);

    // Holds the clip, the logo and the batch outputs for the whole run; files made in initTestCase
    // or in an earlier test stay for later ones.
    QTemporaryDir m_dir;
    // The shared clip's path. Its name keeps an apostrophe and spaces, so every request and every
    // batch run here goes through such a path.
    QString m_clip;
};

// Sets only text, font size 20 and corner; every other field keeps its WatermarkSettings default,
// so both sides compare a plain stamp unless a test sets more.
static WatermarkSettings settingsFor(const QString& text, int corner = 1)
{
    WatermarkSettings s;
    s.text = text;
    s.fontSize = 20;
    s.corner = corner;
    return s;
}

// The frame as the window shows it.
static QImage imageOf(const PreviewFrame& frame)
{
    // frame.rgb holds rows of bytesPerLine bytes, which can be more than four bytes per pixel of
    // width. The QImage only points at that buffer, so copy() gives an image that owns its pixels
    // and stays valid after the frame is gone.
    return QImage(reinterpret_cast<const uchar*>(frame.rgb.constData()), frame.picture.width(), frame.picture.height(),
                  frame.bytesPerLine, QImage::Format_RGB32)
        .copy();
}

void TestPreviewRenderer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath(QStringLiteral("it's a clip.mp4"));
    // Four seconds at 320x240: later tests rely on a duration of 4.0, a default time of 0.4 and a
    // 320x240 frame.
    QVERIFY(makeClip(m_clip, 4, QStringLiteral("320x240")));
}

PreviewFrame TestPreviewRenderer::renderOnce(PreviewRenderer& renderer, const QString& input, double seconds,
                                             const WatermarkSettings& settings)
{
    // Both spies are attached before the request, so signals emitted while request runs are not
    // missed.
    QSignalSpy ready(&renderer, &PreviewRenderer::frameReady);
    QSignalSpy failed(&renderer, &PreviewRenderer::failed);
    renderer.request(input, seconds, settings);
    // Returns a null frame when no frameReady arrives within 20 s, or when a failed signal has
    // been recorded by then.
    if (!ready.wait(20000) || !failed.isEmpty())
        return {};
    return renderer.frame();
}

QByteArray TestPreviewRenderer::batchFrame(const QString& input, double seconds, const WatermarkSettings& settings)
{
    // yuv420p is the clip's 8-bit format. The result is empty if the batch run fails, which the
    // callers check with isEmpty.
    return plannedFrameBytes(input, seconds, settings, testpaths::binDir(), QStringLiteral("yuv420p"));
}

void TestPreviewRenderer::sameFrameAsTheBatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("corner");
    QTest::addColumn<double>("seconds");
    // -1 asks for the default time, a tenth of the duration: 4 s gives 0.4. The texts hold a
    // percent sign, quotes, colons, a backslash, commas, a semicolon, brackets and non-ASCII
    // letters, all of which have meaning in ffmpeg filter graphs or text expansion, or need
    // careful encoding.
    QTest::newRow("default time is a tenth of the clip") << QStringLiteral("it's 100%") << 4 << -1.0;
    QTest::newRow("chosen time") << QStringLiteral("a:b\\c,d;[e]") << 2 << 2.5;
    QTest::newRow("start") << QStringLiteral("Grüße") << 3 << 0.0;
}

void TestPreviewRenderer::sameFrameAsTheBatch()
{
    QFETCH(QString, text);
    QFETCH(int, corner);
    QFETCH(double, seconds);
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    QSignalSpy duration(&renderer, &PreviewRenderer::durationChanged);
    const WatermarkSettings settings = settingsFor(text, corner);
    const PreviewFrame frame = renderOnce(renderer, m_clip, seconds, settings);
    QVERIFY(!frame.isNull());
    QCOMPARE(frame.seconds, seconds < 0 ? 0.4 : seconds);
    // durationChanged fires once for this clip; its second argument is the duration in seconds.
    QCOMPARE(duration.size(), 1);
    QCOMPARE(duration.first().at(1).toDouble(), 4.0);
    // The batch is asked for frame.seconds, the resolved time, not the -1 that was requested.
    const QByteArray expected = batchFrame(m_clip, frame.seconds, settings);
    QVERIFY(!expected.isEmpty());
    // rawBytes is the stamped picture in its stored pixel format, compared whole with the batch's
    // bytes, not the RGB copy shown in the window.
    QVERIFY(frame.picture.rawBytes() == expected);
    // Another text on the same frame reuses the decoded source and still matches.
    const WatermarkSettings other = settingsFor(QStringLiteral("second"), corner);
    const PreviewFrame again = renderOnce(renderer, m_clip, seconds, other);
    QVERIFY(again.picture.rawBytes() == batchFrame(m_clip, frame.seconds, other));
    // No second durationChanged: a second request on the same input does not announce its duration
    // again.
    QCOMPARE(duration.size(), 1);
}

void TestPreviewRenderer::styledFrameAsTheBatch_data()
{
    QTest::addColumn<WatermarkSettings>("settings");
    const QString logo = m_dir.filePath(QStringLiteral("logo it's.png"));
    // The logo is made only when absent. Its red at 0.6 alpha makes the blending of a transparent
    // logo part of the comparison.
    if (!QFile::exists(logo))
        QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("color=red@0.6:size=32x16,format=rgba"), QStringLiteral("-frames:v"),
                          QStringLiteral("1"), QStringLiteral("file:") + logo })
                     .exitCode,
                 0);

    // The rows build on one another: each row keeps every field set for the rows before it, so the
    // logo rows carry all the styling too, and reordering them changes what they test.
    WatermarkSettings s = settingsFor(QStringLiteral("{name} 100%"), WatermarkSettings::Right);
    s.sizeInPercent = true;
    s.sizePercent = 7;
    s.textColor = QStringLiteral("gold");
    s.textOpacity = 70;
    s.boxColor = QStringLiteral("#102030");
    s.boxOpacity = 50;
    s.boxPadding = 4;
    s.outlineWidth = 1;
    s.margin = 8;
    QTest::newRow("colours, percent size, right") << s;
    s.logoFile = logo;
    s.logoOpacity = 60;
    QTest::newRow("logo beside the text") << s;
    s.logoAlone = true;
    s.corner = WatermarkSettings::Center;
    QTest::newRow("logo alone in the centre") << s;
}

void TestPreviewRenderer::styledFrameAsTheBatch()
{
    QFETCH(WatermarkSettings, settings);
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    const PreviewFrame frame = renderOnce(renderer, m_clip, 1.5, settings);
    QVERIFY(!frame.isNull());
    const QByteArray expected = batchFrame(m_clip, 1.5, settings);
    QVERIFY(!expected.isEmpty());
    QVERIFY(frame.picture.rawBytes() == expected);
}

void TestPreviewRenderer::timecodeOfTheShownFrame()
{
    // The frame at 2 s of a 25 frames-a-second clip is frame 50: its stamp reads 00:00:02:00, as
    // the batch's output shows it there.
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    const WatermarkSettings settings = settingsFor(QStringLiteral("{timecode}"));
    // {timecode} is drawn at corner 1, in the area that mismatches scans below.
    const QImage shown = imageOf(renderOnce(renderer, m_clip, 2.0, settings));
    QVERIFY(!shown.isNull());
    const QString out = m_dir.filePath(QStringLiteral("timecode.mkv"));
    // The whole clip is encoded with the batch's planned arguments, so the stamp on frame 50 is
    // the batch's own.
    QCOMPARE(run(QStringLiteral("ffmpeg"), videotools::plannedArguments(m_clip, out, settings)).exitCode, 0);
    const QString image = m_dir.filePath(QStringLiteral("timecode-frame50.png"));
    // select=eq(n\,50) keeps only the frame with index 50; the comma is escaped because a bare
    // comma would end the filter.
    QCOMPARE(ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + out, QStringLiteral("-vf"),
                      QStringLiteral("select=eq(n\\,50)"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                      QStringLiteral("file:") + image })
                 .exitCode,
             0);
    // Only the letters on the stamp's box are compared: the rest went through the batch's lossy
    // encoder, and the clip itself moves.
    const QImage batch(image);
    // 1.2 s at 25 frames a second is frame 30, which is one second and five frames. That gives a
    // frame whose stamp differs, drawn in the same place.
    const QImage early = imageOf(renderOnce(renderer, m_clip, 1.2, settings)); // 00:00:01:05
    // Counts the pixels with x from 2 to 119 and y from 2 to 19 where one image is dark (gray
    // below 100) and the other is not. The batch's frame is always one of the two sides.
    const auto mismatches = [&batch](const QImage& other) {
        int count = 0;
        for (int y = 2; y < 20; ++y) {
            for (int x = 2; x < 120; ++x)
                count += (qGray(batch.pixel(x, y)) < 100) != (qGray(other.pixel(x, y)) < 100);
        }
        return count;
    };
    // The matching stamp has to disagree with the batch at most a third as much as the wrong one
    // does: 30 mismatches at 2 s needs more than 90 at 1.2 s. On failure the message prints both
    // counts.
    QVERIFY2(mismatches(shown) * 3 < mismatches(early),
             qPrintable(QStringLiteral("%1 against %2").arg(mismatches(shown)).arg(mismatches(early))));
}

void TestPreviewRenderer::missingLogoIsReported()
{
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    QSignalSpy failed(&renderer, &PreviewRenderer::failed);
    WatermarkSettings s = settingsFor(QStringLiteral("x"));
    s.logoFile = m_dir.filePath(QStringLiteral("gone.png"));
    renderer.request(m_clip, 1.0, s);
    // A missing logo is reported through failed, with the file's name in the text, and the
    // renderer is left idle.
    QVERIFY(failed.wait(20000));
    QVERIFY(failed.first().at(0).toString().contains(QStringLiteral("gone.png")));
    QVERIFY(!renderer.isBusy());
}

void TestPreviewRenderer::cornerMovesTheBox()
{
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    // Corners 1 and 4 at the same time with the same text, so only the box's place differs between
    // the two images.
    const QImage topLeft = imageOf(renderOnce(renderer, m_clip, 1.0, settingsFor(QStringLiteral("MARK"), 1)));
    const QImage bottomRight = imageOf(renderOnce(renderer, m_clip, 1.0, settingsFor(QStringLiteral("MARK"), 4)));
    QVERIFY(!topLeft.isNull());
    QCOMPARE(topLeft.size(), QSize(320, 240));
    // Returns quadrant (qx, qy). For 320x240, region(image, 1, 1) is the 160x120 block starting at
    // (160, 120).
    const auto region = [](const QImage& image, int qx, int qy) {
        return image.copy(qx * image.width() / 2, qy * image.height() / 2, image.width() / 2, image.height() / 2);
    };
    // Only the top-left and bottom-right quadrants may differ; the other two have to be identical.
    // So the short MARK box stays inside one quadrant, and nothing else moves.
    QVERIFY(region(topLeft, 0, 0) != region(bottomRight, 0, 0));
    QVERIFY(region(topLeft, 1, 1) != region(bottomRight, 1, 1));
    QVERIFY(region(topLeft, 1, 0) == region(bottomRight, 1, 0));
    QVERIFY(region(topLeft, 0, 1) == region(bottomRight, 0, 1));
}

void TestPreviewRenderer::burstOfChangesRendersOnce()
{
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    // Long enough that the whole burst surely falls inside it, however loaded the machine.
    renderer.setDebounceMs(3000);
    QSignalSpy started(&renderer, &PreviewRenderer::renderStarted);
    QSignalSpy ready(&renderer, &PreviewRenderer::frameReady);
    // Typing "watermarks" letter by letter, each letter handled before the next arrives.
    const QString word = QStringLiteral("watermarks");
    // Ten requests, each one letter longer than the last, all sent within the 3000 ms debounce.
    for (int i = 1; i <= word.size(); ++i) {
        renderer.request(m_clip, 1.0, settingsFor(word.left(i)));
        // Runs queued events between requests, as the window's event loop would between key
        // presses.
        QCoreApplication::processEvents();
    }
    // No render has started yet: the debounce delay is still running when the burst ends.
    QCOMPARE(started.size(), 0);
    QVERIFY(ready.wait(30000));
    // At most two renders may start from the burst, yet only one frame is delivered, and it
    // belongs to the full word rather than to any shorter prefix.
    QVERIFY(started.size() <= 2);
    QCOMPARE(ready.size(), 1);
    QVERIFY(renderer.frame().picture.rawBytes() == batchFrame(m_clip, 1.0, settingsFor(word)));
}

void TestPreviewRenderer::newerRequestCancelsOlder()
{
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    // With no debounce, each request starts its own render; the two renderStarted signals count
    // exactly that.
    renderer.setDebounceMs(0);
    QSignalSpy started(&renderer, &PreviewRenderer::renderStarted);
    QSignalSpy ready(&renderer, &PreviewRenderer::frameReady);
    QSignalSpy failed(&renderer, &PreviewRenderer::failed);
    QSignalSpy duration(&renderer, &PreviewRenderer::durationChanged);
    // The older one decodes most of the clip (its only key frame is the first); once the clip's
    // duration is known that decode is under way, and the newer request overtakes it.
    renderer.request(m_clip, 3.9, settingsFor(QStringLiteral("old")));
    // Waiting on durationChanged instead of a fixed sleep places the second request while the
    // first decode is running.
    QVERIFY(duration.wait(5000));
    renderer.request(m_clip, 1.0, settingsFor(QStringLiteral("new")));
    QVERIFY(ready.wait(20000));
    // Idleness is polled with QTRY_VERIFY rather than assumed at the moment frameReady arrives.
    QTRY_VERIFY(!renderer.isBusy());
    QCOMPARE(started.size(), 2);
    // The older frame, overtaken, never comes, nor does word of it being stopped.
    QCOMPARE(ready.size(), 1);
    QCOMPARE(failed.size(), 0);
    QVERIFY(renderer.frame().picture.rawBytes() == batchFrame(m_clip, 1.0, settingsFor(QStringLiteral("new"))));
    QVERIFY(!renderer.isBusy());
}

void TestPreviewRenderer::scrubbingShowsTheLastTime()
{
    // The slider dragged across the clip: every position asks for a frame, only the last one counts.
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    renderer.setDebounceMs(0);
    QSignalSpy ready(&renderer, &PreviewRenderer::frameReady);
    QSignalSpy failed(&renderer, &PreviewRenderer::failed);
    const WatermarkSettings settings = settingsFor(QStringLiteral("scrub"));
    // 31 requests from 0.0 to 3.0 s in steps of 0.1, with events processed between them as a drag
    // would give.
    for (int step = 0; step <= 30; ++step) {
        renderer.request(m_clip, step * 0.1, settings);
        QCoreApplication::processEvents();
    }
    // Waits up to 20 s until every started decode has ended or been overtaken.
    QTRY_VERIFY_WITH_TIMEOUT(!renderer.isBusy(), 20000);
    // A decode that a newer position overtook ends quietly.
    QCOMPARE(failed.size(), 0);
    QVERIFY(!ready.isEmpty());
    // frameReady's second argument is the frame's time; the last frame delivered is the last
    // position, 3.0.
    QCOMPARE(ready.last().at(1).toDouble(), 3.0);
    QVERIFY(renderer.frame().picture.rawBytes() == batchFrame(m_clip, 3.0, settings));
    // Frames arrive in the order asked for, never an older one after a newer.
    for (int i = 1; i < ready.size(); ++i)
        QVERIFY(ready.at(i).at(1).toDouble() > ready.at(i - 1).at(1).toDouble());
}

void TestPreviewRenderer::errorsAsText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // The expected texts are substrings of the decoding library's own error messages, matched
    // case-insensitively.
    QTest::newRow("unreadable file") << "corrupt"
                                     << "Invalid data found when processing input";
    QTest::newRow("missing file") << "missing"
                                  << "No such file or directory";
}

void TestPreviewRenderer::errorsAsText()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    QString input = m_dir.filePath(QStringLiteral("gone.mp4"));
    if (kind == QLatin1String("corrupt")) {
        input = m_dir.filePath(QStringLiteral("corrupt.mp4"));
        // 2048 bytes of 'z' are no media format the reader recognises.
        writeFile(input, QByteArray(2048, 'z'));
    }
    QSignalSpy failed(&renderer, &PreviewRenderer::failed);
    QSignalSpy ready(&renderer, &PreviewRenderer::frameReady);
    renderer.request(input, -1, settingsFor(QStringLiteral("x")));
    QVERIFY(failed.wait(20000));
    QVERIFY2(failed.first().at(0).toString().contains(message, Qt::CaseInsensitive),
             qPrintable(failed.first().at(0).toString()));
    // A failure delivers no frame and leaves the renderer idle.
    QCOMPARE(ready.size(), 0);
    QVERIFY(!renderer.isBusy());
}

void TestPreviewRenderer::rendersWithoutTheEncoder()
{
    // The preview runs in-process: an encoder missing from the program folder and the search path
    // does not keep it from showing the frame.
    QTemporaryDir empty;
    // PATH is saved, then pointed at an empty folder, so no encoder can be found on the search
    // path.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    const PreviewFrame frame = renderOnce(renderer, m_clip, 1.0, settingsFor(QStringLiteral("x")));
    // PATH is restored before any check, because a failing QVERIFY returns from the test at once
    // and would leave the empty PATH for the tests after it.
    qputenv("PATH", path);
    QVERIFY(!frame.isNull());
    QVERIFY(frame.picture.rawBytes() == batchFrame(m_clip, 1.0, settingsFor(QStringLiteral("x"))));
}

void TestPreviewRenderer::writesNoFiles()
{
    // Nothing is written: not in the temporary folder, nor beside the clip.
    QTemporaryDir temporary;
    // The temporary folder is made before TMPDIR changes. Files created through TMPDIR after this
    // point land in it.
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    // Listing of the clip's folder before rendering. It already holds files from earlier tests, so
    // the check compares before against after.
    const QStringList clipFolder = entries(m_dir.path());
    {
        // The renderer lives inside this block, so it is destroyed while the third render is still
        // running.
        PreviewRenderer renderer;
        renderer.setProgramFolder(testpaths::binDir());
        QVERIFY(!renderOnce(renderer, m_clip, 1.0, settingsFor(QStringLiteral("a"))).isNull());
        QVERIFY(!renderOnce(renderer, m_clip, 2.0, settingsFor(QStringLiteral("b"))).isNull());
        // Ended in the middle of a render.
        renderer.setDebounceMs(0);
        QSignalSpy started(&renderer, &PreviewRenderer::renderStarted);
        renderer.request(m_clip, 3.0, settingsFor(QStringLiteral("c")));
        QVERIFY(started.wait(5000));
        QVERIFY(renderer.isBusy());
    }
    // TMPDIR is unset again if it had no value before, rather than set to an empty one.
    if (oldTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemporary);
    QCOMPARE(entries(temporary.path()), QStringList());
    QCOMPARE(entries(m_dir.path()), clipFolder);
}

void TestPreviewRenderer::cancelledRenderDeliversNothing_data()
{
    QTest::addColumn<double>("seconds");
    // 3.0 s needs a long decode from the first key frame, so the cancel lands during the decode.
    QTest::newRow("while the source frame is decoded") << 3.0;
    // 1.0 s is the time the first render already decoded, so the cancel lands during the drawing.
    QTest::newRow("while the watermark is drawn") << 1.0; // the decoded source is reused
}

void TestPreviewRenderer::cancelledRenderDeliversNothing()
{
    QFETCH(double, seconds);
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    renderer.setDebounceMs(0);
    // A first frame at 1.0 s fills the renderer's decoded source for the 1.0 s row. Its bytes have
    // to be non-empty for the rest of the test to mean anything.
    const QByteArray shown = renderOnce(renderer, m_clip, 1.0, settingsFor(QStringLiteral("shown"))).picture.rawBytes();
    QVERIFY(!shown.isEmpty());

    // The spies start after the first render, so its frameReady is not counted.
    QSignalSpy started(&renderer, &PreviewRenderer::renderStarted);
    QSignalSpy ready(&renderer, &PreviewRenderer::frameReady);
    QSignalSpy failed(&renderer, &PreviewRenderer::failed);
    renderer.request(m_clip, seconds, settingsFor(QStringLiteral("stopped")));
    QVERIFY(started.wait(5000));
    QVERIFY(renderer.isBusy());
    // cancel takes effect at once: isBusy is false on the next line, without waiting for events.
    renderer.cancel();
    QVERIFY(!renderer.isBusy());
    // The next request's frame is the first to come: the stopped one never shows up, before or after.
    renderer.request(m_clip, 2.0, settingsFor(QStringLiteral("next")));
    QVERIFY(ready.wait(20000));
    QTRY_VERIFY(!renderer.isBusy());
    // Exactly one frame arrives, and it is the 2.0 s one, so nothing from the cancelled render
    // came before or after it.
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().at(1).toDouble(), 2.0);
    QCOMPARE(failed.size(), 0);
    QVERIFY(renderer.frame().picture.rawBytes() == batchFrame(m_clip, 2.0, settingsFor(QStringLiteral("next"))));
}

// Runs the tests under a QCoreApplication with no GUI. An event loop still exists for signals,
// timers and QSignalSpy::wait.
QTEST_GUILESS_MAIN(TestPreviewRenderer)
#include "tst_previewrenderer.moc"
