/*
 * Unit tests for the non-GUI pieces behind the feedback window: the e-mail check, composing the
 * note from the choice and memo, building the posted form fields, and judging the service reply.
 * Each is a plain function called with table rows, so the tests need no window and no server.
 * FeedbackFields reads the global title and version, which fields sets first.
 */
#include "app/identity.h"
#include "services/emailcheck.h"
#include "services/feedbacknote.h"

#include <QTest>

class TestFeedbackNote : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void email_data();
    void email();
    void compose_data();
    void compose();
    void fields_data();
    void fields();
    void replyOk_data();
    void replyOk();
};

void TestFeedbackNote::email_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");

    // Accepted rows: one character per part is enough, and the local part may hold dots,
    // underscores and plus signs. Domain labels hold letters, digits and inner hyphens, and there
    // must be at least two labels.
    QTest::newRow("shortest") << QStringLiteral("a@b.c") << true;
    QTest::newRow("dots underscore plus, three labels")
        << QStringLiteral("first.last_x+tag@mail.example.co.uk") << true;
    QTest::newRow("hyphens in labels") << QStringLiteral("x-y@my-host.sub-domain.org") << true;
    QTest::newRow("digits") << QStringLiteral("007@123.45") << true;
    QTest::newRow("capitals") << QStringLiteral("Ann.Lee@Example.COM") << true;
    QTest::newRow("hyphen and dot mid-domain") << QStringLiteral("a@b.c-d.e") << true;

    // Rejected rows: a one-label domain, a trailing dot or hyphen, a second at sign, blanks, any
    // non-ASCII letter, empty parts and an underscore in the domain.
    QTest::newRow("bare host") << QStringLiteral("ann@localhost") << false;
    QTest::newRow("ends in a dot") << QStringLiteral("ann@example.com.") << false;
    QTest::newRow("ends in a hyphen") << QStringLiteral("ann@example.com-") << false;
    QTest::newRow("two at signs") << QStringLiteral("ann@lee@example.com") << false;
    QTest::newRow("space inside") << QStringLiteral("ann lee@example.com") << false;
    QTest::newRow("non-ASCII local part") << QStringLiteral("g\u00fcl@example.com") << false;
    QTest::newRow("non-ASCII domain") << QStringLiteral("gul@\u00f6rnek.com") << false;
    QTest::newRow("non-ASCII last letter") << QStringLiteral("gul@example.co\u00e7") << false;
    QTest::newRow("empty first label") << QStringLiteral("ann@.example.com") << false;
    QTest::newRow("empty local part") << QStringLiteral("@example.com") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("underscore in domain") << QStringLiteral("ann@ex_ample.com") << false;
    // The pattern must cover the whole address: nothing may follow the last letter.
    QTest::newRow("trailing newline") << QStringLiteral("ann@example.com\n") << false;
    QTest::newRow("trailing blank") << QStringLiteral("ann@example.com ") << false;
    QTest::newRow("leading blank") << QStringLiteral(" ann@example.com") << false;
    QTest::newRow("second line") << QStringLiteral("ann@example.com\nbob@example.com") << false;
    // The NUL in the middle makes the whole string invalid, even though the part before it is a
    // good address.
    QTest::newRow("embedded NUL") << QStringLiteral("ann@example.com") + QChar(0) + QStringLiteral("x") << false;
}

void TestFeedbackNote::email()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(IsValidEmail(address), valid);
}

void TestFeedbackNote::compose_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("feedback");

    // Choices go into the table as ints and are cast back to FeedbackChoice.
    const int none = int(FeedbackChoice::None);
    const int like = int(FeedbackChoice::Like);
    const int dislike = int(FeedbackChoice::Dislike);
    // With no choice and a blank memo the note is empty. A choice adds its sentence and one CR,
    // even when the memo is empty.
    QTest::newRow("nothing at all") << none << QString() << QString();
    QTest::newRow("blank memo only") << none << QStringLiteral("  \n\t \n ") << QString();
    QTest::newRow("like, empty memo: a single CR") << like << QString() << QStringLiteral("I like it!\r");
    QTest::newRow("like, blank memo") << like << QStringLiteral(" \n ") << QStringLiteral("I like it!\r");
    QTest::newRow("dislike, two lines in blanks") << dislike << QStringLiteral("  \n first line\nsecond line \n\n")
                                                  << QStringLiteral("I dislike it!\rfirst line\r\nsecond line");
    QTest::newRow("memo only") << none << QStringLiteral(" hello ") << QStringLiteral("hello");
    // Inside the memo, blank lines and leading blanks are kept, since only the ends are trimmed.
    // An existing CR LF stays a single pair.
    QTest::newRow("inner blank lines stay") << none << QStringLiteral("a\n\n b") << QStringLiteral("a\r\n\r\n b");
    QTest::newRow("CR LF not doubled") << none << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb");
    QTest::newRow("non-ASCII kept") << like << QStringLiteral("\u00e7ok g\u00fczel \u20ac")
                                    << QStringLiteral("I like it!\r\u00e7ok g\u00fczel \u20ac");
}

void TestFeedbackNote::compose()
{
    QFETCH(int, choice);
    QFETCH(QString, memo);
    QFETCH(QString, feedback);
    QCOMPARE(ComposeFeedback(FeedbackChoice(choice), memo), feedback);
}

void TestFeedbackNote::fields_data()
{
    QTest::addColumn<QString>("emailBox");
    QTest::addColumn<QStringList>("fields");

    // The fields come in a fixed order, with email appended last only when the trimmed box is not
    // empty.
    const QStringList base { QStringLiteral("cmd=feedback"), QStringLiteral("appname=KESTRIX - Lumetta"),
                             QStringLiteral("version=1.7"), QStringLiteral("feedback=I like it!\r") };
    QTest::newRow("no e-mail") << QString() << base;
    QTest::newRow("blanks only: no e-mail field") << QStringLiteral("   \t ") << base;
    QTest::newRow("e-mail trimmed") << QStringLiteral("  ann@example.com \t")
                                    << base + QStringList { QStringLiteral("email=ann@example.com") };
}

void TestFeedbackNote::fields()
{
    QFETCH(QString, emailBox);
    QFETCH(QStringList, fields);
    // FeedbackFields takes appname and version from these globals, so they are set before the
    // fields are built.
    AppTitle = QStringLiteral("KESTRIX - Lumetta");
    AppVersion = QStringLiteral("1.7");
    // FeedbackEmail trims the box, so a box of blanks and tabs yields no email field at all.
    QCOMPARE(FeedbackFields(ComposeFeedback(FeedbackChoice::Like, QString()), FeedbackEmail(emailBox)), fields);
}

void TestFeedbackNote::replyOk_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("ok");

    // A reply passes when, cut at its first NUL and trimmed of blanks and line breaks, it is
    // exactly "OK", case included. For example, "OK", NUL, newline, "more" is cut to "OK" and
    // passes, while "OK", newline, "more" keeps a second line and fails.
    QTest::newRow("OK") << QStringLiteral("OK") << true;
    QTest::newRow("OK CR LF") << QStringLiteral("OK\r\n") << true;
    QTest::newRow("OK LF") << QStringLiteral("OK\n") << true;
    QTest::newRow("in blanks") << QStringLiteral("  OK ") << true;
    QTest::newRow("blank lines around") << QStringLiteral("\r\n\r\nOK\r\n\r\n") << true;
    QTest::newRow("NUL ends the text") << QStringLiteral("OK") + QChar(0) + QStringLiteral("\nmore") << true;
    QTest::newRow("lower case") << QStringLiteral("ok") << false;
    QTest::newRow("with a dot") << QStringLiteral("OK.") << false;
    QTest::newRow("second line") << QStringLiteral("OK\nmore") << false;
    QTest::newRow("second line after CR") << QStringLiteral("OK\rmore") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("error page") << QStringLiteral("<html><body>OK</body></html>") << false;
}

void TestFeedbackNote::replyOk()
{
    QFETCH(QString, reply);
    QFETCH(bool, ok);
    QCOMPARE(IsFeedbackReplyOk(reply), ok);
}

// QTEST_GUILESS_MAIN runs these tests with a core application only, since none of them uses
// widgets.
QTEST_GUILESS_MAIN(TestFeedbackNote)
#include "tst_feedbacknote.moc"
