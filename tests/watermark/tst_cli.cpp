/*
 * Runs the command-line watermark program as a separate process on clips made once in a shared
 * temporary folder, and checks its exit code, standard output and error, its log and which files
 * it leaves behind. The cli helper starts the program in a chosen working folder, waits up to a
 * minute and collects both output streams. The signal tests drive a QProcess by hand instead, so
 * they can wait for the encoder's temporary output and then signal the program or its process
 * group. initTestCase must run first, since every test uses the clip it makes.
 */
#include "testpaths.h"
#include "videotools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace videotools;

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void badUsage_data();
    void badUsage();
    void version();
    void batch();
    void relativePathsAndDefaultDestination();
    void stopsOnSignal_data();
    void stopsOnSignal();
    void interruptKillsAnEncoderThatIgnoresIt();

private:
    // Runs the program in workingFolder, or in the shared clip folder when none is given, so
    // relative names such as clip.mp4 in the usage rows resolve there.
    Result cli(const QStringList& args, const QString& workingFolder = {});

    // Shared by all tests; stopsOnSignal also leaves long.avi here so later rows reuse it instead
    // of encoding it again.
    QTemporaryDir m_dir;
    QString m_clip;
};

static QString program()
{
    return testpaths::binDir() + QStringLiteral("/lumetta-cli");
}

Result TestCli::cli(const QStringList& args, const QString& workingFolder)
{
    QProcess p;
    p.setProgram(program());
    p.setArguments(args);
    // An empty workingFolder falls back to the folder holding the clips.
    p.setWorkingDirectory(workingFolder.isEmpty() ? m_dir.path() : workingFolder);
    p.start();
    Result r;
    // On timeout r is returned as constructed, with no output read.
    if (!p.waitForFinished(60000))
        return r;
    // A process ended by a signal gets -1, so a crash can't match the expected codes 0, 1 or 2.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

void TestCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(m_clip));
}

// Each row pairs arguments that must be refused before any work is done with a piece of the
// expected error message.
void TestCli::badUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString clip = QStringLiteral("clip.mp4");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour"), clip} << "Unknown option 'colour'";
    QTest::newRow("size too small") << QStringList{QStringLiteral("--size"), QStringLiteral("0"), clip} << "--size";
    QTest::newRow("size too large") << QStringList{QStringLiteral("--size=10000"), clip} << "--size";
    QTest::newRow("size not a number") << QStringList{QStringLiteral("--size=big"), clip} << "--size";
    QTest::newRow("unknown corner") << QStringList{QStringLiteral("--corner=middle"), clip} << "unknown corner";
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--format=mp4"), clip} << "unknown format";
    QTest::newRow("missing destination") << QStringList{QStringLiteral("--dest=nowhere"), clip}
                                         << "destination folder 'nowhere' does not exist";
    QTest::newRow("missing font") << QStringList{QStringLiteral("--font=none.ttf"), clip} << "font file";
    QTest::newRow("no jobs") << QStringList{QStringLiteral("--jobs=0"), clip} << "--jobs";
    QTest::newRow("jobs neither auto nor a number") << QStringList{QStringLiteral("--jobs=all"), clip} << "--jobs";
    QTest::newRow("no file") << QStringList{QStringLiteral("--text=x")} << "no video file";
}

void TestCli::badUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // Comparing the folder's entries before and after shows that a refused run writes nothing, not
    // even a partial output.
    const QStringList before = entries(m_dir.path());
    const Result r = cli(args);
    // Exit code 2 marks bad usage, apart from 1 for a batch in which some file failed.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    QCOMPARE(entries(m_dir.path()), before);
}

void TestCli::version()
{
    const Result r = cli({QStringLiteral("--version")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(QString::fromUtf8(r.out).trimmed(), QStringLiteral("lumetta-cli 1.7"));
}

void TestCli::batch()
{
    QTemporaryDir out;
    const QString bad = m_dir.filePath(QStringLiteral("bad.mp4"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("no video here");
    f.close();
    const QString second = m_dir.filePath(QStringLiteral("second.mp4"));
    // QFile::copy fails when the target already exists, so a second.mp4 left by an earlier run is
    // accepted too.
    QVERIFY(QFile::copy(m_clip, second) || QFile::exists(second));
    const QString log = out.filePath(QStringLiteral("run.log"));

    // Three files on two jobs; the text's apostrophe and percent sign must survive the program's
    // handling, and AVI in capitals must still give a .avi output.
    Result r = cli({QStringLiteral("--text=it's 100%"), QStringLiteral("--corner=bottom-right"),
                    QStringLiteral("--format=AVI"), QStringLiteral("--jobs=2"), QStringLiteral("--dest"), out.path(),
                    QStringLiteral("--log"), log, m_clip, bad, second});
    // One failed file makes the whole run end with 1 while the other two still finish.
    QCOMPARE(r.exitCode, 1);
    const QStringList lines = QString::fromUtf8(r.out).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    // Report lines keep the order the files were given, despite two jobs: status, tab, input, tab,
    // then the output for a success.
    QCOMPARE(lines.at(0), QStringLiteral("OK\t%1\t-> %2/clip.avi").arg(m_clip, out.path()));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("Error\t") + bad + QLatin1Char('\t')), qPrintable(lines.at(1)));
    // The error line carries a reason after the path, not just the path.
    QVERIFY(lines.at(1).size() > bad.size() + 10);
    QCOMPARE(lines.at(2), QStringLiteral("OK\t%1\t-> %2/second.avi").arg(second, out.path()));
    const QString logText = QString::fromUtf8(fileBytes(log));
    // The log has a start line for each of the three files but a success line only for the two
    // that encoded.
    QCOMPARE(logText.count(QStringLiteral("Commencing processing...")), 3);
    QCOMPARE(logText.count(QStringLiteral("Processing completed successfully.")), 2);
    // bottom-right puts the text's right and bottom edges on the frame's: x = w - text_w, y = h -
    // text_h.
    QVERIFY(logText.contains(QStringLiteral(":x=(w-text_w):y=(h-text_h)")));

    // With no format given the output is .mkv.
    r = cli({QStringLiteral("--dest=") + out.path(), m_clip});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("clip.mkv"))));
}

// Run from work with only a relative name and no --dest, the output lands in the caller's folder,
// not beside the input in sub.
void TestCli::relativePathsAndDefaultDestination()
{
    // The encoder runs in the program folder; names given relative to the caller's folder still work.
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("sub")));
    QVERIFY(QFile::copy(m_clip, work.filePath(QStringLiteral("sub/rel.mp4"))));
    const Result r = cli({QStringLiteral("sub/rel.mp4")}, work.path());
    QCOMPARE(r.exitCode, 0);
    QVERIFY(decodesCleanly(work.filePath(QStringLiteral("rel.mkv"))));
}

// Rows send SIGINT, SIGTERM or SIGHUP either to the program alone or, in the group row, to the
// whole process group made for it.
void TestCli::stopsOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("wholeGroup");
    QTest::newRow("interrupt") << int(SIGINT) << false;
    // What a terminal's Ctrl+C does: the signal goes to the whole foreground process group.
    QTest::newRow("Ctrl+C on a terminal") << int(SIGINT) << true;
    QTest::newRow("termination request") << int(SIGTERM) << false;
    QTest::newRow("terminal closed") << int(SIGHUP) << false;
}

void TestCli::stopsOnSignal()
{
    QFETCH(int, signal);
    QFETCH(bool, wholeGroup);
    // A 40-second clip takes long enough to encode for the signal to arrive mid-file; it is made
    // once and kept for the later rows.
    const QString longClip = m_dir.filePath(QStringLiteral("long.avi"));
    if (!QFile::exists(longClip)) {
        QCOMPARE(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("testsrc=size=640x480:rate=25:duration=40"), QStringLiteral("-c:v"),
                         QStringLiteral("mpeg4"), longClip})
                     .exitCode,
                 0);
    }
    QTemporaryDir out;
    QProcess p;
    p.setProgram(program());
    // One file at a time, so the second file is not reached when the signal comes.
    p.setArguments({QStringLiteral("--jobs=1"), QStringLiteral("--dest"), out.path(), longClip, m_clip});
    // setpgid(0, 0) in the child makes the program leader of its own process group, so a negative
    // pid in kill reaches that group and not the test runner.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start();
    QVERIFY(p.waitForStarted());
    // Wait until the encoder writes its temporary file, then ask the program to stop.
    QTRY_VERIFY_WITH_TIMEOUT(entries(out.path()).size() == 1 && QFileInfo(out.filePath(entries(out.path()).at(0))).size() > 0,
                             30000);
    ::kill(wholeGroup ? -pid_t(p.processId()) : pid_t(p.processId()), signal);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // Stopping on request is a normal exit with code 1, not death by the signal.
    QCOMPARE(p.exitCode(), 1);
    const QString stdoutText = QString::fromUtf8(p.readAllStandardOutput());
    // The file being encoded is reported Stopped, the one not yet begun Skipped, and the partial
    // temporary output is removed, leaving the folder empty.
    QVERIFY2(stdoutText.startsWith(QStringLiteral("Stopped\t") + longClip), qPrintable(stdoutText));
    QVERIFY(stdoutText.contains(QStringLiteral("Skipped\t") + m_clip));
    QCOMPARE(entries(out.path()), QStringList());
}

void TestCli::interruptKillsAnEncoderThatIgnoresIt()
{
    // The only encoder on the search path begins its file and takes no notice of the stop request.
    QTemporaryDir tools;
    // A copy of the fake encoder named ffmpeg, in a folder that becomes the whole PATH, so the
    // program can find no other encoder.
    QVERIFY(QFile::copy(testpaths::fixture(QStringLiteral("fakeencoder")), tools.filePath(QStringLiteral("ffmpeg"))));
    // The copy must be executable by its owner for the program to run it.
    QVERIFY(QFile::setPermissions(tools.filePath(QStringLiteral("ffmpeg")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QTemporaryDir out;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), tools.path());
    // Selects the fake encoder's behaviour of writing partial output and then ignoring the stop
    // request.
    env.insert(QStringLiteral("FAKE_ENCODER_MODE"), QStringLiteral("stubborn"));
    p.setProcessEnvironment(env);
    p.setProgram(program());
    p.setArguments({ QStringLiteral("--dest"), out.path(), m_clip });
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start();
    QVERIFY(p.waitForStarted());
    // Waits for the fake encoder's partial output, so the stop arrives while it is running.
    QTRY_VERIFY_WITH_TIMEOUT(entries(out.path()).size() == 1
                                 && fileBytes(out.filePath(entries(out.path()).at(0))) == "partial output",
                             30000);
    // Ctrl+C on a terminal: the whole foreground group.
    ::kill(-pid_t(p.processId()), SIGINT);
    // Killed after the grace time; it would otherwise run for a minute.
    QVERIFY(p.waitForFinished(20000));
    // Even an encoder that ignores SIGINT ends within 20 seconds; the run is reported Stopped with
    // exit code 1 and its partial file is removed.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString stdoutText = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(stdoutText.startsWith(QStringLiteral("Stopped\t") + m_clip), qPrintable(stdoutText));
    QCOMPARE(entries(out.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
