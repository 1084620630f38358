/*
 * Runs the main window TAppForm against a local TestServiceServer whose reply carries version, url
 * and result tags, and checks whether the update popup follows and what its link opens.
 * initTestCase switches message boxes and file dialogs to test mode, records opened pages, points
 * the service host variable at the local server and moves user settings into a temporary
 * directory. Each row resets the update state, then waits up to 20 seconds for the form's
 * TimerChecker to stop, as the sign that the check is over.
 */
#include "app/appmessagebox.h"
#include "app/filedialogs.h"
#include "app/identity.h"
#include "platform/pageopener.h"
#include "services/check.h"
#include "services/newversion.h"
#include "services/serviceclient.h"
#include "testserviceserver.h"
#include "window/appform.h"

#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The whole road of a notice: the main window's check finds a new version at a local service,
// the popup appears, and its link opens the announced address.
class TestNewVerWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noticeOpensThePopup_data();
    void noticeOpensThePopup();

private:
    TestServiceServer m_server;
    // User-scope QSettings are moved here so the form's settings stay within the test run.
    QTemporaryDir m_config;
    QList<QUrl> m_opened;
};

void TestNewVerWindow::initTestCase()
{
    AppMessageBox::setTestMode(true);
    FileDialogs::setTestMode(true);
    platform::setPageOpenerForTesting([this](const QUrl& url) { m_opened.append(url); });
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    SetServiceTestCaCertificates(TestServiceServer::caCertificates());
    qputenv("LUMETTA_SERVICE_HOST", m_server.host().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
}

void TestNewVerWindow::noticeOpensThePopup_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<bool>("popup");

    // The popup comes once per run, so the rows without one go first.
    QTest::newRow("same version: none") << QByteArray("1.7") << QByteArray("https://dl.example/x") << false;
    // A version that does not parse as a number must not raise the popup.
    QTest::newRow("version that is no number: none")
        << QByteArray("1.9b") << QByteArray("https://dl.example/x") << false;
    QTest::newRow("new version") << QByteArray("1.9") << QByteArray("https://dl.example/lumetta-1.9.exe") << true;
}

void TestNewVerWindow::noticeOpensThePopup()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, url);
    QFETCH(bool, popup);
    ResetUpdateStateForTesting();
    m_opened.clear();
    // The reply has one tag per CRLF-terminated line, then a blank line and the result line.
    m_server.setReply("<version>" + version + "</version>\r\n<url>" + url + "</url>\r\n\r\n<result>1</result>\r\n");

    TAppForm form;
    // AppForm points at a stack object, so every exit path sets it back to nullptr before the form
    // is destroyed.
    AppForm = &form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* timer = form.findChild<QTimer*>(QStringLiteral("TimerChecker"));
    QVERIFY(timer);
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 20000);

    if (!popup) {
        QVERIFY(!NewVer);
        AppForm = nullptr;
        return;
    }
    QVERIFY(NewVer);
    QPointer<TNewVer> shown = NewVer;
    QTRY_VERIFY(shown->isVisible());
    QCOMPARE(shown->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Click to download ") + AppProductName + QStringLiteral(" 1.9"));
    // The main window keeps the keyboard.
    QTRY_VERIFY(shown->mask().isEmpty());
    QCOMPARE(QApplication::activeWindow(), &form);

    auto* link = shown->findChild<QLabel*>(QStringLiteral("Label2"));
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    // The link opens the announced address exactly as sent.
    QCOMPARE(m_opened, QList<QUrl> { QUrl(QString::fromLatin1(url)) });
    QTRY_VERIFY(shown.isNull());
    AppForm = nullptr;
}

QTEST_MAIN(TestNewVerWindow)
#include "tst_newver_window.moc"
