#include "app/appmessagebox.h"
#include "app/filedialogs.h"
#include "platform/pageopener.h"
#include "services/check.h"
#include "services/newversion.h"
#include "services/serviceclient.h"
#include "storedsettings.h"
#include "testserviceserver.h"
#include "window/appform.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QByteArray serviceReply(const QByteArray& version, const QByteArray& important = QByteArray())
{
    return "<version>" + version
        + "</version>\r\n<url>https://dl.example/lumetta.exe</url>\r\n\r\n"
          "<result>1</result>\r\n\r\n<important>"
        + important + "</important>\r\n";
}

} // namespace

// The main window's side of the update check: its timer, the Update Notifications item, the
// important message and the popup, with the check running against a service on 127.0.0.1.
class TestUpdateWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void itemAfterTheCheck_data();
    void itemAfterTheCheck();
    void importantMessageBox();
    void unwritableStoreKeepsTheItemDisabled();
    void itemSwitchesNotices();
    void itemNeverWritesOverADamagedStore();
    // Last: the popup is created at most once per run.
    void noticeIsTakenUp();

private:
    // A fresh window whose check has run to its end (the timer has taken the result up).
    void openWindowAndWaitForCheck();
    QAction* item() const { return m_form->findChild<QAction*>(QStringLiteral("UpdateNotifications1")); }
    QTimer* timer() const { return m_form->findChild<QTimer*>(QStringLiteral("TimerChecker")); }
    QString stored(const QString& name) const { return storedsettings::value(name); }
    void store(const QString& name, const QString& value) { storedsettings::setValue(name, value); }

    TestServiceServer m_server;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<TAppForm> m_form;
};

void TestUpdateWindow::initTestCase()
{
    AppMessageBox::setTestMode(true);
    FileDialogs::setTestMode(true);
    platform::setPageOpenerForTesting([](const QUrl&) {});
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    SetServiceTestCaCertificates(TestServiceServer::caCertificates());
}

void TestUpdateWindow::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
    qputenv("LUMETTA_SERVICE_HOST", m_server.host().toUtf8());
    m_server.setReply(serviceReply("1.7"));
    m_server.clearRequests();
    AppMessageBox::clearShown();
    ResetUpdateStateForTesting();
}

void TestUpdateWindow::cleanup()
{
    m_form.reset();
}

void TestUpdateWindow::openWindowAndWaitForCheck()
{
    m_form = std::make_unique<TAppForm>();
    m_form->show();
    QVERIFY(item());
    QVERIFY(timer());
    // At creation: ticking every second, the item checked and disabled until the check is done.
    QVERIFY(timer()->isActive());
    QCOMPARE(timer()->interval(), 1000);
    QVERIFY(item()->isCheckable());
    QVERIFY(item()->isChecked());
    QVERIFY(!item()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(item()->isEnabled(), 20000);
    QVERIFY(!timer()->isActive());
}

void TestUpdateWindow::itemAfterTheCheck_data()
{
    QTest::addColumn<QString>("showUpdate"); // stored before the run
    QTest::addColumn<QByteArray>("version"); // announced; empty: service unreachable
    QTest::addColumn<bool>("checked");

    QTest::newRow("same version") << QStringLiteral("<absent>") << QByteArray("1.7") << true;
    QTest::newRow("notices off") << QStringLiteral("0") << QByteArray("1.8") << false;
    QTest::newRow("ShowUpdate 2") << QStringLiteral("2") << QByteArray("1.8") << true;
    QTest::newRow("service unreachable") << QStringLiteral("<absent>") << QByteArray() << true;
}

void TestUpdateWindow::itemAfterTheCheck()
{
    QFETCH(QString, showUpdate);
    QFETCH(QByteArray, version);
    QFETCH(bool, checked);

    if (showUpdate != QLatin1String("<absent>"))
        store(QStringLiteral("ShowUpdate"), showUpdate);
    if (version.isEmpty())
        qputenv("LUMETTA_SERVICE_HOST", QStringLiteral("127.0.0.1:%1").arg(TestServiceServer::closedPort()).toUtf8());
    else
        m_server.setReply(serviceReply(version));
    openWindowAndWaitForCheck();
    QCOMPARE(item()->isChecked(), checked);
    QVERIFY(!UpdateAvailable);
    QVERIFY(!NewVer);
    QVERIFY(AppMessageBox::shown().isEmpty());
}

void TestUpdateWindow::importantMessageBox()
{
    const QString text = QStringLiteral("<b>Security fix</b> \u2014 please update");
    m_server.setReply(serviceReply("1.7", text.toUtf8()));
    openWindowAndWaitForCheck();
    const QList<AppMessageBox::Shown> shown = AppMessageBox::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QStringLiteral("IMPORTANT"));
    QCOMPARE(shown[0].text, text);
    QCOMPARE(shown[0].icon, QMessageBox::Warning);
    // Text from the network never becomes markup or a link.
    QCOMPARE(shown[0].format, Qt::PlainText);
}

void TestUpdateWindow::unwritableStoreKeepsTheItemDisabled()
{
    QFile blocker(m_config->filePath(QStringLiteral("KESTRIX")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_server.setReply(serviceReply("1.8"));
    m_form = std::make_unique<TAppForm>();
    QSignalSpy ticks(timer(), &QTimer::timeout);
    // The first tick starts the check, which stops at once; later ticks find it never finished.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 4, 10000);
    QVERIFY(timer()->isActive());
    QVERIFY(!item()->isEnabled());
    QVERIFY(item()->isChecked());
    QVERIFY(!UpdateAvailable);
    QVERIFY(!NewVer);
    QCOMPARE(m_server.connectionCount(), 0);
}

void TestUpdateWindow::itemSwitchesNotices()
{
    store(QStringLiteral("ShowUpdate"), QStringLiteral("1"));
    openWindowAndWaitForCheck();
    item()->trigger();
    QVERIFY(!item()->isChecked());
    QCOMPARE(stored(QStringLiteral("ShowUpdate")), QStringLiteral("0"));
    QCOMPARE(ShowUpdateValue, 1); // takes effect at the next start
    item()->trigger();
    QVERIFY(item()->isChecked());
    QCOMPARE(stored(QStringLiteral("ShowUpdate")), QStringLiteral("1"));
    QVERIFY(!UpdateAvailable);
    QVERIFY(!NewVer);
}

void TestUpdateWindow::itemNeverWritesOverADamagedStore()
{
    openWindowAndWaitForCheck();
    // Damaged after the check: the item's write must leave it as it is.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 131 + 7) & 0xFF));
    const QString file = m_config->filePath(QStringLiteral("KESTRIX/Lumetta.conf"));
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(garbage);
    damaged.close();
    item()->trigger();
    item()->trigger();
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QVERIFY(after.readAll() == garbage);
}

void TestUpdateWindow::noticeIsTakenUp()
{
    m_server.setReply(serviceReply("1.8"));
    openWindowAndWaitForCheck();
    QVERIFY(item()->isChecked());
    QVERIFY(UpdateAvailable);
    QVERIFY(NewVer);
    QCOMPARE(CurrentVersion, QStringLiteral("1.8"));
    // Switching notices off now does not take this run's popup away.
    item()->trigger();
    QCOMPARE(stored(QStringLiteral("ShowUpdate")), QStringLiteral("0"));
    QVERIFY(NewVer);
    delete NewVer;
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
