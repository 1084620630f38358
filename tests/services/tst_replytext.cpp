/*
 * Table tests for SplitReplyLines and GetTagValue, the helpers that break a service reply into
 * lines and take a value out of a line that consists of a single tag. The rows fix how line
 * breaks, NUL characters, case and surrounding blanks are handled.
 */
#include "services/replytext.h"

#include <QTest>

class TestReplyText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitLines_data();
    void splitLines();
    void tagValue_data();
    void tagValue();
};

void TestReplyText::splitLines_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("lines");

    const QStringList abc { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    QTest::newRow("empty body") << QString() << QStringList {};
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\nc") << abc;
    // CRLF, a lone LF and a lone CR each count as one break.
    QTest::newRow("lone lf") << QStringLiteral("a\nb\nc") << abc;
    QTest::newRow("lone cr") << QStringLiteral("a\rb\rc") << abc;
    QTest::newRow("mixed endings") << QStringLiteral("a\rb\nc\r\n") << abc;
    // A break at the very end closes the last line without adding an empty one.
    QTest::newRow("final break adds no line") << QStringLiteral("a\r\nb\r\nc\r\n") << abc;
    // LF followed by CR is two breaks with an empty line between them, unlike CRLF.
    QTest::newRow("lf cr is two breaks") << QStringLiteral("a\n\rb")
                                         << QStringList { QStringLiteral("a"), QString(), QStringLiteral("b") };
    QTest::newRow("empty lines between count")
        << QStringLiteral("a\r\n\r\n\nb")
        << QStringList { QStringLiteral("a"), QString(), QString(), QStringLiteral("b") };
    QTest::newRow("only a break") << QStringLiteral("\r\n") << QStringList { QString() };
    QTest::newRow("leading break") << QStringLiteral("\na") << QStringList { QString(), QStringLiteral("a") };
    // Text after the first NUL is dropped, so a NUL at the start gives no lines at all.
    QTest::newRow("nul ends the text") << QStringLiteral("a\nb") + QChar(0) + QStringLiteral("c\nd")
                                       << QStringList { QStringLiteral("a"), QStringLiteral("b") };
    QTest::newRow("nul first") << QString(QChar(0)) + QStringLiteral("a") << QStringList {};
    QTest::newRow("blanks kept") << QStringLiteral(" a \n\tb")
                                 << QStringList { QStringLiteral(" a "), QStringLiteral("\tb") };
}

void TestReplyText::splitLines()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitReplyLines(reply), lines);
}

void TestReplyText::tagValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("value");

    QTest::newRow("value") << QStringLiteral("<version>1.8</version>") << QStringLiteral("version")
                           << QStringLiteral("1.8");
    // The tag argument is lowered before matching, but the tags in the line must already be
    // lowercase.
    QTest::newRow("tag argument lowered")
        << QStringLiteral("<version>1.8</version>") << QStringLiteral("VERSION") << QStringLiteral("1.8");
    QTest::newRow("empty between tags") << QStringLiteral("<version></version>") << QStringLiteral("version")
                                        << QString();
    QTest::newRow("capital tags in the line")
        << QStringLiteral("<VERSION>1.8</VERSION>") << QStringLiteral("version") << QString();
    QTest::newRow("capital closing tag") << QStringLiteral("<version>1.8</Version>") << QStringLiteral("version")
                                         << QString();
    // The line must start with the opening tag and end with the closing tag, with no blank outside
    // either.
    QTest::newRow("blank before") << QStringLiteral(" <version>1.8</version>") << QStringLiteral("version")
                                  << QString();
    QTest::newRow("blank after") << QStringLiteral("<version>1.8</version> ") << QStringLiteral("version") << QString();
    QTest::newRow("no closing tag") << QStringLiteral("<version>1.8") << QStringLiteral("version") << QString();
    QTest::newRow("other tag") << QStringLiteral("<url>x</url>") << QStringLiteral("version") << QString();
    QTest::newRow("inner tags kept") << QStringLiteral("<important><b>Read</b> <url>y</url></important>")
                                     << QStringLiteral("important") << QStringLiteral("<b>Read</b> <url>y</url>");
    // The value is whatever lies between the leading opening tag and the trailing closing tag, so
    // inner tags stay, even the same tag.
    QTest::newRow("same tag nested") << QStringLiteral("<url><url>a</url></url>") << QStringLiteral("url")
                                     << QStringLiteral("<url>a</url>");
    QTest::newRow("blanks inside kept") << QStringLiteral("<url> a </url>") << QStringLiteral("url")
                                        << QStringLiteral(" a ");
    QTest::newRow("empty line") << QString() << QStringLiteral("url") << QString();
    // An empty tag yields an empty value even though the line has matching brackets.
    QTest::newRow("empty tag") << QStringLiteral("<>x</>") << QString() << QString();
    // "<url>" alone is too short to hold both tags, so no value comes back.
    QTest::newRow("only the opening tag") << QStringLiteral("<url>") << QStringLiteral("url") << QString();
    QTest::newRow("non-ascii value") << QStringLiteral("<url>https://ex.test/\u00e7</url>") << QStringLiteral("url")
                                     << QStringLiteral("https://ex.test/\u00e7");
}

void TestReplyText::tagValue()
{
    QFETCH(QString, line);
    QFETCH(QString, tag);
    QFETCH(QString, value);
    QCOMPARE(GetTagValue(line, tag), value);
}

QTEST_GUILESS_MAIN(TestReplyText)
#include "tst_replytext.moc"
