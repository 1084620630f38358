/*
 * Exercises the command-line tool's watch mode end to end by starting the built binary as a child
 * process against temporary folders. It judges the tool only by exit codes, standard output and
 * error, the JSON-lines report and the files left behind. initTestCase builds one reference clip
 * and a folder holding an ffmpeg wrapper that adds -re; slowEncoder puts that folder first on PATH
 * so encodes run at playback pace and a test can catch the watcher mid-file. Watcher starts the
 * process on construction, kills it on destruction and keeps stdout and stderr across reads. Tests
 * poll the report with timeouts, stop the watcher by signal and compare results, often by
 * per-frame checksums.
 */
#include "testpaths.h"
#include "videotools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/types.h>

using namespace videotools;

// lumetta-cli --watch as it runs under a service manager: real files dropped into a real folder, the
// kernel's notices, the real encoder, stop requests and kills.
class TestWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Rows for badUsage: each pairs an argument list with a piece of text that must appear on
    // standard error.
    void badUsage_data();
    void badUsage();
    void slowCopyIsTakenWhole();
    void fiftyAtOnceEachOnce();
    void killedAndStartedAgain();
    void stopRequestMidFile();
    void writtenAgainWhileEncoded();
    void foldersInsideTheWatchFolder();

private:
    // An encoder that reads its input at its own pace, so a 1 s clip takes a second to encode.
    QProcessEnvironment slowEncoder() const;

    // Lives for the whole test case and holds the reference clip, the extra clips some tests make
    // and the slow wrapper folder.
    QTemporaryDir m_dir;
    // Path of the reference clip made once in initTestCase and copied into watch folders by
    // several tests.
    QString m_clip;
    // Folder holding the ffmpeg wrapper that slowEncoder prepends to PATH.
    QString m_slowTools;
};

namespace {

// Every test runs this binary, found in the build's binary folder.
QString program()
{
    return testpaths::binDir() + QStringLiteral("/lumetta-cli");
}

// Splits the whole file on newlines with empty parts skipped, so a trailing newline adds no entry
// and the size counts finished report lines.
QStringList jsonLines(const QString& path)
{
    return QString::fromUtf8(fileBytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A line that is not a JSON object gives an empty object, so later value lookups yield empty
// strings and the comparisons fail instead of crashing.
QJsonObject json(const QString& line)
{
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

// Inputs named in a report, one per line.
QStringList reportedInputs(const QString& report)
{
    // Order follows the report's line order; callers either sort the list or compare it in
    // processing order.
    QStringList inputs;
    for (const QString& line : jsonLines(report))
        inputs.append(json(line).value(QStringLiteral("input")).toString());
    return inputs;
}

// Temporary outputs of the encoder in folder.
QStringList partFiles(const QString& folder)
{
    // The pattern matches names that start with a dot and contain ".part-". QDir::Hidden is needed
    // because such dot files are hidden on Unix and would otherwise be left out. A non-empty
    // result means an encode is underway, which tests use both to detect an early take and to time
    // a stop mid-file.
    return QDir(folder).entryList({ QStringLiteral(".*.part-*") }, QDir::Files | QDir::Hidden);
}

// Every decoded frame's checksum: equal for two encodes that give the same pictures.
QByteArray frameSums(const QString& video)
{
    // Uses ffmpeg's framemd5 muxer on the video stream only, written to stdout.
    const Result r
        = ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + video, QStringLiteral("-map"), QStringLiteral("0:v"),
                   QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("pipe:1") });
    QByteArray sums;
    // Lines starting with '#' are headers. Only the last comma-separated field, the hash, is kept,
    // so timestamps and packet sizes do not enter the comparison: a line ending ", 6220800, <md5>"
    // contributes "<md5>\n".
    for (const QByteArray& line : r.out.split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            sums += line.mid(line.lastIndexOf(',') + 1).trimmed() + '\n';
    }
    // A failed decode yields an empty array, so a line count gives zero and a comparison with a
    // good sum list fails.
    return r.exitCode == 0 ? sums : QByteArray();
}

// Owns one running watcher process for the length of a test.
class Watcher
{
public:
    // start() returns without waiting for the process to run. The environment defaults to the
    // test's own; slowEncoder supplies one with the wrapper first on PATH.
    explicit Watcher(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProgram(program());
        m_process.setArguments(args);
        m_process.setProcessEnvironment(env);
        m_process.start();
    }
    // Killing and waiting here means no watcher outlives its test and keeps writing into temporary
    // folders that are being removed.
    ~Watcher()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    QProcess& process() { return m_process; }
    // Sends signal and returns the exit code, -1 when it did not end normally in time.
    int stop(int signal = SIGTERM)
    {
        // A process id of 0 would mean this test's own process group.
        if (m_process.state() == QProcess::Running)
            ::kill(pid_t(m_process.processId()), signal);
        // Waits up to 30 s. A SIGKILL ends in a crash exit, so stop(SIGKILL) returns -1.
        // QProcess::waitForFinished also returns false for a process that had already ended, which
        // gives -1 too.
        if (!m_process.waitForFinished(30000) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }
    // Appends whatever stdout is newly readable to m_out and returns all of it, so repeated calls
    // see the same full text.
    QString output() { return QString::fromUtf8(m_out += m_process.readAllStandardOutput()); }
    // True once the watcher says that it watches: what lands in the folder from then on is noticed.
    bool waitUntilWatching()
    {
        // Polls stderr in 100 ms steps for up to 20 s. Because stderr is kept in m_err, the marker
        // is found even when it arrives split across two reads.
        QElapsedTimer clock;
        clock.start();
        while (!m_err.contains("Watching ") && clock.elapsed() < 20000) {
            m_process.waitForReadyRead(100);
            m_err += m_process.readAllStandardError();
        }
        return m_err.contains("Watching ");
    }

private:
    QProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
};

} // namespace

// Runs once before all tests; every failure here stops the whole test case.
void TestWatch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(m_clip));
    // The wrapper needs the real encoder's absolute path. Once its own folder is first on PATH, a
    // plain "ffmpeg" inside it would run the wrapper again.
    const QString encoder = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QVERIFY(!encoder.isEmpty());
    m_slowTools = m_dir.filePath(QStringLiteral("slow"));
    QVERIFY(QDir().mkpath(m_slowTools));
    const QString wrapper = m_slowTools + QStringLiteral("/ffmpeg");
    // -re makes ffmpeg read its input at the native frame rate, and "$@" appends the watcher's own
    // arguments after it. exec replaces the shell, so a signal sent to the encoder's process
    // reaches ffmpeg itself.
    writeFile(wrapper, QStringLiteral("#!/bin/sh\nexec '%1' -re \"$@\"\n").arg(encoder).toUtf8());
    // The shell has to read the script, so owner read is needed besides owner execute.
    QVERIFY(QFile::setPermissions(wrapper, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
}

// A PATH lookup of ffmpeg by the watcher finds the wrapper first; everything else in PATH still
// resolves as before.
QProcessEnvironment TestWatch::slowEncoder() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), m_slowTools + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    return env;
}

void TestWatch::badUsage_data()
{
    QTest::addColumn<QStringList>("args"); // IN and OUT stand for two existing folders
    QTest::addColumn<QString>("message");
    QTest::newRow("no destination") << QStringList { QStringLiteral("--watch"), QStringLiteral("IN") }
                                    << QStringLiteral("--watch needs --dest");
    QTest::newRow("no such folder") << QStringList { QStringLiteral("--watch"), QStringLiteral("IN/missing"),
                                                     QStringLiteral("--dest"), QStringLiteral("OUT") }
                                    << QStringLiteral("does not exist");
    QTest::newRow("files besides") << QStringList { QStringLiteral("--watch"), QStringLiteral("IN"),
                                                    QStringLiteral("--dest"), QStringLiteral("OUT"), m_clip }
                                   << QStringLiteral("--watch takes no");
    // Identical folders must be rejected as well as nested ones.
    QTest::newRow("output folder is the watch folder") << QStringList { QStringLiteral("--watch"), QStringLiteral("IN"),
                                                                        QStringLiteral("--dest"), QStringLiteral("IN") }
                                                       << QStringLiteral("must not hold the watch folder");
    // out/in exists because badUsage creates it, so this row fails for nesting and not for a
    // missing folder.
    QTest::newRow("watch folder inside the output folder")
        << QStringList { QStringLiteral("--watch"), QStringLiteral("OUT/in"), QStringLiteral("--dest"),
                         QStringLiteral("OUT") }
        << QStringLiteral("must not hold the watch folder");
    QTest::newRow("done folder is the watch folder")
        << QStringList { QStringLiteral("--watch"), QStringLiteral("IN"),     QStringLiteral("--dest"),
                         QStringLiteral("OUT"),     QStringLiteral("--done"), QStringLiteral("IN") }
        << QStringLiteral("must not hold the watch folder");
    // Only negative values are rejected here: other tests pass --settle 0 and expect it to work.
    QTest::newRow("negative settle time")
        << QStringList { QStringLiteral("--watch"), QStringLiteral("IN"),       QStringLiteral("--dest"),
                         QStringLiteral("OUT"),     QStringLiteral("--settle"), QStringLiteral("-1") }
        << QStringLiteral("--settle");
    // Zero is rejected for --poll.
    QTest::newRow("no poll interval") << QStringList { QStringLiteral("--watch"), QStringLiteral("IN"),
                                                       QStringLiteral("--dest"),  QStringLiteral("OUT"),
                                                       QStringLiteral("--poll"),  QStringLiteral("0") }
                                      << QStringLiteral("--poll");
    // An argument starting with "CONF:" is turned into an option file holding the rest. "watch IN"
    // lacks the leading dashes, so the error names its first line.
    QTest::newRow("option file line without --")
        << QStringList { QStringLiteral("--config"), QStringLiteral("CONF:watch IN") } << QStringLiteral("line 1");
    QTest::newRow("option file missing") << QStringList { QStringLiteral("--config"), QStringLiteral("IN/none.conf") }
                                         << QStringLiteral("cannot read");
}

void TestWatch::badUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in"));
    const QString out = dir.filePath(QStringLiteral("out"));
    // mkpath of out/in also creates out, so both placeholders name existing folders.
    QVERIFY(QDir().mkpath(in) && QDir().mkpath(out + QStringLiteral("/in")));
    // An option file is written first, with IN replaced inside its text, and the argument becomes
    // the file's path. The general IN/OUT replacement then runs on every argument.
    for (QString& arg : args) {
        if (arg.startsWith(QLatin1String("CONF:"))) {
            const QString conf = dir.filePath(QStringLiteral("bad.conf"));
            writeFile(conf, arg.mid(5).replace(QLatin1String("IN"), in).toUtf8() + '\n');
            arg = conf;
        }
        arg.replace(QLatin1String("IN"), in).replace(QLatin1String("OUT"), out);
    }
    // Gives the tool up to 20 s.
    const Result r = run(program(), args, 20000);
    // Usage errors must give exit code 2 and nothing on stdout; stderr is printed if the message
    // is missing.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
    QCOMPARE(r.out, QByteArray());
}

void TestWatch::slowCopyIsTakenWhole()
{
    // A copy in three pieces with pauses longer than the settle time: only the open writer tells
    // that it is not finished. A Matroska file reads as a video after its first piece.
    const QString source = m_dir.filePath(QStringLiteral("source.mkv"));
    // This clip decodes to 50 frames, as the count below checks.
    QVERIFY(makeClip(source, 2));
    QTemporaryDir in;
    QTemporaryDir out;
    const QString report = out.filePath(QStringLiteral("report.jsonl"));
    // A settle time of 1 s is shorter than the 1.5 s pauses below, so waiting for quiet alone
    // would take the file early.
    Watcher watcher({ QStringLiteral("--watch"), in.path(), QStringLiteral("--dest"), out.path(),
                      QStringLiteral("--settle"), QStringLiteral("1"), QStringLiteral("--report"), report });
    QVERIFY(watcher.waitUntilWatching());
    const QString slow = in.filePath(QStringLiteral("slow.mkv"));
    QProcess writer;
    // The script sets n to a third of the source size: 300000 bytes give n=100000. It then writes
    // two such pieces with pauses, and cat copies the rest. The single redirection on the subshell
    // keeps slow.mkv open for writing from the first byte to the last. "sh" fills $0, so source
    // and slow become $1 and $2.
    writer.start(QStringLiteral("/bin/sh"),
                 { QStringLiteral("-c"),
                   QStringLiteral("n=$(( $(wc -c < \"$1\") / 3 )); "
                                  "(dd bs=$n count=1 status=none; sleep 1.5; dd bs=$n count=1 status=none; "
                                  "sleep 1.5; cat) < \"$1\" > \"$2\""),
                   QStringLiteral("sh"), source, slow });
    QVERIFY(writer.waitForStarted());
    bool takenEarly = false;
    // Checks every 50 ms while the copy runs. Either a part file or the final output appearing
    // counts as taking the file early.
    while (!writer.waitForFinished(50)) {
        if (!partFiles(out.path()).isEmpty() || QFile::exists(out.filePath(QStringLiteral("slow.mkv"))))
            takenEarly = true;
    }
    QCOMPARE(writer.exitCode(), 0);
    QVERIFY2(!takenEarly, "the file was taken while it was being written");
    // Waits up to 20 s for exactly one report line.
    QTRY_COMPARE_WITH_TIMEOUT(jsonLines(report).size(), 1, 20000);
    const QJsonObject line = json(jsonLines(report).at(0));
    QCOMPARE(line.value(QStringLiteral("status")).toString(), QStringLiteral("OK"));
    QCOMPARE(line.value(QStringLiteral("input")).toString(), slow);
    QCOMPARE(watcher.stop(), 0);
    // Stdout has one line per file: status, tab, input path, tab, then "-> " and the output path.
    QCOMPARE(watcher.output(), QStringLiteral("OK\t%1\t-> %2\n").arg(slow, out.filePath(QStringLiteral("slow.mkv"))));

    // A batch run on the finished file gives the reference. Equal frame checksums show the watched
    // output holds every frame of the whole copy and not only the first piece.
    QTemporaryDir batch;
    QCOMPARE(run(program(), { QStringLiteral("--dest"), batch.path(), slow }).exitCode, 0);
    const QByteArray sums = frameSums(batch.filePath(QStringLiteral("slow.mkv")));
    QCOMPARE(sums.count('\n'), 50);
    QCOMPARE(frameSums(out.filePath(QStringLiteral("slow.mkv"))), sums);
}

void TestWatch::fiftyAtOnceEachOnce()
{
    QTemporaryDir stage;
    QTemporaryDir in;
    QTemporaryDir out;
    QStringList names;
    for (int i = 0; i < 50; ++i) {
        // The two-digit zero padding makes the list's creation order equal to sorted order, so it
        // can be compared with the sorted report.
        names.append(stage.filePath(QStringLiteral("clip%1.mp4").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(QFile::copy(m_clip, names.last()));
    }
    const QString report = out.filePath(QStringLiteral("report.jsonl"));
    Watcher watcher({ QStringLiteral("--watch"), in.path(), QStringLiteral("--dest"), out.path(),
                      QStringLiteral("--settle"), QStringLiteral("0.5"), QStringLiteral("--report"), report });
    QVERIFY(watcher.waitUntilWatching());
    // One copy command for all fifty, as a file manager's drop does it.
    QCOMPARE(run(QStringLiteral("cp"), names + QStringList { in.path() }).exitCode, 0);
    // Allows up to 60 s for all fifty encodes.
    QTRY_COMPARE_WITH_TIMEOUT(jsonLines(report).size(), 50, 60000);
    // Time for any second take to show.
    QTest::qWait(1500);
    QStringList inputs = reportedInputs(report);
    inputs.sort();
    QStringList expected;
    for (const QString& name : names)
        expected.append(in.filePath(QFileInfo(name).fileName()));
    // Equal sorted lists show each file was reported exactly once. A duplicate or a missing entry
    // would change the list.
    QCOMPARE(inputs, expected);
    for (const QString& line : jsonLines(report))
        QCOMPARE(json(line).value(QStringLiteral("status")).toString(), QStringLiteral("OK"));
    QCOMPARE(QDir(out.path()).entryList({ QStringLiteral("*.mkv") }, QDir::Files).size(), 50);
    QCOMPARE(watcher.stop(), 0);
    // One stdout line per file, so a second take would show here as well.
    QCOMPARE(watcher.output().count(QLatin1Char('\n')), 50);
}

void TestWatch::killedAndStartedAgain()
{
    // Three clips one at a time at the encoder's reading pace; the watcher is killed during the third.
    QTemporaryDir in;
    QTemporaryDir out;
    QStringList clips;
    for (const char* name : { "a.mp4", "b.mp4", "c.mp4" }) {
        clips.append(in.filePath(QLatin1String(name)));
        QVERIFY(QFile::copy(m_clip, clips.last()));
    }
    const QString report = out.filePath(QStringLiteral("report.jsonl"));
    // --jobs 1 makes the clips go one after another, so two can be finished while the third is
    // mid-encode.
    const QStringList args { QStringLiteral("--watch"),  in.path(),
                             QStringLiteral("--dest"),   out.path(),
                             QStringLiteral("--settle"), QStringLiteral("0"),
                             QStringLiteral("--jobs"),   QStringLiteral("1"),
                             QStringLiteral("--report"), report };
    {
        Watcher first(args, slowEncoder());
        // Two report lines plus a part file mean the third encode is underway at the encoder's
        // slow pace.
        QTRY_VERIFY_WITH_TIMEOUT(jsonLines(report).size() == 2 && !partFiles(out.path()).isEmpty(), 30000);
        // SIGKILL gives the watcher no chance to clean up, and it ends abnormally, hence -1. The
        // enclosing block destroys this watcher before the second one starts.
        QCOMPARE(first.stop(SIGKILL), -1);
    }
    QStringList done = reportedInputs(report);
    QCOMPARE(done.size(), 2);
    QString third;
    // The third clip is whichever was not reported yet; the order in which the watcher picks files
    // is not assumed.
    for (const QString& clip : std::as_const(clips)) {
        if (!done.contains(clip))
            third = clip;
    }

    // Runs with the normal encoder, so the remaining encode finishes quickly.
    Watcher second(args);
    QTRY_COMPARE_WITH_TIMEOUT(jsonLines(report).size(), 3, 30000);
    QTest::qWait(1500);
    // The report is appended to: the first run's two lines stay and the third clip is added once,
    // after them.
    QCOMPARE(reportedInputs(report), done + QStringList { third });
    QCOMPARE(json(jsonLines(report).at(2)).value(QStringLiteral("status")).toString(), QStringLiteral("OK"));
    QCOMPARE(second.stop(), 0);
    // No part file remains, including the one the killed run left behind.
    QCOMPARE(partFiles(out.path()), QStringList());
    QCOMPARE(QDir(out.path()).entryList({ QStringLiteral("*.mkv") }, QDir::Files),
             (QStringList { QStringLiteral("a.mkv"), QStringLiteral("b.mkv"), QStringLiteral("c.mkv") }));
    QVERIFY(decodesCleanly(out.filePath(QFileInfo(third).completeBaseName() + QStringLiteral(".mkv"))));
}

void TestWatch::stopRequestMidFile()
{
    QTemporaryDir in;
    QTemporaryDir out;
    QTemporaryDir done;
    const QString clip = in.filePath(QStringLiteral("long.mp4"));
    // A clip of 50 frames, so the slow encode lasts long enough to be stopped partway.
    QVERIFY(makeClip(clip, 2));
    const QString report = out.filePath(QStringLiteral("report.jsonl"));
    const QStringList args { QStringLiteral("--watch"),  in.path(),   QStringLiteral("--dest"),   out.path(),
                             QStringLiteral("--done"),   done.path(), QStringLiteral("--settle"), QStringLiteral("0"),
                             QStringLiteral("--report"), report };
    Watcher first(args, slowEncoder());
    QTRY_VERIFY_WITH_TIMEOUT(!partFiles(out.path()).isEmpty(), 30000);
    // What the service manager sends to the watcher alone.
    QCOMPARE(first.stop(SIGTERM), 1);
    QVERIFY2(first.output().startsWith(QStringLiteral("Stopped\t") + clip), qPrintable(first.output()));
    // The stopped encode leaves no part file, and the input stays in the watch folder for the next
    // run.
    QCOMPARE(partFiles(out.path()), QStringList());
    QVERIFY(QFile::exists(clip));
    QCOMPARE(json(jsonLines(report).at(0)).value(QStringLiteral("status")).toString(), QStringLiteral("Stopped"));

    // The second run uses the normal encoder and must finish the file that was left.
    Watcher second(args);
    QTRY_COMPARE_WITH_TIMEOUT(jsonLines(report).size(), 2, 30000);
    QCOMPARE(json(jsonLines(report).at(1)).value(QStringLiteral("status")).toString(), QStringLiteral("OK"));
    QCOMPARE(second.stop(), 0);
    // After success the original is moved from the watch folder into the done folder.
    QVERIFY(!QFile::exists(clip));
    QVERIFY(QFile::exists(done.filePath(QStringLiteral("long.mp4"))));
    QVERIFY(decodesCleanly(out.filePath(QStringLiteral("long.mkv"))));
    // Frame 49 lies at the end of the 50-frame clip, so the output is not cut short where the
    // first run stopped.
    QCOMPARE(frameBytes(out.filePath(QStringLiteral("long.mkv")), 49).isEmpty(), false);
}

void TestWatch::writtenAgainWhileEncoded()
{
    // An export written again over its first version while that one is being stamped: the new
    // version is stamped too, and only it goes to the done folder.
    QTemporaryDir in;
    QTemporaryDir out;
    QTemporaryDir done;
    // The first version is the reference clip; the version written over it is the longer 50-frame
    // clip.
    const QString clip = in.filePath(QStringLiteral("take.mp4"));
    QVERIFY(QFile::copy(m_clip, clip));
    const QString second = m_dir.filePath(QStringLiteral("second.mp4"));
    QVERIFY(makeClip(second, 2));
    const QString report = out.filePath(QStringLiteral("report.jsonl"));
    Watcher watcher({ QStringLiteral("--watch"), in.path(), QStringLiteral("--dest"), out.path(),
                      QStringLiteral("--done"), done.path(), QStringLiteral("--settle"), QStringLiteral("0"),
                      QStringLiteral("--report"), report },
                    slowEncoder());
    // The overwrite happens only once the first encode is underway.
    QTRY_VERIFY_WITH_TIMEOUT(!partFiles(out.path()).isEmpty(), 30000);
    writeFile(clip, fileBytes(second));
    QTRY_COMPARE_WITH_TIMEOUT(jsonLines(report).size(), 2, 30000);
    QCOMPARE(watcher.stop(), 0);
    // Both report lines name the same input, one for each version.
    QCOMPARE(reportedInputs(report), (QStringList { clip, clip }));
    QCOMPARE(entries(done.path()), QStringList { QStringLiteral("take.mp4") });
    // The done folder holds the second version's bytes, not the first's.
    QCOMPARE(fileBytes(done.filePath(QStringLiteral("take.mp4"))), fileBytes(second));
    QCOMPARE(json(jsonLines(report).at(1)).value(QStringLiteral("status")).toString(), QStringLiteral("OK"));
    // 50 frames match the second version, so its encode is what remains as take.mkv.
    QCOMPARE(frameSums(out.filePath(QStringLiteral("take.mkv"))).count('\n'), 50);
}

void TestWatch::foldersInsideTheWatchFolder()
{
    // The outputs, the done and the failed folder all lie inside the watched tree.
    QTemporaryDir in;
    // Only the output folder and sub are created here; the listing below expects done and failed
    // to exist afterwards as well.
    const QString out = in.filePath(QStringLiteral("stamped"));
    const QString done = in.filePath(QStringLiteral("done"));
    const QString failed = in.filePath(QStringLiteral("failed"));
    QVERIFY(QDir().mkpath(out) && QDir().mkpath(in.filePath(QStringLiteral("sub"))));
    const QString report = in.filePath(QStringLiteral("report.jsonl"));
    QVERIFY(QFile::copy(m_clip, in.filePath(QStringLiteral("good.mp4"))));
    QVERIFY(QFile::copy(m_clip, in.filePath(QStringLiteral("sub/deep.mp4"))));
    // A hidden file and a text file are expected to be left where they are and never reported.
    QVERIFY(QFile::copy(m_clip, in.filePath(QStringLiteral(".hidden.mp4"))));
    // The first 3000 bytes of the clip make an mp4 that must fail and go to the failed folder.
    const QByteArray damaged = fileBytes(m_clip).left(3000);
    writeFile(in.filePath(QStringLiteral("broken.mp4")), damaged);
    writeFile(in.filePath(QStringLiteral("notes.txt")), "not a video\n");

    Watcher watcher({ QStringLiteral("--watch"), in.path(), QStringLiteral("--recursive"), QStringLiteral("--dest"),
                      out, QStringLiteral("--done"), done, QStringLiteral("--failed"), failed,
                      QStringLiteral("--settle"), QStringLiteral("0.5"), QStringLiteral("--report"), report });
    // Three lines: good.mp4, sub/deep.mp4 and broken.mp4.
    QTRY_COMPARE_WITH_TIMEOUT(jsonLines(report).size(), 3, 30000);
    QTest::qWait(1500);
    QCOMPARE(watcher.stop(), 0);
    // Still three after the pause, so outputs, moved originals and the report written inside the
    // watched tree are not taken up again.
    QCOMPARE(jsonLines(report).size(), 3);

    // good.mp4 and broken.mp4 have left the top folder while everything else stays.
    QCOMPARE(entries(in.path()),
             (QStringList { QStringLiteral(".hidden.mp4"), QStringLiteral("done"), QStringLiteral("failed"),
                            QStringLiteral("notes.txt"), QStringLiteral("report.jsonl"), QStringLiteral("stamped"),
                            QStringLiteral("sub") }));
    QCOMPARE(entries(in.filePath(QStringLiteral("sub"))), QStringList());
    QCOMPARE(fileBytes(in.filePath(QStringLiteral("notes.txt"))), QByteArray("not a video\n"));
    QVERIFY(decodesCleanly(out + QStringLiteral("/good.mkv")));
    // The subfolder's path is kept below both the output and the done folder.
    QVERIFY(decodesCleanly(out + QStringLiteral("/sub/deep.mkv")));
    QCOMPARE(fileBytes(done + QStringLiteral("/good.mp4")), fileBytes(m_clip));
    QCOMPARE(fileBytes(done + QStringLiteral("/sub/deep.mp4")), fileBytes(m_clip));
    // The failed folder gets the unchanged input together with a text file named after it.
    QCOMPARE(entries(failed), (QStringList { QStringLiteral("broken.mp4"), QStringLiteral("broken.mp4.error.txt") }));
    QCOMPARE(fileBytes(failed + QStringLiteral("/broken.mp4")), damaged);

    // The error text written beside the failed input must equal the report's reason plus a
    // newline.
    QString reason;
    for (const QString& line : jsonLines(report)) {
        if (json(line).value(QStringLiteral("input")).toString() == in.filePath(QStringLiteral("broken.mp4"))) {
            QCOMPARE(json(line).value(QStringLiteral("status")).toString(), QStringLiteral("Error"));
            reason = json(line).value(QStringLiteral("reason")).toString();
        }
    }
    QVERIFY(!reason.isEmpty());
    QCOMPARE(QString::fromUtf8(fileBytes(failed + QStringLiteral("/broken.mp4.error.txt"))),
             reason + QLatin1Char('\n'));
}

// Runs the tests with a QCoreApplication and no GUI. The moc include follows because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestWatch)
#include "tst_watch.moc"
