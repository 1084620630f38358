/*
 * Checks how ProgressParser turns ffmpeg message lines and progress key=value lines into a
 * fraction done. fraction_data lists cases of message lines, progress bytes and the fraction each
 * should give. fraction feeds every message line before the progress bytes, so the duration is
 * known when progress arrives. splitAcrossReads sets the duration directly and feeds one progress
 * line in three pieces.
 */
#include "engine/progressparser.h"

#include <QTest>

class TestProgressParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fraction_data();
    void fraction();
    void splitAcrossReads();
};

void TestProgressParser::fraction_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QByteArray>("progress");
    QTest::addColumn<double>("fraction");

    // Only the second line holds a duration: 00:00:10.00 is 10 s, or 10,000,000 µs, the
    // denominator for the rows that use it.
    const QStringList input = {QStringLiteral("Input #0, avi, from 'file:x.avi':"),
                               QStringLiteral("  Duration: 00:00:10.00, start: 0.000000, bitrate: 80 kb/s")};
    // 5,000,000 of 10,000,000 µs gives 0.5; the frame= and progress=continue lines leave the
    // fraction alone.
    QTest::newRow("half way") << input << QByteArray("frame=5\nout_time_us=5000000\nprogress=continue\n") << 0.5;
    QTest::newRow("N/A early value ignored") << input << QByteArray("out_time_us=N/A\nprogress=continue\n") << 0.0;
    QTest::newRow("negative early value clamped") << input << QByteArray("out_time_us=-23220\n") << 0.0;
    QTest::newRow("past the end clamped") << input << QByteArray("out_time_us=12000000\n") << 1.0;
    // progress=end gives 1.0 although the time read so far is only 3 of 10 s.
    QTest::newRow("end reached") << input << QByteArray("out_time_us=3000000\nprogress=end\n") << 1.0;
    // 01:02:03.50 is 3723.5 s, or 3,723,500,000 µs; the expected 0.5 holds only if the out_time_ms
    // value, 1,861,750,000, is taken as microseconds.
    QTest::newRow("hours and minutes")
        << QStringList{QStringLiteral("  Duration: 01:02:03.50, start: 0")}
        << QByteArray("out_time_ms=1861750000\n") << 0.5;
    // -1 marks a duration that cannot be read, kept apart from the 0 of no progress yet.
    QTest::newRow("unknown duration") << QStringList{QStringLiteral("  Duration: N/A, bitrate: N/A")}
                                      << QByteArray("out_time_us=1000000\n") << -1.0;
    // The longest duration read (six digits of hours) and one past it, which would overflow.
    QTest::newRow("999999 hours") << QStringList{QStringLiteral("  Duration: 999999:00:00.00, start: 0")}
                                  << QByteArray("out_time_us=1799998200000000\n") << 0.5;
    // Shares the overflow boundary with the row above; the result is unknown (-1) instead of a
    // wrapped number.
    QTest::newRow("a million hours is unknown")
        << QStringList{QStringLiteral("  Duration: 1000000:00:00.00, start: 0")} << QByteArray("out_time_us=1\n")
        << -1.0;
    QTest::newRow("hours beyond 64 bits are unknown")
        << QStringList{QStringLiteral("  Duration: 99999999999:00:00.00, start: 0")}
        << QByteArray("out_time_us=1\n") << -1.0;
    // With no Duration line seen yet, the fraction stays 0 rather than the -1 of an unreadable
    // duration.
    QTest::newRow("before the input is described") << QStringList() << QByteArray("out_time_us=1000000\n") << 0.0;
    // An output's duration printed later must not replace the input's.
    QTest::newRow("first duration wins")
        << QStringList{input.at(1), QStringLiteral("  Duration: 00:00:20.00")}
        << QByteArray("out_time_us=5000000\n") << 0.5;
}

void TestProgressParser::fraction()
{
    QFETCH(QStringList, messages);
    QFETCH(QByteArray, progress);
    // A fresh parser per row, so no duration leaks from one row into the next.
    ProgressParser parser;
    for (const QString& line : messages)
        parser.feedMessageLine(line);
    parser.feedProgress(progress);
    QTEST(parser.fraction(), "fraction");
}

void TestProgressParser::splitAcrossReads()
{
    ProgressParser parser;
    // Sets the duration in microseconds directly, with no message lines.
    parser.setDurationUs(4000000);
    // feedProgress returns true only once a newline completes a line; partial text is held until
    // then.
    QVERIFY(!parser.feedProgress("out_time"));
    QVERIFY(!parser.feedProgress("_us=10"));
    // The joined line out_time_us=1000000 is 1,000,000 of 4,000,000 µs, hence 0.25.
    QVERIFY(parser.feedProgress("00000\n"));
    QCOMPARE(parser.fraction(), 0.25);
}

QTEST_GUILESS_MAIN(TestProgressParser)
#include "tst_progressparser.moc"
