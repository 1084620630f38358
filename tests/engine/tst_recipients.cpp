/*
 * Checks how a recipients list is read, written back and turned into safe file names and seeds,
 * and how the batch engine stamps one copy per recipient. Each slot ending in _data feeds rows to
 * the slot of the same name, which reads them with QFETCH. The copy tests drive a real BatchEngine
 * through stampCopies and wait for batchFinished. They count encoder runs by how often "Commencing
 * processing..." shows in the collected log. They compare pictures with pictureSums, so they need
 * ffmpeg and the Font.ttf found in testpaths::binDir().
 */
#include "engine/batchengine.h"
#include "engine/batchinputs.h"
#include "engine/commandplanner.h"
#include "engine/recipients.h"
#include "testpaths.h"
#include "videotools.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>
#include <optional>

using namespace videotools;

// Rows of values written as plain literals.
static QList<QStringList> table(std::initializer_list<std::initializer_list<const char*>> rows)
{
    QList<QStringList> out;
    for (const auto& row : rows) {
        QStringList values;
        for (const char* v : row)
            values << QString::fromUtf8(v);
        out << values;
    }
    return out;
}

// The recipients list as a user's spreadsheet writes it, and each value stamped and named as typed.
class TestRecipients : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void refusesWithAClearMessage_data();
    void refusesWithAClearMessage();
    void writesWhatItReads();
    void namesStayInTheFolder_data();
    void namesStayInTheFolder();
    void seedsDifferPerRecipient();
    void shardsShareTheCopiesOnce_data();
    void shardsShareTheCopiesOnce();
    void valuesStampedLiterally_data();
    void valuesStampedLiterally();
    void copiesShareOneDecode();
    void failedCopyIsMadeAlone_data();
    void failedCopyIsMadeAlone();
    void removedCopyIsNotKept_data();
    void removedCopyIsNotKept();
};

namespace {

// Results of one batch, in the order the rows were appended, so index r is recipient r; all lists
// stay empty when the batch never starts or times out.
struct CopyRun
{
    QStringList statuses; // per recipient: "OK", or "Error: reason"
    QStringList outputs;
    // Every logAppended text joined in arrival order; tests count marker lines in it rather than
    // parse it.
    QString log;
};

// Stamps clip once per recipient as the batch does, copiesPerRun of them from one decode; each
// recipient's copy goes to destinations[r], or the settings' destination.
CopyRun stampCopies(const QString& clip, const Recipients& recipients, const WatermarkSettings& settings,
                    int copiesPerRun, const QStringList& destinations = {})
{
    BatchEngine engine;
    engine.setProgramFolder(testpaths::binDir());
    engine.setCopiesPerRun(copiesPerRun);
    engine.setSettingsProvider([settings] { return settings; });
    // Rows name their recipient by index into this list, so it is handed over before any
    // appendRow.
    engine.setRecipients(recipients);
    QList<int> ids;
    for (int r = 0; r < recipients.count(); ++r)
        ids << engine.appendRow(clip, r, destinations.value(r));
    CopyRun result;
    // Connected before start so no log text from the first run is lost.
    QObject::connect(&engine, &BatchEngine::logAppended, [&result](const QString& text) { result.log += text; });
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    // A failed start or a run past 240 s returns the empty result, so the caller's comparisons
    // fail instead of the test hanging.
    if (!engine.start() || !finished.wait(240000))
        return result;
    for (const int id : ids) {
        const QString status = engine.rowStatus(id);
        // "OK" stays bare; any other status gets its reason appended, e.g. "Error: No space left
        // on device".
        result.statuses << (status == BatchEngine::statusOk() ? status : status + QStringLiteral(": ") + engine.rowReason(id));
        result.outputs << engine.rowOutput(id);
    }
    return result;
}

// Every decoded picture of a video, one checksum per frame.
QByteArray pictureSums(const QString& video)
{
    // framemd5 prints one checksum line per decoded frame of the first video stream to standard
    // output.
    const Result r = ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + video, QStringLiteral("-map"),
                              QStringLiteral("0:v"), QStringLiteral("-f"), QStringLiteral("framemd5"),
                              QStringLiteral("pipe:1") });
    QByteArray sums;
    for (const QByteArray& line : r.out.split('\n')) {
        if (!line.startsWith('#'))
            sums += line + '\n';
    }
    // A failed decode gives an empty array, which callers reject with isEmpty before comparing.
    return r.exitCode == 0 ? sums : QByteArray();
}

Recipients fourRecipients()
{
    QString error;
    // Output names in the copy tests come out as "clip - Ann.mkv" and so on, from the person
    // values.
    return *Recipients::parse("person,email\nAnn,ann@example.org\nBob,bob@example.org\nCy,cy@example.org\n"
                              "Dee,dee@example.org\n",
                              QStringLiteral("r.csv"), &error);
}

} // namespace

void TestRecipients::reads_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QStringList>>("rows");
    const QStringList two { QStringLiteral("email"), QStringLiteral("Company") };
    // Each row: the raw file bytes, the field names expected from its first line, and the
    // recipient rows expected after it.
    QTest::newRow("plain") << QByteArray("email,Company\na@x.org,Acme\n") << two
                           << table({ { "a@x.org", "Acme" } });
    // Quoted values keep commas and line breaks, and a doubled quote inside becomes one quote.
    QTest::newRow("quotes, comma and line break inside")
        << QByteArray("email,Company\n\"b@x.org\",\"Acme, \"\"The\"\" Studio\nFloor 2\"\n") << two
        << table({ { "b@x.org", "Acme, \"The\" Studio\nFloor 2" } });
    // The byte-order mark is dropped and CRLF ends a line like LF.
    QTest::newRow("byte-order mark and CRLF") << QByteArray("\xef\xbb\xbf" "email,Company\r\nc@x.org,Beta\r\n") << two
                                              << table({ { "c@x.org", "Beta" } });
    // The separator is chosen from the first line: with no comma there, semicolons split and later
    // commas are plain text.
    QTest::newRow("semicolons when the first line has no comma")
        << QByteArray("email;Company\nd@x.org;Gamma, Inc.\n") << two
        << table({ { "d@x.org", "Gamma, Inc." } });
    QTest::newRow("commas when the first line has one")
        << QByteArray("email,Company\ne@x.org,Delta; Sons\n") << two
        << table({ { "e@x.org", "Delta; Sons" } });
    // Blank lines are skipped, a last line without a line end still counts, and a short row is
    // padded with empty values.
    QTest::newRow("no line end at the end, blank lines, a short row")
        << QByteArray("email,Company\n\nf@x.org\n\ng@x.org,Eta") << two
        << table({ { "f@x.org", "" }, { "g@x.org", "Eta" } });
    QTest::newRow("one field") << QByteArray("email\nh@x.org\n") << QStringList { QStringLiteral("email") }
                               << table({ { "h@x.org" } });
    // Shell quoting, filter expansion and a trailing backslash pass through unaltered.
    QTest::newRow("values kept as typed") << QByteArray("email,Company\n' rm -rf ~; ',%{pts}\\\n")
                                          << two << table({ { "' rm -rf ~; '", "%{pts}\\" } });
}

void TestRecipients::reads()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, names);
    QFETCH(QList<QStringList>, rows);
    QString error;
    const auto list = Recipients::parse(csv, QStringLiteral("r.csv"), &error);
    // parse returns an empty optional on refusal and fills error, shown here as the failure text.
    QVERIFY2(list, qPrintable(error));
    QCOMPARE(list->names, names);
    QCOMPARE(list->rows, rows);
}

void TestRecipients::refusesWithAClearMessage_data()
{
    QTest::addColumn<QByteArray>("csv");
    // The message is matched as a substring, so each row gives only the part that tells its case
    // apart.
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << "The recipients file \"r.csv\" is empty";
    QTest::newRow("only blank lines and a mark") << QByteArray("\xef\xbb\xbf\r\n\n") << "is empty";
    // Lines holding only an empty quoted value are blank too.
    QTest::newRow("only quoted blank lines") << QByteArray("\"\"\n\"\"\r\n") << "is empty";
    QTest::newRow("header only") << QByteArray("email,Company\r\n")
                                 << "names the fields (email, Company) but lists no recipient";
    // The line given is the one where the open quote starts.
    QTest::newRow("quote never closed") << QByteArray("email\n\"a@x.org\nb@x.org\n") << "line 2 that never closes";
    QTest::newRow("text after a closing quote") << QByteArray("email\n\"a\"b\n") << "after a closing quote on line 2";
    // Recipients are counted from 1 after the header: "a,b" against one field is recipient 1 with
    // 2 values.
    QTest::newRow("more values than fields") << QByteArray("email\na,b\n") << "2 values for recipient 1";
    // Fields are counted from 1, so the empty name between "email" and "x" is field 2.
    QTest::newRow("unnamed field") << QByteArray("email,,x\na\n") << "no name for field 2";
    QTest::newRow("field twice") << QByteArray("email,email\na,b\n") << "\"email\" twice";
}

void TestRecipients::refusesWithAClearMessage()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!Recipients::parse(csv, QStringLiteral("r.csv"), &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestRecipients::writesWhatItReads()
{
    Recipients list;
    list.names = QStringList { QStringLiteral("email"), QStringLiteral("note") };
    // A value with quotes, CRLF, a comma and a semicolon, plus an empty value, must survive toCsv
    // and parse unchanged.
    list.rows = table({ { "a@x.org", "Acme, \"The\"\r\nStudio; 2" }, { "b@x.org", "" } });
    QString error;
    const auto back = Recipients::parse(list.toCsv(), QStringLiteral("r.csv"), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->names, list.names);
    QCOMPARE(back->rows, list.rows);
}

void TestRecipients::namesStayInTheFolder_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("climbs out") << "../../etc/x";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("backslashes") << "..\\..\\Windows\\x";
    QTest::newRow("dots only") << "..";
    QTest::newRow("three dots") << "...";
    QTest::newRow("control characters") << "a\nb\tc\x01";
    QTest::newRow("drive") << "C:x";
}

void TestRecipients::namesStayInTheFolder()
{
    QFETCH(QString, value);
    const QString safe = Recipients::nameSafe(value);
    // nameSafe leaves no path separator of either platform and no "..", so the result cannot name
    // a parent folder.
    QVERIFY(!safe.contains(QLatin1Char('/')) && !safe.contains(QLatin1Char('\\')));
    QVERIFY(!safe.contains(QLatin1String("..")));
    for (const QChar c : safe)
        QVERIFY(c.unicode() >= 0x20 && c != QLatin1Char(':'));
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).absoluteFilePath(QStringLiteral("clip - ") + safe + QStringLiteral(".mkv"));
    // The name is placed as the output naming does, and after cleanPath its folder must still be
    // the temporary one.
    QCOMPARE(QFileInfo(QDir::cleanPath(path)).absolutePath(), QDir(dir.path()).absolutePath());
}

void TestRecipients::seedsDifferPerRecipient()
{
    Recipients list;
    list.names = QStringList { QStringLiteral("email") };
    list.rows = table({ { "a@x.org" }, { "b@x.org" } });
    // seedFor is deterministic: the same number and fields give the same seed.
    QCOMPARE(Recipients::seedFor(1, list.fields(0)), Recipients::seedFor(1, list.fields(0)));
    QVERIFY(Recipients::seedFor(1, list.fields(0)) != Recipients::seedFor(1, list.fields(1)));
    // Changing only the first argument, 1 to 2, must also change the seed.
    QVERIFY(Recipients::seedFor(1, list.fields(0)) != Recipients::seedFor(2, list.fields(0)));
}

void TestRecipients::shardsShareTheCopiesOnce_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("tasks");
    // files: input paths; copies: recipients per file; tasks: how many shards split the work.
    QTest::newRow("one file, 200 recipients, 8 tasks") << 1 << 200 << 8;
    QTest::newRow("3 files, 5 recipients, 4 tasks") << 3 << 5 << 4;
    QTest::newRow("more tasks than copies") << 2 << 2 << 7;
    QTest::newRow("one task") << 2 << 3 << 1;
}

void TestRecipients::shardsShareTheCopiesOnce()
{
    QFETCH(int, files);
    QFETCH(int, copies);
    QFETCH(int, tasks);
    QStringList paths;
    for (int i = files; i > 0; --i)
        paths << QStringLiteral("/v/clip%1.mp4").arg(i);
    QMultiHash<QString, int> seen;
    int filesInTasks = 0;
    for (int k = 0; k < tasks; ++k) {
        // Shard k of tasks; the result is (path, recipient index) pairs.
        const auto part = BatchInputs::selectCopies(paths, QStringLiteral("/"), { k, tasks }, copies);
        // Evenly: no task takes more than its share, rounded up.
        QVERIFY(part.size() <= (files * copies + tasks - 1) / tasks);
        QSet<QString> touched;
        for (const auto& [path, r] : part) {
            seen.insert(path, r);
            touched.insert(path);
        }
        // Adds how many distinct files this task touches, summed over tasks below.
        filesInTasks += int(touched.size());
    }
    // Each file's copies among as few tasks as can share them: the fewer tasks encode a file, the
    // fewer encodes assembled copies cost.
    QVERIFY(filesInTasks <= files + tasks - 1);
    // QMultiHash keeps repeats, so a pair given to two tasks would push the size above files ×
    // copies.
    QCOMPARE(seen.size(), files * copies);
    for (const QString& p : paths) {
        QList<int> rs = seen.values(p);
        std::sort(rs.begin(), rs.end());
        QList<int> all;
        for (int r = 0; r < copies; ++r)
            all << r;
        // Each file gets every recipient index 0 to copies − 1 exactly once.
        QCOMPARE(rs, all);
    }
}

void TestRecipients::valuesStampedLiterally_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("shell") << "'; rm -rf ~; '";
    QTest::newRow("expansion") << "%{pts}";
    QTest::newRow("backslash") << "\\";
    // Commas, semicolons, brackets, colons and equals signs that would split or label a filter
    // graph if pasted in raw.
    QTest::newRow("graph syntax") << "a,b;[c]:d=e";
}

// {email} in the text is the recipient's value, drawn as the same value read from a file draws it.
void TestRecipients::valuesStampedLiterally()
{
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(clip, 1, QStringLiteral("320x96"), 2));
    const MediaInfo info = MediaProbe::probe(clip);
    const QString font = testpaths::binDir() + QStringLiteral("/Font.ttf");
    WatermarkSettings s;
    s.text = QStringLiteral("To {email}");
    s.fontFileName = font;
    s.fontSize = 16;
    StampContext context = StampContext::forInput(clip);
    context.pictureIn = QStringLiteral("[wm_in]");
    context.pictureOut = QStringLiteral("[wm_out]");
    // The field "email" maps to the row's value, which replaces {email} in the text.
    context.recipient = { { QStringLiteral("email"), value } };
    const WatermarkPiece piece = StampFilter::watermarkPiece(StampFilter::plan(s, context));
    // One frame from frame 0, written as raw rgb24 pixels.
    const EncodePlan plan = CommandPlanner::planFrame(info, clip, 0, QStringLiteral("pipe:1"), formatOf(s), piece,
                                                      QStringLiteral("rgb24"));
    QVERIFY(plan.error.isEmpty());
    QStringList arguments = plan.arguments;
    // The last argument is the output target; pointing it at standard output puts the pixels in
    // stamped.out.
    arguments.last() = QStringLiteral("pipe:1");
    const Result stamped = run(QStringLiteral("ffmpeg"), arguments);
    QCOMPARE(stamped.exitCode, 0);

    const QString textFile = dir.filePath(QStringLiteral("text.txt"));
    // The reference reads its text from a file with expansion=none, so no escaping or expansion
    // applies there.
    writeFile(textFile, (QStringLiteral("To ") + value).toUtf8());
    const Result reference = ffmpeg(
        { QStringLiteral("-i"), QStringLiteral("file:") + clip, QStringLiteral("-vf"),
          QStringLiteral("drawtext=fontsize=16:box=1:fontfile=%1:textfile=%2:expansion=none:x=1:y=1").arg(font, textFile),
          QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
          QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("pipe:1") });
    QCOMPARE(reference.exitCode, 0);
    QVERIFY(!stamped.out.isEmpty());
    // Exact byte equality of both frames' pixels.
    QVERIFY(stamped.out == reference.out);
}

// Four recipients of one file: one encoder run makes all four, and each copy, logo, text and jumping
// path included, is the picture its own run makes.
void TestRecipients::copiesShareOneDecode()
{
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(clip, 2, QStringLiteral("320x240")));
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    // A 32×16 red PNG used as the logo.
    QCOMPARE(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("color=red:size=32x16"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                      QStringLiteral("file:") + logo })
                 .exitCode,
             0);
    WatermarkSettings s;
    s.text = QStringLiteral("For {email}");
    s.fontFileName = testpaths::binDir() + QStringLiteral("/Font.ttf");
    s.fontSize = 14;
    s.logoFile = logo;
    s.motion = WatermarkSettings::Motion::Jump;
    s.jumpSeconds = 0.5;
    const Recipients recipients = fourRecipients();

    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("shared")));
    s.destination = dir.filePath(QStringLiteral("shared"));
    // Four copies per run: the log must show a single encoder run for all four rows.
    const CopyRun shared = stampCopies(clip, recipients, s, 4);
    QCOMPARE(shared.statuses, QStringList(4, QStringLiteral("OK")));
    QCOMPARE(shared.log.count(QStringLiteral("Commencing processing...")), 1);

    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("alone")));
    s.destination = dir.filePath(QStringLiteral("alone"));
    // One copy per run: four encoder runs, one per row.
    const CopyRun alone = stampCopies(clip, recipients, s, 1);
    QCOMPARE(alone.statuses, QStringList(4, QStringLiteral("OK")));
    QCOMPARE(alone.log.count(QStringLiteral("Commencing processing...")), 4);

    QSet<QByteArray> different;
    for (int r = 0; r < 4; ++r) {
        // Both ways name each recipient's file the same.
        QCOMPARE(QFileInfo(shared.outputs.at(r)).fileName(), QFileInfo(alone.outputs.at(r)).fileName());
        QVERIFY(decodesCleanly(shared.outputs.at(r)));
        const QByteArray sums = pictureSums(shared.outputs.at(r));
        QVERIFY(!sums.isEmpty());
        // The shared run's frames match frame by frame the copy made alone.
        QCOMPARE(sums, pictureSums(alone.outputs.at(r)));
        different.insert(sums);
    }
    // Four distinct checksum sets: every recipient's copy differs from the others.
    QCOMPARE(different.size(), 4);
}

void TestRecipients::failedCopyIsMadeAlone_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    // After the run: the copy's output cannot take its place. During it: the copy's disk fills up,
    // which ends the shared run for all four.
    QTest::newRow("output is a folder") << "folder" << "Cannot write";
    QTest::newRow("disk full") << "full" << "No space left on device";
}

void TestRecipients::failedCopyIsMadeAlone()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(clip, 3, QStringLiteral("640x360")));
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out")));
    WatermarkSettings s;
    s.text = QStringLiteral("For {email}");
    s.fontFileName = testpaths::binDir() + QStringLiteral("/Font.ttf");
    s.destination = out;
    QStringList destinations;
    std::optional<SmallDisk> small;
    if (failure == QLatin1String("folder")) {
        // A folder now sits where Cy's output, recipient index 2, would go, so the finished copy
        // cannot take that name.
        QVERIFY(QDir(out).mkpath(QStringLiteral("clip - Cy.mkv/inside")));
    } else {
        const QString disk = dir.filePath(QStringLiteral("small"));
        // A 16 KiB disk; when it cannot be made, error() says why and the case is skipped.
        small.emplace(disk, QStringLiteral("16k"));
        if (!small->error().isEmpty())
            QSKIP(qPrintable(small->error()));
        // Only recipient 2 writes to the small disk; the others use the settings' destination.
        destinations = QStringList { QString(), QString(), disk, QString() };
    }
    const CopyRun result = stampCopies(clip, fourRecipients(), s, 4, destinations);
    QCOMPARE(result.statuses.size(), 4);
    for (int r : { 0, 1, 3 }) {
        QCOMPARE(result.statuses.at(r), QStringLiteral("OK"));
        QVERIFY(decodesCleanly(result.outputs.at(r)));
    }
    QVERIFY2(result.statuses.at(2).startsWith(QStringLiteral("Error: ")) && result.statuses.at(2).contains(reason),
             qPrintable(result.statuses.at(2)));
    // The shared run, then the failed copy once more on its own (all four when the run itself broke).
    QCOMPARE(result.log.count(QStringLiteral("Commencing processing...")), failure == QLatin1String("full") ? 5 : 2);
    QCOMPARE(result.log.count(QStringLiteral("made again on its own")), failure == QLatin1String("full") ? 4 : 1);
    // No temporary file is left anywhere.
    for (const QString& folder : { out, destinations.value(2) }) {
        if (folder.isEmpty())
            continue;
        // Hidden files are listed too, so a leftover dot-named temporary would fail the check.
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(name.endsWith(QLatin1String(".mkv")), qPrintable(name));
    }
}

void TestRecipients::removedCopyIsNotKept_data()
{
    QTest::addColumn<bool>("encoding");
    // false removes the row right after start; true removes it once it reports encoding progress.
    QTest::newRow("while the input is read") << false;
    QTest::newRow("while encoding") << true;
}

// A copy's row removed while its shared run goes on: the others end "OK", and the removed one
// leaves no file at all.
void TestRecipients::removedCopyIsNotKept()
{
    QFETCH(bool, encoding);
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(clip, 4, QStringLiteral("640x360")));
    WatermarkSettings s;
    s.text = QStringLiteral("For {email}");
    s.fontFileName = testpaths::binDir() + QStringLiteral("/Font.ttf");
    s.destination = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out")));
    BatchEngine engine;
    engine.setProgramFolder(testpaths::binDir());
    engine.setSettingsProvider([s] { return s; });
    engine.setRecipients(fourRecipients());
    QList<int> ids;
    for (int r = 0; r < 4; ++r)
        ids << engine.appendRow(clip, r);
    QObject::connect(&engine, &BatchEngine::rowProgressChanged, [&](int id, double fraction) {
        // Removes row 2 at its first positive progress; the row count check keeps later progress
        // signals from removing it again.
        if (encoding && id == ids.at(2) && fraction > 0 && engine.rowCount() == 4)
            engine.removeRow(id);
    });
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QVERIFY(engine.start());
    if (!encoding)
        engine.removeRow(ids.at(2));
    QVERIFY(finished.wait(120000));
    // The removed row is gone from the engine, not just failed.
    QCOMPARE(engine.rowCount(), 3);
    for (const int id : { ids.at(0), ids.at(1), ids.at(3) })
        QCOMPARE(engine.rowStatus(id), BatchEngine::statusOk());
    // Exactly three files remain; Cy's copy, recipient 2, left nothing.
    QCOMPARE(entries(s.destination),
             QStringList({ QStringLiteral("clip - Ann.mkv"), QStringLiteral("clip - Bob.mkv"),
                           QStringLiteral("clip - Dee.mkv") }));
}

// A QCoreApplication event loop without a GUI, which QSignalSpy::wait needs for the engine's
// signals to arrive.
QTEST_GUILESS_MAIN(TestRecipients)
#include "tst_recipients.moc"
