/*
 * Checks BatchReport, which records one JSON line per processed input. line() turns an Entry into
 * that line, and open() followed by write() appends it to a report file. lineIsJson parses each
 * formatted line back and compares every field, including names with quotes, control characters
 * and line ends. concurrentWritersKeepWholeLines runs four reports on one file from four threads
 * and checks that no line is torn or lost. appendsToAnEarlierReport checks that open keeps what
 * the file already holds.
 */
#include "engine/batchreport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class TestBatchReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineIsJson_data();
    void lineIsJson();
    void concurrentWritersKeepWholeLines();
    void appendsToAnEarlierReport();
};

void TestBatchReport::lineIsJson_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("duration");
    QTest::newRow("OK") << "/v/a.mp4"
                        << "/o/a.mkv"
                        << "OK"
                        << "" << 1.25 << 12.5;
    // An empty output and a negative duration stand for "none" and "unknown"; lineIsJson expects
    // both to come out as JSON null.
    QTest::newRow("Error with an unknown duration") << "/v/bad.mp4"
                                                    << ""
                                                    << "Error"
                                                    << "Invalid data found when processing input" << 0.5 << -1.0;
    // The embedded line feed must be escaped, or the entry would split into two lines of the
    // report.
    QTest::newRow("quotes, backslashes, tabs and line ends in names") << "/v/it's \"x\"\t\\y\nz.mp4"
                                                                      << "/o/it's \"x\"\t\\y\nz.mkv"
                                                                      << "OK"
                                                                      << "" << 0.0 << 0.0;
    QTest::newRow("control characters and non-ASCII") << QStringLiteral("/v/caf\u00e9\u0001\u001f.mp4") << ""
                                                      << "Stopped"
                                                      << "stopped by the user" << 2.0 << 3.0;
}

void TestBatchReport::lineIsJson()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, status);
    QFETCH(QString, reason);
    QFETCH(double, seconds);
    QFETCH(double, duration);
    // The Entry members run input, output, status, reason, seconds and duration; the trailing {}
    // leaves the last member at its default.
    const QByteArray line = BatchReport::line({ input, output, status, reason, seconds, duration, {} });
    QVERIFY(line.endsWith('\n'));
    // Strict readers (jq, Python's json) refuse a raw control character inside a string.
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        QVERIFY2(static_cast<unsigned char>(line.at(i)) >= 0x20, line.constData());
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError,
             qPrintable(error.errorString() + QLatin1Char(' ') + QString::fromUtf8(line)));
    QCOMPARE(o.value(QStringLiteral("input")).toString(), input);
    if (output.isEmpty())
        QVERIFY(o.value(QStringLiteral("output")).isNull());
    else
        QCOMPARE(o.value(QStringLiteral("output")).toString(), output);
    QCOMPARE(o.value(QStringLiteral("status")).toString(), status);
    QCOMPARE(o.value(QStringLiteral("reason")).toString(), reason);
    // Exact comparison is used; every seconds value in the table (1.25, 0.5, 0.0, 2.0) is exact in
    // binary, so it survives the text round trip unchanged.
    QCOMPARE(o.value(QStringLiteral("seconds")).toDouble(), seconds);
    if (duration < 0)
        QVERIFY(o.value(QStringLiteral("duration")).isNull());
    else
        QCOMPARE(o.value(QStringLiteral("duration")).toDouble(), duration);
}

void TestBatchReport::concurrentWritersKeepWholeLines()
{
    // Four writers, each with a report of its own on one file, as the tasks of an array have.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.jsonl"));
    constexpr int writers = 4;
    constexpr int linesEach = 3000;
    std::vector<std::unique_ptr<BatchReport>> reports;
    for (int w = 0; w < writers; ++w) {
        // Each writer opens the same path separately, so only the file itself is shared between
        // threads.
        reports.push_back(std::make_unique<BatchReport>());
        QVERIFY2(reports.back()->open(path), qPrintable(reports.back()->errorString()));
    }
    std::vector<std::thread> threads;
    // The threads count failures in one atomic, which is checked after the join rather than with
    // test macros inside the threads.
    std::atomic<int> failures = 0;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([&, w] {
            // 300 copies of 'a', 'b', 'c' or 'd', one letter per writer, make every line several
            // hundred bytes long. If two writers' bytes mixed within a line, it would no longer
            // parse.
            const QString padding(300, QLatin1Char('a' + w));
            for (int i = 0; i < linesEach; ++i) {
                // Each input is unique per writer and line number, so the final set must hold 4 ×
                // 3000 = 12000 distinct names.
                const BatchReport::Entry entry { QStringLiteral("/v/%1-%2-").arg(w).arg(i) + padding,
                                                 QString(),
                                                 QStringLiteral("OK"),
                                                 QString(),
                                                 1.0,
                                                 1.0,
                                                 {} };
                if (!reports[size_t(w)]->write(entry))
                    ++failures;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    QCOMPARE(failures.load(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // 4 × 3000 = 12000 lines, plus one empty piece after the last line end.
    QCOMPARE(lines.size(), writers * linesEach + 1); // and the empty rest after the last line end
    QSet<QString> inputs;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QJsonObject o = QJsonDocument::fromJson(lines.at(i)).object();
        // A line torn or mixed with another writer's parses to an empty object and fails here,
        // printing the line.
        QVERIFY2(!o.isEmpty(), lines.at(i).constData());
        inputs.insert(o.value(QStringLiteral("input")).toString());
    }
    // Lost lines, or two lines merged into one valid object, show up as fewer than 12000 distinct
    // inputs.
    QCOMPARE(inputs.size(), writers * linesEach);
}

void TestBatchReport::appendsToAnEarlierReport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.jsonl"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    // The earlier report's line is written with its own line end, as a complete earlier entry
    // would be.
    earlier.write("{\"input\":\"/v/first.mp4\"}\n");
    earlier.close();
    {
        BatchReport report;
        QVERIFY(report.open(path));
        QVERIFY(report.write(
            { QStringLiteral("/v/second.mp4"), QString(), QStringLiteral("Error"), QStringLiteral("why"), 1.0, -1.0, {} }));
    }
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = earlier.readAll().split('\n');
    // Three pieces: the earlier line, the new one and the empty rest. The file was appended to,
    // not replaced.
    QCOMPARE(lines.size(), 3);
    // The earlier line must come back byte for byte.
    QCOMPARE(lines.at(0), QByteArray("{\"input\":\"/v/first.mp4\"}"));
    QVERIFY(lines.at(1).contains("second.mp4"));
}

QTEST_GUILESS_MAIN(TestBatchReport)
#include "tst_batchreport.moc"
