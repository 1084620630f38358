/*
 * Checks ScrambleValue and UnscrambleValue, which turn text into upper-case hexadecimal with two
 * characters per UTF-8 byte under a key, and turn it back. Round trips and fixed stored forms
 * cover encoding. storedForm checks that equal input bytes don't give equal output. The input
 * cases show how malformed stored text is read: a trailing odd character is dropped, and any pair
 * that isn't hexadecimal makes the whole result empty.
 */
#include "services/scramble.h"

#include <QTest>

class TestScramble : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void knownStoredForms_data();
    void knownStoredForms();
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
    // The count is two hex characters per UTF-8 byte, not per QChar. In the non-ascii row the euro
    // sign is three bytes and the emoji four, so they take 6 and 8 stored characters.
    QCOMPARE(stored.size(), text.toUtf8().size() * 2);
    for (const QChar c : stored)
        QVERIFY2(QStringLiteral("0123456789ABCDEF").contains(c), qPrintable(stored));
    QCOMPARE(UnscrambleValue(stored, ScrambleKey), text);
    // Lower-case hex is read as well as the upper case that is written.
    QCOMPARE(UnscrambleValue(stored.toLower(), ScrambleKey), text);
    // Skipped for empty text: the stored form is then empty, any string contains an empty hex
    // form, and no key can change an empty result.
    if (!text.isEmpty()) {
        QVERIFY(!stored.contains(QString::fromLatin1(text.toUtf8().toHex().toUpper())));
        // Flipping one bit of the key must spoil the result, so the key really takes part in
        // decoding.
        QVERIFY(UnscrambleValue(stored, ScrambleKey ^ 0x0100) != text);
    }
}

// Stored forms worked out by hand from the algorithm; values written by earlier versions must stay
// readable, so these never change. "ab" by hand: key 6B3D, 'a' 61 ^ 6B = 0A; key (6B3D + 0A) * 4E6D + 3039
// = 7F74 (mod 10000 hex), 'b' 62 ^ 7F = 1D.
void TestScramble::knownStoredForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one byte") << QStringLiteral("u") << QStringLiteral("1E");
    QTest::newRow("two bytes") << QStringLiteral("ab") << QStringLiteral("0A1D");
    // One character but two UTF-8 bytes, so four hex characters.
    QTest::newRow("one character of two bytes") << QStringLiteral("\u00e7") << QStringLiteral("A841");
    QTest::newRow("address") << QStringLiteral("https://dl.example/lumetta.exe")
                             << QStringLiteral("032EDF7B60CFFA160D803A8265096BD6D9F4C2CF8C3FDDE02D10F18006BC");
    QTest::newRow("address with non-ascii")
        << QStringLiteral("https://dl.example/\u00e7/lumetta.exe")
        << QStringLiteral("032EDF7B60CFFA160D803A8265096BD6D9F4C2605FBA03CD6108A61C07B7B685A5");
}

void TestScramble::knownStoredForms()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(ScrambleValue(text, ScrambleKey), stored);
    QCOMPARE(UnscrambleValue(stored, ScrambleKey), text);
    QCOMPARE(UnscrambleValue(stored.toLower(), ScrambleKey), text);
}

void TestScramble::storedForm()
{
    // The running key is fed with the stored byte: equal input bytes give different output bytes.
    const QString stored = ScrambleValue(QStringLiteral("aaaa"), ScrambleKey);
    QCOMPARE(stored.size(), 8);
    QVERIFY(stored.mid(0, 2) != stored.mid(2, 2) || stored.mid(2, 2) != stored.mid(4, 2));
}

void TestScramble::unscrambleInput_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");

    const QString good = QStringLiteral("032EDF7B60CFFA16084AF1D06ADFD7"); // "https://a.test/"
    // The 31st character has no partner and is dropped, leaving the 15 bytes of the address.
    QTest::newRow("trailing odd character ignored") << good + QLatin1Char('7') << QStringLiteral("https://a.test/");
    QTest::newRow("not hexadecimal") << QStringLiteral("ZZ") + good << QString();
    QTest::newRow("bad pair at the end") << good + QStringLiteral("G1") << QString();
    // Replaces the fifth character with a blank, so the length stays even but the third pair isn't
    // hexadecimal.
    QTest::newRow("blank inside") << good.left(4) + QStringLiteral(" ") + good.mid(5) << QString();
    QTest::newRow("plain address stored by hand") << QStringLiteral("https://a.test/") << QString();
    // One character forms no pair, so nothing is left once it is dropped.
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
