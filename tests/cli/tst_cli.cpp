/*
 * Runs the command-line program as a child process and checks everything it leaves behind. That
 * means the exit code (0 when all is done, 1 when a row failed or was stopped, 2 for bad usage),
 * the tab-separated status lines on standard output, the log and JSON-lines report files, and the
 * exact contents of the destination folder. initTestCase makes one clip and two small recipient
 * lists in the shared m_dir, which cli also uses as its default working folder, so rows naming
 * "clip.mp4" resolve there. Several tests rebuild the expected encode with the library's own
 * planner and compare decoded frames byte for byte. The signal tests start the program in its own
 * process group and signal it directly.
 */
#include "testpaths.h"
#include "videotools.h"
#include "engine/recipients.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <sys/stat.h>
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
    void sameAsInputAndNamePattern();
    void styleOptions();
    void timecodeTakesTheClipsRate();
    void missingLogoIsAnErrorPerRow();
    void motionAndTiming();
    void recipientsCopies();
    void recipientFieldsNameTheOutputs_data();
    void recipientFieldsNameTheOutputs();
    void stopsOnSignal_data();
    void stopsOnSignal();
    void listsAndShards();
    void report();
    void skipDoneRedoesOnlyWhatIsMissing();
    void interruptKillsAnEncoderThatIgnoresIt();
    void namedPipeIsAnErrorAndTheNextIsDone();
    void stalledEncoderEndsAnError();

private:
    Result cli(const QStringList& args, const QString& workingFolder = {}, const QStringList& environment = {},
               const QByteArray& input = {});

    // Shared by all slots: it holds the clip and the CSV files, and badUsage and recipientsCopies
    // check that its listing does not change.
    QTemporaryDir m_dir;
    QString m_clip;
};

// The program under test is taken from the build's binary folder, not from the search path.
static QString program()
{
    return testpaths::binDir() + QStringLiteral("/lumetta-cli");
}

// environment: NAME=value entries added to a copy of this process's, from which any Slurm array
// variables are taken out first.
Result TestCli::cli(const QStringList& args, const QString& workingFolder, const QStringList& environment,
                    const QByteArray& input)
{
    QProcess p;
    p.setProgram(program());
    p.setArguments(args);
    // An empty workingFolder falls back to the shared m_dir, which is where relative names in the
    // test rows point.
    p.setWorkingDirectory(workingFolder.isEmpty() ? m_dir.path() : workingFolder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Array variables inherited from a batch job running the tests would otherwise feed
    // --shard=auto. listsAndShards sets them explicitly, and the shard-auto usage row expects them
    // to be absent.
    for (const QString& name : env.keys()) {
        if (name.startsWith(QLatin1String("SLURM_ARRAY")))
            env.remove(name);
    }
    // Splits at the first '=' only, so "A=b=c" sets A to "b=c".
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.start();
    // Standard input is written and closed only for a non-null input, so --from - reads to a real
    // end. Every other run leaves the channel open.
    if (!input.isNull()) {
        p.write(input);
        p.closeWriteChannel();
    }
    Result r;
    // After 60 s without an exit, the Result is returned as default-constructed, without reading
    // any output.
    if (!p.waitForFinished(60000))
        return r;
    // A crash reports -1, so it can never pass for the 0, 1 or 2 that the tests expect.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// One JSON object per report line. Skipping empty parts drops the empty piece after the final
// newline.
static QStringList jsonLines(const QString& path)
{
    return QString::fromUtf8(fileBytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Malformed JSON gives an empty object, so later lookups read as undefined: an empty string or
// zero.
static QJsonObject json(const QString& line)
{
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

// The file's inode number, or 0 when stat fails. An equal inode plus equal bytes show that a file
// was left in place rather than rewritten or replaced.
static qulonglong inode(const QString& path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qulonglong(st.st_ino) : 0;
}

void TestCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // One clip is made once for all slots; later tests copy it under other names instead of
    // encoding again.
    m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(m_clip));
    writeFile(m_dir.filePath(QStringLiteral("empty.csv")), QByteArray());
    // A header line with no data rows, used by the "lists no recipient" errors.
    writeFile(m_dir.filePath(QStringLiteral("header.csv")), QByteArray("email,Company\r\n"));
}

void TestCli::badUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString clip = QStringLiteral("clip.mp4");
    // Paths in these rows are relative and resolve against m_dir, cli's default working folder.
    // Each message column is matched as a substring of standard error.
    QTest::newRow("unknown option") << QStringList { QStringLiteral("--colour"), clip } << "Unknown option 'colour'";
    QTest::newRow("size too small") << QStringList { QStringLiteral("--size"), QStringLiteral("0"), clip } << "--size";
    QTest::newRow("size too large") << QStringList { QStringLiteral("--size=10000"), clip } << "--size";
    QTest::newRow("size not a number") << QStringList { QStringLiteral("--size=big"), clip } << "--size";
    QTest::newRow("stall below 0") << QStringList { QStringLiteral("--stall=-1"), clip } << "--stall";
    QTest::newRow("stall above a day") << QStringList { QStringLiteral("--stall=86401"), clip } << "--stall";
    QTest::newRow("stall not a number") << QStringList { QStringLiteral("--stall=2m"), clip } << "--stall";
    QTest::newRow("no copy per run") << QStringList { QStringLiteral("--copies-per-run=0"), clip } << "--copies-per-run";
    QTest::newRow("copies per run above 64") << QStringList { QStringLiteral("--copies-per-run=65"), clip }
                                             << "--copies-per-run";
    QTest::newRow("unknown corner") << QStringList { QStringLiteral("--corner=middle"), clip } << "unknown corner";
    QTest::newRow("unknown format") << QStringList { QStringLiteral("--format=ogg"), clip }
                                    << "unknown format 'ogg' (use mkv, flv, mov, avi, mpeg, wmv, mp4, webm or same)";
    // A name pattern never leads out of the destination folder, nor names files by a typing slip.
    QTest::newRow("name pattern with a folder")
        << QStringList { QStringLiteral("--output-name=../{name}"), clip } << "--output-name '../{name}'";
    QTest::newRow("name pattern with a backslash")
        << QStringList { QStringLiteral("--output-name=a\\{name}"), clip } << "cannot stand in a file name";
    QTest::newRow("unknown field") << QStringList { QStringLiteral("--output-name={nmae}"), clip }
                                   << "unknown field \"{nmae}\" (use {name}, {date}, {format})";
    QTest::newRow("lone brace") << QStringList { QStringLiteral("--output-name={name"), clip } << "without its";
    QTest::newRow("empty name pattern") << QStringList { QStringLiteral("--output-name="), clip } << "empty";
    QTest::newRow("missing destination") << QStringList { QStringLiteral("--dest=nowhere"), clip }
                                         << "destination folder 'nowhere' does not exist";
    QTest::newRow("missing font") << QStringList { QStringLiteral("--font=none.ttf"), clip } << "font file";
    QTest::newRow("no jobs") << QStringList { QStringLiteral("--jobs=0"), clip } << "--jobs";
    QTest::newRow("jobs neither auto nor a number") << QStringList { QStringLiteral("--jobs=all"), clip } << "--jobs";
    QTest::newRow("no file") << QStringList { QStringLiteral("--text=x") } << "no video file";
    // Each bad value is named in the message.
    const auto bad = [&](const char* row, const char* option, const char* value) {
        QTest::newRow(row) << QStringList { QLatin1String(option), QString::fromUtf8(value), clip }
                           << QStringLiteral("'%1'").arg(QString::fromUtf8(value));
    };
    bad("size percent too large", "--size", "60%");
    bad("size percent too small", "--size", "0.1%");
    bad("size percent not a number", "--size", "x%");
    bad("unknown colour", "--color", "chartreux");
    bad("short hex colour", "--box-color", "#12345");
    bad("outline colour", "--outline-color", "0x00ff00");
    bad("opacity too large", "--opacity", "101");
    bad("box opacity negative", "--box-opacity", "-1");
    bad("logo opacity", "--logo-opacity", "half");
    bad("box neither on nor off", "--box", "maybe");
    bad("outline not a number", "--outline", "thick");
    bad("margin negative", "--margin", "-3");
    bad("unknown position", "--position", "middle");
    bad("corner is only the four corners", "--corner", "center");
    bad("logo size zero", "--logo-size", "0");
    bad("timecode before more text", "--text", "{timecode} later");
    bad("unknown motion", "--motion", "spin");
    bad("jump without seconds", "--motion", "jump");
    bad("seed not a number", "--motion-seed", "lucky");
    bad("seed too large", "--motion-seed", "4294967296");
    bad("time not a time", "--show-from", "noon");
    bad("clock seconds past 59", "--show-until", "1:75");
    bad("fade negative", "--fade", "-1");
    QTest::newRow("every without for") << QStringList { QStringLiteral("--show-every=10:00"), clip }
                                       << "--show-every and --show-for go together";
    QTest::newRow("for longer than every")
        << QStringList { QStringLiteral("--show-every=5"), QStringLiteral("--show-for=6"), clip } << "--show-for must";
    QTest::newRow("until before from")
        << QStringList { QStringLiteral("--show-from=1:00"), QStringLiteral("--show-until=30"), clip }
        << "--show-until must come after --show-from";
    QTest::newRow("empty recipients") << QStringList { QStringLiteral("--recipients=empty.csv"), clip }
                                      << "The recipients file \"empty.csv\" is empty";
    QTest::newRow("recipients header only")
        << QStringList { QStringLiteral("--recipients=header.csv"), clip }
        << "The recipients file \"header.csv\" names the fields (email, Company) but lists no recipient";
    QTest::newRow("missing recipients") << QStringList { QStringLiteral("--recipients=none.csv"), clip }
                                        << "Cannot read the recipients file \"none.csv\"";
    // With a header-only list, the recipients error is the message expected, not one about the
    // {phone} field.
    QTest::newRow("output name with an unknown field")
        << QStringList { QStringLiteral("--recipients=header.csv"), QStringLiteral("--output-name={phone}"), clip }
        << "lists no recipient";
    QTest::newRow("unknown quality") << QStringList { QStringLiteral("--quality=best"), clip } << "unknown quality";
    // There is no clip argument here, yet the unreadable list is what gets reported rather than
    // the lack of input.
    QTest::newRow("missing list") << QStringList { QStringLiteral("--from=none.txt") }
                                  << "cannot read the list 'none.txt'";
    // Shard indices count from 0, so 4/4 lies past the last of four tasks.
    QTest::newRow("shard past the end") << QStringList { QStringLiteral("--shard=4/4"), clip } << "--shard must be K/N";
    QTest::newRow("shard auto outside an array")
        << QStringList { QStringLiteral("--shard=auto"), clip } << "SLURM_ARRAY_TASK_ID";
    QTest::newRow("report in a missing folder")
        << QStringList { QStringLiteral("--report=nowhere/r.jsonl"), clip } << "cannot write the report";
}

void TestCli::badUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // A snapshot of m_dir, so the slot can prove that a usage error writes nothing, not even a
    // partial output.
    const QStringList before = entries(m_dir.path());
    const Result r = cli(args);
    // Usage errors end with code 2, which keeps them apart from the 1 of failed rows.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    QCOMPARE(entries(m_dir.path()), before);
}

void TestCli::version()
{
    const Result r = cli({ QStringLiteral("--version") });
    QCOMPARE(r.exitCode, 0);
    // The output is trimmed, so a trailing newline does not matter.
    QCOMPARE(QString::fromUtf8(r.out).trimmed(), QStringLiteral("lumetta-cli 1.7"));
}

void TestCli::batch()
{
    QTemporaryDir out;
    // A file with a video name but no video inside makes one row fail in the middle of the batch.
    const QString bad = m_dir.filePath(QStringLiteral("bad.mp4"));
    writeFile(bad, "no video here");
    const QString second = m_dir.filePath(QStringLiteral("second.mp4"));
    // The copy fails when an earlier slot has already left second.mp4 in m_dir, so an existing
    // file is accepted too.
    QVERIFY(QFile::copy(m_clip, second) || QFile::exists(second));
    const QString log = out.filePath(QStringLiteral("run.log"));

    // Three inputs, encoded two at a time. The failing middle row must not stop the others, and
    // the upper-case AVI must still select the .avi container.
    Result r = cli({ QStringLiteral("--text=it's 100%"), QStringLiteral("--corner=bottom-right"),
                     QStringLiteral("--format=AVI"), QStringLiteral("--jobs=2"), QStringLiteral("--dest"), out.path(),
                     QStringLiteral("--log"), log, m_clip, bad, second });
    // One failed row makes the whole run exit 1. The three status lines are still compared by
    // position, in input order, despite the two parallel jobs.
    QCOMPARE(r.exitCode, 1);
    const QStringList lines = QString::fromUtf8(r.out).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("OK\t%1\t-> %2/clip.avi").arg(m_clip, out.path()));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("Error\t") + bad + QLatin1Char('\t')), qPrintable(lines.at(1)));
    // The line must be longer than the bare prefix, so the error carries a reason after the second
    // tab.
    QVERIFY(lines.at(1).size() > bad.size() + 10);
    QCOMPARE(lines.at(2), QStringLiteral("OK\t%1\t-> %2/second.avi").arg(second, out.path()));
    const QString logText = QString::fromUtf8(fileBytes(log));
    // Every input starts processing in the log, but only the two real clips complete.
    QCOMPARE(logText.count(QStringLiteral("Commencing processing...")), 3);
    QCOMPARE(logText.count(QStringLiteral("Processing completed successfully.")), 2);
    // The bottom-right corner shows up as the text position in the logged filter.
    QVERIFY(logText.contains(QStringLiteral(":x=(w-text_w):y=(h-text_h)")));
    // Two encoders side by side share the cores instead of each starting a thread per core.
    const QString share = QString::number(std::max(1, QThread::idealThreadCount() / 2));
    QVERIFY2(logText.contains(QStringLiteral(" -threads %1 -protocol_whitelist file -i ").arg(share))
                 && logText.contains(QStringLiteral(" -filter_complex_threads %1 ").arg(share)),
             qPrintable(logText));

    // Without --format the output is Matroska (.mkv). Here the folder is joined to --dest by '='.
    r = cli({ QStringLiteral("--dest=") + out.path(), m_clip });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("clip.mkv"))));
}

void TestCli::sameAsInputAndNamePattern()
{
    // Two files of one name, each kept in its own container, under one pattern in one folder.
    QTemporaryDir out;
    // A second clip.mp4 in a subfolder, so both inputs give the same {name} and collide in one
    // destination.
    const QString other = m_dir.filePath(QStringLiteral("sub/clip.mp4"));
    QVERIFY(QDir().mkpath(QFileInfo(other).absolutePath()));
    QVERIFY(QFile::copy(m_clip, other) || QFile::exists(other));
    const QString mov = m_dir.filePath(QStringLiteral("clip.mov"));
    // A .mov made by stream copy gives --format=same a second container to keep.
    QCOMPARE(ffmpeg({ QStringLiteral("-i"), m_clip, QStringLiteral("-c"), QStringLiteral("copy"), mov }).exitCode, 0);
    const Result r = cli({ QStringLiteral("--format=same"), QStringLiteral("--output-name={name}-{format}"),
                           QStringLiteral("--dest"), out.path(), m_clip, other, mov });
    QCOMPARE(r.exitCode, 0);
    // The later of two equal names gets " (2)" before the extension. {format} expands to the kept
    // container's extension.
    QCOMPARE(QString::fromUtf8(r.out).trimmed().split(QLatin1Char('\n')),
             (QStringList { QStringLiteral("OK\t%1\t-> %2/clip-mp4.mp4").arg(m_clip, out.path()),
                            QStringLiteral("OK\t%1\t-> %2/clip-mp4 (2).mp4").arg(other, out.path()),
                            QStringLiteral("OK\t%1\t-> %2/clip-mov.mov").arg(mov, out.path()) }));
    // The .mov output is checked by its probed container name, not only by its extension.
    QCOMPARE(formatName(out.filePath(QStringLiteral("clip-mov.mov"))), formatName(mov));
}

void TestCli::styleOptions()
{
    // The command line's look gives the very frame the shared builder gives for the same settings.
    QTemporaryDir out;
    // The logo is a 30x20 half-transparent red RGBA image. The file: prefix makes ffmpeg treat the
    // path as a plain file.
    const QString logo = out.filePath(QStringLiteral("logo.png"));
    QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("color=red@0.5:size=30x20,format=rgba"), QStringLiteral("-frames:v"),
                      QStringLiteral("1"), QStringLiteral("file:") + logo })
                 .exitCode,
             0);
    const Result r
        = cli({ QStringLiteral("--text=Look"), QStringLiteral("--size=12%"), QStringLiteral("--color=#00FF00"),
                QStringLiteral("--opacity=80"), QStringLiteral("--box=on"), QStringLiteral("--box-color=navy"),
                QStringLiteral("--box-opacity=40"), QStringLiteral("--outline=2"),
                QStringLiteral("--outline-color=yellow"), QStringLiteral("--margin=6"),
                QStringLiteral("--position=right"), QStringLiteral("--logo"), logo, QStringLiteral("--logo-size=25%"),
                QStringLiteral("--logo-opacity=70"), QStringLiteral("--dest"), out.path(), m_clip });
    QCOMPARE(r.exitCode, 0);

    // The same look, set directly on WatermarkSettings. Each option above maps to fields here,
    // e.g. --size=12% to sizeInPercent with sizePercent 12, and --position=right to the Right
    // corner.
    WatermarkSettings s;
    s.text = QStringLiteral("Look");
    s.fontFileName = testpaths::binDir() + QStringLiteral("/Font.ttf");
    s.sizeInPercent = true;
    s.sizePercent = 12;
    s.textColor = QStringLiteral("#00FF00");
    s.textOpacity = 80;
    s.boxColor = QStringLiteral("navy");
    s.boxOpacity = 40;
    s.outlineWidth = 2;
    s.outlineColor = QStringLiteral("yellow");
    s.margin = 6;
    s.corner = WatermarkSettings::Right;
    s.logoFile = logo;
    s.logoSizePercent = 25;
    s.logoOpacity = 70;
    const QString expected = out.filePath(QStringLiteral("expected.mkv"));
    // The batch's own planned command, with the stamp reading and writing the planner's labels.
    StampContext context = StampContext::forInput(m_clip);
    context.pictureIn = QStringLiteral("[wm_in]");
    context.pictureOut = QStringLiteral("[wm_out]");
    // The expected file is encoded with the same probe and with s's default format and quality.
    // Any difference in the frame can therefore come only from the stamp.
    const EncodePlan plan
        = CommandPlanner::plan(MediaProbe::probe(m_clip), m_clip, expected, *OutputFormats::find(s.formatText),
                               s.quality, StampFilter::watermarkPiece(StampFilter::plan(s, context)));
    QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
    QCOMPARE(run(QStringLiteral("ffmpeg"), plan.arguments).exitCode, 0);
    // The command line's output is named after the input. Its frame must equal the expected one
    // and differ from the unstamped input's.
    const QByteArray frame = frameBytes(out.filePath(QStringLiteral("clip.mkv")));
    QVERIFY(!frame.isEmpty());
    QVERIFY(frame == frameBytes(expected));
    QVERIFY(frame != frameBytes(m_clip));
}

void TestCli::timecodeTakesTheClipsRate()
{
    // The rate comes from the probed input: frame 30 of a 25 fps clip reads 00:00:01:05
    // (at 30 fps it would read 00:00:01:00).
    QTemporaryDir out;
    const QString clip = out.filePath(QStringLiteral("long.mp4"));
    // This slot makes its own clip in out, and it must reach frame 30 for the check below.
    QVERIFY(makeClip(clip, 2));
    QCOMPARE(cli({ QStringLiteral("--text=TC {timecode}"), QStringLiteral("--dest"), out.path(), clip }).exitCode, 0);

    WatermarkSettings s;
    s.text = QStringLiteral("TC {timecode}");
    s.fontFileName = testpaths::binDir() + QStringLiteral("/Font.ttf");
    StampContext context = StampContext::forInput(clip);
    // The rate is written in here, while the command line has to find it by probing. A wrong rate
    // would change the timecode text and so the frame.
    context.frameRate = QStringLiteral("25/1");
    context.pictureIn = QStringLiteral("[wm_in]");
    context.pictureOut = QStringLiteral("[wm_out]");
    const QString expected = out.filePath(QStringLiteral("expected.mkv"));
    const EncodePlan plan
        = CommandPlanner::plan(MediaProbe::probe(clip), clip, expected, *OutputFormats::find(s.formatText), s.quality,
                               StampFilter::watermarkPiece(StampFilter::plan(s, context)));
    QCOMPARE(run(QStringLiteral("ffmpeg"), plan.arguments).exitCode, 0);
    const QByteArray frame = frameBytes(out.filePath(QStringLiteral("long.mkv")), 30);
    QVERIFY(!frame.isEmpty());
    QVERIFY(frame == frameBytes(expected, 30));
    // Frame 29 shows a different timecode, so the match at frame 30 cannot come from an unchanging
    // picture.
    QVERIFY(frame != frameBytes(expected, 29));
}

void TestCli::missingLogoIsAnErrorPerRow()
{
    QTemporaryDir out;
    const QString second = m_dir.filePath(QStringLiteral("second.mp4"));
    QVERIFY(QFile::copy(m_clip, second) || QFile::exists(second));
    const QString notPng = out.filePath(QStringLiteral("notes.png"));
    writeFile(notPng, "not a picture");
    // Two ways a logo can fail: it does not exist, or it exists but is not a picture.
    const QStringList logos = { out.filePath(QStringLiteral("nowhere.png")), notPng };
    for (const QString& logo : logos) {
        const Result r = cli({ QStringLiteral("--logo"), logo, QStringLiteral("--dest"), out.path(), m_clip, second });
        // The logo fault is reported on every row, each naming the logo, rather than once as a
        // usage error with code 2.
        QCOMPARE(r.exitCode, 1);
        const QStringList lines = QString::fromUtf8(r.out).trimmed().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        for (const QString& line : lines) {
            QVERIFY2(line.startsWith(QStringLiteral("Error\t")), qPrintable(line));
            QVERIFY2(line.contains(logo), qPrintable(line));
        }
        // Nothing was written without the logo.
        QCOMPARE(entries(out.path()), QStringList { QStringLiteral("notes.png") });
    }
}

void TestCli::relativePathsAndDefaultDestination()
{
    // The encoder runs in the program folder; names given relative to the caller's folder still work.
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("sub")));
    QVERIFY(QFile::copy(m_clip, work.filePath(QStringLiteral("sub/rel.mp4"))));
    // Runs in work with a path relative to it and no --dest. The output lands in that working
    // folder, not next to the input in sub.
    const Result r = cli({ QStringLiteral("sub/rel.mp4") }, work.path());
    QCOMPARE(r.exitCode, 0);
    QVERIFY(decodesCleanly(work.filePath(QStringLiteral("rel.mkv"))));
}

// A jumping mark that shows for 0.8 s of every second: the encoded frames show it at two places, and
// not at all in the gap.
void TestCli::motionAndTiming()
{
    QTemporaryDir out;
    // A flat gray 320x240 clip at 25 fps, so the only near-white pixels belong to the mark.
    const QString clip = m_dir.filePath(QStringLiteral("gray.mp4"));
    QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("color=gray:size=320x240:rate=25:duration=2"), QStringLiteral("-pix_fmt"),
                      QStringLiteral("yuv420p"), QStringLiteral("file:") + clip })
                 .exitCode,
             0);
    // jump:0.4 moves the mark every 0.4 s, and --show-every=1 with --show-for=0.8 hides it for the
    // last 0.2 s of each second. The seed fixes where it jumps.
    const Result r = cli({ QStringLiteral("--text=Mark"), QStringLiteral("--size=20"), QStringLiteral("--motion=jump:0.4"),
                           QStringLiteral("--motion-seed=3"), QStringLiteral("--show-every=1"),
                           QStringLiteral("--show-for=0.8"), QStringLiteral("--dest=") + out.path(), clip });
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QString output = out.filePath(QStringLiteral("gray.mkv"));
    // Where the white box is, in a frame of the output.
    const auto whiteAt = [&](int frame) {
        const QByteArray rgb = frameBytes(output, frame);
        QRect box;
        // Walks packed RGB triplets: pixel index i/3 gives x = index % 320 and y = index / 320.
        // Each pixel bright on all three channels grows the box, which starts as an empty, invalid
        // QRect.
        for (int i = 0; i + 2 < rgb.size(); i += 3) {
            if (uchar(rgb[i]) > 220 && uchar(rgb[i + 1]) > 220 && uchar(rgb[i + 2]) > 220)
                box = box.united(QRect((i / 3) % 320, (i / 3) / 320, 1, 1));
        }
        return box;
    };
    const QRect first = whiteAt(5); // 0.2 s
    const QRect second = whiteAt(15); // 0.6 s, after the first jump
    // Frame n lies at n/25 s. Frames 5 and 15 fall on either side of the 0.4 s jump within one
    // showing, so the box moves but keeps its size.
    QVERIFY(first.isValid() && second.isValid());
    QVERIFY(first.topLeft() != second.topLeft());
    QCOMPARE(first.size(), second.size());
    QVERIFY(!whiteAt(22).isValid()); // 0.88 s: between appearances
    QVERIFY(whiteAt(27).isValid()); // 1.08 s
}

// A spreadsheet's hostile list: each recipient one copy, named in the destination, reported with
// their fields; an array of two tasks makes each copy once; a rerun finds them done.
void TestCli::recipientsCopies()
{
    QTemporaryDir out;
    // A semicolon-separated list with CRLF line ends. It holds a path-like email, doubled quotes
    // inside a quoted field, shell syntax, and a quoted field with a backslash, a newline and a
    // filter-like token.
    const QString csv = m_dir.filePath(QStringLiteral("recipients.csv"));
    writeFile(csv, QByteArray("\xef\xbb\xbf" "email;Company\r\n"
                              "../../etc/x;\"Acme; \"\"Studio\"\"\"\r\n"
                              "b@x.org;\"'; rm -rf ~; '\"\r\n"
                              "\"c@x.org\";\"%{pts}\\\nline two\"\r\n"));
    const QString reportFile = out.filePath(QStringLiteral("report.jsonl"));
    const QStringList common { QStringLiteral("--text={Company} for {email}"), QStringLiteral("--recipients=") + csv,
                               QStringLiteral("--dest=") + out.path(), QStringLiteral("--report=") + reportFile,
                               m_clip };
    // The inputs' folder must stay untouched: no copy may land beside the clip.
    const QStringList before = entries(m_dir.path());
    const Result r = cli(common);
    QVERIFY2(r.exitCode == 0, QByteArray(r.err + r.out).constData());
    QCOMPARE(entries(m_dir.path()), before);
    QStringList outputs = entries(out.path());
    outputs.removeAll(QStringLiteral("report.jsonl"));
    // Three rows give three copies, each named "clip - " followed by the address in its name-safe
    // form.
    QCOMPARE(outputs.size(), 3);
    for (const QString& name : outputs) {
        QVERIFY2(name.startsWith(QLatin1String("clip - ")) && name.endsWith(QLatin1String(".mkv")), qPrintable(name));
        QVERIFY(!name.contains(QLatin1String("..")));
        QVERIFY(decodesCleanly(out.filePath(name)));
    }
    QVERIFY(outputs.contains(QStringLiteral("clip - b@x.org.mkv")));
    // The path-like address only survives as a flattened name containing etc_x, and no file
    // appears two levels above out.
    QVERIFY(std::any_of(outputs.begin(), outputs.end(), [](const QString& n) { return n.contains(QLatin1String("etc_x")); }));
    QVERIFY(!QFileInfo::exists(QDir(out.path()).absoluteFilePath(QStringLiteral("../../etc/x.mkv"))));

    // One line per copy, with the recipient's fields as the file gave them.
    QStringList lines = jsonLines(reportFile);
    QCOMPARE(lines.size(), 3);
    QSet<QString> companies;
    for (const QString& line : lines) {
        const QJsonObject o = json(line);
        QCOMPARE(o.value(QStringLiteral("status")).toString(), QStringLiteral("OK"));
        const QJsonObject who = o.value(QStringLiteral("recipient")).toObject();
        // Each recipient object holds exactly the two header fields. The set below checks their
        // values, unescaped as the CSV gave them.
        QCOMPARE(who.keys().size(), 2);
        companies.insert(who.value(QStringLiteral("Company")).toString());
        QVERIFY(QFileInfo(o.value(QStringLiteral("output")).toString()).fileName().contains(
            Recipients::nameSafe(who.value(QStringLiteral("email")).toString())));
    }
    QCOMPARE(companies, (QSet<QString> { QStringLiteral("Acme; \"Studio\""), QStringLiteral("'; rm -rf ~; '"),
                                         QStringLiteral("%{pts}\\\nline two") }));

    // A rerun leaves every copy as it is.
    const Result again = cli(common + QStringList { QStringLiteral("--skip-done") });
    QCOMPARE(again.exitCode, 0);
    // --skip-done finds all three outputs and reports each as already done, still exiting 0.
    QCOMPARE(QString::fromUtf8(again.out).count(QStringLiteral("already done")), 3);

    // Two tasks of an array: every copy made once.
    QTemporaryDir shared;
    int made = 0;
    // These runs omit --text and --report, yet the same list must give the same output names,
    // split between the two tasks with no overlap.
    for (const QString& task : { QStringLiteral("0/2"), QStringLiteral("1/2") }) {
        const Result part = cli({ QStringLiteral("--recipients=") + csv, QStringLiteral("--shard=") + task,
                                  QStringLiteral("--dest=") + shared.path(), m_clip });
        QCOMPARE(part.exitCode, 0);
        made += int(QString::fromUtf8(part.out).count(QStringLiteral("OK\t")));
    }
    QCOMPARE(made, 3);
    QCOMPARE(entries(shared.path()), outputs);
}

void TestCli::recipientFieldsNameTheOutputs_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("outputs");

    // Values that would climb out of the folder, make one, or hold what no name may; two recipients
    // of one company share a name and the later one is numbered.
    const QStringList byCompany { QStringLiteral("Acme (2).mkv"), QStringLiteral("Acme.mkv"), QStringLiteral("_.mkv"),
                                  QStringLiteral("__x.mkv"), QStringLiteral("a_b.mkv") };
    // The same list with either separator must give the same names.
    QTest::newRow("comma, {company}") << ","
                                      << "{company}" << byCompany;
    QTest::newRow("semicolon, {company}") << ";"
                                          << "{company}" << byCompany;
    // {name} stays the input's own, as in the text; the list's column of that name is hidden by it.
    QTest::newRow("comma, {id} {name}") << ","
                                        << "{id} {name}"
                                        << QStringList { QStringLiteral("s1 clip.mkv"), QStringLiteral("s2 clip.mkv"),
                                                         QStringLiteral("s3 clip.mkv"), QStringLiteral("s4 clip.mkv"),
                                                         QStringLiteral("s5 clip.mkv") };
}

void TestCli::recipientFieldsNameTheOutputs()
{
    QFETCH(QString, separator);
    QFETCH(QString, pattern);
    QFETCH(QStringList, outputs);
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const QString csv = folder.filePath(QStringLiteral("list.csv"));
    QStringList lines {
        QStringLiteral("id,name,company"), QStringLiteral("s1,Ann,Acme"), QStringLiteral("s2,Bob,../x"),
        QStringLiteral("s3,Cy,a/b"),       QStringLiteral("s4,Di,:"),     QStringLiteral("s5,Eve,Acme")
    };
    // Every comma becomes the row's separator, header included, and each line ends in CRLF, the
    // last one too.
    writeFile(csv, lines.join(QStringLiteral("\r\n")).replace(QLatin1Char(','), separator).toUtf8() + "\r\n");

    const Result r = cli({ QStringLiteral("--recipients=") + csv, QStringLiteral("--output-name=") + pattern,
                           QStringLiteral("--dest=") + out, m_clip });
    QVERIFY2(r.exitCode == 0, QByteArray(r.err + r.out).constData());
    // All five recipients are stamped, whatever their company value.
    QCOMPARE(QString::fromUtf8(r.out).count(QStringLiteral("OK\t")), 5);
    // Files only, all in the destination itself, and nothing beside it.
    QStringList made = QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Both lists are sorted, so only the set of names is compared; Hidden makes any dot-file count
    // as well.
    made.sort();
    outputs.sort();
    QCOMPARE(made, outputs);
    // The parent holds only the list and out, so no name escaped one level up.
    QCOMPARE(entries(folder.path()), (QStringList { QStringLiteral("list.csv"), QStringLiteral("out") }));
    for (const QString& name : outputs)
        QVERIFY2(decodesCleanly(QDir(out).filePath(name)), qPrintable(name));
}

void TestCli::stopsOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("wholeGroup");
    // wholeGroup false sends the signal to the program alone; true sends it to the program's whole
    // process group, encoder included.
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
    // A 40-second clip, made once and reused by the later rows, so the encode is still running
    // when the signal arrives.
    const QString longClip = m_dir.filePath(QStringLiteral("long.avi"));
    if (!QFile::exists(longClip)) {
        QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc=size=640x480:rate=25:duration=40"), QStringLiteral("-c:v"),
                          QStringLiteral("mpeg4"), longClip })
                     .exitCode,
                 0);
    }
    QTemporaryDir out;
    QProcess p;
    p.setProgram(program());
    QTemporaryDir reportDir;
    const QString reportPath = reportDir.filePath(QStringLiteral("report.jsonl"));
    // One file at a time, so the second file is not reached when the signal comes.
    p.setArguments({ QStringLiteral("--jobs=1"), QStringLiteral("--dest"), out.path(), QStringLiteral("--report"),
                     reportPath, longClip, m_clip });
    // Runs in the child before exec and makes the program lead a new process group. A group signal
    // then reaches it and its encoder but never the test runner.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start();
    QVERIFY(p.waitForStarted());
    // Wait until the encoder writes its temporary file, then ask the program to stop.
    QTRY_VERIFY_WITH_TIMEOUT(
        entries(out.path()).size() == 1 && QFileInfo(out.filePath(entries(out.path()).at(0))).size() > 0, 30000);
    ::kill(wholeGroup ? -pid_t(p.processId()) : pid_t(p.processId()), signal);
    QVERIFY(p.waitForFinished(30000));
    // A normal exit with code 1 shows the program caught the signal and ended on its own rather
    // than being killed by it.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString stdoutText = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(stdoutText.startsWith(QStringLiteral("Stopped\t") + longClip), qPrintable(stdoutText));
    QVERIFY(stdoutText.contains(QStringLiteral("Skipped\t") + m_clip));
    // The temporary file is removed, and the second input was never started.
    QCOMPARE(entries(out.path()), QStringList());
    // The report says the same, so a merged report knows which files are still to do.
    const QStringList report = jsonLines(reportPath);
    QCOMPARE(report.size(), 2);
    // One line per input: Stopped for the interrupted clip, then Skipped for the one never begun.
    QCOMPARE(json(report.at(0)).value(QStringLiteral("status")).toString(), QStringLiteral("Stopped"));
    QCOMPARE(json(report.at(1)).value(QStringLiteral("input")).toString(), m_clip);
    QCOMPARE(json(report.at(1)).value(QStringLiteral("status")).toString(), QStringLiteral("Skipped"));
}

void TestCli::listsAndShards()
{
    // Five files: four in a list (blank lines, Windows line ends), one on the command line. Three
    // tasks each see the list in another order and one reads it from standard input; together
    // they stamp every file exactly once.
    QTemporaryDir work;
    QTemporaryDir out;
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("clips")));
    QStringList names;
    // The names contain a space and are relative to work, where every run takes place.
    for (int i = 0; i < 5; ++i) {
        names.append(QStringLiteral("clips/s%1 x.mp4").arg(i));
        QVERIFY(QFile::copy(m_clip, work.filePath(names.last())));
    }
    // The forward list mixes CRLF and LF with blank lines. The backward list reverses the order
    // and names s1 by absolute path, yet the three tasks together must still cover each file
    // exactly once.
    const QByteArray forward = "clips/s0 x.mp4\r\n\r\nclips/s1 x.mp4\r\nclips/s2 x.mp4\n\nclips/s3 x.mp4";
    const QByteArray backward = "\nclips/s3 x.mp4\nclips/s2 x.mp4\n"
        + work.filePath(QStringLiteral("clips/s1 x.mp4")).toUtf8() + "\nclips/s0 x.mp4\n";
    writeFile(work.filePath(QStringLiteral("list.txt")), forward);

    const QStringList common { QStringLiteral("--dest"), out.path(), QStringLiteral("--jobs=2") };
    const QStringList fromStdin { QStringLiteral("--from"), QStringLiteral("-") };
    // Task 0 takes its index and count from the array variables through --shard=auto, task 1 reads
    // its list from standard input, and task 2 gives its index directly. Each also gets s4 on the
    // command line.
    const QList<Result> runs {
        cli(common + QStringList { QStringLiteral("--shard=auto"), QStringLiteral("--from=list.txt"), names.at(4) },
            work.path(), { QStringLiteral("SLURM_ARRAY_TASK_ID=0"), QStringLiteral("SLURM_ARRAY_TASK_COUNT=3") }),
        cli(common + QStringList { names.at(4), QStringLiteral("--shard=1/3") } + fromStdin, work.path(), {}, backward),
        cli(common + QStringList { QStringLiteral("--shard=2/3"), QStringLiteral("--from=list.txt"), names.at(4) },
            work.path())
    };

    QSet<QString> stamped;
    int lines = 0;
    // Every line must be OK. Counting both the lines and the distinct inputs shows that none was
    // stamped twice and none was left out.
    for (const Result& r : runs) {
        QCOMPARE(r.exitCode, 0);
        for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QVERIFY2(line.startsWith(QStringLiteral("OK\t")), qPrintable(line));
            stamped.insert(line.section(QLatin1Char('\t'), 1, 1));
            ++lines;
        }
    }
    QCOMPARE(lines, 5);
    QCOMPARE(stamped.size(), 5);
    QStringList outputs;
    for (int i = 0; i < 5; ++i)
        outputs.append(QStringLiteral("s%1 x.mkv").arg(i));
    // Output names drop the clips/ folder and take the default .mkv extension.
    QCOMPARE(entries(out.path()), outputs);
}

void TestCli::report()
{
    // An earlier run's line stays; each file adds one line as it ends.
    QTemporaryDir out;
    const QString reportPath = out.filePath(QStringLiteral("report.jsonl"));
    // A line from an earlier run. The new run must append after it, not overwrite it.
    writeFile(reportPath, "{\"input\":\"earlier.mp4\",\"status\":\"OK\"}\n");
    const QString bad = m_dir.filePath(QStringLiteral("not a video.mp4"));
    writeFile(bad, "no video here");

    const Result r = cli({ QStringLiteral("--dest"), out.path(), QStringLiteral("--report"), reportPath, m_clip, bad });
    QCOMPARE(r.exitCode, 1);
    const QStringList lines = jsonLines(reportPath);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(json(lines.at(0)).value(QStringLiteral("input")).toString(), QStringLiteral("earlier.mp4"));

    // Lines come in the order the files end, which parallel encodes do not fix.
    const bool okFirst = json(lines.at(1)).value(QStringLiteral("input")).toString() == m_clip;
    const QJsonObject ok = json(lines.at(okFirst ? 1 : 2));
    QCOMPARE(ok.value(QStringLiteral("input")).toString(), m_clip);
    QCOMPARE(ok.value(QStringLiteral("output")).toString(), out.filePath(QStringLiteral("clip.mkv")));
    QCOMPARE(ok.value(QStringLiteral("status")).toString(), QStringLiteral("OK"));
    // A missing key and an empty string both read as empty here, so either form passes for reason.
    QCOMPARE(ok.value(QStringLiteral("reason")).toString(), QString());
    QVERIFY(ok.value(QStringLiteral("seconds")).toDouble() > 0);
    // The input clip's duration, reported as a number.
    QCOMPARE(ok.value(QStringLiteral("duration")).toDouble(), 1.0);

    const QJsonObject failed = json(lines.at(okFirst ? 2 : 1));
    QCOMPARE(failed.value(QStringLiteral("input")).toString(), bad);
    // isNull holds only for an explicit JSON null, not for an absent key, so the failed line must
    // write output and duration as null.
    QVERIFY(failed.value(QStringLiteral("output")).isNull());
    QCOMPARE(failed.value(QStringLiteral("status")).toString(), QStringLiteral("Error"));
    QVERIFY(!failed.value(QStringLiteral("reason")).toString().isEmpty());
    QVERIFY(failed.value(QStringLiteral("duration")).isNull());
}

void TestCli::skipDoneRedoesOnlyWhatIsMissing()
{
    // A first run stamps three files. Then one output is cut short, as a node that died while
    // copying it would leave it, and one is gone: a resumed run redoes those two only.
    QTemporaryDir out;
    QStringList inputs;
    for (const char* name : { "d0.mp4", "d1.mp4", "d2.mp4" }) {
        inputs.append(m_dir.filePath(QLatin1String(name)));
        QVERIFY(QFile::copy(m_clip, inputs.last()) || QFile::exists(inputs.last()));
    }
    const QStringList args
        = QStringList { QStringLiteral("--dest"), out.path(), QStringLiteral("--skip-done") } + inputs;
    // The first run also uses --skip-done; with nothing done yet, it stamps all three.
    QCOMPARE(cli(args).exitCode, 0);
    const QString kept = out.filePath(QStringLiteral("d0.mkv"));
    const QString cut = out.filePath(QStringLiteral("d1.mkv"));
    // Inode and bytes of d0 are kept from before the resume, to prove later that it was left in
    // place.
    const qulonglong keptInode = inode(kept);
    const QByteArray keptBytes = fileBytes(kept);
    // Halving d1 imitates a truncated copy, which --skip-done must treat as not done.
    QVERIFY(QFile::resize(cut, QFileInfo(cut).size() / 2));
    QVERIFY(QFile::remove(out.filePath(QStringLiteral("d2.mkv"))));

    const QString reportPath = out.filePath(QStringLiteral("resume.jsonl"));
    const Result r = cli(args + QStringList { QStringLiteral("--report"), reportPath });
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = QString::fromUtf8(r.out).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    // Only the intact d0 carries "already done". The cut and the removed outputs are encoded again
    // at the same paths.
    QCOMPARE(lines.at(0), QStringLiteral("OK\t%1\t-> %2\talready done").arg(inputs.at(0), kept));
    QCOMPARE(lines.at(1), QStringLiteral("OK\t%1\t-> %2").arg(inputs.at(1), cut));
    QCOMPARE(lines.at(2), QStringLiteral("OK\t%1\t-> %2").arg(inputs.at(2), out.filePath(QStringLiteral("d2.mkv"))));
    QCOMPARE(inode(kept), keptInode);
    QCOMPARE(fileBytes(kept), keptBytes);
    QVERIFY(decodesCleanly(cut));
    // Frame 24 must be present in the redone d1, on top of it decoding cleanly.
    QVERIFY(frameBytes(cut, 24).size() > 0);

    const QStringList report = jsonLines(reportPath);
    QCOMPARE(report.size(), 3);
    // The skipped file is still reported, as OK with reason "already done" and its input's
    // duration.
    QCOMPARE(json(report.at(0)).value(QStringLiteral("reason")).toString(), QStringLiteral("already done"));
    QCOMPARE(json(report.at(0)).value(QStringLiteral("status")).toString(), QStringLiteral("OK"));
    QCOMPARE(json(report.at(0)).value(QStringLiteral("duration")).toDouble(), 1.0);
}

void TestCli::interruptKillsAnEncoderThatIgnoresIt()
{
    // The only encoder on the search path begins its file and takes no notice of the stop request.
    QTemporaryDir tools;
    // The fake encoder becomes the only ffmpeg: PATH is set to this folder alone, and the copy is
    // made executable for its owner.
    QVERIFY(QFile::copy(testpaths::fixture(QStringLiteral("fakeencoder")), tools.filePath(QStringLiteral("ffmpeg"))));
    QVERIFY(QFile::setPermissions(tools.filePath(QStringLiteral("ffmpeg")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QTemporaryDir out;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), tools.path());
    env.insert(QStringLiteral("FAKE_ENCODER_MODE"), QStringLiteral("stubborn"));
    p.setProcessEnvironment(env);
    p.setProgram(program());
    p.setArguments({ QStringLiteral("--dest"), out.path(), m_clip });
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start();
    QVERIFY(p.waitForStarted());
    // Waits until the encoder's file exists holding exactly its starting bytes, so the interrupt
    // hits a running encode.
    QTRY_VERIFY_WITH_TIMEOUT(entries(out.path()).size() == 1
                                 && fileBytes(out.filePath(entries(out.path()).at(0))) == "partial output",
                             30000);
    // Ctrl+C on a terminal: the whole foreground group.
    ::kill(-pid_t(p.processId()), SIGINT);
    // Killed after the grace time; it would otherwise run for a minute.
    QVERIFY(p.waitForFinished(20000));
    // Even after the encoder has to be killed, the program exits normally with 1 and leaves no
    // partial file.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString stdoutText = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(stdoutText.startsWith(QStringLiteral("Stopped\t") + m_clip), qPrintable(stdoutText));
    QCOMPARE(entries(out.path()), QStringList());
}

void TestCli::namedPipeIsAnErrorAndTheNextIsDone()
{
    // No writer ever opens the pipe: reading it would wait for ever.
    QTemporaryDir in;
    QTemporaryDir out;
    const QString pipe = in.filePath(QStringLiteral("clip.mp4"));
    // A FIFO under a video name, readable only by its owner; mkfifo returns 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString next = in.filePath(QStringLiteral("next.mp4"));
    QVERIFY(QFile::copy(m_clip, next));
    // The pipe is refused with a reason naming its file type, and the batch goes on to the next
    // input.
    const Result r = cli({ QStringLiteral("--dest"), out.path(), pipe, next });
    QCOMPARE(r.exitCode, 1);
    const QStringList lines = QString::fromUtf8(r.out).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("Error\t%1\tnot a regular file: a named pipe").arg(pipe));
    QCOMPARE(lines.at(1), QStringLiteral("OK\t%1\t-> %2").arg(next, out.filePath(QStringLiteral("next.mkv"))));
    QCOMPARE(entries(out.path()), QStringList { QStringLiteral("next.mkv") });
}

void TestCli::stalledEncoderEndsAnError()
{
    // The only encoder on the search path begins its file, then neither reports progress nor
    // takes notice of the request to stop.
    QTemporaryDir tools;
    QVERIFY(QFile::copy(testpaths::fixture(QStringLiteral("fakeencoder")), tools.filePath(QStringLiteral("ffmpeg"))));
    QVERIFY(QFile::setPermissions(tools.filePath(QStringLiteral("ffmpeg")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QTemporaryDir out;
    // --stall 1 allows one second without progress. The fake encoder reports none, so the run ends
    // on that limit instead of waiting for the encoder.
    const Result r = cli({ QStringLiteral("--dest"), out.path(), QStringLiteral("--stall"), QStringLiteral("1"), m_clip },
                         {}, { QStringLiteral("PATH=") + tools.path(), QStringLiteral("FAKE_ENCODER_MODE=stubborn") });
    QCOMPARE(r.exitCode, 1);
    // Exactly one line: the stall is reported as an Error for the clip, not as Stopped, and
    // nothing else is printed.
    QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("Error\t%1\tno progress for 1 s\n").arg(m_clip));
    QCOMPARE(entries(out.path()), QStringList());
}

// Runs the slots under a QCoreApplication, which is enough for QProcess and the QTRY waits.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
