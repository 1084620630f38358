#include "engine/commandplanner.h"
#include "engine/outputformats.h"
#include "media/framesource.h"
#include "media/graphrunner.h"
#include "media/mediaprobe.h"
#include "trace/tracecode.h"
#include "trace/tracedetector.h"
#include "trace/tracegraph.h"
#include "trace/traceidentify.h"
#include "trace/tracekey.h"
#include "media/readwatch.h"
#include "videotools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

#include <cmath>

using namespace videotools;

namespace {

QByteArray keyOf(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray key(TraceKey::Bytes, '\0');
    for (char& c : key)
        c = char(random.bounded(256));
    return key;
}

// A synthetic copy: moving noise and a drifting gradient, with the mark of markKey's cells at
// amplitude levels (as the detector sees it, after shrinking) added by the frame's time; none when
// amplitude is 0. Read with readKey's cells.
TraceDetector::Reading readSynthetic(const QByteArray& markKey, const TraceCodeword& codeword, double amplitude,
                                     double seconds, double offset, double fps, quint32 seed,
                                     const QByteArray& readKey = QByteArray())
{
    const std::vector<qint8> cells = TraceMark::cellsOf(markKey);
    TraceDetector detector(TraceMark::cellsOf(readKey.isEmpty() ? markKey : readKey));
    // The pattern as the copy carries it, shrunk to the detector's size.
    std::vector<float> pattern(size_t(TraceDetector::Width * TraceDetector::Height));
    for (int y = 0; y < TraceDetector::Height; ++y)
        for (int x = 0; x < TraceDetector::Width; ++x) {
            const int cx = std::min(TraceMark::Columns - 1, x * TraceMark::Columns / TraceDetector::Width);
            const int cy = std::min(TraceMark::Rows - 1, y * TraceMark::Rows / TraceDetector::Height);
            pattern[size_t(y * TraceDetector::Width + x)] = cells[size_t(cy * TraceMark::Columns + cx)];
        }
    QRandomGenerator random(seed);
    std::vector<float> luma(pattern.size());
    for (int n = 0; n < int(seconds * fps); ++n) {
        const double t = n / fps;
        const int sign = TraceSlots::signAt(codeword, t + offset);
        std::array<float, TraceDetector::Width> wave;
        for (int x = 0; x < TraceDetector::Width; ++x)
            wave[size_t(x)] = float(100 + 40 * std::sin(x / 9.0 + t));
        for (size_t i = 0; i < luma.size(); ++i)
            luma[i]
                = wave[i % TraceDetector::Width] + float(random.bounded(20.0)) + float(amplitude * sign) * pattern[i];
        detector.addFrame(t, luma.data());
    }
    return detector.read();
}

} // namespace

// The mark's parts without an encoder: the key file, the slots, the detector's statistics on
// synthetic frames, and the graph piece run on real frames in-process.
class TestTraceMark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keyMadeOnceOwnerOnly();
    void keyFiles_data();
    void keyFiles();
    void slotsHaveTwoForms();
    void syntheticCopyIsNamed_data();
    void syntheticCopyIsNamed();
    void noAccusationWithoutTheMark();
    void namedOnlyBelowOneInAMillion_data();
    void namedOnlyBelowOneInAMillion();
    void pixelsChangeByOneLevel_data();
    void pixelsChangeByOneLevel();
    void readingShowsProgressAndStops();

private:
    QTemporaryDir m_dir;
};

void TestTraceMark::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestTraceMark::keyMadeOnceOwnerOnly()
{
    // The tests' configuration folder is their own; the key goes where a user's would.
    const QString path = TraceKey::defaultPath();
    QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    QFile::remove(path);
    QString error;
    bool created = false;
    const QByteArray key = TraceKey::obtain(QString(), &error, &created);
    QCOMPARE(error, QString());
    QVERIFY(created);
    QCOMPARE(key.size(), TraceKey::Bytes);
    QCOMPARE(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(fileBytes(path), key.toHex() + '\n');
    // Used again, never made again.
    QCOMPARE(TraceKey::obtain(QString(), &error, &created), key);
    QVERIFY(!created);
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList { QStringLiteral("trace.key") });
}

void TestTraceMark::keyFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("usable");
    const QByteArray digits = keyOf(7).toHex();
    QTest::newRow("64 digits") << digits << true;
    QTest::newRow("upper case, line end and spaces") << QByteArray("  " + digits.toUpper() + "\r\n") << true;
    QTest::newRow("63 digits") << digits.left(63) << false;
    QTest::newRow("65 digits") << QByteArray(digits + "a") << false;
    QTest::newRow("not hexadecimal") << QByteArray(digits.left(63) + "g") << false;
    QTest::newRow("two keys") << QByteArray(digits + "\n" + digits) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("raw bytes") << keyOf(7) << false;
}

void TestTraceMark::keyFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, usable);
    const QString path = m_dir.filePath(QStringLiteral("given.key"));
    writeFile(path, bytes);
    QString error;
    const QByteArray key = TraceKey::obtain(path, &error);
    QCOMPARE(!key.isEmpty(), usable);
    QCOMPARE(error.isEmpty(), usable);
    if (usable)
        QCOMPARE(key, keyOf(7));
    else
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY(TraceKey::obtain(m_dir.filePath(QStringLiteral("missing.key")), &error).isEmpty());
    QVERIFY2(error.contains(QStringLiteral("cannot be read")), qPrintable(error));
}

void TestTraceMark::slotsHaveTwoForms()
{
    // Within a slot the sign is the bit's for the first half and the opposite for the second,
    // whichever recipient: the two encodes of one file, one per bit, hold every copy's slots.
    const TraceCodeword a = TraceMark::codewordOf(keyOf(1), QStringLiteral("a@example.com"));
    const TraceCodeword b = TraceMark::codewordOf(keyOf(1), QStringLiteral("b@example.com"));
    QVERIFY(a != b);
    for (double t = 0.0; t < 200.0; t += 0.01) {
        const qint64 k = TraceSlots::slotAt(t);
        for (const TraceCodeword* w : { &a, &b }) {
            const int first = TraceSlots::bitOfSlot(*w, k) ? 1 : -1;
            QCOMPARE(TraceSlots::signAt(*w, t), TraceSlots::halfAt(t) == 0 ? first : -first);
        }
    }
    // The codeword repeats after its length.
    QCOMPARE(TraceSlots::bitOfSlot(a, 3), TraceSlots::bitOfSlot(a, 3 + TraceSlots::CodewordBits));
}

void TestTraceMark::syntheticCopyIsNamed_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("offset"); // where the excerpt starts in the copy
    QTest::addColumn<double>("fps");
    QTest::newRow("30 s from 7.3 s, 30 fps") << 30.0 << 7.3 << 30.0;
    QTest::newRow("60 s from 13.1 s, 25 fps") << 60.0 << 13.1 << 25.0;
    // Longer than the codeword: slots one codeword apart fold onto one position.
    QTest::newRow("150 s from 101.05 s, 24 fps") << 150.0 << 101.05 << 24.0;
}

void TestTraceMark::syntheticCopyIsNamed()
{
    QFETCH(double, seconds);
    QFETCH(double, offset);
    QFETCH(double, fps);
    const QByteArray key = keyOf(2);
    QStringList firsts;
    QList<TraceCodeword> codewords;
    for (int i = 0; i < 1000; ++i)
        codewords << TraceMark::codewordOf(key, QStringLiteral("recipient %1").arg(i));
    const TraceDetector::Reading reading = readSynthetic(key, codewords.at(417), 0.3, seconds, offset, fps, 5);
    // Every slot the excerpt holds both halves of is read (a slot cut at either end may be too).
    QVERIFY(reading.slots >= std::min(TraceSlots::CodewordBits, int(seconds / TraceSlots::SlotSeconds) - 1));
    const TraceMatch match = TraceMatch::match(reading, codewords);
    QCOMPARE(match.recipient, 417);
    QCOMPARE(match.agree, match.slots);
    QVERIFY(match.chance < 1e-12);
}

void TestTraceMark::noAccusationWithoutTheMark()
{
    // Copies without a mark, and marked with another key: nobody is named, and the chance the
    // matcher states for its best guess is honest (a best guess below 1e-3 would be rare).
    const QByteArray key = keyOf(3);
    QList<TraceCodeword> codewords;
    for (int i = 0; i < 1000; ++i)
        codewords << TraceMark::codewordOf(key, QStringLiteral("recipient %1").arg(i));
    int lowChances = 0;
    for (quint32 clip = 0; clip < 60; ++clip) {
        const bool otherKey = clip % 2 == 1;
        const TraceDetector::Reading reading = otherKey
            ? readSynthetic(keyOf(1000 + clip),
                            TraceMark::codewordOf(keyOf(1000 + clip), QStringLiteral("recipient 1")), 0.3, 30.0, 3.3,
                            30.0, clip, key)
            : readSynthetic(key, codewords.at(0), 0.0, 30.0, 3.3, 30.0, clip);
        const TraceMatch match = TraceMatch::match(reading, codewords);
        QVERIFY2(!match.named(),
                 qPrintable(QStringLiteral("clip %1: %2 of %3").arg(clip).arg(match.agree).arg(match.slots)));
        if (match.chance < 1e-3)
            ++lowChances;
    }
    QVERIFY(lowChances <= 1);
}

void TestTraceMark::namedOnlyBelowOneInAMillion_data()
{
    QTest::addColumn<int>("agree");
    QTest::addColumn<bool>("named");
    // 60 slots, 1000 recipients, 128 rotations: 55 of 60 is 6.3e-7 (below), 54 is 5.9e-6.
    QTest::newRow("54 of 60") << 54 << false;
    QTest::newRow("55 of 60") << 55 << true;
    QTest::newRow("60 of 60") << 60 << true;
}

void TestTraceMark::namedOnlyBelowOneInAMillion()
{
    QFETCH(int, agree);
    QFETCH(bool, named);
    const QByteArray key = keyOf(4);
    QList<TraceCodeword> codewords;
    for (int i = 0; i < 1000; ++i)
        codewords << TraceMark::codewordOf(key, QStringLiteral("r%1").arg(i));
    // Recipient 9's bits from rotation 5, the first 60-agree of them turned over.
    TraceDetector::Reading reading;
    reading.bits.assign(size_t(TraceSlots::CodewordBits), 0);
    for (int j = 0; j < 60; ++j)
        reading.bits[size_t(j)]
            = (codewords.at(9).test(size_t((j + 5) % TraceSlots::CodewordBits)) != (j < 60 - agree)) ? 1 : -1;
    reading.slots = 60;
    const TraceMatch match = TraceMatch::match(reading, codewords);
    QCOMPARE(match.agree, agree);
    QCOMPARE(match.best, 9);
    const double chance = TraceMatch::binomialTail(agree, 60) * 1000 * TraceSlots::CodewordBits;
    QVERIFY(std::abs(match.chance - chance) <= 1e-9 * chance);
    QCOMPARE(match.named(), named);
    QCOMPARE(match.chance < TraceMatch::Threshold, named);
}

void TestTraceMark::pixelsChangeByOneLevel_data()
{
    QTest::addColumn<QString>("pixelFormat");
    QTest::addColumn<QString>("size");
    QTest::newRow("8 bits") << "yuv420p"
                            << "320x180";
    QTest::newRow("10 bits") << "yuv420p10le"
                             << "320x180";
    QTest::newRow("odd size") << "yuv420p"
                              << "161x121";
}

void TestTraceMark::pixelsChangeByOneLevel()
{
    QFETCH(QString, pixelFormat);
    QFETCH(QString, size);
    // Frames 0.2 s apart: both halves of slots 0 to 3, through the planner's graph with and without the mark.
    const QString clip = m_dir.filePath(QStringLiteral("%1-%2.mkv").arg(pixelFormat, size));
    QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc2=s=%1:r=5:d=2").arg(size), QStringLiteral("-pix_fmt"), pixelFormat,
                      QStringLiteral("-c:v"), QStringLiteral("ffv1"), QStringLiteral("file:") + clip })
                 .exitCode,
             0);
    const MediaInfo info = MediaProbe::probe(clip);
    const OutputFormat format = OutputFormats::forInput(*OutputFormats::find(QStringLiteral("MP4")), info, clip);
    const TraceMark mark = TraceMark::make(keyOf(5), QStringLiteral("someone"));
    const QString marked
        = CommandPlanner::pictureGraph(info, format, WatermarkPiece { QStringLiteral("null"), {} }, nullptr, mark);
    const QString plain = CommandPlanner::pictureGraph(info, format, WatermarkPiece { QStringLiteral("null"), {} });
    FrameSource source;
    QCOMPARE(source.open(clip), QString());
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(av_get_pix_fmt(pixelFormat.toLatin1().constData()));
    const int bytes = d->comp[0].depth > 8 ? 2 : 1;
    const int step = 1 << (d->comp[0].depth - 8);
    std::vector<int> before;
    for (int n = 0; n < 10; ++n) {
        SourcePicture picture;
        QCOMPARE(source.decodeAt(n * 0.2, &picture), QString());
        const GraphPicture a = GraphRunner::run(marked, { picture });
        const GraphPicture b = GraphRunner::run(plain, { picture });
        QCOMPARE(a.error, QString());
        QCOMPARE(a.pixelFormat(), pixelFormat);
        const int w = a.width();
        const int h = a.height();
        // Chroma untouched; luma within one level, and mostly moved by the sign of this half-slot.
        for (int plane = 1; plane < 3; ++plane) {
            const int cw = (w + 1) / 2;
            const int ch = (h + 1) / 2;
            for (int y = 0; y < ch; ++y)
                QVERIFY(std::memcmp(a.frame->data[plane] + y * a.frame->linesize[plane],
                                    b.frame->data[plane] + y * b.frame->linesize[plane], size_t(cw * bytes))
                        == 0);
        }
        std::vector<int> difference(size_t(w * h));
        double product = 0;
        const int sign = TraceSlots::signAt(mark.codeword, n * 0.2);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto value = [&](const GraphPicture& p) {
                    const uint8_t* row = p.frame->data[0] + y * p.frame->linesize[0];
                    return bytes == 2 ? int(reinterpret_cast<const uint16_t*>(row)[x]) : int(row[x]);
                };
                const int delta = value(a) - value(b);
                QVERIFY2(std::abs(delta) <= step, qPrintable(QStringLiteral("%1 at %2,%3").arg(delta).arg(x).arg(y)));
                difference[size_t(y * w + x)] = delta;
                const int cx = std::min(TraceMark::Columns - 1, x * TraceMark::Columns / w);
                const int cy = std::min(TraceMark::Rows - 1, y * TraceMark::Rows / h);
                product += delta * mark.cells[size_t(cy * TraceMark::Columns + cx)];
            }
        // The mark of this time's sign is there: on average most of a level in the cells' direction.
        QVERIFY2(sign * product / (w * h) > 0.5 * step, qPrintable(QString::number(product / (w * h))));
        // From one frame to the next the mark moves by at most two levels.
        if (!before.empty())
            for (size_t i = 0; i < difference.size(); ++i)
                QVERIFY(std::abs(difference[i] - before[i]) <= 2 * step);
        before = difference;
    }
}

void TestTraceMark::readingShowsProgressAndStops()
{
    const QString clip = m_dir.filePath(QStringLiteral("ten.mp4"));
    QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc2=s=320x180:r=25:d=10"), QStringLiteral("file:") + clip })
                 .exitCode,
             0);
    QList<double> shares;
    const TraceIdentify::Result whole
        = TraceIdentify::read(clip, keyOf(6), nullptr, [&](double share) { shares << share; });
    QCOMPARE(whole.error, QString());
    QCOMPARE(whole.frames, 250);
    QVERIFY(shares.size() > 10);
    QVERIFY(std::is_sorted(shares.begin(), shares.end()));
    QCOMPARE(shares.constLast(), 1.0);
    // A stop asked from another thread (here: at the first progress) ends the reading with a reason.
    ReadWatch watch;
    int told = 0;
    const TraceIdentify::Result stopped = TraceIdentify::read(clip, keyOf(6), &watch, [&](double) {
        ++told;
        watch.cancel();
    });
    QCOMPARE(stopped.error, QStringLiteral("stopped"));
    QCOMPARE(told, 1);
}

QTEST_GUILESS_MAIN(TestTraceMark)
#include "tst_tracemark.moc"
