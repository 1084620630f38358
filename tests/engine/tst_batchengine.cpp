/*
 * Exercises BatchEngine end to end. Each test gets fresh input and output folders under one
 * temporary root, copies or generates clips with the ffmpeg helpers and queues rows with
 * appendRow. It then runs the batch until batchFinished and checks each row's status, reason and
 * output path, the log text, and the exact listing of the output folder. setUp must run on each
 * engine before start, since it gives the engine a program folder and a settings provider; tests
 * that change settings install their own provider afterward. Some tests steer a fake encoder
 * through environment variables, or change PATH or folder permissions, and encoderMissing and
 * lateFailureLeavesNoTemporary put those back before their first assertion.
 */
#include "testpaths.h"
#include "videotools.h"
#include "platform/heldfile.h"
#include "engine/batchengine.h"
#include "media/mediaprobe.h"
#include "engine/partfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#ifdef Q_OS_LINUX
#include <sched.h>
#endif

using namespace videotools;

// Qt Test fixture: each private slot is a test function, and each _data slot supplies the rows
// QTest runs its partner with.
class TestBatchEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test and makes the clips the tests share.
    void initTestCase();
    // Runs before every test function and again before every data row.
    void init();
    void hostileFileNames_data();
    void hostileFileNames();
    void neverWritesOverTheInput_data();
    void neverWritesOverTheInput();
    void neverWritesOverAnotherListedFile_data();
    void neverWritesOverAnotherListedFile();
    void corruptInputKeepsOlderOutput();
    void encoderMissing();
    void unusableFontIsAnError_data();
    void unusableFontIsAnError();
    void honestStatus_data();
    void honestStatus();
    void logFraming_data();
    void logFraming();
    void settingsReadPerRow();
    void stopMidFile();
    void stopWhileTheInputIsRead();
    void encoderIgnoringStopIsKilled();
    void lateFailureLeavesNoTemporary_data();
    void lateFailureLeavesNoTemporary();
    void rowsAddedAndRemovedDuringBatch();
    void removingRowsAboveTheRunningOne();
    void sweepsWhatAKilledRunLeft();
    void removingTheRunningRow();
    void namesNeverCollide_data();
    void namesNeverCollide();
    void allFormats_data();
    void allFormats();
    void progress();

private:
    // An engine over the program folder of the build, writing to m_out.
    void setUp(BatchEngine& engine, WatermarkSettings* settings = nullptr);
    // Starts the batch and waits for batchFinished; true only when start succeeded, the signal
    // came within timeoutMs and the engine no longer reports running.
    bool runToEnd(BatchEngine& engine, int timeoutMs = 60000);
    // Copies m_clip, or from when given, into the current input folder under name and returns the
    // new path whether or not the copy worked.
    QString copyClip(const QString& name, const QString& from = {});
    // A 40 s clip for tests that must act while an encode is under way; made on first use, empty
    // if generation failed.
    QString longClip();

    // Root of every file the tests make; it is removed together with the fixture.
    QTemporaryDir m_dir;
    // The reference clip; honestStatus expects it to last 1.00 s.
    QString m_clip;
    QString m_shortClip; // 0.4 s
    // Cache for longClip, empty until a generation succeeds.
    QString m_long;
    // Input folder of the current test or data row, set by init.
    QString m_in;
    // Output folder of the current test or data row, and the default destination from setUp.
    QString m_out;
    // Counts init calls so each test and data row gets unused folders: the third call yields in3
    // and out3.
    int m_case = 0;
};

void TestBatchEngine::initTestCase()
{
    // Nothing else in the fixture can be created without the temporary root.
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(m_clip));
    m_shortClip = m_dir.filePath(QStringLiteral("short.mp4"));
    // Cuts the first 0.4 s of the clip; it is the quick second row in the stop tests and the file
    // the fake encoder hands back in honestStatus.
    QCOMPARE(ffmpeg({QStringLiteral("-i"), m_clip, QStringLiteral("-t"), QStringLiteral("0.4"), m_shortClip}).exitCode,
             0);
}

void TestBatchEngine::init()
{
    // Fresh folders per test (and per data row).
    ++m_case;
    // Numbers are never reused, so files left by an earlier test cannot show up in a later entries
    // check.
    m_in = m_dir.filePath(QStringLiteral("in%1").arg(m_case));
    m_out = m_dir.filePath(QStringLiteral("out%1").arg(m_case));
    QVERIFY(QDir().mkpath(m_in));
    QVERIFY(QDir().mkpath(m_out));
}

void TestBatchEngine::setUp(BatchEngine& engine, WatermarkSettings* settings)
{
    // The build's binary folder is where the engine looks for ffmpeg and for fonts given as bare
    // names; encoderMissing replaces it with an empty folder.
    engine.setProgramFolder(testpaths::binDir());
    WatermarkSettings s;
    s.text = QStringLiteral("Test");
    s.fontSize = 12;
    s.destination = m_out;
    // Gives the defaults back so a caller can change a field and install its own provider; the
    // lambda below keeps its own copy, so later edits to *settings do not reach this engine.
    if (settings)
        *settings = s;
    // settingsReadPerRow shows that the engine calls this provider once per row, not once per
    // batch.
    engine.setSettingsProvider([s] { return s; });
}

bool TestBatchEngine::runToEnd(BatchEngine& engine, int timeoutMs)
{
    // The spy must exist before start, or a batch that ends at once could emit before anyone
    // listens.
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    if (!engine.start())
        return false;
    // A finished signal while isRunning still reports true counts as failure.
    return finished.wait(timeoutMs) && !engine.isRunning();
}

// The scheduling policy of every process whose command line names folder.
static QList<int> schedulingPolicies(const QString& folder)
{
    // Stays empty off Linux and when no process matches.
    QList<int> policies;
#ifdef Q_OS_LINUX
    // pgrep -f matches against whole command lines, so an encoder whose arguments include a path
    // inside the folder is found; pgrep prints one PID per line.
    const Result r = run(QStringLiteral("pgrep"), { QStringLiteral("-f"), folder });
    // Each PID line gives one policy value, in pgrep's order.
    for (const QString& pid : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        policies.append(::sched_getscheduler(pid.toInt()));
#else
    // Other systems return an empty list; stopMidFile checks policies only on Linux.
    Q_UNUSED(folder);
#endif
    return policies;
}

QString TestBatchEngine::copyClip(const QString& name, const QString& from)
{
    const QString path = m_in + QLatin1Char('/') + name;
    // The copy's result is not checked here; a failed copy shows up later as a failing row or
    // listing.
    QFile::copy(from.isEmpty() ? m_clip : from, path);
    return path;
}

// Long enough to be caught while it is encoded.
QString TestBatchEngine::longClip()
{
    // Built once per fixture: 40 s of a 640x480 test pattern at 25 frames per second, long enough
    // for stop and progress tests to catch the encode mid-file.
    if (m_long.isEmpty()) {
        const QString path = m_dir.filePath(QStringLiteral("long.avi"));
        const Result r = ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                 QStringLiteral("testsrc=size=640x480:rate=25:duration=40"), QStringLiteral("-c:v"),
                                 QStringLiteral("mpeg4"), QStringLiteral("-q:v"), QStringLiteral("20"), path});
        // Only a successful generation is cached, so a failure leaves m_long empty and the
        // callers' isEmpty checks fail.
        if (r.exitCode == 0)
            m_long = path;
    }
    return m_long;
}

// Each name must reach the encoder as one literal path: shell syntax would leave a file named
// pwned behind if the name passed through a shell, a leading dash could be read as an option, and
// a colon or pipe prefix could be read as a protocol. The output column is the same name with the
// default mkv extension.
void TestBatchEngine::hostileFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("output");
    QTest::newRow("spaces") << "with space.mp4" << "with space.mkv";
    QTest::newRow("single quote") << "it's.mp4" << "it's.mkv";
    QTest::newRow("double quotes") << "say \"hi\".mp4" << "say \"hi\".mkv";
    QTest::newRow("command substitution") << "$(touch pwned).mp4" << "$(touch pwned).mkv";
    QTest::newRow("backticks") << "`touch pwned`.mp4" << "`touch pwned`.mkv";
    QTest::newRow("shell operators") << "a;touch pwned&b|c.mp4" << "a;touch pwned&b|c.mkv";
    QTest::newRow("leading dash") << "-i.mp4" << "-i.mkv";
    QTest::newRow("protocol-like prefix") << "http:x.mp4" << "http:x.mkv";
    QTest::newRow("concat-like prefix") << "concat:a|b.mp4" << "concat:a|b.mkv";
    QTest::newRow("non-ASCII") << "ünï cödé 日本.mp4" << "ünï cödé 日本.mkv";
    QTest::newRow("backslash") << "a\\b.mp4" << "a\\b.mkv";
}

void TestBatchEngine::hostileFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, output);
    BatchEngine engine;
    setUp(engine);
    // A single row whose input name is the hostile one.
    const int id = engine.appendRow(copyClip(name));
    QVERIFY(runToEnd(engine));
    // Status OK with an empty reason: the name was handled, not just refused.
    QCOMPARE(engine.rowStatus(id), BatchEngine::statusOk());
    QCOMPARE(engine.rowReason(id), QString());
    // Only the expected output exists, with the name unchanged apart from its extension.
    QCOMPARE(entries(m_out), QStringList{output});
    // decodesCleanly reads the output back, so a truncated or garbled file fails even when the
    // status is OK.
    QVERIFY(decodesCleanly(m_out + QLatin1Char('/') + output));
    // Checks each folder a stray command could have run in for the marker file.
    for (const QString& folder : {m_in, m_out, testpaths::binDir(), QDir::currentPath()})
        QVERIFY2(!QFile::exists(folder + QStringLiteral("/pwned")), qPrintable(folder));
}

void TestBatchEngine::neverWritesOverTheInput_data()
{
    // Whether the destination is the input folder itself or a symbolic link to it, which the
    // engine must resolve to see they are the same folder.
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("same folder") << false;
    QTest::newRow("destination is a link to the input's folder") << true;
}

void TestBatchEngine::neverWritesOverTheInput()
{
    QFETCH(bool, throughLink);
    // An mkv input whose default mkv output name in its own folder would be the input itself.
    const QString input = copyClip(QStringLiteral("trip.mkv"));
    const QByteArray before = fileBytes(input);
    QString destination = m_in;
    if (throughLink) {
        destination = m_out + QStringLiteral("/link");
        // The symlink arguments are target then link, so out/link points at the input folder.
        std::filesystem::create_directory_symlink(QFile::encodeName(m_in).toStdString(),
                                                  QFile::encodeName(destination).toStdString());
    }
    BatchEngine engine;
    WatermarkSettings s;
    setUp(engine, &s);
    s.destination = destination;
    // Installs a provider with the changed destination; the provider from setUp would still return
    // m_out.
    engine.setSettingsProvider([s] { return s; });
    const int id = engine.appendRow(input);
    QVERIFY(runToEnd(engine));
    QCOMPARE(engine.rowStatus(id), BatchEngine::statusOk());
    // The plain name would be the input, so the output is numbered; the path keeps the link form
    // the settings gave, not the resolved folder.
    QCOMPARE(engine.rowOutput(id), destination + QStringLiteral("/trip (1).mkv"));
    // The input's bytes are unchanged, so nothing wrote over it.
    QCOMPARE(fileBytes(input), before);
    // Written through the link, the numbered file is in the real input folder; the list is sorted,
    // and the space in "trip (1)" sorts before the dot in "trip.mkv".
    QCOMPARE(entries(m_in), (QStringList{QStringLiteral("trip (1).mkv"), QStringLiteral("trip.mkv")}));
}

void TestBatchEngine::neverWritesOverAnotherListedFile_data()
{
    // How the future output is listed as a row: its own path, a symbolic link or a hard link, each
    // naming the same file.
    QTest::addColumn<QString>("listedAs");
    QTest::newRow("its own path") << "";
    QTest::newRow("a symbolic link") << "symbolic";
    QTest::newRow("a hard link") << "hard";
}

void TestBatchEngine::neverWritesOverAnotherListedFile()
{
    // x.mp4 would become out/x.mkv, which is itself waiting in the list, under some name.
    QFETCH(QString, listedAs);
    const QString output = m_out + QStringLiteral("/x.mkv");
    // The file x.mp4 would become already exists and is queued as the second row.
    QVERIFY(QFile::copy(m_clip, output));
    const QByteArray before = fileBytes(output);
    QString listed = output;
    if (!listedAs.isEmpty()) {
        listed = m_in + QStringLiteral("/alias.mkv");
        if (listedAs == QLatin1String("symbolic"))
            QVERIFY(QFile::link(output, listed));
        else
            std::filesystem::create_hard_link(QFile::encodeName(output).toStdString(),
                                              QFile::encodeName(listed).toStdString());
    }
    BatchEngine engine;
    setUp(engine);
    const int first = engine.appendRow(copyClip(QStringLiteral("x.mp4")));
    // The second row is out/x.mkv under one of its names.
    const int second = engine.appendRow(listed);
    QString log;
    connect(&engine, &BatchEngine::logAppended, this, [&log](const QString& text) { log += text; });
    QVERIFY(runToEnd(engine));
    // The next free number instead, and the log says why.
    QCOMPARE(engine.rowStatus(first), BatchEngine::statusOk());
    // x.mkv is a listed file, so the output is numbered; outside the input folder numbering starts
    // at (2), as namesNeverCollide also expects.
    QCOMPARE(QFileInfo(engine.rowOutput(first)).fileName(), QStringLiteral("x (2).mkv"));
    QVERIFY2(log.contains(QStringLiteral("Renamed: the output is \"x (2).mkv\", as \"x.mkv\" is another file of the "
                                         "list.")),
             qPrintable(log));
    // The second row is encoded too, and x.mkv keeps the bytes it had, so neither row wrote over
    // it.
    QCOMPARE(engine.rowStatus(second), BatchEngine::statusOk());
    QCOMPARE(fileBytes(output), before);
}

void TestBatchEngine::corruptInputKeepsOlderOutput()
{
    const QString bad = m_in + QStringLiteral("/bad.mp4");
    // 4096 bytes of one repeated value, content the test expects ffmpeg to refuse with an "Invalid
    // data" message.
    writeFile(bad, QByteArray(4096, '\x5a'));
    const QString older = m_out + QStringLiteral("/bad.mkv");
    // An earlier result under the name the new output would take.
    writeFile(older, "older result");

    BatchEngine engine;
    setUp(engine);
    const int id = engine.appendRow(bad);
    QVERIFY(runToEnd(engine));
    QCOMPARE(engine.rowStatus(id), BatchEngine::statusError());
    QVERIFY2(engine.rowReason(id).contains(QStringLiteral("Invalid data")), qPrintable(engine.rowReason(id)));
    // The failed row leaves no temporary and no new file, and the older result keeps its bytes.
    QCOMPARE(entries(m_out), QStringList{QStringLiteral("bad.mkv")});
    QCOMPARE(fileBytes(older), QByteArray("older result"));
}

void TestBatchEngine::encoderMissing()
{
    // Neither the program folder nor the search path has it.
    QTemporaryDir empty;
    // Saved so the real search path can be put back after the run.
    const QByteArray path = qgetenv("PATH");
    // PATH now holds only an empty folder, so no ffmpeg can be found by search.
    qputenv("PATH", QFile::encodeName(empty.path()));
    BatchEngine engine;
    setUp(engine);
    // Overrides the program folder setUp gave, leaving no ffmpeg beside the program either.
    engine.setProgramFolder(empty.path());
    QString log;
    connect(&engine, &BatchEngine::logAppended, this, [&log](const QString& t) { log += t; });
    const int a = engine.appendRow(copyClip(QStringLiteral("a.mp4")));
    const int b = engine.appendRow(copyClip(QStringLiteral("b.mp4")));
    // The result is held so PATH is put back before any assertion can end the test.
    const bool ended = runToEnd(engine);
    qputenv("PATH", path);
    QVERIFY(ended);
    for (const int id : {a, b}) {
        QCOMPARE(engine.rowStatus(id), BatchEngine::statusError());
        QVERIFY(engine.rowReason(id).contains(QStringLiteral("ffmpeg was not found")));
    }
    // Each row logs its start and then the failure, so the pair occurs twice in all: after row a
    // fails, the batch goes on to row b.
    QCOMPARE(log.count(QStringLiteral("Commencing processing...\nProcessing failed: ffmpeg was not found")), 2);
    // Neither row produced a file.
    QCOMPARE(entries(m_out), QStringList());
}

void TestBatchEngine::unusableFontIsAnError_data()
{
    QTest::addColumn<QString>("font"); // in the input folder, or a bare name the program folder lacks
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file that is not a font") << "notes.ttf"
                                               << "cannot be read as a font";
    QTest::newRow("a font missing from the program folder") << "missing-font.ttf"
                                                            << "does not exist";
}

void TestBatchEngine::unusableFontIsAnError()
{
    // The encoder would quietly draw the text in a system font instead: the output is not what was asked.
    QFETCH(QString, font);
    QFETCH(QString, reason);
    // An older output that the failed row must leave alone.
    writeFile(m_out + QStringLiteral("/a.mkv"), "older result");
    BatchEngine engine;
    WatermarkSettings settings;
    setUp(engine, &settings);
    // A real file holding plain text, given by its full path.
    if (font == QLatin1String("notes.ttf")) {
        writeFile(m_in + QLatin1Char('/') + font, "not a font");
        settings.fontFileName = m_in + QLatin1Char('/') + font;
    } else {
        // A bare name, which the engine looks for in the program folder.
        settings.fontFileName = font;
    }
    // Replaces setUp's provider with settings that carry the font.
    engine.setSettingsProvider([settings] { return settings; });
    const int id = engine.appendRow(copyClip(QStringLiteral("a.mp4")));
    QVERIFY(runToEnd(engine));
    QCOMPARE(engine.rowStatus(id), BatchEngine::statusError());
    // The reason must name the font and say what is wrong with it.
    QVERIFY2(engine.rowReason(id).contains(font) && engine.rowReason(id).contains(reason),
             qPrintable(engine.rowReason(id)));
    // The older output is the only entry and keeps its bytes, so nothing was written or left
    // behind.
    QCOMPARE(entries(m_out), QStringList { QStringLiteral("a.mkv") });
    QCOMPARE(fileBytes(m_out + QStringLiteral("/a.mkv")), QByteArray("older result"));
}

void TestBatchEngine::honestStatus_data()
{
    // Each mode goes to the fake encoder through FAKE_ENCODER_MODE; reason is the row's expected
    // reason, and logged must appear in the log word for word.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("logged");
    // A character split across two reads arrives whole; the last message line is the reason.
    QTest::newRow("failure with message") << "split-utf8" << QStringLiteral("café au lait")
                                          << QStringLiteral("first line\ncafé au lait\nProcessing failed: café au lait\n");
    // With nothing on the encoder's error output, the reason falls back to the exit code.
    QTest::newRow("failure without message") << "silent-fail" << "exit code 4"
                                             << "Commencing processing...\nProcessing failed: exit code 4\n";
    // The encoder reports success but no file exists at the output path.
    QTest::newRow("success without output") << "no-output"
                                            << "ffmpeg wrote no output."
                                            << "Commencing processing...\nProcessing failed: ffmpeg wrote no output.\n";
    // An abnormal end of the encoder process is reported as a crash.
    QTest::newRow("crash") << "crash"
                           << "ffmpeg crashed."
                           << "Commencing processing...\nProcessing failed: ffmpeg crashed.\n";
    // Exit 0 is not enough: the file must hold the whole picture.
    QTest::newRow("success with a shorter output")
        << "short-output" << "The output lasts 0.40 s, the input 1.00 s."
        << "Processing failed: The output lasts 0.40 s, the input 1.00 s.\n";
}

void TestBatchEngine::honestStatus()
{
    QFETCH(QString, mode);
    QFETCH(QString, logged);
    // The fake encoder reads its mode and, for short-output, the file to pass off as its output:
    // the 0.4 s clip against a 1.00 s input.
    qputenv("FAKE_ENCODER_MODE", mode.toUtf8());
    qputenv("FAKE_ENCODER_SOURCE", QFile::encodeName(m_shortClip));
    BatchEngine engine;
    setUp(engine);
    // Runs the fixture in place of ffmpeg for this engine only.
    engine.setEncoderProgram(testpaths::fixture(QStringLiteral("fakeencoder")));
    QString log;
    connect(&engine, &BatchEngine::logAppended, this, [&log](const QString& t) { log += t; });
    const int id = engine.appendRow(copyClip(QStringLiteral("a.mp4")));
    QVERIFY(runToEnd(engine));
    qunsetenv("FAKE_ENCODER_MODE");
    QCOMPARE(engine.rowStatus(id), BatchEngine::statusError());
    // QTEST compares against the reason column of the current data row.
    QTEST(engine.rowReason(id), "reason");
    QVERIFY2(log.contains(logged), qPrintable(log));
    // A failed row never logs the success line.
    QVERIFY(!log.contains(QStringLiteral("Processing completed successfully.")));
    // No output and no temporary file remain.
    QCOMPARE(entries(m_out), QStringList());
}

void TestBatchEngine::logFraming_data()
{
    QTest::addColumn<int>("jobs");
    // Rows run one after another, or all three at once; in both cases each row's log must stay
    // together.
    QTest::newRow("one at a time") << 1;
    QTest::newRow("three at once") << 3;
}

void TestBatchEngine::logFraming()
{
    QFETCH(int, jobs);
    BatchEngine engine;
    setUp(engine);
    engine.setMaxParallel(jobs);
    QString log;
    int pieces = 0;
    // Every piece the engine logs ends with a newline, so pieces never split a line.
    connect(&engine, &BatchEngine::logAppended, this, [&](const QString& t) {
        QVERIFY(t.endsWith(QLatin1Char('\n')));
        log += t;
        ++pieces;
    });
    const QString bad = m_in + QStringLiteral("/b.mp4");
    writeFile(bad, "not a video");
    // The middle row is unreadable, so it fails while the others succeed.
    const QStringList inputs = {copyClip(QStringLiteral("a.mp4")), bad, copyClip(QStringLiteral("c.mp4"))};
    for (const QString& input : inputs)
        engine.appendRow(input);
    QVERIFY(runToEnd(engine));
    // Three rows giving more than three pieces show the log arrives in parts, so the grouping
    // checked below is the engine's work.
    QVERIFY(pieces > 3);

    // Each row's block ends with this line of asterisks followed by a blank line.
    const QString rule = QString(34, QLatin1Char('*'));
    // Three blocks, plus the empty string after the last separator.
    QStringList blocks = log.split(rule + QStringLiteral("\n\n"));
    // Exactly three separators, one per row, even when rows ran in parallel.
    QCOMPARE(blocks.size(), 4);
    QCOMPARE(blocks.last(), QString());
    for (int i = 0; i < 3; ++i) {
        // The first line names the row's input after "file:", in list order.
        const QStringList lines = blocks.at(i).split(QLatin1Char('\n'));
        // Each block belongs to one row, in list order, and holds only that row's run.
        QVERIFY2(lines.at(0).contains(QStringLiteral("file:") + inputs.at(i)), qPrintable(lines.at(0)));
        // The second line starts the run, and the block holds only one such start.
        QCOMPARE(lines.at(1), QStringLiteral("Commencing processing..."));
        QCOMPARE(blocks.at(i).count(QStringLiteral("Commencing processing...")), 1);
        // A block ends with a newline, so the split's last element is empty and the closing
        // message is second to last.
        const QString closing = lines.at(lines.size() - 2);
        if (i == 1)
            QVERIFY(closing.startsWith(QStringLiteral("Processing failed: ")));
        else
            QCOMPARE(closing, QStringLiteral("Processing completed successfully."));
        // The unreadable file is refused before the encoder starts.
        QCOMPARE(lines.at(2).startsWith(QStringLiteral("ffmpeg version")), i != 1);
    }
}

void TestBatchEngine::settingsReadPerRow()
{
    BatchEngine engine;
    WatermarkSettings s;
    setUp(engine, &s);
    int calls = 0;
    // Counts calls: the first returns corner 1 and MKV, every later call corner 4 and AVI.
    engine.setSettingsProvider([&] {
        WatermarkSettings now = s;
        now.corner = ++calls == 1 ? 1 : 4;
        now.formatText = calls == 1 ? QStringLiteral("MKV") : QStringLiteral("AVI");
        return now;
    });
    QString log;
    connect(&engine, &BatchEngine::logAppended, this, [&log](const QString& t) { log += t; });
    engine.appendRow(copyClip(QStringLiteral("a.mp4")));
    engine.appendRow(copyClip(QStringLiteral("b.mp4")));
    QVERIFY(runToEnd(engine));
    // Two rows, two calls: settings are read as each row begins.
    QCOMPARE(calls, 2);
    // The first row followed the MKV setting and the second AVI, so each row used what it read.
    QCOMPARE(entries(m_out), (QStringList{QStringLiteral("a.mkv"), QStringLiteral("b.avi")}));
    const qsizetype second = log.indexOf(QStringLiteral("file:") + m_in + QStringLiteral("/b.mp4"));
    // The log up to the second row's header holds the top-left placement of corner 1; after it,
    // the second row's text sits at the bottom right.
    QVERIFY(log.left(second).contains(QStringLiteral(":x=1:y=1")));
    QVERIFY(log.mid(second).contains(QStringLiteral(":x=(w-text_w):y=(h-text_h)")));
}

void TestBatchEngine::stopMidFile()
{
    // The long clip is needed so stop arrives while the encoder still runs.
    QVERIFY(!longClip().isEmpty());
    BatchEngine engine;
    setUp(engine);
    // Long first, so the stop catches it mid-encode; short second, to show the stop also keeps
    // later rows from starting.
    const int first = engine.appendRow(copyClip(QStringLiteral("long.avi"), m_long));
    const int second = engine.appendRow(copyClip(QStringLiteral("short.mp4")));
    QSignalSpy statuses(&engine, &BatchEngine::rowStatusChanged);
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QList<int> policies;
    const QMetaObject::Connection stopper =
        connect(&engine, &BatchEngine::rowProgressChanged, this, [&](int id, double fraction) {
            // First progress above zero means the encoder is running; policies are sampled once
            // while it still exists, then stop is requested.
            if (id == first && fraction > 0 && policies.isEmpty()) {
                // The encoder writes into m_out, so its command line names that folder and pgrep
                // finds it.
                policies = schedulingPolicies(m_out);
                engine.stop();
            }
        });
    QVERIFY(engine.start());
    QVERIFY(finished.wait(60000));
    // Disconnected so the second run below is not stopped as well.
    disconnect(stopper);
#ifdef Q_OS_LINUX
    // The encoder is background work to the system: it yields the processor to the desktop.
    QVERIFY(!policies.isEmpty());
    for (const int policy : policies)
        QCOMPARE(policy, SCHED_BATCH);
#endif
    // The running row ends as stopped and the second row never started, so its status stays empty;
    // its partial output is gone.
    QCOMPARE(engine.rowStatus(first), BatchEngine::statusStopped());
    QCOMPARE(engine.rowStatus(second), QString());
    QCOMPARE(entries(m_out), QStringList());
    // A new batch starts from a clean state and runs both rows.
    QVERIFY(runToEnd(engine, 120000));
    QCOMPARE(engine.rowStatus(first), BatchEngine::statusOk());
    QCOMPARE(engine.rowStatus(second), BatchEngine::statusOk());
}

void TestBatchEngine::stopWhileTheInputIsRead()
{
    // STOP at once: the input is still being read, no encoder has started.
    writeFile(m_out + QStringLiteral("/a.mkv"), "older result");
    BatchEngine engine;
    setUp(engine);
    const int id = engine.appendRow(copyClip(QStringLiteral("a.mp4")));
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QVERIFY(engine.start());
    // Stop comes at once, before the input has been read.
    engine.stop();
    // batchFinished may already have come during stop, so the spy's count is checked before
    // waiting.
    QVERIFY(finished.size() == 1 || finished.wait(20000));
    QCOMPARE(engine.rowStatus(id), BatchEngine::statusStopped());
    // Whatever the read brings back later starts nothing.
    QTest::qWait(1500);
    QCOMPARE(entries(m_out), QStringList { QStringLiteral("a.mkv") });
    QCOMPARE(fileBytes(m_out + QStringLiteral("/a.mkv")), QByteArray("older result"));
}

void TestBatchEngine::encoderIgnoringStopIsKilled()
{
    // The encoder has begun its file and takes no notice of the polite stop request.
    writeFile(m_out + QStringLiteral("/a.mkv"), "older result");
    // In this mode the fake encoder begins its file and ignores the stop request.
    qputenv("FAKE_ENCODER_MODE", "stubborn");
    BatchEngine engine;
    setUp(engine);
    engine.setEncoderProgram(testpaths::fixture(QStringLiteral("fakeencoder")));
    // Time allowed after the polite request before the encoder is killed.
    engine.setStopGraceMs(500);
    const int id = engine.appendRow(copyClip(QStringLiteral("a.mp4")));
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QVERIFY(engine.start());
    // True once a .part file in the output folder holds the fake encoder's marker text, meaning it
    // has begun writing.
    const auto writing = [this] {
        for (const QString& name : entries(m_out)) {
            if (name.contains(QStringLiteral(".part"))
                && fileBytes(m_out + QLatin1Char('/') + name) == "partial output")
                return true;
        }
        return false;
    };
    // Waits up to 20 s for the encoder to begin writing before stopping.
    QTRY_VERIFY_WITH_TIMEOUT(writing(), 20000);
    engine.stop();
    // Killed once the grace time is over; it would otherwise run for a minute.
    const bool ended = finished.wait(20000);
    qunsetenv("FAKE_ENCODER_MODE");
    QVERIFY(ended);
    QCOMPARE(engine.rowStatus(id), BatchEngine::statusStopped());
    // The partial file is removed and the older output keeps its bytes.
    QCOMPARE(entries(m_out), QStringList { QStringLiteral("a.mkv") });
    QCOMPARE(fileBytes(m_out + QStringLiteral("/a.mkv")), QByteArray("older result"));
}

void TestBatchEngine::lateFailureLeavesNoTemporary_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Both cases fail after the encode, when the result would be put in place; reason is how the
    // row's reason must start.
    QTest::newRow("a folder has the output's name") << "folder in the way"
                                                    << "Cannot write";
    QTest::newRow("destination takes no file") << "read-only destination"
                                               << "Cannot create a file in";
}

void TestBatchEngine::lateFailureLeavesNoTemporary()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    BatchEngine engine;
    WatermarkSettings settings;
    setUp(engine, &settings);
    QString destination = m_out;
    QStringList before;
    if (kind == QLatin1String("folder in the way")) {
        // The encode succeeds; putting the result in place fails.
        QVERIFY(QDir(m_out).mkpath(QStringLiteral("a.mkv")));
        writeFile(m_out + QStringLiteral("/a.mkv/kept.txt"), "kept");
    } else {
        writeFile(m_out + QStringLiteral("/a.mkv"), "older result");
        // Owner may read and enter the folder but not create files in it.
        QVERIFY(QFile::setPermissions(m_out, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(m_out + QStringLiteral("/probe"));
        // If this write still works, the user bypasses permissions, as root does.
        if (probe.open(QIODevice::WriteOnly)) {
            // Running with rights that write into read-only folders: a system folder that takes no file instead.
            probe.close();
            probe.remove();
            QVERIFY(
                QFile::setPermissions(m_out, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
            // A kernel folder tried as a destination that refuses new files; the test is skipped
            // unless it exists and a probe write there fails.
            destination = QStringLiteral("/sys/kernel");
            if (!QFileInfo(destination).isDir()
                || QFile(destination + QStringLiteral("/probe")).open(QIODevice::WriteOnly))
                QSKIP("No folder here refuses new files to this user.");
        }
    }
    // Listing before the run, to prove later that nothing was added or left behind.
    before = entries(destination);
    settings.destination = destination;
    engine.setSettingsProvider([settings] { return settings; });
    QString log;
    connect(&engine, &BatchEngine::logAppended, this, [&log](const QString& t) { log += t; });
    const int id = engine.appendRow(copyClip(QStringLiteral("a.mp4")));
    const bool ended = runToEnd(engine);
    // Write permission comes back before any assertion, so the temporary root can still be
    // deleted.
    QFile::setPermissions(m_out, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(ended);
    QCOMPARE(engine.rowStatus(id), BatchEngine::statusError());
    QVERIFY2(engine.rowReason(id).startsWith(reason), qPrintable(engine.rowReason(id)));
    // The log ends the row with the same reason as the status column.
    QVERIFY2(log.contains(QStringLiteral("Processing failed: ") + reason), qPrintable(log));
    // No temporary file, and what was there before is as it was.
    QCOMPARE(entries(destination), before);
    // The folder in the way keeps its content; the read-only case checks the older output when it
    // is in m_out.
    if (kind == QLatin1String("folder in the way"))
        QCOMPARE(fileBytes(m_out + QStringLiteral("/a.mkv/kept.txt")), QByteArray("kept"));
    else if (destination == m_out)
        QCOMPARE(fileBytes(m_out + QStringLiteral("/a.mkv")), QByteArray("older result"));
}

void TestBatchEngine::rowsAddedAndRemovedDuringBatch()
{
    BatchEngine engine;
    setUp(engine);
    QList<int> ids;
    for (const char* name : {"a.mp4", "b.mp4", "c.mp4", "d.mp4", "e.mp4"})
        ids.append(engine.appendRow(copyClip(QLatin1String(name))));
    int added = -1;
    // Edits the list from inside a status handler while the batch runs.
    connect(&engine, &BatchEngine::rowStatusChanged, this, [&](int id, const QString& status) {
        if (id == ids.at(1) && status == BatchEngine::statusOk()) {
            // Between the second and the third file: the first row and the third go.
            engine.removeRows({ids.at(0), ids.at(2)});
            added = engine.appendRow(copyClip(QStringLiteral("f.mp4")));
        }
    });
    // A path that is already listed is refused with -1.
    QCOMPARE(engine.appendRow(m_in + QStringLiteral("/a.mp4")), -1);
    QVERIFY(runToEnd(engine));
    // The handler ran and the new row got a positive id.
    QVERIFY(added > 0);
    // The removed rows are gone and the new row is last.
    QCOMPARE(engine.rowIds(), (QList<int>{ids.at(1), ids.at(3), ids.at(4), added}));
    for (const int id : engine.rowIds())
        QCOMPARE(engine.rowStatus(id), BatchEngine::statusOk());
    // Rows a and b had finished before the removal, so their outputs stay; c was removed before it
    // started, so there is no c.mkv; the added f ran.
    QCOMPARE(entries(m_out), (QStringList{QStringLiteral("a.mkv"), QStringLiteral("b.mkv"), QStringLiteral("d.mkv"),
                                          QStringLiteral("e.mkv"), QStringLiteral("f.mkv")}));
}

void TestBatchEngine::removingRowsAboveTheRunningOne()
{
    // While the third file runs, the two rows above it go: the batch still reaches the fourth.
    BatchEngine engine;
    setUp(engine);
    QList<int> ids;
    for (const char* name : {"a.mp4", "b.mp4", "c.mp4", "d.mp4"})
        ids.append(engine.appendRow(copyClip(QLatin1String(name))));
    bool removed = false;
    // currentFileChanged gives the running row's position; when the third starts, the two rows
    // above it are removed, once.
    connect(&engine, &BatchEngine::currentFileChanged, this, [&](int number) {
        if (number == 3 && !removed) {
            removed = true;
            engine.removeRows({ids.at(0), ids.at(1)});
        }
    });
    QVERIFY(runToEnd(engine));
    QVERIFY(removed);
    // The two removed rows are gone; the third and fourth remain and both succeed.
    QCOMPARE(engine.rowIds(), (QList<int>{ids.at(2), ids.at(3)}));
    QCOMPARE(engine.rowStatus(ids.at(2)), BatchEngine::statusOk());
    QCOMPARE(engine.rowStatus(ids.at(3)), BatchEngine::statusOk());
    // The removed rows had already finished, so their outputs remain.
    QCOMPARE(entries(m_out), (QStringList{QStringLiteral("a.mkv"), QStringLiteral("b.mkv"), QStringLiteral("c.mkv"),
                                          QStringLiteral("d.mkv")}));
}

void TestBatchEngine::sweepsWhatAKilledRunLeft()
{
    // A temporary output whose owner let go of it is gone after the next batch into that folder.
    platform::HeldFile hold;
    QString error;
    // Makes a temporary output in m_out held through hold; the error text is filled on failure.
    const QString part = PartFiles::create(m_out, QStringLiteral("old"), QStringLiteral("mkv"), hold, &error);
    QVERIFY2(!part.isEmpty(), qPrintable(error));
    // Letting go of it leaves the file as a killed process would.
    hold.release();
    BatchEngine engine;
    setUp(engine);
    engine.appendRow(copyClip(QStringLiteral("a.mp4")));
    engine.appendRow(copyClip(QStringLiteral("b.mp4")));
    QVERIFY(runToEnd(engine));
    // Only the two new outputs remain, so the run removed the released temporary.
    QCOMPARE(entries(m_out), (QStringList{QStringLiteral("a.mkv"), QStringLiteral("b.mkv")}));
}

void TestBatchEngine::removingTheRunningRow()
{
    QVERIFY(!longClip().isEmpty());
    BatchEngine engine;
    setUp(engine);
    const int first = engine.appendRow(copyClip(QStringLiteral("long.avi"), m_long));
    const int second = engine.appendRow(copyClip(QStringLiteral("short.mp4")));
    // Removes the first row as soon as it shows progress, while its encoder is still running.
    connect(&engine, &BatchEngine::rowProgressChanged, this, [&](int id, double fraction) {
        if (id == first && fraction > 0)
            engine.removeRow(first);
    });
    QVERIFY(runToEnd(engine));
    // Only the second row is left, and it still ran.
    QCOMPARE(engine.rowIds(), QList<int>{second});
    QCOMPARE(engine.rowStatus(second), BatchEngine::statusOk());
    // The removed row left no partial file; only the second row's output exists.
    QCOMPARE(entries(m_out), QStringList{QStringLiteral("short.mkv")});
}

void TestBatchEngine::namesNeverCollide_data()
{
    QTest::addColumn<QStringList>("inputs"); // in the input folder; the n-th lasts n seconds
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("intoInputFolder"); // the destination is the input folder itself
    QTest::addColumn<QStringList>("results"); // each row's output name, or "Error"

    // Two inputs share a base name and so one output name; the second is numbered, starting at (2)
    // outside the input folder.
    QTest::newRow("a.mp4 and a.mov into one folder")
        << QStringList { QStringLiteral("a.mp4"), QStringLiteral("a.mov") } << "MKV" << "{name}" << false
        << QStringList { QStringLiteral("a.mkv"), QStringLiteral("a (2).mkv") };
    // A pattern without {name} gives every row the same name, so the second and later rows are
    // numbered.
    QTest::newRow("one name for every file")
        << QStringList { QStringLiteral("a.mp4"), QStringLiteral("b.mp4"), QStringLiteral("c.mp4") } << "MP4"
        << "clip" << false << QStringList { QStringLiteral("clip.mp4"), QStringLiteral("clip (2).mp4"),
                                             QStringLiteral("clip (3).mp4") };
    // {name} and {format} expand, the format lower-cased, and doubled braces give literal braces.
    QTest::newRow("fields") << QStringList { QStringLiteral("a.mp4") } << "WebM" << "{name}-{format}-{{x}}" << false
                            << QStringList { QStringLiteral("a-webm-{x}.webm") };
    // Into their own folder the plain names would be the inputs, so numbering starts at (1).
    QTest::newRow("same as input into the input's folder")
        << QStringList { QStringLiteral("a.mp4"), QStringLiteral("a.mov") } << "Same as input" << "{name}" << true
        << QStringList { QStringLiteral("a (1).mp4"), QStringLiteral("a (1).mov") };
    // A name that is another listed file is passed over, whether of our own making or the plain one.
    QTest::newRow("numbered name is a listed file")
        << QStringList { QStringLiteral("a.mp4"), QStringLiteral("a (1).mp4") } << "Same as input" << "{name}"
        << true << QStringList { QStringLiteral("a (2).mp4"), QStringLiteral("a (1) (1).mp4") };
    // b.mp4 and B/b.mp4 both go to m_in: the first row's name is its own input and becomes (1);
    // the second row's b.mp4 is the first row's input and its (1) is taken, so it becomes (2).
    QTest::newRow("output is another listed file")
        << QStringList { QStringLiteral("b.mp4"), QStringLiteral("B/b.mp4") } << "Same as input"
        << "{name}" << true << QStringList { QStringLiteral("b (1).mp4"), QStringLiteral("b (2).mp4") };
    // a.mkv's output would be itself, so it takes (1); a.mp4 wants a.mkv too, which is listed and
    // whose (1) is taken, so it takes (2).
    QTest::newRow("a.mkv and a.mp4 as MKV into their folder")
        << QStringList { QStringLiteral("a.mkv"), QStringLiteral("a.mp4") } << "MKV"
        << "{name}" << true << QStringList { QStringLiteral("a (1).mkv"), QStringLiteral("a (2).mkv") };
}

void TestBatchEngine::namesNeverCollide()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, format);
    QFETCH(QString, pattern);
    QFETCH(bool, intoInputFolder);
    QFETCH(QStringList, results);
    // Subfolder B exists in every row, so the input folder's listing always includes it.
    QVERIFY(QDir(m_in).mkpath(QStringLiteral("B")));
    QHash<QString, QByteArray> before;
    for (int i = 0; i < inputs.size(); ++i) {
        const QString path = m_in + QLatin1Char('/') + inputs.at(i);
        // The n-th input lasts n seconds, so each output can be matched to its input by duration.
        QVERIFY(makeClip(path, i + 1));
        before.insert(path, fileBytes(path));
    }
    BatchEngine engine;
    WatermarkSettings s;
    setUp(engine, &s);
    s.formatText = format;
    s.outputName = pattern;
    if (intoInputFolder)
        s.destination = m_in;
    engine.setSettingsProvider([s] { return s; });
    // Two rows at once, so one row's name is chosen while another row is still running.
    engine.setMaxParallel(2);
    QString log;
    connect(&engine, &BatchEngine::logAppended, this, [&log](const QString& text) { log += text; });
    QList<int> ids;
    for (const QString& input : inputs)
        ids << engine.appendRow(m_in + QLatin1Char('/') + input);

    // A second run writes the very same names again, replacing its own outputs.
    for (int round = 0; round < 2; ++round) {
        log.clear();
        QVERIFY(runToEnd(engine));
        for (int i = 0; i < ids.size(); ++i) {
            // Rows expected to fail must say their name is another file of the list.
            if (results.at(i) == QLatin1String("Error")) {
                QCOMPARE(engine.rowStatus(ids.at(i)), BatchEngine::statusError());
                QVERIFY2(engine.rowReason(ids.at(i)).contains(QLatin1String("another file of the list")),
                         qPrintable(engine.rowReason(ids.at(i))));
                continue;
            }
            QVERIFY2(engine.rowStatus(ids.at(i)) == BatchEngine::statusOk(), qPrintable(engine.rowReason(ids.at(i))));
            const QString output = engine.rowOutput(ids.at(i));
            QCOMPARE(QFileInfo(output).fileName(), results.at(i));
            // The output sits in the configured destination, compared as absolute paths.
            QCOMPARE(QFileInfo(output).absolutePath(), QFileInfo(s.destination).absoluteFilePath());
            // Each output is its own input's picture: the n-th input lasts n seconds.
            QCOMPARE(qRound(MediaProbe::probe(output).picture.duration), i + 1);
            // Every numbered name is told in the row's log.
            if (results.at(i).contains(QLatin1String(" (")))
                QVERIFY2(log.contains(QStringLiteral("Renamed: the output is \"%1\"").arg(results.at(i))),
                         qPrintable(log));
        }
        // No input was changed by either round.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(fileBytes(it.key()) == it.value(), qPrintable(it.key()));
        // Names with a dot are outputs; an "Error" entry has none and drops out.
        QStringList expected = results.filter(QRegularExpression(QStringLiteral("\\.")));
        if (intoInputFolder)
            expected += inputs.filter(QRegularExpression(QStringLiteral("^[^/]*$"))) + QStringList { QStringLiteral("B") };
        expected.sort();
        QCOMPARE(entries(s.destination), expected);
    }
}

void TestBatchEngine::allFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("container");
    // The format setting, and the container name formatName must report for the output.
    QTest::newRow("MKV") << "MKV" << "matroska,webm";
    QTest::newRow("FLV") << "FLV" << "flv";
    QTest::newRow("MOV") << "MOV" << "mov,mp4,m4a,3gp,3g2,mj2";
    QTest::newRow("AVI") << "AVI" << "avi";
    QTest::newRow("MPEG") << "MPEG" << "mpeg";
    QTest::newRow("WMV") << "WMV" << "asf";
}

void TestBatchEngine::allFormats()
{
    QFETCH(QString, format);
    BatchEngine engine;
    WatermarkSettings s;
    setUp(engine, &s);
    s.formatText = format;
    engine.setSettingsProvider([s] { return s; });
    const int id = engine.appendRow(copyClip(QStringLiteral("clip.mp4")));
    QVERIFY(runToEnd(engine));
    QCOMPARE(engine.rowStatus(id), BatchEngine::statusOk());
    // The output's extension is the format name lower-cased.
    const QString output = m_out + QStringLiteral("/clip.") + format.toLower();
    QCOMPARE(entries(m_out), QStringList{QFileInfo(output).fileName()});
    // QTEST compares with the container column of the current data row.
    QTEST(formatName(output), "container");
    QVERIFY(decodesCleanly(output));
}

void TestBatchEngine::progress()
{
    QVERIFY(!longClip().isEmpty());
    BatchEngine engine;
    setUp(engine);
    // Short row first, so the long row runs while the batch is already past its first half.
    const int first = engine.appendRow(copyClip(QStringLiteral("short.mp4")));
    const int second = engine.appendRow(copyClip(QStringLiteral("long.avi"), m_long));
    QList<double> overall;
    QList<double> rowFractions;
    QList<int> numbers;
    connect(&engine, &BatchEngine::overallProgressChanged, this, [&](double f) { overall.append(f); });
    connect(&engine, &BatchEngine::rowProgressChanged, this, [&](int id, double f) {
        if (id == second)
            rowFractions.append(f);
    });
    // Records each new current file number once; the total is 2 throughout.
    connect(&engine, &BatchEngine::currentFileChanged, this, [&](int number, int total) {
        QCOMPARE(total, 2);
        if (numbers.isEmpty() || numbers.last() != number)
            numbers.append(number);
    });
    QVERIFY(runToEnd(engine, 120000));
    QCOMPARE(engine.rowStatus(first), BatchEngine::statusOk());
    // The current file moved from 1 to 2 and no other number was seen.
    QCOMPARE(numbers, (QList<int>{1, 2}));
    // The long row reports several fractions that never fall, starts below 0.9 and ends at exactly
    // 1.
    QVERIFY(rowFractions.size() > 1);
    QVERIFY(std::is_sorted(rowFractions.begin(), rowFractions.end()));
    QVERIFY(rowFractions.first() < 0.9);
    QCOMPARE(rowFractions.last(), 1.0);
    // While the long file runs, the whole batch is past its first half and climbs to the end.
    QVERIFY(std::any_of(overall.begin(), overall.end(), [](double f) { return f > 0.5 && f < 1.0; }));
    QCOMPARE(overall.last(), 1.0);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestBatchEngine)
#include "tst_batchengine.moc"
