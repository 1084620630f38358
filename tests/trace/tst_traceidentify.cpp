/*
 * Tests lumetta-cli's trace mark end to end. initTestCase encodes a 50 s moving source with
 * ffmpeg, writes two keys and two recipient lists, and runs the CLI with --trace twice to make
 * marked copies in the shared and alone folders. Most tests then cut and re-encode an excerpt of a
 * copy with the system's ffmpeg, run --identify against a list and check the named row, the
 * agreement line, the exit code and the messages. Every test relies on the files initTestCase left
 * in the one temporary folder, and hostileInputsEnd's rows reuse the clips made by its first row.
 */
#include "hostileinputs.h"
#include "testpaths.h"
#include "videotools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace videotools;

namespace {

struct CliRun
{
    // A crash also leaves -1.
    int exitCode = -1; // -1: did not end in time
    QString out;
    QString err;
};

// Runs the CLI from the build folder with standard input at the null device, so it never waits for
// input. On timeout (five minutes by default) it is killed and the result keeps exitCode -1 with
// empty output.
CliRun lumettaCli(const QStringList& args,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                  int timeoutMs = 300000)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(testpaths::binDir() + QStringLiteral("/lumetta-cli"), args);
    CliRun r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The system's encoder, given the time an encode of a few minutes' video may take on a busy machine.
Result patientFfmpeg(const QStringList& args)
{
    // Ten minutes rather than run's default minute.
    return run(
        QStringLiteral("ffmpeg"),
        QStringList { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y") }
            + args,
        600000);
}

// Prepends the email,who header row and ends with a newline: one row a,b gives email,who, a
// newline, a,b and a newline.
QString csv(const QStringList& rows)
{
    return QStringLiteral("email,who\n") + rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

// Copies marked by the real batch, re-encoded as a leaker would with the system's encoder, and
// named again by lumetta-cli --identify; never anybody for a copy without the mark.
class TestTraceIdentify : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void reencodedCopyIsNamed_data();
    void reencodedCopyIsNamed();
    void listReorderedAndExtended();
    void sharedRunAndAloneCarryOneMark();
    void logKeepsTheMarkSecret();
    void noMarkIsNobody_data();
    void noMarkIsNobody();
    void keyMadeAtFirstUse();
    void hostileInputsEnd_data();
    void hostileInputsEnd();
    void usage_data();
    void usage();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString copyOf(const QString& folder, const QString& email) const;
    // Cuts and re-encodes part of a video into the temporary folder; returns the new path, or
    // empty when the encoder fails.
    QString excerpt(const QString& from, const QString& name, double start, double seconds, const QStringList& encode);

    QTemporaryDir m_dir;
    QStringList m_marked; // the rows the copies were made for
    QString m_big; // those rows reordered among 997 others
};

void TestTraceIdentify::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // 50 s of a picture in real motion: a moving test picture under an evolving cell world.
    QCOMPARE(
        patientFfmpeg({ QStringLiteral("-f"),
                        QStringLiteral("lavfi"),
                        QStringLiteral("-i"),
                        QStringLiteral("testsrc2=s=640x360:r=30:d=50"),
                        QStringLiteral("-f"),
                        QStringLiteral("lavfi"),
                        QStringLiteral("-i"),
                        QStringLiteral("life=s=640x360:r=30:ratio=0.2:mold=20:life_color=#d0b080:death_color=#203040"),
                        QStringLiteral("-filter_complex"),
                        QStringLiteral("[0][1]blend=all_mode=average:shortest=1"),
                        QStringLiteral("-t"),
                        QStringLiteral("50"),
                        QStringLiteral("-c:v"),
                        QStringLiteral("libx264"),
                        QStringLiteral("-crf"),
                        QStringLiteral("14"),
                        QStringLiteral("-preset"),
                        QStringLiteral("veryfast"),
                        QStringLiteral("-pix_fmt"),
                        QStringLiteral("yuv420p"),
                        QStringLiteral("file:") + path(QStringLiteral("source.mp4")) })
            .exitCode,
        0);
    // Two different keys: every copy is marked with trace.key, while other.key is only used to
    // read a marked copy and must find nothing.
    writeFile(path(QStringLiteral("trace.key")), "00112233445566778899aabbccddeeff0f1e2d3c4b5a69788796a5b4c3d2e1f0\n");
    writeFile(path(QStringLiteral("other.key")), "ffeeddccbbaa99887766554433221100f0e1d2c3b4a5968778695a4b3c2d1e0f\n");
    m_marked = QStringList { QStringLiteral("ann@example.com,Ann Archer"), QStringLiteral("bo@example.com,Bo Baker"),
                             QStringLiteral("cy@example.com,Cy Carter") };
    writeFile(path(QStringLiteral("marked.csv")), csv(m_marked).toUtf8());
    // 997 filler rows, then the three marked rows inserted in turn. The first goes to 600, the
    // third to 20 (pushing the first to 601), the second to 300 (pushing the first to 602), so the
    // 1000 rows hold third, second, first at 20, 300 and 602, unlike the small list's order.
    QStringList big;
    for (int i = 0; i < 997; ++i)
        big << QStringLiteral("person%1@example.com,Person %1").arg(i);
    big.insert(600, m_marked.at(0));
    big.insert(20, m_marked.at(2));
    big.insert(300, m_marked.at(1));
    m_big = path(QStringLiteral("big.csv"));
    writeFile(m_big, csv(big).toUtf8());

    // The three copies from one decode, and Bo's made alone.
    QVERIFY(QDir().mkpath(path(QStringLiteral("shared"))) && QDir().mkpath(path(QStringLiteral("alone"))));
    // One run making all three copies with three copies per run; its log goes to shared.log for
    // logKeepsTheMarkSecret.
    const CliRun shared
        = lumettaCli({ QStringLiteral("--trace"), QStringLiteral("--trace-key"), path(QStringLiteral("trace.key")),
                       QStringLiteral("--recipients"), path(QStringLiteral("marked.csv")),
                       QStringLiteral("--copies-per-run"), QStringLiteral("3"), QStringLiteral("--format"),
                       QStringLiteral("mp4"), QStringLiteral("--log"), path(QStringLiteral("shared.log")),
                       QStringLiteral("--dest"), path(QStringLiteral("shared")), path(QStringLiteral("source.mp4")) });
    // On failure, the CLI's output is printed with the check.
    QVERIFY2(shared.exitCode == 0, qPrintable(shared.out + shared.err));
    // A list with only the second row, for a copy made in a run of its own without
    // --copies-per-run.
    writeFile(path(QStringLiteral("bo.csv")), csv({ m_marked.at(1) }).toUtf8());
    const CliRun alone
        = lumettaCli({ QStringLiteral("--trace"), QStringLiteral("--trace-key"), path(QStringLiteral("trace.key")),
                       QStringLiteral("--recipients"), path(QStringLiteral("bo.csv")), QStringLiteral("--format"),
                       QStringLiteral("mp4"), QStringLiteral("--dest"), path(QStringLiteral("alone")),
                       path(QStringLiteral("source.mp4")) });
    QVERIFY2(alone.exitCode == 0, qPrintable(alone.out + alone.err));
}

QString TestTraceIdentify::copyOf(const QString& folder, const QString& email) const
{
    // Matches the email anywhere in the file name; none or several matches give an empty path,
    // which callers check or pass on to fail later.
    const QStringList found
        = QDir(path(folder)).entryList({ QStringLiteral("*") + email + QStringLiteral("*") }, QDir::Files);
    return found.size() == 1 ? QDir(path(folder)).filePath(found.first()) : QString();
}

QString TestTraceIdentify::excerpt(const QString& from, const QString& name, double start, double seconds,
                                   const QStringList& encode)
{
    const QString out = path(name);
    // -ss and -t before -i apply to the input, so the excerpt starts at start and lasts seconds;
    // -an drops audio, and encode supplies the codec and filter options.
    const Result r = patientFfmpeg(QStringList { QStringLiteral("-ss"), QString::number(start), QStringLiteral("-t"),
                                                 QString::number(seconds), QStringLiteral("-i"),
                                                 QStringLiteral("file:") + from, QStringLiteral("-an") }
                                   + encode + QStringList { QStringLiteral("file:") + out });
    return r.exitCode == 0 ? out : QString();
}

void TestTraceIdentify::reencodedCopyIsNamed_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QStringList>("encode");
    QTest::addColumn<QString>("extension");
    // libx264 at veryfast with the given CRF, plus -vf only when a filter chain is given.
    const auto x264 = [](const QString& crf, const QString& filters) {
        QStringList a { QStringLiteral("-c:v"),     QStringLiteral("libx264"), QStringLiteral("-preset"),
                        QStringLiteral("veryfast"), QStringLiteral("-crf"),    crf };
        if (!filters.isEmpty())
            a << QStringLiteral("-vf") << filters;
        return a;
    };
    // Each excerpt starts 7.3 s in: not on a slot's edge.
    QTest::newRow("x264 CRF 28, scaled down to 480x270")
        << 40.0 << x264(QStringLiteral("28"), QStringLiteral("scale=480:270")) << "mp4";
    // With -b:v 0 the CRF alone sets libvpx-vp9's quality; the realtime deadline and cpu-used 8
    // keep the encode fast.
    QTest::newRow("VP9") << 40.0 << QStringList { QStringLiteral("-c:v"),      QStringLiteral("libvpx-vp9"),
                                                  QStringLiteral("-b:v"),      QStringLiteral("0"),
                                                  QStringLiteral("-crf"),      QStringLiteral("36"),
                                                  QStringLiteral("-deadline"), QStringLiteral("realtime"),
                                                  QStringLiteral("-cpu-used"), QStringLiteral("8") }
                         << "webm";
    QTest::newRow("brightness +10%, contrast -10%")
        << 40.0 << x264(QStringLiteral("23"), QStringLiteral("eq=brightness=0.1:contrast=0.9")) << "mp4";
    // Keeps a centred 96% of each side, so 2% goes from every edge, then scales back to the
    // source's 640x360.
    QTest::newRow("2% cut from every edge, scaled back")
        << 40.0 << x264(QStringLiteral("23"), QStringLiteral("crop=iw*0.96:ih*0.96,scale=640:360")) << "mp4";
    // Converting to 25 fps drops frames, so the mark's frames no longer sit at their original
    // positions.
    QTest::newRow("30 fps to 25 fps") << 40.0 << x264(QStringLiteral("23"), QStringLiteral("fps=25")) << "mp4";
    QTest::newRow("30 s, CRF 23") << 30.0 << x264(QStringLiteral("23"), QString()) << "mp4";
}

void TestTraceIdentify::reencodedCopyIsNamed()
{
    QFETCH(double, seconds);
    QFETCH(QStringList, encode);
    QFETCH(QString, extension);
    // Every row reads the second marked row's copy from the shared run and looks it up in the
    // 1000-row list.
    const QString copy = copyOf(QStringLiteral("shared"), QStringLiteral("bo@example.com"));
    QVERIFY(!copy.isEmpty());
    // A static counter gives each data row its own output name (leak1, leak2 and so on), since all
    // rows run in one process.
    static int number = 0;
    const QString leaked
        = excerpt(copy, QStringLiteral("leak%1.%2").arg(++number).arg(extension), 7.3, seconds, encode);
    QVERIFY(!leaked.isEmpty());
    const CliRun r = lumettaCli({ QStringLiteral("--identify"), leaked, QStringLiteral("--recipients"), m_big,
                                  QStringLiteral("--trace-key"), path(QStringLiteral("trace.key")) });
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QVERIFY2(r.out.startsWith(QStringLiteral("email: bo@example.com\nwho: Bo Baker\n")), qPrintable(r.out));
    // The agreement line must be there, whatever its counts.
    QVERIFY2(r.out.contains(QStringLiteral(" slots agree\n")), qPrintable(r.out));
    // Shows the third and fourth output lines in the test log for each encoding; nothing checks
    // them.
    qInfo("%s", qPrintable(r.out.section(QLatin1Char('\n'), 2, 3)));
}

void TestTraceIdentify::listReorderedAndExtended()
{
    // The answer from the list the copies were made for, and from that list reordered among 997 others.
    const QString leaked = excerpt(copyOf(QStringLiteral("shared"), QStringLiteral("cy@example.com")),
                                   QStringLiteral("cy.mp4"), 3.1, 40.0,
                                   { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-crf"),
                                     QStringLiteral("26"), QStringLiteral("-preset"), QStringLiteral("veryfast") });
    QVERIFY(!leaked.isEmpty());
    // The third output line of the first list's run; the larger reordered list must give the very
    // same line, so neither list size nor order changes which slots agree.
    QString first;
    for (const QString& list : { path(QStringLiteral("marked.csv")), m_big }) {
        const CliRun r = lumettaCli({ QStringLiteral("--identify"), leaked, QStringLiteral("--recipients"), list,
                                      QStringLiteral("--trace-key"), path(QStringLiteral("trace.key")) });
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QVERIFY2(r.out.startsWith(QStringLiteral("email: cy@example.com\nwho: Cy Carter\n")), qPrintable(r.out));
        if (first.isEmpty())
            first = r.out.section(QLatin1Char('\n'), 2, 2);
        else
            QCOMPARE(r.out.section(QLatin1Char('\n'), 2, 2), first); // the same slots agree
    }
}

void TestTraceIdentify::sharedRunAndAloneCarryOneMark()
{
    // Bo's copy from the shared run and the one made alone read the same bits; Ann's, from the
    // same run, reads Ann.
    const auto identify = [&](const QString& copy) {
        return lumettaCli({ QStringLiteral("--identify"), copy, QStringLiteral("--recipients"),
                            path(QStringLiteral("marked.csv")), QStringLiteral("--trace-key"),
                            path(QStringLiteral("trace.key")) });
    };
    const CliRun shared = identify(copyOf(QStringLiteral("shared"), QStringLiteral("bo@example.com")));
    const CliRun alone = identify(copyOf(QStringLiteral("alone"), QStringLiteral("bo@example.com")));
    const CliRun ann = identify(copyOf(QStringLiteral("shared"), QStringLiteral("ann@example.com")));
    QCOMPARE(shared.exitCode, 0);
    QCOMPARE(alone.exitCode, 0);
    QCOMPARE(ann.exitCode, 0);
    QVERIFY(shared.out.startsWith(QStringLiteral("email: bo@example.com\n")));
    // The complete output must match, agreement line included, not only the name at the top.
    QCOMPARE(alone.out, shared.out);
    QVERIFY2(ann.out.startsWith(QStringLiteral("email: ann@example.com\n")), qPrintable(ann.out));
    // Every slot of the whole copy agrees.
    const QString agreement = shared.out.section(QLatin1Char('\n'), 2, 2);
    // The line's first and third space-separated words must be equal for every slot to count as
    // agreeing.
    QCOMPARE(agreement.section(QLatin1Char(' '), 0, 0), agreement.section(QLatin1Char(' '), 2, 2));
}

void TestTraceIdentify::logKeepsTheMarkSecret()
{
    // The log shows the encoder's command, but not the pattern's cells or a copy's codeword: they
    // are long whole numbers in the graph, and with them anyone holding the log could strip the mark.
    QFile log(path(QStringLiteral("shared.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // First proves the log holds the encoder's graph, so the absence check below cannot pass on an
    // empty or unrelated log.
    QVERIFY2(text.contains(QStringLiteral("blend=all_mode=grainmerge")), qPrintable(text.left(2000)));
    // Any run of nine or more digits fails the test and is printed.
    const QRegularExpressionMatch secret = QRegularExpression(QStringLiteral("\\d{9,}")).match(text);
    QVERIFY2(!secret.hasMatch(), qPrintable(secret.captured()));
}

void TestTraceIdentify::noMarkIsNobody_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("key");
    QTest::newRow("the unmarked source") << "source.mp4"
                                         << "trace.key";
    // shared names a folder; the test below resolves it to the first marked row's copy.
    QTest::newRow("a marked copy, read with another key") << "shared"
                                                          << "other.key";
}

void TestTraceIdentify::noMarkIsNobody()
{
    QFETCH(QString, video);
    QFETCH(QString, key);
    // Any other value is a file name in the temporary folder.
    const QString file
        = video == QLatin1String("shared") ? copyOf(video, QStringLiteral("ann@example.com")) : path(video);
    // The output is named after the key, so the two rows write different files.
    const QString leaked = excerpt(file, QStringLiteral("nobody-%1.mp4").arg(key), 5.0, 40.0,
                                   { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-crf"),
                                     QStringLiteral("23"), QStringLiteral("-preset"), QStringLiteral("veryfast") });
    const CliRun r = lumettaCli({ QStringLiteral("--identify"), leaked, QStringLiteral("--recipients"), m_big,
                                  QStringLiteral("--trace-key"), path(key) });
    // Exit code 1 for no mark found, apart from 0 for a named row and 2 for a usage error.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.startsWith(QStringLiteral("no trace mark found\n")), qPrintable(r.out + r.err));
    // No row of the list may appear in the output.
    QVERIFY2(!r.out.contains(QStringLiteral("example.com")), qPrintable(r.out));
}

void TestTraceIdentify::keyMadeAtFirstUse()
{
    // No key yet: the first run with --trace makes one, readable by its owner alone, and the copy
    // it marks is read with it.
    const QString config = path(QStringLiteral("fresh-config"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The CLI then makes and looks for its key inside the temporary folder instead of the user's
    // own configuration, at fresh-config/lumetta/trace.key.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    const QString key = config + QStringLiteral("/lumetta/trace.key");
    QVERIFY(!QFileInfo::exists(key));
    QVERIFY(QDir().mkpath(path(QStringLiteral("first"))));
    // A 20 s excerpt keeps this marking run short; a non-empty returned path means the encode
    // worked.
    QVERIFY(excerpt(path(QStringLiteral("source.mp4")), QStringLiteral("short.mp4"), 0.0, 20.0,
                    { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-crf"), QStringLiteral("14"),
                      QStringLiteral("-preset"), QStringLiteral("veryfast") })
                .size());
    // No --trace-key is given, so the CLI must make the key itself.
    const CliRun made
        = lumettaCli({ QStringLiteral("--trace"), QStringLiteral("--recipients"), path(QStringLiteral("bo.csv")),
                       QStringLiteral("--format"), QStringLiteral("mp4"), QStringLiteral("--dest"),
                       path(QStringLiteral("first")), path(QStringLiteral("short.mp4")) },
                     environment);
    QVERIFY2(made.exitCode == 0, qPrintable(made.out + made.err));
    QVERIFY2(made.err.contains(QStringLiteral("back it up")), qPrintable(made.err));
    QVERIFY(QFileInfo::exists(key));
    // The user bits, which Qt reports for the current user, are masked out; what remains must be
    // exactly owner read and write, with no group or other bits.
    QCOMPARE(QFileInfo(key).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Also without --trace-key: the same environment must lead --identify to the key made above.
    const CliRun named
        = lumettaCli({ QStringLiteral("--identify"), copyOf(QStringLiteral("first"), QStringLiteral("bo@example.com")),
                       QStringLiteral("--recipients"), m_big },
                     environment);
    QVERIFY2(named.exitCode == 0, qPrintable(named.out + named.err));
    QVERIFY(named.out.startsWith(QStringLiteral("email: bo@example.com\n")));
}

void TestTraceIdentify::hostileInputsEnd_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // part of the message on standard error; empty: "no trace mark found"
    QTest::newRow("empty file") << "empty"
                                << "the file is empty";
    // A clip cut at 70% still decodes in part, so the answer is no mark rather than an error; the
    // bit-flipped row is likewise expected to end that way.
    QTest::newRow("mkv cut at 70%") << "cut mkv 70"
                                    << "";
    QTest::newRow("mkv cut before a frame") << "cut mkv 30"
                                            << "No picture of the file could be decoded";
    QTest::newRow("mp4 cut at 50%") << "cut mp4 50"
                                    << "moov atom not found";
    QTest::newRow("bit-flipped") << "flipped 1"
                                 << "";
    QTest::newRow("text named .mkv") << "text"
                                     << "Invalid data";
    QTest::newRow("folder") << "folder"
                            << "not a regular file: a folder";
    QTest::newRow("named pipe") << "fifo"
                                << "not a regular file: a named pipe";
    QTest::newRow("dangling link") << "dangling link"
                                   << "No such file or directory";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero"
                                       << "not a regular file: a character device";
    QTest::newRow("header of 30000x30000") << "30000x30000"
                                           << "Picture size 30000x30000 is invalid";
    // The header claims far more time than the frames hold; the run must still end within the
    // timeout below.
    QTest::newRow("header of 100 hours, 2 s of frames") << "100 hours stated"
                                                        << "";
}

void TestTraceIdentify::hostileInputsEnd()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // A fresh folder per data row, so one row's damaged file cannot affect the next.
    static int number = 0;
    const QString folder = path(QStringLiteral("hostile%1").arg(++number));
    QVERIFY(QDir().mkpath(folder));
    const QString mkv = path(QStringLiteral("clip.mkv"));
    const QString mp4 = path(QStringLiteral("clip.mp4"));
    const QString longer = path(QStringLiteral("long.mkv"));
    // Made only on the first row; long.mkv exists only when all three clips were made, since the
    // && stops at the first failure.
    if (!QFileInfo::exists(longer))
        QVERIFY(makeClip(mkv) && makeClip(mp4) && makeClip(longer, 2));
    // The returned path is what --identify reads; an empty one means the input could not be made.
    const QString damaged = hostileinputs::make(kind, folder, mkv, mp4, longer);
    QVERIFY(!damaged.isEmpty());
    QElapsedTimer clock;
    clock.start();
    // One minute instead of five, so a hang fails quickly as exitCode -1 against the expected 1.
    const CliRun r = lumettaCli({ QStringLiteral("--identify"), damaged, QStringLiteral("--recipients"), m_big,
                                  QStringLiteral("--trace-key"), path(QStringLiteral("trace.key")) },
                                QProcessEnvironment::systemEnvironment(), 60000);
    QCOMPARE(r.exitCode, 1);
    if (reason.isEmpty()) {
        QVERIFY2(r.out.startsWith(QStringLiteral("no trace mark found\n")), qPrintable(r.out + r.err));
    } else {
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        // The message must also name the file, in the platform's own separators.
        QVERIFY2(r.err.contains(QDir::toNativeSeparators(damaged)), qPrintable(r.err));
    }
}

void TestTraceIdentify::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("without a list") << QStringList { QStringLiteral("--identify"), QStringLiteral("x.mp4") }
                                    << "--identify needs --recipients";
    // @big is swapped for the 1000-row list's path in usage(), so a CSV passed as the key must be
    // rejected.
    QTest::newRow("a key that is none") << QStringList { QStringLiteral("--identify"),   QStringLiteral("x.mp4"),
                                                         QStringLiteral("--recipients"), QStringLiteral("@big"),
                                                         QStringLiteral("--trace-key"),  QStringLiteral("@big") }
                                        << "cannot be used";
    QTest::newRow("--trace without a list")
        << QStringList { QStringLiteral("--trace"), QStringLiteral("x.mp4") } << "--trace needs --recipients";
}

void TestTraceIdentify::usage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    args.replaceInStrings(QStringLiteral("@big"), m_big);
    const CliRun r = lumettaCli(args);
    // Exit code 2 for every misuse of the options.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestTraceIdentify)
#include "tst_traceidentify.moc"
