/*
 * Tests the update notice through the desktop notification interface on a private D-Bus daemon
 * started by the test. NotificationService is exported on a second connection to that daemon and
 * plays the desktop's part: it reports its capabilities, records or refuses Notify calls, and lets
 * the test emit ActionInvoked and NotificationClosed signals. The program's own session-bus
 * connection reaches that daemon because initTestCase sets DBUS_SESSION_BUS_ADDRESS before the
 * first use. Tests check the shown, unavailable and closed signals of UpdateNotification, which
 * page the download action opens through the page opener hook, and when ShowUpdateNotice falls
 * back to the NewVer popup.
 */
#include "app/identity.h"
#include "platform/pageopener.h"
#include "services/check.h"
#include "services/newversion.h"
#include "services/updatenotice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The well-known bus name and object path of the desktop notification interface. The test's
// service claims and leaves this name to simulate whether a notification service is present.
const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");

// A desktop notification service of the test's own: it records what it is sent and answers as told.
class NotificationService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notice
    {
        // The id returned by Notify. Tests use it to aim action and close signals at this notice.
        uint id;
        QString appName;
        QString summary;
        QString body;
        QStringList actions;
    };

    // Returned as is by GetCapabilities. Rows take out "actions" or add "body-markup" to steer how
    // the notice is sent.
    QStringList capabilities;
    // When set, each Notify call fails with an AccessDenied error instead of recording the notice.
    bool refuse = false;
    // Every accepted Notify call, in the order it arrived.
    QList<Notice> received;

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }

    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(replacesId);
        Q_UNUSED(icon);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        if (refuse) {
            // With QDBusContext, the error reply replaces the normal reply, so the caller never
            // sees the 0 returned below.
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("no notices now"));
            return 0;
        }
        // Ids start at 40, so they are never zero, and notice.id + 1 in the tests names a notice
        // that was never sent.
        const uint id = 40 + uint(received.size());
        received.append({ id, appName, summary, body, actions });
        return id;
    }
};

// Hears the service's action signals on the program's own connection, in the same turn as the program does.
class ActionListener : public QObject
{
    Q_OBJECT

public:
    // Counts ActionInvoked signals seen on the session bus. Once it changes, the program's own
    // handler on that connection has also been given the signal.
    int heard = 0;

public Q_SLOTS:
    void onAction(uint id, const QString& key)
    {
        Q_UNUSED(id);
        Q_UNUSED(key);
        ++heard;
    }
};

} // namespace

// The update notice through the desktop's notification service on a private session bus, with a
// notification service of the test's own on it.
class TestUpdateNotification : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void notificationCarriesTheNotice_data();
    void notificationCarriesTheNotice();
    void unavailable_data();
    void unavailable();
    void popupOnlyWithoutAService_data();
    void popupOnlyWithoutAService();

private:
    void emitSignal(const QString& name, const QVariantList& arguments);
    void setServiceOnBus(bool on);

    // Holds the bus configuration and the daemon's unix socket directory for the whole test run.
    QTemporaryDir m_dir;
    // The private dbus-daemon child process. It is stopped in cleanupTestCase.
    QProcess m_daemon;
    // Starts as an unconnected, unnamed connection, and becomes the service's own bus connection
    // in initTestCase.
    QDBusConnection m_serviceBus { QString() };
    NotificationService m_service;
    // URLs the program asked to open, captured by the page opener hook instead of starting a
    // browser.
    QList<QUrl> m_opened;
};

void TestUpdateNotification::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // Without the daemon binary no private bus can be made, so the whole test case is skipped
    // rather than failed.
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed (Debian package dbus); the notification service cannot be tested");
    QVERIFY(m_dir.isValid());
    // A bus of our own that starts no service on demand, so nothing of the machine's answers in our service's place.
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The directory path is escaped because it goes into XML. The policy lets any client own any
    // name and send anywhere, which the service needs in order to claim the notification name.
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:dir="
               + m_dir.path().toHtmlEscaped().toUtf8()
               + "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    file.close();
    // --print-address writes the bus address to stdout as one line, and --nofork keeps the daemon
    // as this process's child so that it can be terminated at the end.
    m_daemon.start(
        daemon,
        { QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"), QStringLiteral("--nofork") });
    QVERIFY2(m_daemon.waitForStarted(), qPrintable(m_daemon.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
    // The line read is the address that both connections below use.
    const QByteArray address = m_daemon.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    // The program's own connection is the session bus; it is made on first use, after this.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    // A separately named connection makes the service a different bus client from the program, so
    // the signals it emits reach the program like those of a real desktop service.
    m_serviceBus = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("notification-service"));
    QVERIFY(m_serviceBus.isConnected());
    QVERIFY(m_serviceBus.registerObject(NotificationsPath, &m_service, QDBusConnection::ExportAllSlots));
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // The program's connection can see the service connection's unique name, which proves both are
    // on the same private daemon.
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(m_serviceBus.baseService()));

    // This host is used for the home page that the notice opens when the announced address is not
    // usable, as the rows of notificationCarriesTheNotice expect.
    qputenv("LUMETTA_SERVICE_HOST", "updates.example.net");
    platform::setPageOpenerForTesting([this](const QUrl& url) { m_opened.append(url); });
    AppProductName = QStringLiteral("Lumetta");
}

void TestUpdateNotification::init()
{
    // Each test starts with the service present, able to show actions and a body, with no markup,
    // and with nothing received or opened yet.
    setServiceOnBus(true);
    m_service.capabilities = QStringList { QStringLiteral("actions"), QStringLiteral("body") };
    m_service.refuse = false;
    m_service.received.clear();
    m_opened.clear();
    CurrentVersion = QStringLiteral("1.8");
    // The default announced version and address; the popup test expects to see this 1.8 in its
    // label.
    CurrentURL = QStringLiteral("https://dl.example/lumetta-1.8.tar.gz");
}

void TestUpdateNotification::cleanupTestCase()
{
    // When initTestCase skipped, no daemon was started and there is nothing to stop.
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

void TestUpdateNotification::setServiceOnBus(bool on)
{
    // Acts only on a change, so registering a name already held or releasing one not held never
    // fails the test.
    const bool registered = m_serviceBus.interface()->isServiceRegistered(NotificationsService);
    if (on && !registered)
        QVERIFY(m_serviceBus.registerService(NotificationsService));
    if (!on && registered)
        QVERIFY(m_serviceBus.unregisterService(NotificationsService));
}

void TestUpdateNotification::emitSignal(const QString& name, const QVariantList& arguments)
{
    // The notification name doubles as the interface name, and the signal goes out on the
    // service's connection, so it comes from the client that owns the name.
    QDBusMessage signal = QDBusMessage::createSignal(NotificationsPath, NotificationsService, name);
    signal.setArguments(arguments);
    QVERIFY(m_serviceBus.send(signal));
}

void TestUpdateNotification::notificationCarriesTheNotice_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<bool>("markup");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QUrl>("opens");

    // Only http and https addresses are opened as announced. ftp, a bare program name, or no
    // address at all open this home page instead.
    const QUrl home(QStringLiteral("http://updates.example.net"));
    QTest::newRow("https address") << QStringLiteral("1.8") << QStringLiteral("https://dl.example/lumetta-1.8.tar.gz")
                                   << false << QStringLiteral("Click to download Lumetta 1.8")
                                   << QUrl(QStringLiteral("https://dl.example/lumetta-1.8.tar.gz"));
    QTest::newRow("http address") << QStringLiteral("2.0") << QStringLiteral("http://dl.example/get?v=2.0") << false
                                  << QStringLiteral("Click to download Lumetta 2.0")
                                  << QUrl(QStringLiteral("http://dl.example/get?v=2.0"));
    QTest::newRow("ftp address: home page") << QStringLiteral("1.8") << QStringLiteral("ftp://dl.example/x") << false
                                            << QStringLiteral("Click to download Lumetta 1.8") << home;
    QTest::newRow("program name: home page") << QStringLiteral("1.8") << QStringLiteral("calc.exe") << false
                                             << QStringLiteral("Click to download Lumetta 1.8") << home;
    QTest::newRow("no address: home page")
        << QStringLiteral("1.8") << QString() << false << QStringLiteral("Click to download Lumetta 1.8") << home;
    // The version is HTML-escaped only when the service lists "body-markup"; otherwise the body
    // carries it unchanged.
    QTest::newRow("markup service: version escaped")
        << QStringLiteral("<b>2.0</b>&") << QStringLiteral("https://dl.example/x") << true
        << QStringLiteral("Click to download Lumetta &lt;b&gt;2.0&lt;/b&gt;&amp;")
        << QUrl(QStringLiteral("https://dl.example/x"));
    QTest::newRow("plain service: version as announced")
        << QStringLiteral("<b>2.0</b>&") << QStringLiteral("https://dl.example/x") << false
        << QStringLiteral("Click to download Lumetta <b>2.0</b>&") << QUrl(QStringLiteral("https://dl.example/x"));
}

void TestUpdateNotification::notificationCarriesTheNotice()
{
    QFETCH(QString, version);
    QFETCH(QString, announced);
    QFETCH(bool, markup);
    QFETCH(QString, body);
    QFETCH(QUrl, opens);
    CurrentVersion = version;
    CurrentURL = announced;
    if (markup)
        m_service.capabilities.append(QStringLiteral("body-markup"));

    UpdateNotification notification;
    QSignalSpy shown(&notification, &UpdateNotification::shown);
    QSignalSpy unavailable(&notification, &UpdateNotification::unavailable);
    // Sending works asynchronously over the bus, so the result comes through the shown or
    // unavailable signal, waited for below.
    notification.send();
    QVERIFY(shown.wait(10000));
    QCOMPARE(unavailable.count(), 0);

    QCOMPARE(m_service.received.size(), 1);
    const NotificationService::Notice notice = m_service.received.first();
    QCOMPARE(notice.appName, QStringLiteral("Lumetta"));
    QCOMPARE(notice.summary, QStringLiteral("UPDATE AVAILABLE"));
    QCOMPARE(notice.body, body);
    // Actions are sent as key and label pairs: the key "download" with the label "Download".
    QCOMPARE(notice.actions, (QStringList { QStringLiteral("download"), QStringLiteral("Download") }));

    // Actions of other notices, and other actions of ours, open nothing. Signals arrive in the order sent, so
    // once the last one has opened its page the earlier ones have been seen.
    emitSignal(QStringLiteral("ActionInvoked"), { notice.id + 1, QStringLiteral("download") });
    emitSignal(QStringLiteral("ActionInvoked"), { notice.id, QStringLiteral("default") });
    emitSignal(QStringLiteral("ActionInvoked"), { notice.id, QStringLiteral("download") });
    // Exactly one page is opened, and since signals arrive in order, the two earlier ones were
    // already ignored.
    QTRY_COMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first(), opens);

    // Once the desktop has closed it, a late action is no longer ours.
    QSignalSpy closed(&notification, &UpdateNotification::closed);
    // The close reason 2 means dismissed by the user in the notification specification.
    emitSignal(QStringLiteral("NotificationClosed"), { notice.id, uint(2) });
    QVERIFY(closed.wait(5000));
    ActionListener listener;
    // The listener is connected only after the close, so it hears just the late action below.
    QVERIFY(QDBusConnection::sessionBus().connect(NotificationsService, NotificationsPath, NotificationsService,
                                                  QStringLiteral("ActionInvoked"), &listener,
                                                  SLOT(onAction(uint, QString))));
    emitSignal(QStringLiteral("ActionInvoked"), { notice.id, QStringLiteral("download") });
    // Once the listener has heard the late action, the program has had it too, so the unchanged
    // count below proves that it opened nothing.
    QTRY_COMPARE(listener.heard, 1);
    QCOMPARE(m_opened.size(), 1);
}

void TestUpdateNotification::unavailable_data()
{
    QTest::addColumn<bool>("serviceOnBus");
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<bool>("refuse");

    const QStringList full { QStringLiteral("actions"), QStringLiteral("body") };
    // Each row makes the notice unavailable in a different way: no service owns the name, the
    // service lacks "actions", or it refuses Notify. In every case nothing may be recorded.
    QTest::newRow("no service on the bus") << false << full << false;
    QTest::newRow("service without actions") << true << QStringList { QStringLiteral("body") } << false;
    QTest::newRow("service refuses the notice") << true << full << true;
}

void TestUpdateNotification::unavailable()
{
    QFETCH(bool, serviceOnBus);
    QFETCH(QStringList, capabilities);
    QFETCH(bool, refuse);
    setServiceOnBus(serviceOnBus);
    m_service.capabilities = capabilities;
    m_service.refuse = refuse;

    UpdateNotification notification;
    QSignalSpy shown(&notification, &UpdateNotification::shown);
    QSignalSpy unavailable(&notification, &UpdateNotification::unavailable);
    notification.send();
    // The unavailable signal must come even when no service answers on the bus.
    QVERIFY(unavailable.wait(10000));
    QCOMPARE(shown.count(), 0);
    QVERIFY(m_service.received.isEmpty());
}

void TestUpdateNotification::popupOnlyWithoutAService_data()
{
    QTest::addColumn<bool>("serviceOnBus");
    // The popup comes once per run, so the row without one goes first.
    QTest::newRow("service takes the notice: no popup") << true;
    QTest::newRow("no service: the popup") << false;
}

void TestUpdateNotification::popupOnlyWithoutAService()
{
    QFETCH(bool, serviceOnBus);
    setServiceOnBus(serviceOnBus);

    // QPointer because the notification object can go away by itself once it hands over to the
    // popup, as the check at the end expects.
    QPointer<UpdateNotification> notification = ShowUpdateNotice(UpdateNoticeRoute::DesktopNotification);
    QVERIFY(notification);
    if (serviceOnBus) {
        QSignalSpy shown(notification.data(), &UpdateNotification::shown);
        QVERIFY(shown.wait(10000));
        QCOMPARE(m_service.received.size(), 1);
        // Taken by the service, the notice can no longer fall back.
        QVERIFY(!NewVer);
        return;
    }
    // Without a service, ShowUpdateNotice falls back to the NewVer popup.
    QTRY_VERIFY_WITH_TIMEOUT(NewVer, 10000);
    QPointer<TNewVer> popup = NewVer;
    QTRY_VERIFY(popup->isVisible());
    // The popup shows the version set in init.
    QCOMPARE(popup->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Click to download Lumetta 1.8"));
    QVERIFY(m_service.received.isEmpty());
    // After handing over to the popup, the notification object is expected to be destroyed.
    QTRY_VERIFY(notification.isNull());
    popup->close();
    // Closing the popup is expected to destroy it, so a later use of NewVer would see no window.
    QTRY_VERIFY(popup.isNull());
}

// QTEST_MAIN creates a full application object here, because the popup fallback builds widgets.
QTEST_MAIN(TestUpdateNotification)
#include "tst_updatenotification.moc"
