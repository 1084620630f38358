#include "engine/batchengine.h"
#include "engine/outputcheck.h"
#include "media/mediaprobe.h"
#include "media/readwatch.h"
#include "hostileinputs.h"
#include "testpaths.h"
#include "videotools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace videotools;

namespace {

// Frames a video's picture decodes to, as the encoder's own probe counts them; -1 when none can be read.
int countFrames(const QString& video)
{
    const Result r = run(QStringLiteral("ffprobe"),
                         { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                           QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                           QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                           QStringLiteral("file:") + video });
    bool ok = false;
    const int n = QString::fromUtf8(r.out).trimmed().toInt(&ok);
    return ok ? n : -1;
}

} // namespace

// Damaged and hostile inputs through the real batch: each ends "Error" with a reason a user can
// read, or "OK" with an output that holds what the input holds; never a hang, never a part file
// left, and the next file of the list is still done.
class TestDamagedMedia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void eachEndsAndTheNextIsDone_data();
    void eachEndsAndTheNextIsDone();
    void aCancelledReadEndsAtOnce();
    void soundCutShortIsEncodedAnew();
    void encoderOpensNothingButFiles();

private:
    QString make(const QString& kind, const QString& folder);

    QTemporaryDir m_dir;
    QString m_mkv; // 1 s, 160x120
    QString m_mp4;
    QString m_long; // 2 s
    int m_case = 0;
};

void TestDamagedMedia::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_mkv = m_dir.filePath(QStringLiteral("clip.mkv"));
    m_mp4 = m_dir.filePath(QStringLiteral("clip.mp4"));
    m_long = m_dir.filePath(QStringLiteral("long.mkv"));
    QVERIFY(makeClip(m_mkv));
    QVERIFY(makeClip(m_mp4));
    QVERIFY(makeClip(m_long, 2));
}

// Writes the damaged input of a kind into folder and returns its path.
QString TestDamagedMedia::make(const QString& kind, const QString& folder)
{
    return hostileinputs::make(kind, folder, m_mkv, m_mp4, m_long);
}

void TestDamagedMedia::eachEndsAndTheNextIsDone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("status"); // "Error", "OK", or empty when either may be right
    QTest::addColumn<QString>("reason"); // a part of the reason, for "Error"

    QTest::newRow("empty file") << QStringLiteral("empty") << QStringLiteral("Error")
                                << QStringLiteral("the file is empty");
    for (const int percent : { 1, 70, 99 })
        QTest::addRow("mkv cut at %d%%", percent)
            << QStringLiteral("cut mkv %1").arg(percent) << QString() << QString();
    // Cut before its first whole frame: the encoder's last words are generic, the line before says why.
    QTest::newRow("mkv cut before a frame")
        << QStringLiteral("cut mkv 30") << QStringLiteral("Error") << QStringLiteral("after EOF");
    // The library's own words say what is missing.
    QTest::newRow("mp4 cut at 50%") << QStringLiteral("cut mp4 50") << QStringLiteral("Error")
                                    << QStringLiteral("moov atom not found");
    for (const int seed : { 1, 2, 3 })
        QTest::addRow("bit-flipped, seed %d", seed) << QStringLiteral("flipped %1").arg(seed) << QString() << QString();
    QTest::newRow("PNG named .mp4") << QStringLiteral("png") << QString() << QString();
    QTest::newRow("text named .mkv") << QStringLiteral("text") << QStringLiteral("Error") << QString();
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("Error")
                            << QStringLiteral("not a regular file: a folder");
    QTest::newRow("named pipe") << QStringLiteral("fifo") << QStringLiteral("Error")
                                << QStringLiteral("not a regular file: a named pipe");
    QTest::newRow("dangling link") << QStringLiteral("dangling link") << QStringLiteral("Error")
                                   << QStringLiteral("No such file or directory");
    QTest::newRow("link to /dev/zero") << QStringLiteral("link to /dev/zero") << QStringLiteral("Error")
                                       << QStringLiteral("not a regular file: a character device");
    QTest::newRow("header of 30000x30000") << QStringLiteral("30000x30000") << QStringLiteral("Error")
                                           << QStringLiteral("Picture size 30000x30000 is invalid");
    // The frames' own times count, not the header: a faithful 2 s output.
    QTest::newRow("header of 100 hours, 2 s of frames")
        << QStringLiteral("100 hours stated") << QStringLiteral("OK") << QString();
}

void TestDamagedMedia::eachEndsAndTheNextIsDone()
{
    QFETCH(QString, kind);
    QFETCH(QString, status);
    QFETCH(QString, reason);

    const QString in = m_dir.filePath(QStringLiteral("in%1").arg(++m_case));
    const QString out = m_dir.filePath(QStringLiteral("out%1").arg(m_case));
    QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
    const QString damaged = make(kind, in);
    QVERIFY2(!damaged.isEmpty(), "the damaged input could not be made");
    if (kind == QLatin1String("100 hours stated")) {
        // The fixture really lies.
        QVERIFY(MediaProbe::probe(damaged).duration > 99 * 3600.0);
    }
    const QString next = QDir(in).filePath(QStringLiteral("next.mkv"));
    QVERIFY(QFile::copy(m_mkv, next));

    BatchEngine engine;
    engine.setProgramFolder(testpaths::binDir());
    WatermarkSettings settings;
    settings.text = QStringLiteral("Test");
    settings.fontSize = 12;
    settings.destination = out;
    engine.setSettingsProvider([settings] { return settings; });
    const int damagedRow = engine.appendRow(damaged);
    const int nextRow = engine.appendRow(next);
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QVERIFY(engine.start());
    // The bound is a hang's, not a speed target: a pipe would otherwise wait for ever.
    QVERIFY2(finished.wait(90000), "the batch did not end");

    const QString got = engine.rowStatus(damagedRow);
    const QString why = engine.rowReason(damagedRow);
    qInfo("%s: %s", qPrintable(got), qPrintable(why));
    if (!status.isEmpty())
        QVERIFY2(got == status, qPrintable(got + QStringLiteral(": ") + why));
    QStringList expected { QStringLiteral("next.mkv") };
    if (got == QLatin1String("Error")) {
        QVERIFY(!why.trimmed().isEmpty());
        // Words, not the library's internals.
        QVERIFY2(!why.contains(QLatin1String("@ 0x")) && !why.contains(QLatin1String("Immediate exit")),
                 qPrintable(why));
        if (!reason.isEmpty())
            QVERIFY2(why.contains(reason), qPrintable(why));
    } else {
        QCOMPARE(got, QStringLiteral("OK"));
        const QString output = engine.rowOutput(damagedRow);
        expected.append(QFileInfo(output).fileName());
        QVERIFY(decodesCleanly(output));
        // As many frames as the input really holds (the encoder may drop or repeat one at a break).
        const int inputFrames = countFrames(damaged);
        const int outputFrames = countFrames(output);
        QVERIFY2(inputFrames > 0 && qAbs(outputFrames - inputFrames) <= 2,
                 qPrintable(QStringLiteral("%1 frames in, %2 out").arg(inputFrames).arg(outputFrames)));
    }
    QCOMPARE(engine.rowStatus(nextRow), QStringLiteral("OK"));
    // No part file left behind, and nothing but the outputs.
    expected.sort();
    QCOMPARE(entries(out), expected);
}

void TestDamagedMedia::aCancelledReadEndsAtOnce()
{
    // The watch follows the reading through the file...
    ReadWatch followed(0);
    QVERIFY(MediaProbe::probe(m_long, 0.0, &followed).readable());
    QVERIFY(followed.position() > 0);
    // ...and a read told to end before it began reads nothing and gives the watch's reason.
    ReadWatch watch(0);
    watch.cancel();
    const MediaInfo info = MediaProbe::probe(m_long, 0.0, &watch);
    QCOMPARE(info.error, QStringLiteral("stopped"));
    QVERIFY(!info.hasPicture);
}

void TestDamagedMedia::soundCutShortIsEncodedAnew()
{
    // An MP4 with its index in front and AAC sound, cut inside a sound packet past its first
    // kilobytes: the index promises more than the file holds, and the last packet it still has is
    // a piece of one.
    const QString full = m_dir.filePath(QStringLiteral("indexfirst.mp4"));
    QVERIFY(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc=size=320x240:rate=25:duration=3"), QStringLiteral("-f"),
                     QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=3"),
                     QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                     QStringLiteral("-movflags"), QStringLiteral("+faststart"), QStringLiteral("file:") + full })
                .exitCode
            == 0);
    const Result packets
        = run(QStringLiteral("ffprobe"),
              { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("a"),
                QStringLiteral("-show_entries"), QStringLiteral("packet=pos,size"), QStringLiteral("-of"),
                QStringLiteral("compact=p=0"), QStringLiteral("file:") + full });
    qint64 cut = 0;
    // "size=258|pos=8280", in whatever order the fields come.
    for (const QString& line : QString::fromUtf8(packets.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        qint64 pos = -1;
        qint64 size = 0;
        for (const QString& field : line.split(QLatin1Char('|'))) {
            if (field.startsWith(QLatin1String("pos=")))
                pos = field.mid(4).toLongLong();
            else if (field.startsWith(QLatin1String("size=")))
                size = field.mid(5).toLongLong();
        }
        if (pos >= 8192 && size >= 64) {
            cut = pos + size / 2;
            break;
        }
    }
    QVERIFY2(cut > 0, packets.out.constData());
    const QString in = m_dir.filePath(QStringLiteral("cutsound"));
    const QString out = m_dir.filePath(QStringLiteral("cutsound-out"));
    QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
    const QString damaged = QDir(in).filePath(QStringLiteral("cut.mp4"));
    writeFile(damaged, fileBytes(full).left(cut));

    // Copied as it is, the sound ends in a packet that does not decode: that is no complete output.
    const QString copied = QDir(in).filePath(QStringLiteral("copied.mkv"));
    QVERIFY(ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + damaged, QStringLiteral("-map"),
                     QStringLiteral("0"), QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-c:a"),
                     QStringLiteral("copy"), QStringLiteral("file:") + copied })
                .exitCode
            == 0);
    QVERIFY(!decodesCleanly(copied));
    const QString why = OutputCheck::verify(damaged, copied);
    QVERIFY2(why.startsWith(QStringLiteral("The output's sound track 1 does not decode at its end: ")),
             qPrintable(why));

    // The batch encodes the sound anew without the piece, says so, and the output plays to its end.
    BatchEngine engine;
    engine.setProgramFolder(testpaths::binDir());
    WatermarkSettings settings;
    settings.text = QStringLiteral("Test");
    settings.destination = out;
    engine.setSettingsProvider([settings] { return settings; });
    QString log;
    connect(&engine, &BatchEngine::logAppended, this, [&log](const QString& text) { log += text; });
    const int row = engine.appendRow(damaged);
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QVERIFY(engine.start());
    QVERIFY(finished.wait(90000));
    QVERIFY2(engine.rowStatus(row) == QLatin1String("OK"), qPrintable(engine.rowReason(row)));
    static const QRegularExpression said(
        QStringLiteral("Re-encoded: sound track 1[^\\n]*, whose last packet is cut short in the input"));
    QVERIFY2(said.match(log).hasMatch(), qPrintable(log));
    QVERIFY(decodesCleanly(engine.rowOutput(row)));
    QCOMPARE(formatName(engine.rowOutput(row)), QStringLiteral("matroska,webm"));
    QVERIFY(OutputCheck::verify(damaged, engine.rowOutput(row)).isEmpty());
}

void TestDamagedMedia::encoderOpensNothingButFiles()
{
    // A playlist whose segments are encrypted: read through the crypto protocol, which the probe
    // never opens and the encoder must not open either.
    const QDir folder(m_dir.filePath(QStringLiteral("playlist")));
    QVERIFY(QDir().mkpath(folder.path()));
    writeFile(folder.filePath(QStringLiteral("key.ts")), QByteArray(16, '\x2a'));
    writeFile(folder.filePath(QStringLiteral("keyinfo")), "key.ts\nkey.ts\n");
    QProcess hls;
    hls.setWorkingDirectory(folder.path());
    hls.start(QStringLiteral("ffmpeg"),
              { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc=size=160x120:rate=25:duration=2"), QStringLiteral("-hls_time"),
                QStringLiteral("1"), QStringLiteral("-hls_key_info_file"), QStringLiteral("keyinfo"),
                QStringLiteral("-hls_playlist_type"), QStringLiteral("vod"), QStringLiteral("list.m3u8") });
    QVERIFY(hls.waitForFinished(30000) && hls.exitCode() == 0);
    const QString playlist = folder.filePath(QStringLiteral("list.m3u8"));
    QVERIFY(!MediaProbe::probe(playlist).readable());

    // The batch's own command for it, planned as for a clip of the same streams.
    WatermarkSettings settings;
    settings.text = QStringLiteral("Test");
    const QStringList args
        = CommandPlanner::plan(MediaProbe::probe(m_mkv), playlist, folder.filePath(QStringLiteral("out.mkv")),
                               formatOf(settings), settings.quality, WatermarkPiece { QStringLiteral("null"), {} })
              .arguments;
    const Result r = run(QStringLiteral("ffmpeg"), args);
    QVERIFY2(r.exitCode != 0 && r.err.contains("not on whitelist 'file'"), r.err.constData());
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("out.mkv"))));
}

QTEST_GUILESS_MAIN(TestDamagedMedia)
#include "tst_damagedmedia.moc"
