/*
 * Checks three parts of BatchInputs with Qt's data-driven tests. parseList turns a list file's
 * bytes into paths. parseShard reads "K/N" or "auto" into a shard index and count. select gives
 * each shard its part of an input list. Each *_data slot fills a table whose columns its test slot
 * reads back with QFETCH or QTEST. Column names and types must match exactly what those slots
 * fetch.
 */
#include "engine/batchinputs.h"

#include <QTest>
#include <algorithm>
#include <initializer_list>

// Builds a QStringList from UTF-8 literals, so an expected row holds the same QString that
// parseList should produce when it reads those bytes as UTF-8.
static QStringList list(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out.append(QString::fromUtf8(item));
    return out;
}

class TestBatchInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listLines_data();
    void listLines();
    void shardText_data();
    void shardText();
    void shardsCoverEveryInputOnce_data();
    void shardsCoverEveryInputOnce();
};

void TestBatchInputs::listLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one a line") << QByteArray("/v/a.mp4\n/v/b.mkv\n") << list({ "/v/a.mp4", "/v/b.mkv" });
    QTest::newRow("no final line end") << QByteArray("a.mp4\nb.mp4") << list({ "a.mp4", "b.mp4" });
    QTest::newRow("blank lines skipped") << QByteArray("\n\na.mp4\n\n\nb.mp4\n\n") << list({ "a.mp4", "b.mp4" });
    // Each line's carriage return goes with its line feed. A line holding only "\r\n" then counts
    // as blank and is skipped.
    QTest::newRow("written on Windows") << QByteArray("a.mp4\r\nb.mp4\r\n\r\n") << list({ "a.mp4", "b.mp4" });
    // Only line ends are removed: leading and trailing spaces, quotes, tabs and backslashes stay
    // in the path as given.
    QTest::newRow("spaces, quotes, tabs and backslashes are part of the name")
        << QByteArray(" lead.mp4\ntrail.mp4 \nit's \"x\"\t\\y.mp4\n")
        << list({ " lead.mp4", "trail.mp4 ", "it's \"x\"\t\\y.mp4" });
    QTest::newRow("non-ASCII names") << QByteArray("/v/caf\xC3\xA9.mp4\n") << list({ "/v/caf\xC3\xA9.mp4" });
    // A list of nothing but line ends gives no paths at all, not one empty path.
    QTest::newRow("empty list") << QByteArray("\n\r\n") << QStringList {};
}

void TestBatchInputs::listLines()
{
    QFETCH(QByteArray, bytes);
    // QTEST compares the result with the row's "paths" column, looked up by name.
    QTEST(BatchInputs::parseList(bytes), "paths");
}

void TestBatchInputs::shardText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("index"); // -1: refused
    QTest::addColumn<int>("count");
    const QStringList none;
    QTest::newRow("0/1") << "0/1" << none << 0 << 1;
    QTest::newRow("3/4") << "3/4" << none << 3 << 4;
    // The index must be below the count, so "4/4" is refused like a negative index or a count of
    // zero.
    QTest::newRow("K equal to N") << "4/4" << none << -1 << 0;
    QTest::newRow("negative K") << "-1/4" << none << -1 << 0;
    QTest::newRow("no shards") << "0/0" << none << -1 << 0;
    QTest::newRow("no slash") << "1" << none << -1 << 0;
    QTest::newRow("words") << "one/two" << none << -1 << 0;
    // With "auto", the index is the array task ID less the array's lowest ID: 2 - 0 = 2 of 4.
    QTest::newRow("auto from an array 0-3")
        << "auto" << list({ "SLURM_ARRAY_TASK_ID=2", "SLURM_ARRAY_TASK_COUNT=4", "SLURM_ARRAY_TASK_MIN=0" }) << 2 << 4;
    // Here the array numbers from 1: 4 - 1 = 3 of 4.
    QTest::newRow("auto from an array 1-4")
        << "auto" << list({ "SLURM_ARRAY_TASK_ID=4", "SLURM_ARRAY_TASK_COUNT=4", "SLURM_ARRAY_TASK_MIN=1" }) << 3 << 4;
    QTest::newRow("auto outside a Slurm array") << "auto" << none << -1 << 0;
    // The derived index 6 - 0 = 6 is not below the count 4, so the array cannot be mapped onto
    // shards and is refused.
    QTest::newRow("auto with gaps in the array")
        << "auto" << list({ "SLURM_ARRAY_TASK_ID=6", "SLURM_ARRAY_TASK_COUNT=4", "SLURM_ARRAY_TASK_MIN=0" }) << -1 << 0;
}

void TestBatchInputs::shardText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, environment);
    QFETCH(int, index);
    QFETCH(int, count);
    QProcessEnvironment env;
    // Each "NAME=value" entry is split at its first '='; section(…, 1) keeps the rest of the text,
    // including any later '='.
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    QString error;
    const auto shard = BatchInputs::parseShard(text, env, &error);
    // A refused row needs both a null result and an error that names the --shard option.
    if (index < 0) {
        QVERIFY(!shard);
        QVERIFY2(error.contains(QStringLiteral("--shard")), qPrintable(error));
        return;
    }
    // If parseShard refuses a row that should pass, its error text is printed with the failure.
    QVERIFY2(shard, qPrintable(error));
    QCOMPARE(shard->index, index);
    QCOMPARE(shard->count, count);
}

void TestBatchInputs::shardsCoverEveryInputOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one shard") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("four") << 4;
    QTest::newRow("more shards than inputs") << 13;
}

void TestBatchInputs::shardsCoverEveryInputOnce()
{
    QFETCH(int, count);
    // Eleven files, some named twice (relative and absolute, with "./"); each task may get the
    // list in another order.
    QStringList inputs;
    for (int i = 0; i < 11; ++i)
        inputs.append(QStringLiteral("clips/c%1.mp4").arg(i));
    // Three extra entries name files already in the list: an absolute c3, a "./" c7 and a plain
    // repeat of c0. That makes 14 entries but only 11 distinct files.
    inputs
        += { QStringLiteral("/work/clips/c3.mp4"), QStringLiteral("./clips/c7.mp4"), QStringLiteral("clips/c0.mp4") };

    QStringList all;
    for (int k = 0; k < count; ++k) {
        QStringList order = inputs;
        // Each shard gets the list rotated by k*5 mod 14, for example starting at entry 10 for k =
        // 2, and reversed for odd k. select must not depend on the order it is given.
        std::rotate(order.begin(), order.begin() + (k * 5) % order.size(), order.end());
        if (k % 2)
            std::reverse(order.begin(), order.end());
        // Relative names are resolved against "/work", which is why every expected path begins
        // "/work/clips/".
        const QStringList part = BatchInputs::select(order, QStringLiteral("/work"), { k, count });
        for (const QString& path : part)
            QVERIFY2(!all.contains(path), qPrintable(path + QStringLiteral(" is in two shards")));
        all += part;
    }
    // Exactly 11 paths in all: duplicates collapse to one file, and none is lost even with 13
    // shards, where some shards get nothing.
    QCOMPARE(all.size(), 11);
    for (int i = 0; i < 11; ++i)
        QVERIFY(all.contains(QStringLiteral("/work/clips/c%1.mp4").arg(i)));
}

QTEST_GUILESS_MAIN(TestBatchInputs)
#include "tst_batchinputs.moc"
