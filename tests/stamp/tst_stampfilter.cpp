/*
 * Checks the stamp planner against ffmpeg filters written by hand. For each awkward text, frame 0
 * as the planned graph draws it must match, byte for byte, a drawtext frame that reads the same
 * text from a file with expansion off. Other tests check that the comparison can tell two texts
 * one letter apart, that each corner number moves the changed pixels into the right half of the
 * picture, that EncoderProgram::displayCommandLine run through /bin/sh passes every argument
 * unchanged, and that the planner refuses text holding a NUL. initTestCase must run first, since
 * every test reads the clip it makes in the temporary directory.
 */
#include "testpaths.h"
#include "videotools.h"
#include "engine/encoderprogram.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace videotools;

// Qt Test runs these private slots in declaration order, and each *_data slot supplies the rows
// for the test slot of the same name.
class TestStampFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void stampsExactText_data();
    void stampsExactText();
    void comparisonSeesOneLetter();
    void cornerMovesText_data();
    void cornerMovesText();
    void shownCommandLineRunsTheSameArguments_data();
    void shownCommandLineRunsTheSameArguments();
    void textWithNulIsRefused();

private:
    // corner defaults to 1, the top-left placement, which is the only one referenceFrame
    // reproduces with its x=1:y=1.
    QByteArray stampedFrame(const QString& text, int corner = 1);
    QByteArray referenceFrame(const QString& text);

    // Holds the clip and the reference text files, and is removed together with the test object.
    QTemporaryDir m_dir;
    QString m_clip;
    // A counter that gives each reference text file its own name, so later rows never overwrite an
    // earlier row's file.
    int m_serial = 0;
};

// The font file and size must stay equal to the values hard-coded in referenceFrame's filter, or
// no row could compare equal.
static WatermarkSettings settingsFor(const QString& text, int corner)
{
    WatermarkSettings s;
    s.text = text;
    s.fontFileName = testpaths::binDir() + QStringLiteral("/Font.ttf");
    s.fontSize = 14;
    s.corner = corner;
    s.formatText = QStringLiteral("MKV");
    return s;
}

void TestStampFilter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    // The clip is 480x96, and cornerMovesText hard-codes these dimensions, so the two must change
    // together.
    QVERIFY(makeClip(m_clip, 1, QStringLiteral("480x96"), 2));
}

// Frame 0 as the batch's own graph draws it, before the encoder.
QByteArray TestStampFilter::stampedFrame(const QString& text, int corner)
{
    return plannedFrameBytes(m_clip, 0, settingsFor(text, corner));
}

// The same picture with the text read from a file, so no escaping stands between it and the frame.
QByteArray TestStampFilter::referenceFrame(const QString& text)
{
    // ++m_serial yields text1.txt, text2.txt and so on, one file per call.
    const QString textFile = m_dir.filePath(QStringLiteral("text%1.txt").arg(++m_serial));
    QFile f(textFile);
    // If the file can't be written, the result is empty, and the isEmpty check in the caller then
    // fails the row.
    if (!f.open(QIODevice::WriteOnly))
        return {};
    // The text is written as raw UTF-8 bytes with no quoting at all, so the non-ASCII and emoji
    // rows reach drawtext exactly as typed.
    f.write(text.toUtf8());
    f.close();
    // expansion=none keeps %{pts} and percent signs literal. box=1, fontsize=14 and x=1:y=1
    // reproduce the planner's default top-left stamp.
    const QString filter = QStringLiteral("drawtext=fontsize=14:box=1:fontfile=%1/Font.ttf:textfile=%2:expansion=none:x=1:y=1")
                               .arg(testpaths::binDir(), textFile);
    // rgb24 rawvideo on stdout gives width*height*3 bytes per frame, which is the layout
    // cornerMovesText indexes. The file: prefix makes ffmpeg read the path as a plain file.
    const Result r = ffmpeg({QStringLiteral("-i"), QStringLiteral("file:") + m_clip, QStringLiteral("-filter:v"), filter,
                             QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-pix_fmt"),
                             QStringLiteral("rgb24"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                             QStringLiteral("pipe:1")});
    // A failed run yields an empty array rather than partial output.
    return r.exitCode == 0 ? r.out : QByteArray();
}

// Each row holds characters that some layer treats specially: drawtext expansion, filter-graph
// separators and escapes, quotes, shell metacharacters, edge spaces and multibyte UTF-8.
void TestStampFilter::stampsExactText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Sample");
    QTest::newRow("single quote") << QStringLiteral("it's");
    QTest::newRow("quotes at the ends") << QStringLiteral("'both ends'");
    QTest::newRow("percent") << QStringLiteral("100% sure");
    QTest::newRow("expansion syntax") << QStringLiteral("%{pts} %{localtime}");
    QTest::newRow("filter specials") << QStringLiteral("a:b\\c,d;e[f]g=h");
    QTest::newRow("backslashes") << QStringLiteral("C:\\new\\table\\\\");
    QTest::newRow("double quotes") << QStringLiteral("\"quoted\"");
    QTest::newRow("shell specials") << QStringLiteral("$(id) `id` & | > <");
    QTest::newRow("spaces around") << QStringLiteral("  padded  ");
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße, čšž — ΑΒΓ");
    QTest::newRow("emoji") << QStringLiteral("ok 😀");
}

void TestStampFilter::stampsExactText()
{
    QFETCH(QString, text);
    const QByteArray stamped = stampedFrame(text);
    const QByteArray reference = referenceFrame(text);
    QVERIFY(!stamped.isEmpty());
    QVERIFY(!reference.isEmpty());
    // The raw frames are compared for byte equality, so any quoting slip that changes even one
    // glyph shows up here.
    QVERIFY(stamped == reference);
}

void TestStampFilter::comparisonSeesOneLetter()
{
    // The frames differ for texts one letter apart, so the comparison above is meaningful.
    const QByteArray a = stampedFrame(QStringLiteral("it's"));
    QVERIFY(!a.isEmpty());
    QVERIFY(a != referenceFrame(QStringLiteral("its")));
}

void TestStampFilter::cornerMovesText_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("top left") << 1 << false << false;
    QTest::newRow("top right") << 2 << true << false;
    QTest::newRow("bottom left") << 3 << false << true;
    QTest::newRow("bottom right") << 4 << true << true;
}

// Only the half of the picture holding the changed pixels' centroid is checked, not the exact
// position.
void TestStampFilter::cornerMovesText()
{
    QFETCH(int, corner);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    // The box is black; find where the changed pixels are against the unstamped frame.
    const QByteArray plain = frameBytes(m_clip);
    const QByteArray stamped = stampedFrame(QStringLiteral("WWWW"), corner);
    // Equal sizes guard the indexing below against a short buffer.
    QCOMPARE(stamped.size(), plain.size());
    // These must match the 480x96 clip made in initTestCase.
    const int width = 480;
    const int height = 96;
    long sumX = 0;
    long sumY = 0;
    long count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = (y * width + x) * 3;
            // Only the first byte of each pixel, its red channel, is compared. A difference above
            // 40 counts as stamp, so small coding differences are ignored.
            if (std::abs(int(uchar(stamped[i])) - int(uchar(plain[i]))) > 40) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    QVERIFY(count > 0);
    // A mean x above 240 means the right half. For example, corner 2 expects true and corner 1
    // expects false.
    QCOMPARE(sumX / count > width / 2, right);
    QCOMPARE(sumY / count > height / 2, bottom);
}

void TestStampFilter::shownCommandLineRunsTheSameArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A real input under a hostile name, so the planner makes the whole command.
    const QString odd = m_dir.filePath(QStringLiteral("it's $(id) `x`.mp4"));
    QFile::copy(m_clip, odd);
    // The output path holds a component starting with '-' and a space, and the text mixes filter
    // specials, both quote kinds and a percent sign, so the planner's arguments are hard to quote.
    QTest::newRow("encoder arguments") << plannedArguments(
        odd, QStringLiteral("/out/-a b.mkv"), settingsFor(QStringLiteral("a:b\\c,d;e[f] 'q' \"dq\" 100%"), 4));
    // This row covers an empty argument, which a shell drops unless it is quoted, along with glob
    // and history characters.
    QTest::newRow("empty and plain") << QStringList{QString(), QStringLiteral("plain"), QStringLiteral("*?~!#")};
}

void TestStampFilter::shownCommandLineRunsTheSameArguments()
{
    QFETCH(QStringList, arguments);
    QVERIFY(!arguments.isEmpty());
    // What the log shows, pasted into a shell, must hand over exactly the same arguments.
    const QString line = EncoderProgram::displayCommandLine(QStringLiteral("printf"), QStringList{QStringLiteral("[%s]\\n")} + arguments);
    // sh -c parses the line the same way a pasted command would be parsed. printf repeats its
    // format once per argument, printing [arg] on its own line.
    const Result r = run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    QCOMPARE(r.exitCode, 0);
    QString expected;
    // The expected output is built from the list itself, so an empty argument must still print [].
    for (const QString& a : arguments)
        expected += QLatin1Char('[') + a + QStringLiteral("]\n");
    QCOMPARE(QString::fromUtf8(r.out), expected);
}

void TestStampFilter::textWithNulIsRefused()
{
    // The encoder would get the text cut at the NUL (found by fuzzing): the stamp is refused instead.
    WatermarkSettings s;
    s.text = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    const FilterPlan plan = StampFilter::plan(s, StampContext::forInput(QStringLiteral("/x/clip.mp4")));
    // The message is compared exactly, so rewording it in the planner breaks this test.
    QCOMPARE(plan.error, QStringLiteral("The text cannot hold a NUL character."));
    // An error comes with no graph, so no partial stamp can be run.
    QVERIFY(plan.graph.isEmpty());
}

QTEST_GUILESS_MAIN(TestStampFilter)
#include "tst_stampfilter.moc"
