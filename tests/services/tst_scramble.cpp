#include "services/scramble.h"

#include <QTest>

class TestScramble : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void storedForm();
    void unscrambleInput_data();
    void unscrambleInput();
};

void TestScramble::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("address") << QStringLiteral("https://kestrix.example/download/lumetta-1.8.exe?x=1&y=2");
    QTest::newRow("non-ascii") << QStringLiteral("https://\u00f6rnek.test/\u00e7\u011f\u0131/\u20ac/\U0001F600");
    QTest::newRow("repeated bytes") << QString(40, QLatin1Char('a'));
}

void TestScramble::roundTrip()
{
    QFETCH(QString, text);
    const QString stored = ScrambleValue(text, ScrambleKey);
    QCOMPARE(stored.size(), text.toUtf8().size() * 2);
    for (const QChar c : stored)
        QVERIFY2(QStringLiteral("0123456789ABCDEF").contains(c), qPrintable(stored));
    QCOMPARE(UnscrambleValue(stored, ScrambleKey), text);
    QCOMPARE(UnscrambleValue(stored.toLower(), ScrambleKey), text);
    if (!text.isEmpty()) {
        QVERIFY(!stored.contains(QString::fromLatin1(text.toUtf8().toHex().toUpper())));
        QVERIFY(UnscrambleValue(stored, ScrambleKey ^ 0x0100) != text);
    }
}

void TestScramble::storedForm()
{
    // The running key is fed with the stored byte: equal input bytes give different output bytes.
    const QString stored = ScrambleValue(QStringLiteral("aaaa"), ScrambleKey);
    QCOMPARE(stored.size(), 8);
    QVERIFY(stored.mid(0, 2) != stored.mid(2, 2) || stored.mid(2, 2) != stored.mid(4, 2));
    // The first byte is the text byte XOR the key's high byte.
    QCOMPARE(stored.left(2), QStringLiteral("%1").arg('a' ^ (ScrambleKey >> 8), 2, 16, QLatin1Char('0')).toUpper());
}

void TestScramble::unscrambleInput_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");

    const QString good = ScrambleValue(QStringLiteral("https://a.test/"), ScrambleKey);
    QTest::newRow("trailing odd character ignored") << good + QLatin1Char('7') << QStringLiteral("https://a.test/");
    QTest::newRow("not hexadecimal") << QStringLiteral("ZZ") + good << QString();
    QTest::newRow("bad pair at the end") << good + QStringLiteral("G1") << QString();
    QTest::newRow("blank inside") << good.left(4) + QStringLiteral(" ") + good.mid(5) << QString();
    QTest::newRow("plain address stored by hand") << QStringLiteral("https://a.test/") << QString();
    QTest::newRow("single character") << QStringLiteral("A") << QString();
}

void TestScramble::unscrambleInput()
{
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QCOMPARE(UnscrambleValue(stored, ScrambleKey), text);
}

QTEST_GUILESS_MAIN(TestScramble)
#include "tst_scramble.moc"
