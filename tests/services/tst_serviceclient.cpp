/*
 * Drives the service client against TestServiceServer, a local server that accepts both TLS and
 * plain HTTP and records each request. It answers through a per-case handler, or through a
 * per-branch mode: answer, refuse or stay silent. The cases cover form encoding, the headers of
 * the https and http branches, status codes, redirects, reply decoding, size limits, unusable
 * addresses and the PostHttpsThenHttp fallback. All cases share the server and the client's test
 * CA list. initTestCase must run first to start the server, and init resets requests, modes, reply
 * and CA list before each case.
 */
#include "services/serviceclient.h"
#include "testserviceserver.h"

#include <QElapsedTimer>
#include <QTest>

using Fields = QList<QPair<QString, QString>>;
using Response = TestHttpResponse;

class TestServiceClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void formEncoding_data();
    void formEncoding();
    void fieldsArriveAsPosted();
    void branchHeaders_data();
    void branchHeaders();
    void statusAndRedirects_data();
    void statusAndRedirects();
    void replyDecoding_data();
    void replyDecoding();
    void replySizeLimit_data();
    void replySizeLimit();
    void longReplyCutOffWhileArriving_data();
    void longReplyCutOffWhileArriving();
    void httpsNeverRedirectedToHttp();
    void unusableAddressRaises_data();
    void unusableAddressRaises();

    void httpsThenHttp_data();
    void httpsThenHttp();
    void silentServerEndsWithinTimeouts();
    void untrustedCertificateFallsBackToHttp();

private:
    // Joins scheme, server host and path with no separator, so a path must start with a slash.
    QString url(const char* scheme, const char* path = "/php/check2.php") const
    {
        return QLatin1String(scheme) + m_server.host() + QLatin1String(path);
    }

    TestServiceServer m_server;
};

void TestServiceClient::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    // Installs the server's CA certificates so the client trusts its TLS certificate. init repeats
    // this because untrustedCertificateFallsBackToHttp empties the list.
    SetServiceTestCaCertificates(TestServiceServer::caCertificates());
}

void TestServiceClient::init()
{
    m_server.clearRequests();
    // Both branches answer by default; httpsThenHttp and the silent-server case change the modes.
    m_server.setTlsMode(TestServiceServer::Mode::Answer);
    m_server.setPlainMode(TestServiceServer::Mode::Answer);
    m_server.setReply(QByteArray());
    SetServiceTestCaCertificates(TestServiceServer::caCertificates());
}

void TestServiceClient::formEncoding_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("body");

    // Fields go out in the given order, not sorted.
    QTest::newRow("order kept") << QStringList { QStringLiteral("cmd=check"), QStringLiteral("b=2"),
                                                 QStringLiteral("a=1") }
                                << QByteArray("cmd=check&b=2&a=1");
    QTest::newRow("blank as plus") << QStringList { QStringLiteral("username=Ann Lee") }
                                   << QByteArray("username=Ann+Lee");
    // Each entry splits at its first '=': 'x===' gives name x and value '=='. An '&' or '=' inside
    // a value is percent-encoded so it can't start a new field or value.
    QTest::newRow("ampersand and equals stay in the value")
        << QStringList { QStringLiteral("os=a&b=c"), QStringLiteral("x===") } << QByteArray("os=a%26b%3Dc&x=%3D%3D");
    // Non-ASCII text is percent-encoded as UTF-8 bytes with capital hex: u-umlaut is C3 BC, the
    // euro sign E2 82 AC.
    QTest::newRow("utf-8 bytes") << QStringList { QStringLiteral("name=G\u00fcl \u20ac") }
                                 << QByteArray("name=G%C3%BCl+%E2%82%AC");
    // '*', '-', '.' and '_' pass through. '~', '+' and '/' are encoded, and a literal '+' has to
    // be, since '+' stands for a blank.
    QTest::newRow("form-safe punctuation")
        << QStringList { QStringLiteral("v=*-._~+/") } << QByteArray("v=*-._%7E%2B%2F");
    // An entry with no '=' is sent with an empty value.
    QTest::newRow("empty value and empty list entry")
        << QStringList { QStringLiteral("guid="), QStringLiteral("bare") } << QByteArray("guid=&bare=");
    // An empty list gives an empty body.
    QTest::newRow("no fields") << QStringList {} << QByteArray();
}

void TestServiceClient::formEncoding()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, body);
    QCOMPARE(EncodeServiceForm(fields), body);
}

void TestServiceClient::fieldsArriveAsPosted()
{
    // The values hold a blank, '&', '=', parentheses and a non-Latin-1 letter. The server's
    // decoding of the body must give back exactly these four pairs in order.
    const ServiceFields fields { QStringLiteral("cmd=check"), QStringLiteral("username=Ann Lee"),
                                 QStringLiteral("os=Linux (a&b=c)"), QStringLiteral("local=tr-TR \u015e") };
    // Both branches must encode the same way; clearRequests keeps the first pass's request out of
    // the second pass's count.
    for (const char* scheme : { "https://", "http://" }) {
        m_server.clearRequests();
        PostServiceRequest(url(scheme), fields);
        const QList<TestHttpRequest> got = m_server.requests();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].method, QByteArray("POST"));
        QCOMPARE(got[0].target, QByteArray("/php/check2.php"));
        const Fields expected { { QStringLiteral("cmd"), QStringLiteral("check") },
                                { QStringLiteral("username"), QStringLiteral("Ann Lee") },
                                { QStringLiteral("os"), QStringLiteral("Linux (a&b=c)") },
                                { QStringLiteral("local"), QStringLiteral("tr-TR \u015e") } };
        QCOMPARE(got[0].formFields(), expected);
        // Checks the raw body too: the blank travels as '+', not '%20'.
        QVERIFY(got[0].body.contains("username=Ann+Lee"));
    }
}

void TestServiceClient::branchHeaders_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("overTls");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("connectionClose");

    // Only the https branch names the UTF-8 charset and asks for Connection: close.
    QTest::newRow("https") << QStringLiteral("https://") << true
                           << QByteArray("application/x-www-form-urlencoded; charset=UTF-8") << true;
    QTest::newRow("http") << QStringLiteral("http://") << false << QByteArray("application/x-www-form-urlencoded")
                          << false;
    // The branch is chosen on the exact text "https://"; capitals take the plain branch (still over TLS).
    QTest::newRow("HTTPS in capitals") << QStringLiteral("HTTPS://") << true
                                       << QByteArray("application/x-www-form-urlencoded") << false;
}

void TestServiceClient::branchHeaders()
{
    QFETCH(QString, scheme);
    QFETCH(bool, overTls);
    QFETCH(QByteArray, contentType);
    QFETCH(bool, connectionClose);

    PostServiceRequest(scheme + m_server.host() + QStringLiteral("/x"), { QStringLiteral("a=1") });
    const QList<TestHttpRequest> got = m_server.requests();
    QCOMPARE(got.size(), 1);
    // secure tells whether the request arrived over TLS, whichever branch the client took.
    QCOMPARE(got[0].secure, overTls);
    QCOMPARE(got[0].header("Content-Type"), contentType);
    // Compared without regard to case, so 'Close' also counts.
    QCOMPARE(got[0].header("Connection").compare("close", Qt::CaseInsensitive) == 0, connectionClose);
}

void TestServiceClient::statusAndRedirects_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("redirects"); // how many times /php/check2.php is redirected before /final answers
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("raises");
    QTest::addColumn<QString>("reply");

    // Over https a 404 or 500 still gives the body as the reply; over http those statuses raise.
    QTest::newRow("https 200") << QStringLiteral("https://") << 0 << 200 << false << QStringLiteral("page");
    QTest::newRow("https 404 is a reply") << QStringLiteral("https://") << 0 << 404 << false << QStringLiteral("page");
    QTest::newRow("https 500 is a reply") << QStringLiteral("https://") << 0 << 500 << false << QStringLiteral("page");
    QTest::newRow("http 200") << QStringLiteral("http://") << 0 << 200 << false << QStringLiteral("page");
    QTest::newRow("http 404 raises") << QStringLiteral("http://") << 0 << 404 << true << QString();
    QTest::newRow("http 500 raises") << QStringLiteral("http://") << 0 << 500 << true << QString();
    QTest::newRow("https redirect followed")
        << QStringLiteral("https://") << 1 << 200 << false << QStringLiteral("final");
    // Five redirects are followed and a sixth raises, so the chain limit is five.
    QTest::newRow("https five redirects followed")
        << QStringLiteral("https://") << 5 << 200 << false << QStringLiteral("final");
    QTest::newRow("https six redirects raise") << QStringLiteral("https://") << 6 << 200 << true << QString();
    // The http branch follows no redirect at all: the first one raises.
    QTest::newRow("http redirect not followed") << QStringLiteral("http://") << 1 << 200 << true << QString();
}

void TestServiceClient::statusAndRedirects()
{
    QFETCH(QString, scheme);
    QFETCH(int, redirects);
    QFETCH(int, status);
    QFETCH(bool, raises);
    QFETCH(QString, reply);

    m_server.setHandler([redirects, status](const TestHttpRequest& request) {
        // The chain ends here; every other target is the start or a '/hop/N' step.
        if (request.target == "/final")
            return Response::text("final");
        // mid(5) skips '/hop/' to read N. With redirects = 2, the start redirects to /hop/1, which
        // redirects to /final. With redirects = 1, the start goes straight to /final.
        const int hop = request.target == "/php/check2.php" ? 0 : request.target.mid(5).toInt();
        if (hop < redirects)
            return Response::redirect(hop + 1 == redirects ? QByteArray("/final")
                                                           : "/hop/" + QByteArray::number(hop + 1));
        // Past the chain the start answers with the row's status, so rows with no redirects test
        // the status alone.
        return Response::text("page", status, "text/html");
    });
    QString got;
    bool raised = false;
    try {
        got = PostServiceRequest(scheme + m_server.host() + QStringLiteral("/php/check2.php"),
                                 { QStringLiteral("a=1") });
    } catch (const ServiceError&) {
        raised = true;
    }
    // got stays empty when the call raises, which is why raising rows expect an empty reply.
    QCOMPARE(raised, raises);
    QCOMPARE(got, reply);
    if (scheme == QLatin1String("http://") && redirects > 0)
        QCOMPARE(m_server.requests().size(), 1); // the target of the redirect was never asked for
}

void TestServiceClient::replyDecoding_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reply");

    // The body is the UTF-8 of a text holding a c-cedilla and a euro sign, so correct decoding
    // must give back both characters.
    const QByteArray utf8 = QStringLiteral("<version>\u00e7\u20ac</version>").toUtf8();
    QTest::newRow("https undeclared is utf-8") << QStringLiteral("https://") << QByteArray("text/plain") << utf8
                                               << QStringLiteral("<version>\u00e7\u20ac</version>");
    QTest::newRow("https declared latin-1")
        << QStringLiteral("https://") << QByteArray("text/plain; charset=ISO-8859-1") << QByteArray("caf\xe9")
        << QStringLiteral("caf\u00e9");
    // Without a declared charset the http branch maps each byte to one character. The UTF-8 pair
    // C3 A9 becomes two characters rather than e-acute.
    QTest::newRow("http undeclared is byte per character")
        << QStringLiteral("http://") << QByteArray("text/plain") << QByteArray("caf\xc3\xa9")
        << QStringLiteral("caf\u00c3\u00a9");
    // A quoted charset value is accepted.
    QTest::newRow("http declared utf-8, quoted")
        << QStringLiteral("http://") << QByteArray("text/plain; charset=\"utf-8\"") << utf8
        << QStringLiteral("<version>\u00e7\u20ac</version>");
    // The CR LF stays in the reply: nothing is trimmed.
    QTest::newRow("no content type") << QStringLiteral("https://") << QByteArray() << QByteArray("OK\r\n")
                                     << QStringLiteral("OK\r\n");
}

void TestServiceClient::replyDecoding()
{
    QFETCH(QString, scheme);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, reply);

    m_server.setHandler([=](const TestHttpRequest&) { return Response::text(body, 200, contentType); });
    QCOMPARE(PostServiceRequest(scheme + m_server.host() + QStringLiteral("/x"), {}), reply);
}

void TestServiceClient::replySizeLimit_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("raises");

    // Exactly 64 KiB is accepted and one byte more raises, so the limit is inclusive.
    QTest::newRow("https at the limit") << QStringLiteral("https://") << 64 * 1024 << false;
    QTest::newRow("https above the limit") << QStringLiteral("https://") << 64 * 1024 + 1 << true;
    QTest::newRow("http far above the limit") << QStringLiteral("http://") << 1024 * 1024 << true;
}

void TestServiceClient::replySizeLimit()
{
    QFETCH(QString, scheme);
    QFETCH(int, size);
    QFETCH(bool, raises);

    m_server.setHandler([size](const TestHttpRequest&) { return Response::text(QByteArray(size, 'a')); });
    bool raised = false;
    try {
        // When the call raises, the comparison is never reached and raised decides the row.
        QCOMPARE(PostServiceRequest(scheme + m_server.host() + QStringLiteral("/x"), {}).size(), size);
    } catch (const ServiceError&) {
        raised = true;
    }
    QCOMPARE(raised, raises);
}

void TestServiceClient::longReplyCutOffWhileArriving_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("declareLength");
    QTest::addColumn<int>("pieceBytes");
    QTest::addColumn<int>("piecesPerTick");
    QTest::addColumn<qint64>("total");
    // How much of the body may have gone out before the client hangs up: what it holds stays bounded.
    QTest::addColumn<qint64>("mostSent");

    const qint64 limit = MaxServiceReplyBytes;
    // Without a declared length the overrun shows only as bytes arrive. 64 one-byte pieces per
    // tick keep the stream going well past the limit, so the client must hang up before twice the
    // limit is sent.
    QTest::newRow("one byte at a time, no length")
        << QStringLiteral("http://") << false << 1 << 64 << 4 * limit << 2 * limit;
    QTest::newRow("one byte at a time, no length, over TLS")
        << QStringLiteral("https://") << false << 1 << 64 << 4 * limit << 2 * limit;
    // A declared length above the limit: refused while the body arrives, long before its end.
    QTest::newRow("declared larger than the limit")
        << QStringLiteral("http://") << true << 1024 << 1 << 64 * limit << 4 * limit;
    QTest::newRow("declared larger than the limit, over TLS")
        << QStringLiteral("https://") << true << 1024 << 1 << 64 * limit << 4 * limit;
}

void TestServiceClient::longReplyCutOffWhileArriving()
{
    QFETCH(QString, scheme);
    QFETCH(bool, declareLength);
    QFETCH(int, pieceBytes);
    QFETCH(int, piecesPerTick);
    QFETCH(qint64, total);
    QFETCH(qint64, mostSent);

    m_server.setHandler([=](const TestHttpRequest&) {
        Response r = Response::text(QByteArray());
        // The reply is streamed: total bytes in pieces of pieceBytes, piecesPerTick pieces per
        // server tick, with or without a declared length.
        r.streamBytes = total;
        r.pieceBytes = pieceBytes;
        r.piecesPerTick = piecesPerTick;
        r.declareLength = declareLength;
        return r;
    });
    QVERIFY_THROWS_EXCEPTION(ServiceError, PostServiceRequest(scheme + m_server.host() + QStringLiteral("/x"), {}));
    // Serves events for up to 30 s until the server sees the stream stop, so streamedBytes is
    // final before it is checked.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.streamEnded(), 30000);
    // The bytes sent before the hang-up must stay under mostSent; a client that read to the end
    // would reach total.
    QVERIFY2(m_server.streamedBytes() < mostSent, qPrintable(QString::number(m_server.streamedBytes())));
}

void TestServiceClient::httpsNeverRedirectedToHttp()
{
    // The redirect target is this same server over plain HTTP.
    const QByteArray plain = "http://" + m_server.host().toLatin1() + "/final";
    m_server.setHandler([plain](const TestHttpRequest& request) {
        return request.secure ? Response::redirect(plain) : Response::text("over plain HTTP");
    });
    QVERIFY_THROWS_EXCEPTION(ServiceError, PostServiceRequest(url("https://"), { QStringLiteral("a=1") }));
    // The plain address was never asked for.
    const QList<TestHttpRequest> got = m_server.requests();
    // Only the TLS request is recorded; following the redirect would have added a plain one.
    QCOMPARE(got.size(), 1);
    QVERIFY(got[0].secure);
}

void TestServiceClient::unusableAddressRaises_data()
{
    QTest::addColumn<QString>("address");
    // Each of these addresses must raise ServiceError: no scheme, another scheme, empty, refused
    // and unresolvable.
    QTest::newRow("no scheme") << QStringLiteral("127.0.0.1/php/check2.php");
    QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1/x");
    QTest::newRow("empty") << QString();
    // closedPort gives a port nothing listens on, so the connection is refused.
    QTest::newRow("refused") << QStringLiteral("http://127.0.0.1:%1/x").arg(TestServiceServer::closedPort());
    // The .invalid top-level domain is reserved never to resolve.
    QTest::newRow("name that does not resolve") << QStringLiteral("https://no-such-host.invalid/x");
}

void TestServiceClient::unusableAddressRaises()
{
    QFETCH(QString, address);
    QVERIFY_THROWS_EXCEPTION(ServiceError, PostServiceRequest(address, { QStringLiteral("a=1") }));
}

void TestServiceClient::httpsThenHttp_data()
{
    QTest::addColumn<TestServiceServer::Mode>("tls");
    QTest::addColumn<TestServiceServer::Mode>("plain");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QList<bool>>("requestsOverTls");

    using M = TestServiceServer::Mode;
    // requestsOverTls lists the recorded requests in order; a refused connection records none.
    QTest::newRow("https answers") << M::Answer << M::Answer << true << true << QList<bool> { true };
    QTest::newRow("https refused, http answers") << M::Refuse << M::Answer << true << true << QList<bool> { false };
    QTest::newRow("both refused") << M::Refuse << M::Refuse << true << false << QList<bool> {};
    // A closed port makes both tries fail before any request is made.
    QTest::newRow("nobody listens") << M::Answer << M::Answer << false << false << QList<bool> {};
}

void TestServiceClient::httpsThenHttp()
{
    QFETCH(TestServiceServer::Mode, tls);
    QFETCH(TestServiceServer::Mode, plain);
    QFETCH(bool, reachable);
    QFETCH(bool, answered);
    QFETCH(QList<bool>, requestsOverTls);

    m_server.setTlsMode(tls);
    m_server.setPlainMode(plain);
    m_server.setHandler([](const TestHttpRequest& r) { return Response::text(r.secure ? "tls" : "plain"); });
    // The endpoint has no scheme: PostHttpsThenHttp tries https first and plain http only when
    // that fails, as the refused-TLS row shows.
    const QString endpoint = reachable ? m_server.host() + QStringLiteral("/php/check2.php")
                                       : QStringLiteral("127.0.0.1:%1/x").arg(TestServiceServer::closedPort());
    const std::optional<QString> reply = PostHttpsThenHttp(endpoint, { QStringLiteral("cmd=check") });
    QCOMPARE(reply.has_value(), answered);
    QList<bool> overTls;
    for (const TestHttpRequest& r : m_server.requests())
        overTls.append(r.secure);
    QCOMPARE(overTls, requestsOverTls);
    if (answered)
        QCOMPARE(*reply, requestsOverTls.first() ? QStringLiteral("tls") : QStringLiteral("plain"));
}

void TestServiceClient::silentServerEndsWithinTimeouts()
{
    // Accepts both tries and never answers: each try gives up after its own time-out.
    m_server.setTlsMode(TestServiceServer::Mode::Silent);
    m_server.setPlainMode(TestServiceServer::Mode::Silent);
    QElapsedTimer clock;
    clock.start();
    const std::optional<QString> reply = PostHttpsThenHttp(m_server.host() + QStringLiteral("/x"), {});
    const qint64 elapsed = clock.elapsed();
    QVERIFY(!reply.has_value());
    // Two connections: the TLS try and the plain try each reached the server.
    QCOMPARE(m_server.connectionCount(), 2);
    // Two tries of 3 s each: about 6 s. Doubled time-outs would take 12 s, a try that gives up at once
    // a few milliseconds; the bounds leave room for a loaded machine.
    QVERIFY2(elapsed >= 5500, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed)));
}

void TestServiceClient::untrustedCertificateFallsBackToHttp()
{
    // An empty CA list leaves the server's certificate untrusted, so the TLS try fails and the
    // plain try answers. init restores the list for later cases.
    SetServiceTestCaCertificates({});
    m_server.setHandler([](const TestHttpRequest& r) { return Response::text(r.secure ? "tls" : "plain"); });
    QCOMPARE(PostHttpsThenHttp(m_server.host() + QStringLiteral("/x"), {}).value_or(QString()),
             QStringLiteral("plain"));
}

QTEST_GUILESS_MAIN(TestServiceClient)
#include "tst_serviceclient.moc"
