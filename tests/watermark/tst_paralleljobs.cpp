/*
 * Table tests for the two functions that size a batch: automatic(cores, rowsLeft) picks how many
 * files encode at once, and threadsEach(cores, running) picks encoder threads per file. The rows
 * pin the edges: the job count is the smaller of cores and rowsLeft, capped at ParallelJobs::Cap,
 * and falls to 1 when cores is 0 or no row is left. Threads are cores divided by running, rounded
 * down and at least 1, e.g. 8 / 3 = 2.
 */
#include "watermark/paralleljobs.h"

#include <QTest>

// The automatic number of files a batch encodes at once.
class TestParallelJobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void automatic_data();
    void automatic();
    void threadsEach_data();
    void threadsEach();
};

void TestParallelJobs::automatic_data()
{
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<int>("jobs");

    QTest::newRow("one core") << 1 << 20 << 1;
    QTest::newRow("two cores") << 2 << 20 << 2;
    QTest::newRow("fewer rows than cores") << 4 << 3 << 3;
    QTest::newRow("one long clip on two cores") << 2 << 1 << 1;
    QTest::newRow("many cores: capped") << 64 << 100 << ParallelJobs::Cap;
    QTest::newRow("no row left") << 4 << 0 << 1;
    QTest::newRow("cores unknown") << 0 << 5 << 1;
}

void TestParallelJobs::automatic()
{
    QFETCH(int, cores);
    QFETCH(int, rowsLeft);
    QFETCH(int, jobs);
    QCOMPARE(ParallelJobs::automatic(cores, rowsLeft), jobs);
}

void TestParallelJobs::threadsEach_data()
{
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("threads");

    // A lone job gets 0, which leaves the thread count to the encoder.
    QTest::newRow("alone: the encoder chooses") << 2 << 1 << 0;
    QTest::newRow("two on two cores") << 2 << 2 << 1;
    QTest::newRow("two on eight cores") << 8 << 2 << 4;
    QTest::newRow("three on eight cores: rounded down") << 8 << 3 << 2;
    QTest::newRow("more than cores: still one each") << 2 << 3 << 1;
    QTest::newRow("cores unknown") << 0 << 2 << 1;
}

void TestParallelJobs::threadsEach()
{
    QFETCH(int, cores);
    QFETCH(int, running);
    QFETCH(int, threads);
    QCOMPARE(ParallelJobs::threadsEach(cores, running), threads);
}

QTEST_GUILESS_MAIN(TestParallelJobs)
#include "tst_paralleljobs.moc"
