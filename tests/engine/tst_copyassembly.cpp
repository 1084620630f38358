// Traced copies assembled from two encodes: what each copy holds, byte for byte, against the other
// copies and against a copy encoded on its own; formats and stamps that are encoded instead; a
// killed encode and a full disk.
#include "engine/batchengine.h"
#include "engine/copyassembly.h"
#include "engine/recipients.h"
#include "platform/residentmemory.h"
#include "testpaths.h"
#include "trace/tracecode.h"
#include "trace/traceidentify.h"
#include "trace/tracekey.h"
#include "videotools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace videotools;

namespace {

// Hex key text written to trace.key in initTestCase, so every run and TraceKey::obtain work from
// the same key.
const QByteArray keyHex = "00112233445566778899aabbccddeeff0f1e2d3c4b5a69788796a5b4c3d2e1f0\n";

// What one batch run left behind, gathered from the engine's signals and row queries. statuses and
// outputs follow the recipients' row order.
struct CopyRun
{
    QStringList statuses; // per recipient: "OK", or "Error: reason"
    QStringList outputs;
    QString log;
    qint64 residentPeak = 0; // the most memory of this process's that was resident during the batch
    QList<int> outputsAtEachOk; // how many outputs stood in the destination as each copy was said "OK"
};

// Runs one BatchEngine over a clip with a row per recipient and waits up to 600000 ms (ten
// minutes) for batchFinished. With assemble false each copy is encoded on its own. A non-empty
// encoder replaces the encoder program, which lets a test slip in a wrapper. If start fails or the
// wait times out, the result comes back without statuses.
CopyRun stampCopies(const QString& clip, const Recipients& recipients, const WatermarkSettings& settings,
                    bool assemble = true, const QString& encoder = QString())
{
    BatchEngine engine;
    engine.setProgramFolder(testpaths::binDir());
    engine.setAssemble(assemble);
    if (!encoder.isEmpty())
        engine.setEncoderProgram(encoder);
    // The settings are captured by value, so the engine gets the same copy each time it asks.
    engine.setSettingsProvider([settings] { return settings; });
    engine.setRecipients(recipients);
    QList<int> ids;
    for (int r = 0; r < recipients.count(); ++r)
        ids << engine.appendRow(clip, r);
    CopyRun result;
    QObject::connect(&engine, &BatchEngine::logAppended, [&result](const QString& text) { result.log += text; });
    QObject::connect(&engine, &BatchEngine::rowStatusChanged,
                     [&result, destination = settings.destination](int, const QString& status) {
                         if (status == BatchEngine::statusOk())
                             result.outputsAtEachOk << int(QDir(destination).entryList(QDir::Files).size());
                     });
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QTimer sampler;
    // The sampler fires every 10 ms on this thread. It runs while finished.wait spins the event
    // loop, so the peak is taken during the batch itself.
    QObject::connect(&sampler, &QTimer::timeout,
                     [&result] { result.residentPeak = std::max(result.residentPeak, platform::residentBytes()); });
    sampler.start(10);
    if (!engine.start() || !finished.wait(600000))
        return result;
    sampler.stop();
    for (const int id : ids) {
        const QString status = engine.rowStatus(id);
        // A failed row's reason is added after its status, so a test can look for a cause such as
        // "No space left on device".
        result.statuses << (status == BatchEngine::statusOk() ? status
                                                              : status + QStringLiteral(": ") + engine.rowReason(id));
        result.outputs << engine.rowOutput(id);
    }
    return result;
}

Recipients someRecipients(int count)
{
    QString csv = QStringLiteral("email,person\n");
    for (int r = 0; r < count; ++r)
        csv += QStringLiteral("r%1@example.org,Person %1\n").arg(r);
    QString error;
    // The parse result is dereferenced without checking error, since this CSV is built here.
    return *Recipients::parse(csv.toUtf8(), QStringLiteral("r.csv"), &error);
}

// One ffprobe packet line: stream stays -1 until parsed, and a dts of LLONG_MIN means ffprobe gave
// none.
struct Packet
{
    int stream = -1;
    qint64 pts = 0;
    qint64 dts = 0;
    double seconds = 0;
    bool key = false;
    QByteArray hash;
};

// Every packet of a file in its order, with its data's checksum.
QList<Packet> packetsOf(const QString& video)
{
    // Compact output gives lines of '|'-separated key=value fields after a leading "packet" token,
    // which matches no key and is ignored. data_hash is the MD5 of the packet's bytes.
    const Result r
        = run(QStringLiteral("ffprobe"),
              { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_data_hash"), QStringLiteral("md5"),
                QStringLiteral("-show_entries"), QStringLiteral("packet=stream_index,pts,dts,pts_time,flags,data_hash"),
                QStringLiteral("-of"), QStringLiteral("compact"), QStringLiteral("file:") + video },
              120000);
    QList<Packet> packets;
    for (const QByteArray& line : r.out.split('\n')) {
        if (!line.startsWith("packet|"))
            continue;
        Packet p;
        for (const QByteArray& field : line.split('|')) {
            const qsizetype eq = field.indexOf('=');
            const QByteArray key = field.left(eq);
            const QByteArray value = field.mid(eq + 1);
            if (key == "stream_index")
                p.stream = value.toInt();
            else if (key == "pts")
                p.pts = value.toLongLong();
            else if (key == "dts")
                p.dts = value == "N/A" ? LLONG_MIN : value.toLongLong();
            else if (key == "pts_time")
                p.seconds = value.toDouble();
            else if (key == "flags")
                p.key = value.startsWith('K');
            else if (key == "data_hash")
                p.hash = value;
        }
        packets << p;
    }
    return packets;
}

// Index of the first video stream, in the same numbering as Packet::stream.
int pictureStreamOf(const QString& video)
{
    const Result r = run(QStringLiteral("ffprobe"),
                         { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                           QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=index"),
                           QStringLiteral("-of"), QStringLiteral("csv=p=0"), QStringLiteral("file:") + video });
    return r.out.trimmed().toInt();
}

// Every decoded picture's checksum with its time.
QList<std::pair<double, QByteArray>> pictureSums(const QString& video)
{
    const Result r
        = ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + video, QStringLiteral("-map"), QStringLiteral("0:v"),
                   QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("pipe:1") });
    // "#tb 0: 1/25" then "0, pts, pts, duration, size, md5"
    double unit = 0;
    QList<std::pair<double, QByteArray>> sums;
    for (const QByteArray& line : r.out.split('\n')) {
        if (line.startsWith("#tb 0:")) {
            const QList<QByteArray> tb = line.mid(6).trimmed().split('/');
            // The time base turns frame times into seconds: "1/25" gives 0.04, so a picture at
            // time 50 sits at 2.0 s.
            unit = tb.value(0).toDouble() / tb.value(1).toDouble();
        } else if (!line.startsWith('#') && !line.trimmed().isEmpty()) {
            const QList<QByteArray> f = line.split(',');
            // The second field is the picture's time and the sixth its MD5.
            sums.append({ f.value(1).trimmed().toDouble() * unit, f.value(5).trimmed() });
        }
    }
    return sums;
}

// Hidden and System are included, so any leftover part file or temporary file counts, not only
// visible outputs.
QStringList hiddenAndOther(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestCopyAssembly : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void copiesDifferOnlyInTheirSlots_data();
    void copiesDifferOnlyInTheirSlots();
    void encodedWhereNotAssembled_data();
    void encodedWhereNotAssembled();
    void namedLikeACopyEncodedAlone();
    void killedEncodeLeavesNothing();
    void fullDiskKeepsOlderOutputs();
    void eachCopyIsDoneWhenItIsMade();
    void thousandCopies();

private:
    // All files live under one temporary folder, which QTemporaryDir removes when the test object
    // is destroyed.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    WatermarkSettings settingsFor(const QString& format, const QString& destination) const;

    // Shared by every slot; each test writes into a subfolder of its own name, so outputs never
    // mix.
    QTemporaryDir m_dir;
    QString m_clip;
};

void TestCopyAssembly::initTestCase()
{
    QVERIFY(m_dir.isValid());
    writeFile(path(QStringLiteral("trace.key")), keyHex);
    // 4 s with sound and motion: 8 slots, and groups that must join cleanly.
    m_clip = path(QStringLiteral("clip.mkv"));
    // A synthetic 320x240 pattern at 25 fps with a 440 Hz tone as AAC. The clip must be made, or
    // every test after it is meaningless.
    QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc2=size=320x240:rate=25:duration=4"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:sample_rate=48000:duration=4"), QStringLiteral("-pix_fmt"),
                      QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"), m_clip })
                 .exitCode,
             0);
}

// Visible stamp "Screener", the trace mark on, and the shared key. Callers change single fields
// such as text afterwards.
WatermarkSettings TestCopyAssembly::settingsFor(const QString& format, const QString& destination) const
{
    WatermarkSettings s;
    s.text = QStringLiteral("Screener");
    s.formatText = format;
    s.destination = destination;
    s.traceMark = true;
    s.traceKeyFile = path(QStringLiteral("trace.key"));
    return s;
}

void TestCopyAssembly::copiesDifferOnlyInTheirSlots_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("MP4") << QStringLiteral("MP4");
    QTest::newRow("MKV") << QStringLiteral("MKV");
    QTest::newRow("MOV") << QStringLiteral("MOV");
    QTest::newRow("WebM") << QStringLiteral("WebM");
    // Keeps the clip's own container and codec, which the row name gives as MKV with H.264.
    QTest::newRow("Same as input (MKV, H.264)") << QStringLiteral("Same as input");
}

void TestCopyAssembly::copiesDifferOnlyInTheirSlots()
{
    QFETCH(QString, format);
    // Spaces are removed from the folder name: "Same as input" writes to "slots-Sameasinput".
    const QString dest = path(QStringLiteral("slots-") + QString(format).remove(QLatin1Char(' ')));
    QVERIFY(QDir().mkpath(dest));
    const Recipients recipients = someRecipients(3);
    const CopyRun run = stampCopies(m_clip, recipients, settingsFor(format, dest));
    // Exactly "OK" for all three means no row carries a reason.
    QCOMPARE(run.statuses, QStringList(3, QStringLiteral("OK")));
    QVERIFY2(run.log.contains(QStringLiteral("Assembled: 3 copies")), qPrintable(run.log));
    // Only the three copies stay: the two encodes and every part file are gone.
    QCOMPARE(hiddenAndOther(dest).size(), 3);

    QString error;
    const QByteArray key = TraceKey::obtain(path(QStringLiteral("trace.key")), &error);
    QVERIFY2(!key.isEmpty(), qPrintable(error));
    // Copy 0 is the reference that each other copy is compared with, packet by packet and picture
    // by picture.
    const int picture = pictureStreamOf(run.outputs.at(0));
    const QList<Packet> first = packetsOf(run.outputs.at(0));
    const QList<std::pair<double, QByteArray>> firstPictures = pictureSums(run.outputs.at(0));
    // 4 s at 25 fps is 100 pictures.
    QVERIFY(firstPictures.size() >= 100);
    for (int r = 1; r < 3; ++r) {
        const QString copy = run.outputs.at(r);
        QVERIFY2(decodesCleanly(copy), qPrintable(copy));
        const QList<Packet> other = packetsOf(copy);
        QCOMPARE(other.size(), first.size());
        // Each codeword comes from the key and the recipient's first CSV field, the email.
        const TraceCodeword a = TraceMark::codewordOf(key, recipients.rows.at(0).value(0));
        const TraceCodeword b = TraceMark::codewordOf(key, recipients.rows.at(r).value(0));
        // Packet for packet: the same times, and the same bytes except in the slots whose bits differ.
        qint64 slot = 0;
        qint64 lastDts = LLONG_MIN;
        double firstSeconds = -1;
        QSet<qint64> seen;
        int differing = 0;
        for (qsizetype i = 0; i < first.size(); ++i) {
            const Packet& p = first.at(i);
            const Packet& q = other.at(i);
            QCOMPARE(q.stream, p.stream);
            QCOMPARE(q.pts, p.pts);
            QCOMPARE(q.dts, p.dts);
            // Audio and any other non-picture stream must be byte-identical in every copy.
            if (p.stream != picture) {
                QCOMPARE(q.hash, p.hash);
                continue;
            }
            // Matroska keeps no decoding times; its presentation times are then each a frame's own.
            if (p.dts != LLONG_MIN) {
                QVERIFY(p.dts > lastDts);
                lastDts = p.dts;
            } else {
                QVERIFY(!seen.contains(p.pts));
                seen.insert(p.pts);
            }
            // Times count from the first picture packet, so that picture starts slot 0.
            if (firstSeconds < 0)
                firstSeconds = p.seconds;
            // The slot changes only at key packets: slotOfGroup maps a group's start to its slot,
            // and the group's later packets keep it.
            if (p.key)
                slot = CopyAssembly::slotOfGroup(p.seconds - firstSeconds);
            // Where both recipients' bits agree, the packet must be identical. Where they differ,
            // only the key packet is required to differ.
            const bool same = TraceSlots::bitOfSlot(a, slot) == TraceSlots::bitOfSlot(b, slot);
            if (same)
                QVERIFY2(q.hash == p.hash, qPrintable(QStringLiteral("packet %1 in slot %2").arg(i).arg(slot)));
            else if (p.key)
                QVERIFY2(q.hash != p.hash, qPrintable(QStringLiteral("key packet %1 in slot %2").arg(i).arg(slot)));
            differing += same ? 0 : 1;
        }
        // Recipient 0 and this one must differ in at least one picture packet, or the copies would
        // not tell them apart.
        QVERIFY(differing > 0);
        // Decoded: identical pictures wherever the two codewords agree.
        const QList<std::pair<double, QByteArray>> pictures = pictureSums(copy);
        QCOMPARE(pictures.size(), firstPictures.size());
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            // Slot from the picture's offset to the first, plus 1 ms. A picture that lands just
            // under a slot boundary in floating point still counts in the slot that starts there.
            const qint64 s = TraceSlots::slotAt(pictures.at(i).first - pictures.at(0).first + 0.001);
            // Pictures are compared only where the codewords agree; in other slots they may
            // differ.
            if (TraceSlots::bitOfSlot(a, s) == TraceSlots::bitOfSlot(b, s))
                QCOMPARE(pictures.at(i).second, firstPictures.at(i).second);
        }
    }
}

void TestCopyAssembly::encodedWhereNotAssembled_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("assemble");
    QTest::addColumn<QString>("logLine");
    // Three cases where copies are not assembled: an AVI output, a visible text with a recipient
    // field, and assembly turned off. The last expects no log line at all.
    QTest::newRow("AVI") << QStringLiteral("AVI") << QStringLiteral("Screener") << true
                         << QStringLiteral("Each copy is encoded: AVI files are not assembled from two encodes.");
    QTest::newRow("recipient field") << QStringLiteral("MP4") << QStringLiteral("For {person}") << true
                                     << QStringLiteral("Each copy is encoded: the visible stamp differs");
    QTest::newRow("--assemble off") << QStringLiteral("MP4") << QStringLiteral("Screener") << false << QString();
}

void TestCopyAssembly::encodedWhereNotAssembled()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(bool, assemble);
    QFETCH(QString, logLine);
    const QString dest
        = path(QStringLiteral("encoded-") + QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' ')));
    QVERIFY(QDir().mkpath(dest));
    WatermarkSettings settings = settingsFor(format, dest);
    settings.text = text;
    // Five copies: more than one run of copies (four by default) holds.
    const CopyRun run = stampCopies(m_clip, someRecipients(5), settings, assemble);
    QCOMPARE(run.statuses, QStringList(5, QStringLiteral("OK")));
    QVERIFY2(!run.log.contains(QStringLiteral("Assembled:")), qPrintable(run.log));
    if (!logLine.isEmpty()) {
        // Said in the log of every run that made copies: the first and the one the rest went to.
        QVERIFY2(run.log.count(logLine) >= 2, qPrintable(run.log));
    }
    // Five outputs and nothing else, such as leftover encodes or part files.
    QCOMPARE(hiddenAndOther(dest).size(), 5);
}

void TestCopyAssembly::namedLikeACopyEncodedAlone()
{
    // 40 s: enough slots for --identify to name a recipient among three.
    const QString clip = path(QStringLiteral("long.mp4"));
    QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc2=size=480x270:rate=25:duration=40"), QStringLiteral("-pix_fmt"),
                      QStringLiteral("yuv420p"), clip })
                 .exitCode,
             0);
    const Recipients recipients = someRecipients(3);
    const QString assembledDest = path(QStringLiteral("named-assembled"));
    const QString aloneDest = path(QStringLiteral("named-alone"));
    QVERIFY(QDir().mkpath(assembledDest) && QDir().mkpath(aloneDest));
    // The same recipients and settings in two folders: first assembled from two encodes, then with
    // assembly off, each copy encoded on its own.
    const CopyRun assembled = stampCopies(clip, recipients, settingsFor(QStringLiteral("MP4"), assembledDest));
    QCOMPARE(assembled.statuses, QStringList(3, QStringLiteral("OK")));
    QVERIFY(assembled.log.contains(QStringLiteral("Assembled: 3 copies")));
    const CopyRun alone = stampCopies(clip, recipients, settingsFor(QStringLiteral("MP4"), aloneDest), false);
    QCOMPARE(alone.statuses, QStringList(3, QStringLiteral("OK")));

    QString error;
    const QByteArray key = TraceKey::obtain(path(QStringLiteral("trace.key")), &error);
    QStringList firstFields;
    // Candidates are listed in row order, so a match's recipient index must equal the row it was
    // made for.
    for (const QStringList& row : recipients.rows)
        firstFields << row.value(0);
    for (int r = 0; r < 3; ++r) {
        for (const QString& copy : { assembled.outputs.at(r), alone.outputs.at(r) }) {
            // read takes the trace from the file; match then compares it with every candidate.
            // named() means one recipient was picked.
            TraceIdentify::Result result = TraceIdentify::read(copy, key);
            QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
            TraceIdentify::match(&result, key, firstFields);
            QVERIFY2(result.match.named(), qPrintable(copy));
            QCOMPARE(result.match.recipient, r);
        }
    }
}

void TestCopyAssembly::killedEncodeLeavesNothing()
{
    // An encoder killed halfway through the two encodes (as by the system's memory killer).
    const QString wrapper = path(QStringLiteral("killed-ffmpeg.sh"));
    // The wrapper starts the real ffmpeg with the same arguments in the background. After 1 s it
    // kills it with SIGKILL and waits, so the engine sees an encoder that died mid-run.
    writeFile(wrapper, "#!/bin/sh\nffmpeg \"$@\" &\nchild=$!\nsleep 1\nkill -KILL $child\nwait $child\n");
    // The engine runs the wrapper directly, so it needs the owner's execute bit.
    QVERIFY(QFile::setPermissions(wrapper, QFile::permissions(wrapper) | QFileDevice::ExeOwner));
    const QString clip = path(QStringLiteral("killed.mkv"));
    QVERIFY(makeClip(clip, 30, QStringLiteral("640x360")));
    const QString dest = path(QStringLiteral("killed"));
    QVERIFY(QDir().mkpath(dest));
    const CopyRun run = stampCopies(clip, someRecipients(3), settingsFor(QStringLiteral("MKV"), dest), true, wrapper);
    // The run still reaches the assembly step and logs it, yet every row must end in an error.
    QVERIFY2(run.log.contains(QStringLiteral("Assembled: 3 copies")), qPrintable(run.log));
    for (const QString& status : run.statuses)
        QVERIFY2(status.startsWith(QStringLiteral("Error")), qPrintable(status));
    // Nothing may be left in the destination: no encode, part file or copy.
    QCOMPARE(hiddenAndOther(dest), QStringList());
}

void TestCopyAssembly::fullDiskKeepsOlderOutputs()
{
    // A first run in a folder without limits tells how large a copy is.
    const QString measured = path(QStringLiteral("measure"));
    QVERIFY(QDir().mkpath(measured));
    const Recipients recipients = someRecipients(4);
    // Four copies in a folder without limits give the size that copies in the small folder will
    // have.
    const CopyRun free = stampCopies(m_clip, recipients, settingsFor(QStringLiteral("MKV"), measured));
    QCOMPARE(free.statuses, QStringList(4, QStringLiteral("OK")));
    const qint64 copySize = QFileInfo(free.outputs.at(0)).size();

    // Room for the two encodes and two copies, not four.
    const QString dest = path(QStringLiteral("small"));
    // Four copies' worth plus three 4 KiB blocks, rounded down to whole blocks, plus four spare
    // blocks. For a copy of 100000 bytes: (412288 / 4096 + 4) × 4096 = 104 × 4096 = 425984 bytes.
    const qint64 room = ((4 * copySize + 3 * 4096) / 4096 + 4) * 4096;
    SmallDisk disk(dest, QString::number(room));
    // Where no size-limited folder can be made, the test is skipped with the reason.
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    // Older outputs under every copy's name.
    QStringList older;
    // An older file sits under each name a copy will take, and these files use space too.
    for (const QString& output : free.outputs) {
        const QString old = QDir(dest).filePath(QFileInfo(output).fileName());
        writeFile(old, "an older output");
        older << old;
    }
    const CopyRun run = stampCopies(m_clip, recipients, settingsFor(QStringLiteral("MKV"), dest));
    QVERIFY2(run.log.contains(QStringLiteral("Assembled: 4 copies")), qPrintable(run.log));
    int failed = 0;
    for (int r = 0; r < 4; ++r) {
        // A copy that succeeded must have replaced its older file with one that decodes.
        if (run.statuses.at(r) == QLatin1String("OK")) {
            QVERIFY(decodesCleanly(older.at(r)));
            continue;
        }
        ++failed;
        QVERIFY2(run.statuses.at(r).contains(QStringLiteral("No space left on device")),
                 qPrintable(run.statuses.at(r)));
        // A copy that failed must leave the older output byte for byte as it was.
        QCOMPARE(fileBytes(older.at(r)), QByteArray("an older output"));
    }
    // At least one copy must run out of room, or the small folder tested nothing.
    QVERIFY(failed > 0);
    // Nothing but the outputs.
    QCOMPARE(hiddenAndOther(dest).size(), 4);
}

void TestCopyAssembly::eachCopyIsDoneWhenItIsMade()
{
    // A copy's row says "OK" once its file is made, not when the run's last copy is.
    const QString dest = path(QStringLiteral("one-by-one"));
    QVERIFY(QDir().mkpath(dest));
    // Four recipients, so four rows turn "OK" one after another.
    const CopyRun run = stampCopies(m_clip, someRecipients(4), settingsFor(QStringLiteral("MKV"), dest));
    QCOMPARE(run.statuses, QStringList(4, QStringLiteral("OK")));
    // At each "OK" the destination holds exactly one more file. Each copy is made when its row
    // turns OK, and no copy is there before its row says so.
    QCOMPARE(run.outputsAtEachOk, (QList<int> { 1, 2, 3, 4 }));
}

void TestCopyAssembly::thousandCopies()
{
    // One pair of encodes for all of them, in memory that does not grow with the number of copies.
    // The time per copy is bench_assemble's figure.
    const QString clip = path(QStringLiteral("thousand.mkv"));
    // A short clip keeps a thousand copies affordable in time and disk.
    QVERIFY(makeClip(clip, 1));
    qint64 peak[2] = {};
    for (const int count : { 100, 1000 }) {
        const QString dest = path(QStringLiteral("copies%1").arg(count));
        QVERIFY(QDir().mkpath(dest));
        const CopyRun run = stampCopies(clip, someRecipients(count), settingsFor(QStringLiteral("MKV"), dest));
        QCOMPARE(run.statuses, QStringList(count, QStringLiteral("OK")));
        // Exactly one "Assembled" line per run: one pair of encodes served every copy.
        QCOMPARE(run.log.count(QStringLiteral("Assembled: %1 copies").arg(count)), 1);
        QCOMPARE(hiddenAndOther(dest).size(), count);
        // Each run's copies are deleted before the next, so the runs do not add up on disk.
        QVERIFY(QDir(dest).removeRecursively());
        peak[count == 1000 ? 1 : 0] = run.residentPeak;
    }
    // A negative value means the platform cannot report resident memory; both runs still took
    // place, and only the memory check is skipped.
    if (platform::residentBytes() < 0)
        QSKIP("this system does not tell a process's resident memory");
    // 900 more copies may add their rows, not their pictures: under 16 KiB each.
    QVERIFY2(peak[1] - peak[0] < 900 * 16 * 1024,
             qPrintable(QStringLiteral("%1 MiB resident at most for 100 copies, %2 MiB for 1,000")
                            .arg(peak[0] / 1048576.0, 0, 'f', 1)
                            .arg(peak[1] / 1048576.0, 0, 'f', 1)));
}

QTEST_GUILESS_MAIN(TestCopyAssembly)
#include "tst_copyassembly.moc"
