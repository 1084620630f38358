/*
 * Drives the update check end to end. Each test sets how the local test server answers, runs one
 * TChecker to its end through runCheck, and then compares the process-wide results
 * (UpdateAvailable, CurrentVersion, CurrentURL, ShowUpdateValue, CheckFinished) with what is left
 * in the settings store. init gives every test a fresh temporary settings folder, a server that
 * answers in both its TLS and plain modes, and reset update state, so no row sees another row's
 * writes. The presenter set in initTestCase records important messages instead of showing them,
 * and notes whether the check had already finished when one arrived.
 */
#include "app/identity.h"
#include "platform/systemidentity.h"
#include "services/check.h"
#include "services/serviceclient.h"
#include "storedsettings.h"
#include "testserviceserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Response = TestHttpResponse;

namespace {

// A reply of the service: the lines joined by CR LF.
QByteArray replyOf(const QList<QByteArray>& lines)
{
    // Every line, the last one included, gets a trailing CR LF. For example, {"a","b"} gives
    // "a\r\nb\r\n", and an empty list gives an empty array.
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

QByteArray tagged(const char* tag, const QByteArray& value)
{
    // Wraps a value in an opening and a closing tag. For example, tagged("result", "1") gives
    // "<result>1</result>".
    return QByteArray("<") + tag + ">" + value + "</" + tag + ">";
}

// The usual six-line reply.
QByteArray standardReply(const QByteArray& version, const QByteArray& result = "1", const QByteArray& important = "")
{
    return replyOf({ tagged("version", version), tagged("url", "https://dl.example/lumetta.exe"), "2",
                     tagged("result", result), "4", tagged("important", important) });
}

} // namespace

// The check runs on its real thread against a service on 127.0.0.1, with its store in a temporary folder.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void decision_data();
    void decision();
    void requestFields();
    void importantMessage_data();
    void importantMessage();
    void unreachableServiceIsSilent();
    void storedAddressIsReadBack_data();
    void storedAddressIsReadBack();
    void unwritableStoreStopsTheCheck();
    void damagedStoreIsNeverWrittenOver_data();
    void damagedStoreIsNeverWrittenOver();
    void stopsEarlyWhenAskedTo();

private:
    // Runs one check to its end on its own thread, handling the interface's events meanwhile.
    void runCheck();
    QString stored(const QString& name) const { return storedsettings::value(name); }
    void store(const QString& name, const QString& value) { storedsettings::setValue(name, value); }

    // The local HTTPS/HTTP server that the check talks to. It records each request and counts
    // connections for the assertions.
    TestServiceServer m_server;
    // Recreated in init, so each test writes its settings into an empty folder. The previous
    // folder is deleted when the pointer is replaced.
    std::unique_ptr<QTemporaryDir> m_config;
    // Texts handed to the important-message presenter during the current test, in the order they
    // were given.
    QStringList m_messages;
    // Set when CheckFinished was already true at the moment a message was presented. It stays set
    // for the rest of the test.
    bool m_finishedWhileShown = false;
};

void TestUpdateCheck::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    // The check must accept the test server's own certificate, so the server's CA certificates are
    // passed to the service client before any check runs.
    SetServiceTestCaCertificates(TestServiceServer::caCertificates());
    // Points the check at the local server instead of the real service host. Later tests may
    // override this, and cleanup restores it.
    qputenv("LUMETTA_SERVICE_HOST", m_server.host().toUtf8());
    AppVersion = QStringLiteral("1.7");
    AppTitle = QStringLiteral("KESTRIX - Lumetta");
    SetImportantMessagePresenter([this](const QString& text) {
        m_messages.append(text);
        // Reads with acquire ordering because the presenter can run while the check's thread is
        // still writing its results. importantMessage expects this flag to be false, which means
        // the message must come before the check marks itself finished.
        m_finishedWhileShown = m_finishedWhileShown || CheckFinished.load(std::memory_order_acquire);
    });
}

void TestUpdateCheck::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    // Redirects native user-scope settings into the temporary folder, so the store that the check
    // reads and writes lives only for this test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
    m_server.clearRequests();
    m_server.setTlsMode(TestServiceServer::Mode::Answer);
    m_server.setPlainMode(TestServiceServer::Mode::Answer);
    m_messages.clear();
    m_finishedWhileShown = false;
    // Called before every test because the assertions read process-wide values such as
    // UpdateAvailable, ShowUpdateValue and CurrentURL.
    ResetUpdateStateForTesting();
}

void TestUpdateCheck::cleanup()
{
    // unreachableServiceIsSilent points the host at a closed port. Restoring it here keeps later
    // tests talking to the live server.
    qputenv("LUMETTA_SERVICE_HOST", m_server.host().toUtf8());
}

void TestUpdateCheck::runCheck()
{
    TChecker checker;
    checker.start();
    // QTRY polls isFinished and processes events between polls, for up to 20000 ms. This lets work
    // that the check hands to the main thread, such as presenting a message, run before the
    // checker goes out of scope.
    QTRY_VERIFY_WITH_TIMEOUT(checker.isFinished(), 20000);
}

void TestUpdateCheck::decision_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    // The test reads "<absent>" as the value storedsettings returns for a key that was never
    // written.
    QTest::addColumn<QString>("showUpdate"); // stored before the check; "<absent>" for none
    QTest::addColumn<bool>("valid"); // the reply was taken up
    QTest::addColumn<QString>("version"); // CurrentVersion afterwards
    QTest::addColumn<int>("showUpdateValue");
    QTest::addColumn<bool>("notice");

    const QString absent = QStringLiteral("<absent>");
    // Any version that differs from "1.7" gives a notice, whether it is newer or older, as the
    // next two rows show. "1.7.0" also gives a notice because the versions are compared as text. A
    // version with letters, or with a part beyond 32 bits, is still stored but gives no notice.
    QTest::newRow("same version") << standardReply("1.7") << 200 << absent << true << QStringLiteral("1.7") << 1
                                  << false;
    QTest::newRow("newer version") << standardReply("1.8") << 200 << absent << true << QStringLiteral("1.8") << 1
                                   << true;
    QTest::newRow("older version") << standardReply("1.6") << 200 << absent << true << QStringLiteral("1.6") << 1
                                   << true;
    QTest::newRow("1.7.0 differs as text")
        << standardReply("1.7.0") << 200 << absent << true << QStringLiteral("1.7.0") << 1 << true;
    QTest::newRow("letters in the version")
        << standardReply("1.8b") << 200 << absent << true << QStringLiteral("1.8b") << 1 << false;
    QTest::newRow("version beyond 32 bits")
        << standardReply("99999.99999") << 200 << absent << true << QStringLiteral("99999.99999") << 1 << false;
    // A first line that is not a version line still leaves the reply valid, but with an empty
    // version and no notice.
    QTest::newRow("line 0 not a version line")
        << replyOf({ tagged("url", "1.8"), tagged("url", "u"), "", tagged("result", "1") }) << 200 << absent << true
        << QString() << 1 << false;
    // Only the results "1" and "0" are taken up. "2", a word, or an empty result rejects the whole
    // reply.
    QTest::newRow("result 0") << standardReply("1.8", "0") << 200 << absent << true << QStringLiteral("1.8") << 1
                              << true;
    QTest::newRow("result 2") << standardReply("1.8", "2") << 200 << absent << false << QString() << 1 << false;
    QTest::newRow("result word") << standardReply("1.8", "ok") << 200 << absent << false << QString() << 1 << false;
    QTest::newRow("result empty") << standardReply("1.8", "") << 200 << absent << false << QString() << 1 << false;
    // Four lines is the shortest reply that is taken up. The next row shows that three lines are
    // rejected.
    QTest::newRow("exactly four lines") << replyOf(
        { tagged("version", "1.8"), tagged("url", "u"), "", tagged("result", "1") })
                                        << 200 << absent << true << QStringLiteral("1.8") << 1 << true;
    QTest::newRow("three lines") << replyOf({ tagged("version", "1.8"), tagged("url", "u"), tagged("result", "1") })
                                 << 200 << absent << false << QString() << 1 << false;
    QTest::newRow("empty reply") << QByteArray() << 200 << absent << false << QString() << 1 << false;
    QTest::newRow("error page") << QByteArray("<html><body>Internal error</body></html>") << 500 << absent << false
                                << QString() << 1 << false;
    // An absent or non-numeric ShowUpdate reads as 1. A stored "0" or "2" is kept as it is and
    // suppresses the notice, so only 1 lets a notice through.
    QTest::newRow("notices off") << standardReply("1.8") << 200 << QStringLiteral("0") << true << QStringLiteral("1.8")
                                 << 0 << false;
    QTest::newRow("ShowUpdate 2") << standardReply("1.8") << 200 << QStringLiteral("2") << true << QStringLiteral("1.8")
                                  << 2 << false;
    QTest::newRow("ShowUpdate not a number")
        << standardReply("1.8") << 200 << QStringLiteral("abc") << true << QStringLiteral("1.8") << 1 << true;
    QTest::newRow("ShowUpdate 1") << standardReply("1.8") << 200 << QStringLiteral("1") << true << QStringLiteral("1.8")
                                  << 1 << true;
}

void TestUpdateCheck::decision()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(QString, showUpdate);
    QFETCH(bool, valid);
    QFETCH(QString, version);
    QFETCH(int, showUpdateValue);
    QFETCH(bool, notice);

    if (showUpdate != QLatin1String("<absent>"))
        store(QStringLiteral("ShowUpdate"), showUpdate);
    // The lambda copies reply and status by value, so the handler stays valid when the server
    // calls it from its own context.
    m_server.setHandler([=](const TestHttpRequest&) { return Response::text(reply, status); });
    runCheck();

    QVERIFY(CheckFinished.load(std::memory_order_acquire));
    // Exactly one request is expected, so a valid first answer means no second attempt is made.
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(UpdateAvailable, notice);
    QCOMPARE(CurrentVersion, version);
    QCOMPARE(ShowUpdateValue, showUpdateValue);
    QCOMPARE(stored(QStringLiteral("InstalledVersion")), QStringLiteral("1.7"));
    // CurrentVersion is written to the store only when the reply is valid; otherwise the key stays
    // absent.
    QCOMPARE(stored(QStringLiteral("CurrentVersion")), valid ? version : QStringLiteral("<absent>"));
    // The addresses and their stored forms, worked out by hand.
    const bool shortUrl = reply.contains("<url>u</url>");
    const bool longUrl = reply.contains("lumetta.exe");
    // Only two addresses can appear in the rows: the short "u" and the full download address from
    // standardReply.
    const QString url = shortUrl ? QStringLiteral("u")
        : longUrl                ? QStringLiteral("https://dl.example/lumetta.exe")
                                 : QString();
    // CurrentURL is stored in an encoded form rather than as the address itself, so these expected
    // strings fail if that encoding changes.
    const QString storedUrl = shortUrl ? QStringLiteral("1E")
        : longUrl                      ? QStringLiteral("032EDF7B60CFFA160D803A8265096BD6D9F4C2CF8C3FDDE02D10F18006BC")
                                       : QString();
    QCOMPARE(CurrentURL, valid ? url : QString());
    QCOMPARE(stored(QStringLiteral("CurrentURL")), valid ? storedUrl : QStringLiteral("<absent>"));
    // LastUpdateInform is written exactly when a notice is decided on.
    QCOMPARE(stored(QStringLiteral("LastUpdateInform")) != QLatin1String("<absent>"), notice);
    QCOMPARE(stored(QStringLiteral("ShowUpdate")), showUpdate); // the check never writes it
    // None of these replies has text inside the important tag, so the presenter must never be
    // called.
    QVERIFY(m_messages.isEmpty());
}

void TestUpdateCheck::requestFields()
{
    m_server.setReply(standardReply("1.7"));
    runCheck();
    const QList<TestHttpRequest> requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    // The first attempt goes over TLS, and the server answers it, so no plain request follows.
    QVERIFY(requests[0].secure);
    QCOMPARE(requests[0].target, QByteArray("/php/check2.php"));
    const QList<QPair<QString, QString>> expected {
        { QStringLiteral("cmd"), QStringLiteral("check") },
        { QStringLiteral("appname"), QStringLiteral("KESTRIX - Lumetta") },
        { QStringLiteral("version"), QStringLiteral("1.7") },
        { QStringLiteral("computername"), platform::GetComputerNameStr() },
        { QStringLiteral("username"), platform::GetUserNameStr() },
        { QStringLiteral("os"), platform::GetOSDescription() },
        { QStringLiteral("local"), platform::GetUserLocaleName() },
        { QStringLiteral("guid"), platform::GetMachineGuid() },
    };
    // QList comparison is ordered, so both the field names and their order are fixed.
    QCOMPARE(requests[0].formFields(), expected);
    // Checks the raw form encoding: spaces become '+', and the trailing '&' shows that appname is
    // not the last field.
    QVERIFY(requests[0].body.contains("appname=KESTRIX+-+Lumetta&"));
}

void TestUpdateCheck::importantMessage_data()
{
    QTest::addColumn<QByteArray>("important");
    QTest::addColumn<QString>("shown"); // empty: no message

    // The text is passed on without trimming or escaping; leading and trailing blanks and the HTML
    // stay as they are.
    QTest::newRow("message, shown untrimmed") << QByteArray(" Please update <a href=\"x\">now</a> ")
                                              << QStringLiteral(" Please update <a href=\"x\">now</a> ");
    // The bytes arrive as UTF-8 and are expected back as the same Unicode text.
    QTest::newRow("non-ascii") << QStringLiteral("G\u00fcncelleme gerekli").toUtf8()
                               << QStringLiteral("G\u00fcncelleme gerekli");
    // A text of blanks only counts as no message, the same as an empty one.
    QTest::newRow("blanks only") << QByteArray(" \t  ") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestUpdateCheck::importantMessage()
{
    QFETCH(QByteArray, important);
    QFETCH(QString, shown);

    m_server.setReply(standardReply("1.8", "1", important));
    runCheck();
    QCOMPARE(m_messages, shown.isEmpty() ? QStringList {} : QStringList { shown });
    // The message must be presented before CheckFinished is set.
    QVERIFY(!m_finishedWhileShown);
    QVERIFY(CheckFinished.load(std::memory_order_acquire));
    QVERIFY(UpdateAvailable); // the decision still runs after the message
}

void TestUpdateCheck::unreachableServiceIsSilent()
{
    // Nothing listens on closedPort, so the connection is refused at once and no time-out is
    // involved.
    qputenv("LUMETTA_SERVICE_HOST", QStringLiteral("127.0.0.1:%1").arg(TestServiceServer::closedPort()).toUtf8());
    runCheck();
    QVERIFY(CheckFinished.load(std::memory_order_acquire));
    QVERIFY(!UpdateAvailable);
    QCOMPARE(ShowUpdateValue, 1);
    // The running version is still stored before any network work, even when the service cannot be
    // reached.
    QCOMPARE(stored(QStringLiteral("InstalledVersion")), QStringLiteral("1.7"));
    QCOMPARE(stored(QStringLiteral("CurrentVersion")), QStringLiteral("<absent>"));
    QCOMPARE(stored(QStringLiteral("CurrentURL")), QStringLiteral("<absent>"));
    QVERIFY(m_messages.isEmpty());
}

void TestUpdateCheck::storedAddressIsReadBack_data()
{
    QTest::addColumn<QString>("storedUrl");
    QTest::addColumn<QString>("url");
    const QString address = QStringLiteral("https://dl.example/\u00e7/lumetta.exe");
    // Stored by an earlier version; worked out by hand.
    QTest::newRow("scrambled") << QStringLiteral("032EDF7B60CFFA160D803A8265096BD6D9F4C2605FBA03CD6108A61C07B7B685A5")
                               << address;
    // A stored value that is not hexadecimal reads back as an empty address.
    QTest::newRow("not hexadecimal") << QStringLiteral("https://dl.example/") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestUpdateCheck::storedAddressIsReadBack()
{
    QFETCH(QString, storedUrl);
    QFETCH(QString, url);
    // With no valid reply the address read from the store is what the run keeps.
    store(QStringLiteral("CurrentURL"), storedUrl);
    // This reply has no tags and fewer than four lines, so it is rejected and the stored address
    // stays as it is.
    m_server.setReply("nothing useful");
    runCheck();
    QVERIFY(CheckFinished.load(std::memory_order_acquire));
    QCOMPARE(CurrentURL, url);
}

void TestUpdateCheck::unwritableStoreStopsTheCheck()
{
    // A plain file stands where the settings folder would have to be created, so the store cannot
    // be written.
    QFile blocker(m_config->filePath(QStringLiteral("KESTRIX")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_server.setReply(standardReply("1.8"));
    runCheck();
    // The check gives up before contacting the service and before marking itself finished; the
    // zero connection count below confirms that no network attempt was made.
    QVERIFY(!CheckFinished.load(std::memory_order_acquire));
    QVERIFY(!UpdateAvailable);
    QCOMPARE(m_server.connectionCount(), 0);
}

void TestUpdateCheck::damagedStoreIsNeverWrittenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QByteArray garbage;
    // 4096 bytes from a fixed formula, so the content is the same on every run and can be compared
    // exactly.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 131 + 7) & 0xFF));
    QTest::newRow("binary garbage") << garbage;
    // Starts like a valid settings file, so even a file that is partly readable must not be
    // written back over.
    QTest::newRow("readable line, then binary garbage") << "[Settings]\nShowUpdate=0\n" + garbage;
}

void TestUpdateCheck::damagedStoreIsNeverWrittenOver()
{
    QFETCH(QByteArray, content);
    const QString file = m_config->filePath(QStringLiteral("KESTRIX/Lumetta.conf"));
    // Creates the settings folder, because the damaged file must already be in place before the
    // check opens the store.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(content);
    damaged.close();
    // The check would store the running version, the announced one and its address.
    m_server.setReply(standardReply("1.8"));
    runCheck();
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Byte-for-byte equality: the check must leave the file as it was, even though it had values
    // to store.
    QVERIFY(after.readAll() == content);
    // With a store it cannot trust, the check also raises no notice, although the reply announces
    // 1.8.
    QVERIFY(!UpdateAvailable);
}

void TestUpdateCheck::stopsEarlyWhenAskedTo()
{
    // At shutdown the application asks a running check to stop; it must not sit out its time-outs.
    m_server.setTlsMode(TestServiceServer::Mode::Silent);
    TChecker checker;
    checker.start();
    // Waits until the check has actually connected, so the interruption arrives during the network
    // wait rather than before it.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.connectionCount(), 1, 10000);
    checker.requestInterruption();
    // The limit is shorter than the service time-out, so passing proves the check reacted to the
    // interruption instead of timing out.
    QVERIFY(checker.wait(ServiceTimeoutMs - 500));
    QCOMPARE(m_server.connectionCount(), 1); // the plain try was not made either
    QVERIFY(!UpdateAvailable);
}

// A GUI-less main is enough here because this test creates no widgets.
QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
