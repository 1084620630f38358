/*
 * Drives FeedbackPost against a local TestServiceServer whose HTTPS and plain-HTTP listeners can
 * each answer, refuse or stay silent, and checks both what reaches the server and the flag carried
 * by finished. init puts the server back to answering "OK" on both schemes and restores the test
 * CA certificates before every test, so a row that refuses a scheme or drops trust cannot leak
 * into the next one. The post helper builds a fresh poster per call, waits for its finished signal
 * and returns that signal's flag. Together the rows pin down the HTTPS-then-HTTP order, which
 * replies count as delivered, the reply size cap and deletion in the middle of a post.
 */
#include "services/feedbackpost.h"
#include "services/serviceclient.h"
#include "testserviceserver.h"

#include <QSignalSpy>
#include <QTest>

using Fields = QList<QPair<QString, QString>>;
using Mode = TestServiceServer::Mode;
using Response = TestHttpResponse;

class TestFeedbackPost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void fieldsArrive_data();
    void fieldsArrive();
    void reply_data();
    void reply();
    void schemes_data();
    void schemes();
    void errorPageIsAnAnswer();
    void oversizedReplyFails();
    void leavingMidPostIsSafe();

private:
    // Posts the fields and returns whether the service took them; fails the test on no answer.
    bool post(const QStringList& fields, int timeoutMs = 15000);

    // Shared by every test: it is started once in initTestCase, and init resets its modes and
    // reply.
    TestServiceServer m_server;
};

void TestFeedbackPost::initTestCase()
{
    // Every later test needs the listeners, so a failed start stops the run here with the server's
    // own reason.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

void TestFeedbackPost::init()
{
    m_server.clearRequests();
    m_server.setTlsMode(Mode::Answer);
    m_server.setPlainMode(Mode::Answer);
    m_server.setReply("OK");
    // The untrusted row of schemes empties the CA list, and putting it back here keeps that from
    // reaching later tests.
    SetServiceTestCaCertificates(TestServiceServer::caCertificates());
}

bool TestFeedbackPost::post(const QStringList& fields, int timeoutMs)
{
    // Local, so the poster is destroyed on return, whether finished fired or the wait timed out.
    FeedbackPost poster;
    QSignalSpy done(&poster, &FeedbackPost::finished);
    poster.start(fields, m_server.host());
    // QVERIFY returns from the function it sits in, so the lambda lets it fail the test while post
    // still returns a bool; after a time-out the spy is empty and the size check gives false.
    [&] { QVERIFY(done.wait(timeoutMs)); }();
    if (done.size() != 1)
        return false;
    // The first argument of the first emission is the delivered flag.
    return done.at(0).at(0).toBool();
}

void TestFeedbackPost::fieldsArrive_data()
{
    QTest::addColumn<bool>("overTls");
    QTest::newRow("https") << true;
    QTest::newRow("http after https refused") << false;
}

void TestFeedbackPost::fieldsArrive()
{
    QFETCH(bool, overTls);
    if (!overTls)
        m_server.setTlsMode(Mode::Refuse);
    // The feedback value holds a lone CR, a CRLF, '&', '=' and a non-ASCII letter, and the email
    // holds '+'; the form encoding must escape each of these for the pairs to come back unchanged.
    const QStringList fields { QStringLiteral("cmd=feedback"), QStringLiteral("appname=KESTRIX - Lumetta"),
                               QStringLiteral("version=1.7"),
                               QStringLiteral("feedback=I dislike it!\rline & one\r\nx=y \u00e7"),
                               QStringLiteral("email=a+b@example.com") };
    QVERIFY(post(fields));

    const QList<TestHttpRequest> got = m_server.requests();
    QCOMPARE(got.size(), 1);
    // secure shows which listener took the request, so the refused row must arrive on the plain
    // one.
    QCOMPARE(got[0].secure, overTls);
    QCOMPARE(got[0].method, QByteArray("POST"));
    QCOMPARE(got[0].target, QByteArray("/php/feedback.php"));
    // One form for both schemes, with the charset; no "Connection: close" of our own.
    QCOMPARE(got[0].header("content-type"), QByteArray("application/x-www-form-urlencoded; charset=UTF-8"));
    QVERIFY(got[0].header("connection").toLower() != "close");
    const Fields expected { { QStringLiteral("cmd"), QStringLiteral("feedback") },
                            { QStringLiteral("appname"), QStringLiteral("KESTRIX - Lumetta") },
                            { QStringLiteral("version"), QStringLiteral("1.7") },
                            { QStringLiteral("feedback"), QStringLiteral("I dislike it!\rline & one\r\nx=y \u00e7") },
                            { QStringLiteral("email"), QStringLiteral("a+b@example.com") } };
    // formFields decodes the body on the server side, so comparing ordered pairs checks both the
    // order and the round trip.
    QCOMPARE(got[0].formFields(), expected);
}

void TestFeedbackPost::reply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("delivered");

    // Surrounding blanks and line breaks are ignored, but the rest must be exactly "OK": case
    // matters, nothing may follow, and an empty body fails.
    QTest::newRow("OK") << QByteArray("OK") << true;
    QTest::newRow("OK CR LF") << QByteArray("OK\r\n") << true;
    QTest::newRow("in blanks") << QByteArray("  OK ") << true;
    QTest::newRow("lower case") << QByteArray("ok") << false;
    QTest::newRow("with a dot") << QByteArray("OK.") << false;
    QTest::newRow("second line") << QByteArray("OK\nmore") << false;
    QTest::newRow("empty body") << QByteArray() << false;
}

void TestFeedbackPost::reply()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, delivered);
    m_server.setReply(body);
    QCOMPARE(post({ QStringLiteral("cmd=feedback") }), delivered);
    // An answer over HTTPS, whatever it says, is final: no second try.
    QCOMPARE(m_server.requests().size(), 1);
}

void TestFeedbackPost::schemes_data()
{
    QTest::addColumn<int>("tls");
    QTest::addColumn<int>("plain");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<int>("requests");

    // Columns are the HTTPS mode, the plain mode, whether the CA is trusted, the expected flag and
    // how many requests the server logs; refused or silent listeners log none, so the two "both"
    // rows expect 0.
    QTest::newRow("https answers") << int(Mode::Answer) << int(Mode::Refuse) << true << true << 1;
    QTest::newRow("https refused, http answers") << int(Mode::Refuse) << int(Mode::Answer) << true << true << 1;
    QTest::newRow("https silent, http answers") << int(Mode::Silent) << int(Mode::Answer) << true << true << 1;
    // With an empty CA list the HTTPS handshake is expected to fail, and the post still ends with
    // one logged request.
    QTest::newRow("certificate not trusted, http answers")
        << int(Mode::Answer) << int(Mode::Answer) << false << true << 1;
    QTest::newRow("both refused") << int(Mode::Refuse) << int(Mode::Refuse) << true << false << 0;
    QTest::newRow("both silent") << int(Mode::Silent) << int(Mode::Silent) << true << false << 0;
}

void TestFeedbackPost::schemes()
{
    QFETCH(int, tls);
    QFETCH(int, plain);
    QFETCH(bool, trusted);
    QFETCH(bool, delivered);
    QFETCH(int, requests);
    m_server.setTlsMode(Mode(tls));
    m_server.setPlainMode(Mode(plain));
    if (!trusted)
        SetServiceTestCaCertificates({});
    // Two silent tries end through the time-outs, 3 s each.
    QCOMPARE(post({ QStringLiteral("cmd=feedback") }, 15000), delivered);
    QCOMPARE(m_server.requests().size(), requests);
    // When HTTPS did not answer, the single request must have come over plain HTTP; the untrusted
    // row skips this check because its TLS mode is Answer.
    if (requests == 1 && tls != int(Mode::Answer))
        QVERIFY(!m_server.requests()[0].secure);
}

void TestFeedbackPost::errorPageIsAnAnswer()
{
    // An error status over HTTPS is the service's answer, not a reason to go around it over plain HTTP.
    m_server.setHandler([](const TestHttpRequest&) { return Response::text("<h1>Not Found</h1>", 404, "text/html"); });
    // The 404 makes the post report failure, and the single secure request shows that no plain
    // retry followed.
    QCOMPARE(post({ QStringLiteral("cmd=feedback") }), false);
    QCOMPARE(m_server.requests().size(), 1);
    QVERIFY(m_server.requests()[0].secure);
}

void TestFeedbackPost::oversizedReplyFails()
{
    m_server.setHandler(
        [](const TestHttpRequest&) { return Response::text("OK" + QByteArray(MaxServiceReplyBytes + 10, ' ')); });
    QCOMPARE(post({ QStringLiteral("cmd=feedback") }), false);
}

void TestFeedbackPost::leavingMidPostIsSafe()
{
    // A silent HTTPS listener keeps the poster on its first try, so it is still mid-post when
    // deleted.
    m_server.setTlsMode(Mode::Silent);
    auto* poster = new FeedbackPost;
    poster->start({ QStringLiteral("cmd=feedback") }, m_server.host());
    QVERIFY(poster->isRunning());
    // Waiting for the connection makes sure the delete hits a post that has really begun.
    QTRY_COMPARE(m_server.connectionCount(), 1);
    delete poster;
    // Had the post gone on, its HTTPS try would have timed out by now and the plain one reached the server.
    QTest::qWait(ServiceTimeoutMs + 1500);
    // Still one connection and no logged request means no plain-HTTP try was made after the
    // delete.
    QCOMPARE(m_server.connectionCount(), 1);
    QVERIFY(m_server.requests().isEmpty());
}

QTEST_GUILESS_MAIN(TestFeedbackPost)
#include "tst_feedbackpost.moc"
