/*
 * Checks PreviewRenderer, which renders one watermarked frame of a clip on request and reports
 * either a file path through frameReady or an error text through failed. The central rule is that
 * the shown frame matches, byte for byte, the frame videotools::batchFrame produces from the
 * batch's own arguments, for plain, styled and logo settings. Other tests cover grouping a burst
 * of requests, an older render giving way to a newer one, cleanup of the renderer's temporary
 * folder, and stopping an encoder mid-render. initTestCase makes one 4-second 320x240 clip that
 * every test shares; its name holds an apostrophe and spaces.
 */
#include "engine/previewrenderer.h"
#include "stamp/stampfilter.h"
#include "testpaths.h"
#include "videotools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace videotools;

// Lets WatermarkSettings be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(WatermarkSettings)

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
    void errorsAsText_data();
    void errorsAsText();
    void temporaryFilesRemoved();
    void stoppedMidRenderLeavesNoPartialFile_data();
    void stoppedMidRenderLeavesNoPartialFile();

private:
    QString renderOnce(PreviewRenderer& renderer, const QString& input, double seconds,
                       const WatermarkSettings& settings);
    QByteArray batchFrame(const QString& input, double seconds, const WatermarkSettings& settings);

    QTemporaryDir m_dir;
    QString m_clip;
    // Numbers the batch images so each comparison reads a freshly written file rather than an
    // earlier one.
    int m_serial = 0;
};

// The given text at font size 20 in the given corner; every other field keeps the struct's
// default.
static WatermarkSettings settingsFor(const QString& text, int corner = 1)
{
    WatermarkSettings s;
    s.text = text;
    s.fontSize = 20;
    s.corner = corner;
    return s;
}

void TestPreviewRenderer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath(QStringLiteral("it's a clip.mp4"));
    QVERIFY(makeClip(m_clip, 4, QStringLiteral("320x240")));
}

// Waits up to 20 s for frameReady and returns the path it carries; an empty string means a timeout
// or that failed had also been emitted, which callers turn into a failed check.
QString TestPreviewRenderer::renderOnce(PreviewRenderer& renderer, const QString& input, double seconds,
                                        const WatermarkSettings& settings)
{
    QSignalSpy ready(&renderer, &PreviewRenderer::frameReady);
    QSignalSpy failed(&renderer, &PreviewRenderer::failed);
    renderer.request(input, seconds, settings);
    if (!ready.wait(20000) || !failed.isEmpty())
        return QString();
    return ready.first().at(0).toString();
}

// The batch's own argument vector, stopped after one frame at the given time.
QByteArray TestPreviewRenderer::batchFrame(const QString& input, double seconds, const WatermarkSettings& settings)
{
    // An empty result means the batch command did not produce the image.
    const QString image = m_dir.filePath(QStringLiteral("batch%1.bmp").arg(++m_serial));
    if (!videotools::batchFrame(input, seconds, image, settings, testpaths::binDir()))
        return {};
    return fileBytes(image);
}

void TestPreviewRenderer::sameFrameAsTheBatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("corner");
    QTest::addColumn<double>("seconds");
    // A negative time asks for the default; for this 4 s clip the batch side is given 0.4 s below.
    QTest::newRow("default time is a tenth of the clip") << QStringLiteral("it's 100%") << 4 << -1.0;
    // Punctuation and non-ASCII letters check that the text reaches the preview and the batch
    // unchanged.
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
    const QString frame = renderOnce(renderer, m_clip, seconds, settings);
    QVERIFY(!frame.isEmpty());
    // The signal's second argument is the clip length, 4 s here.
    QCOMPARE(duration.size(), 1);
    QCOMPARE(duration.first().at(1).toDouble(), 4.0);
    const QByteArray expected = batchFrame(m_clip, seconds < 0 ? 0.4 : seconds, settings);
    QVERIFY(!expected.isEmpty());
    QVERIFY(fileBytes(frame) == expected);
    // Another text on the same frame reuses the decoded source and still matches.
    const WatermarkSettings other = settingsFor(QStringLiteral("second"), corner);
    const QString again = renderOnce(renderer, m_clip, seconds, other);
    QVERIFY(fileBytes(again) == batchFrame(m_clip, seconds < 0 ? 0.4 : seconds, other));
    // Still one signal: rendering the same clip again does not announce its length a second time.
    QCOMPARE(duration.size(), 1);
}

void TestPreviewRenderer::styledFrameAsTheBatch_data()
{
    QTest::addColumn<WatermarkSettings>("settings");
    // The logo is made only if absent: a semi-transparent 32x16 red RGBA image, named with the
    // file: prefix so ffmpeg reads the spaced, apostrophed name as a local path.
    const QString logo = m_dir.filePath(QStringLiteral("logo it's.png"));
    if (!QFile::exists(logo))
        QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("color=red@0.6:size=32x16,format=rgba"), QStringLiteral("-frames:v"),
                          QStringLiteral("1"), QStringLiteral("file:") + logo })
                     .exitCode,
                 0);

    // Each row builds on the one before: the logo row keeps the colours and sizes, and the centre
    // row keeps the logo.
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
    const QString frame = renderOnce(renderer, m_clip, 1.5, settings);
    QVERIFY(!frame.isEmpty());
    const QByteArray expected = batchFrame(m_clip, 1.5, settings);
    QVERIFY(!expected.isEmpty());
    QVERIFY(fileBytes(frame) == expected);
}

void TestPreviewRenderer::timecodeOfTheShownFrame()
{
    // The frame at 2 s of a 25 frames-a-second clip is frame 50: its stamp reads 00:00:02:00, as
    // the batch's output shows it there.
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    const WatermarkSettings settings = settingsFor(QStringLiteral("{timecode}"));
    // An empty path from renderOnce gives a null image, which the next line catches.
    const QImage shown(renderOnce(renderer, m_clip, 2.0, settings));
    QVERIFY(!shown.isNull());
    const QString out = m_dir.filePath(QStringLiteral("timecode.mkv"));
    // Encodes the whole clip with the batch's planned arguments so that frame 50 of the real
    // output can be picked from it.
    QCOMPARE(run(QStringLiteral("ffmpeg"), videotools::plannedArguments(m_clip, out, settings)).exitCode, 0);
    const QString image = m_dir.filePath(QStringLiteral("timecode-frame50.png"));
    // The comma inside select=eq(n\,50) is escaped so ffmpeg's filter syntax does not split the
    // expression there.
    QCOMPARE(ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + out, QStringLiteral("-vf"),
                      QStringLiteral("select=eq(n\\,50)"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                      QStringLiteral("file:") + image })
                 .exitCode,
             0);
    // Only the letters on the stamp's box are compared: the rest went through the batch's lossy
    // encoder, and the clip itself moves.
    const QImage batch(image);
    // A frame from another time carries a different timecode and serves as the baseline for how
    // far a wrong stamp differs.
    const QImage early(renderOnce(renderer, m_clip, 1.2, settings)); // 00:00:01:05
    // Counts pixels in the stamp area x 2..119, y 2..19 that are dark (gray below 100) in one
    // image and not the other, so mostly the letter strokes on the box are compared.
    const auto mismatches = [&batch](const QImage& other) {
        int count = 0;
        for (int y = 2; y < 20; ++y) {
            for (int x = 2; x < 120; ++x)
                count += (qGray(batch.pixel(x, y)) < 100) != (qGray(other.pixel(x, y)) < 100);
        }
        return count;
    };
    // The matching frame must differ from the batch's in fewer than a third as many pixels as the
    // wrong timecode does.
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
    // A logo that does not exist must end in failed, with its file name in the text.
    renderer.request(m_clip, 1.0, s);
    QVERIFY(failed.wait(20000));
    QVERIFY(failed.first().at(0).toString().contains(QStringLiteral("gone.png")));
}

void TestPreviewRenderer::cornerMovesTheBox()
{
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    const QImage topLeft(renderOnce(renderer, m_clip, 1.0, settingsFor(QStringLiteral("MARK"), 1)));
    const QImage bottomRight(renderOnce(renderer, m_clip, 1.0, settingsFor(QStringLiteral("MARK"), 4)));
    QVERIFY(!topLeft.isNull());
    QCOMPARE(topLeft.size(), QSize(320, 240));
    // Cuts one quarter of the image; qx and qy pick column and row, so (1,1) on this clip is the
    // 160x120 block starting at (160,120).
    const auto region = [](const QImage& image, int qx, int qy) {
        return image.copy(qx * image.width() / 2, qy * image.height() / 2, image.width() / 2, image.height() / 2);
    };
    // Moving the stamp from corner 1 to corner 4 must change the top-left and bottom-right
    // quarters and leave the other two identical.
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
    // Ten requests within the 3 s wait; the frame that finally arrives must carry the full word.
    for (int i = 1; i <= word.size(); ++i) {
        renderer.request(m_clip, 1.0, settingsFor(word.left(i)));
        QCoreApplication::processEvents();
    }
    // Nothing has started while the requests keep coming.
    QCOMPARE(started.size(), 0);
    QVERIFY(ready.wait(30000));
    // Up to two starts are tolerated, but only one frame may be reported.
    QVERIFY(started.size() <= 2);
    QCOMPARE(ready.size(), 1);
    QVERIFY(fileBytes(ready.first().at(0).toString()) == batchFrame(m_clip, 1.0, settingsFor(word)));
}

void TestPreviewRenderer::newerRequestCancelsOlder()
{
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    // With no waiting period the first request starts at once, so the second one arrives while it
    // runs.
    renderer.setDebounceMs(0);
    QSignalSpy started(&renderer, &PreviewRenderer::renderStarted);
    QSignalSpy ready(&renderer, &PreviewRenderer::frameReady);
    renderer.request(m_clip, 1.0, settingsFor(QStringLiteral("old")));
    QVERIFY(started.wait(5000));
    renderer.request(m_clip, 1.0, settingsFor(QStringLiteral("new")));
    QVERIFY(ready.wait(20000));
    // Both renders started, yet only the newer one reports a frame, and the renderer ends idle.
    QCOMPARE(started.size(), 2);
    QCOMPARE(ready.size(), 1);
    QVERIFY(fileBytes(ready.first().at(0).toString()) == batchFrame(m_clip, 1.0, settingsFor(QStringLiteral("new"))));
    QVERIFY(!renderer.isBusy());
}

void TestPreviewRenderer::errorsAsText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Each kind must end in failed with no frame, and its text must contain the message, compared
    // without regard to case.
    QTest::newRow("unreadable file") << "corrupt"
                                     << "Invalid data found when processing input";
    QTest::newRow("missing file") << "missing"
                                  << "No such file or directory";
    QTest::newRow("encoder missing") << "no encoder"
                                     << "ffmpeg was not found";
}

void TestPreviewRenderer::errorsAsText()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    QString input = m_clip;
    const WatermarkSettings settings = settingsFor(QStringLiteral("x"));
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    if (kind == QLatin1String("corrupt")) {
        input = m_dir.filePath(QStringLiteral("corrupt.mp4"));
        QFile f(input);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 2048 'z' bytes that ffmpeg cannot read as video.
        f.write(QByteArray(2048, 'z'));
    } else if (kind == QLatin1String("missing")) {
        input = m_dir.filePath(QStringLiteral("gone.mp4"));
    } else {
        // With an empty program folder and PATH reduced to an empty folder, no encoder can be
        // found anywhere.
        renderer.setProgramFolder(empty.path());
        qputenv("PATH", QFile::encodeName(empty.path()));
    }
    QSignalSpy failed(&renderer, &PreviewRenderer::failed);
    QSignalSpy ready(&renderer, &PreviewRenderer::frameReady);
    renderer.request(input, -1, settings);
    const bool gotError = failed.wait(20000);
    // PATH is restored before any verdict, so a failure here does not leave later tests without an
    // encoder.
    qputenv("PATH", path);
    QVERIFY(gotError);
    QVERIFY2(failed.first().at(0).toString().contains(message, Qt::CaseInsensitive),
             qPrintable(failed.first().at(0).toString()));
    QCOMPARE(ready.size(), 0);
    QVERIFY(!renderer.isBusy());
}

void TestPreviewRenderer::temporaryFilesRemoved()
{
    QString folder;
    {
        PreviewRenderer renderer;
        renderer.setProgramFolder(testpaths::binDir());
        QVERIFY(!renderOnce(renderer, m_clip, 1.0, settingsFor(QStringLiteral("a"))).isEmpty());
        folder = renderer.temporaryFolder();
        QVERIFY(!folder.isEmpty());
        // One decoded source and one frame, however many renders ran.
        QVERIFY(!renderOnce(renderer, m_clip, 2.0, settingsFor(QStringLiteral("b"))).isEmpty());
        QCOMPARE(entries(folder).size(), 2);
        // clear() removes the folder itself; the next render makes a new one.
        renderer.clear();
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!renderOnce(renderer, m_clip, 1.0, settingsFor(QStringLiteral("c"))).isEmpty());
        folder = renderer.temporaryFolder();
        QVERIFY(QFileInfo::exists(folder));
        // Ended in the middle of a render.
        renderer.setDebounceMs(0);
        QSignalSpy started(&renderer, &PreviewRenderer::renderStarted);
        renderer.request(m_clip, 3.0, settingsFor(QStringLiteral("d")));
        QVERIFY(started.wait(5000));
        QVERIFY(renderer.isBusy());
    }
    // Destroying the renderer in the middle of a render must still remove its folder.
    QVERIFY(!QFileInfo::exists(folder));
}

void TestPreviewRenderer::stoppedMidRenderLeavesNoPartialFile_data()
{
    QTest::addColumn<double>("seconds");
    QTest::newRow("while the source frame is decoded") << 3.0;
    QTest::newRow("while the watermark is drawn") << 1.0; // the decoded source is reused
}

void TestPreviewRenderer::stoppedMidRenderLeavesNoPartialFile()
{
    QFETCH(double, seconds);
    PreviewRenderer renderer;
    renderer.setProgramFolder(testpaths::binDir());
    renderer.setDebounceMs(0);
    // A finished frame first fixes what the folder may hold; after the stop it must hold nothing
    // new and this frame's bytes must be unchanged.
    const QString shown = renderOnce(renderer, m_clip, 1.0, settingsFor(QStringLiteral("shown")));
    QVERIFY(!shown.isEmpty());
    const QByteArray shownBytes = fileBytes(shown);
    const QString folder = renderer.temporaryFolder();
    const QStringList before = entries(folder);

    // From here an encoder that starts its file and never finishes it: the stop always comes mid-render.
    qputenv("FAKE_ENCODER_MODE", "stubborn");
    renderer.setEncoderProgram(testpaths::fixture(QStringLiteral("fakeencoder")));
    QSignalSpy ready(&renderer, &PreviewRenderer::frameReady);
    renderer.request(m_clip, seconds, settingsFor(QStringLiteral("stopped")));
    // Looks for a new file holding exactly the fake encoder's bytes, which shows the render is
    // under way.
    const auto partialFile = [&] {
        for (const QString& name : entries(folder)) {
            if (!before.contains(name) && fileBytes(QDir(folder).filePath(name)) == "partial output")
                return name;
        }
        return QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!partialFile().isEmpty(), 10000);
    QVERIFY(renderer.isBusy());
    renderer.cancel();
    // Unset straight after the stop so no later encoder start sees the variable.
    qunsetenv("FAKE_ENCODER_MODE");
    QVERIFY(!renderer.isBusy());
    // Once the stopped encoder is gone, the folder holds nothing it had not held before.
    const auto onlyEarlierFiles = [&] {
        const QStringList now = entries(folder);
        for (const QString& name : now) {
            if (!before.contains(name))
                return false;
        }
        return true;
    };
    // Retried for up to 10 s because the partial file may outlast the cancel call briefly; a
    // failure prints the folder's entries.
    QTRY_VERIFY2_WITH_TIMEOUT(onlyEarlierFiles(), qPrintable(entries(folder).join(QLatin1Char(' '))), 10000);
    QVERIFY(QFileInfo(folder).isDir());
    // The stopped render must not have touched the frame already shown.
    QCOMPARE(fileBytes(shown), shownBytes);
    QCOMPARE(ready.size(), 0);
}

QTEST_GUILESS_MAIN(TestPreviewRenderer)
#include "tst_previewrenderer.moc"
