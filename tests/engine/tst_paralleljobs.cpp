/*
 * Checks two functions of ParallelJobs through data rows. Per the table, automatic gives the
 * smaller of the core count and the rows still waiting, never below 1 and never above
 * ParallelJobs::Cap. threadsEach gives a thread count for each running job from the core count,
 * the number of jobs running and a clip's pixel count, where 0 leaves the choice to the encoder.
 */
#include "engine/paralleljobs.h"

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
    QTest::addColumn<double>("pixels");
    QTest::addColumn<int>("threads");

    // Pixels are width × height × frame rate × seconds: 320·240·25·2 = 3,840,000 here, and
    // 1920·1080·30·10 = 622,080,000 for the phone clip.
    const double shortClip = 320.0 * 240 * 25 * 2; // 2 s at 320x240
    const double phoneClip = 1920.0 * 1080 * 30 * 10; // 10 s at 1080p
    QTest::newRow("alone: the encoder chooses") << 2 << 1 << shortClip << 0;
    QTest::newRow("short clip, two on two cores") << 2 << 2 << shortClip << 1;
    QTest::newRow("short clip, two on eight cores") << 8 << 2 << shortClip << 4;
    // Eight cores over three jobs is 2.67, rounded down to 2; a share below one, such as two cores
    // over three jobs, still gives 1.
    QTest::newRow("short clip, three on eight cores: rounded down") << 8 << 3 << shortClip << 2;
    QTest::newRow("short clip, more than cores: still one each") << 2 << 3 << shortClip << 1;
    QTest::newRow("short clip, cores unknown") << 0 << 2 << shortClip << 1;
    QTest::newRow("phone clip keeps the encoder's choice") << 2 << 2 << phoneClip << 0;
    QTest::newRow("length unknown: the encoder chooses") << 2 << 2 << 0.0 << 0;
}

void TestParallelJobs::threadsEach()
{
    QFETCH(int, cores);
    QFETCH(int, running);
    QFETCH(double, pixels);
    QFETCH(int, threads);
    QCOMPARE(ParallelJobs::threadsEach(cores, running, pixels), threads);
}

QTEST_GUILESS_MAIN(TestParallelJobs)
#include "tst_paralleljobs.moc"
