/*
 * Starts the built program as a child process and checks its startup. The tests cover the title it
 * reports, two copies running side by side under one named mutex, and the error box for a missing
 * version resource. They also cover the box for an exception thrown from an event handler and the
 * display plugin chosen for a given session. LUMETTA_TEST_REPORT makes the child print a report
 * line for its window on standard output. The child then stays for the given time, or until its
 * standard input closes. AppMessageBox runs in test mode, and init empties its list of shown boxes
 * before each test, so counts start from zero.
 */
#include "app/application.h"
#include "app/appmessagebox.h"
#include "app/identity.h"
#include "platform/namedmutex.h"
#include "testpaths.h"
#include "window/appform.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <stdexcept>

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Set once for the whole run, before any test opens a form.
    void initTestCase() { AppMessageBox::setTestMode(true); }
    void init() { AppMessageBox::clearShown(); }
    void programShowsItsTitle();
    void twoCopiesRunSideBySide();
    void missingResourceShowsErrorAndOpensWindow();
    void uncaughtErrorShowsBox();
    void displayPlatformInASession_data();
    void displayPlatformInASession();
};

// hold: milliseconds to stay after the report, or "input" to stay until the test closes standard input.
static QProcess* startProgram(const QString& hold)
{
    // The caller owns the returned process, and the tests wrap it in std::unique_ptr.
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMETTA_TEST_REPORT"), hold);
    p->setProcessEnvironment(env);
    // start returns at once, so callers wait for output or for the process to finish.
    p->start(testpaths::lumetta(), {});
    return p;
}

void TestStartup::programShowsItsTitle()
{
    std::unique_ptr<QProcess> p(startProgram(QStringLiteral("0")));
    // With a hold of 0 the child reports and then exits on its own, so waiting for it to finish is
    // enough.
    QVERIFY(p->waitForFinished(20000));
    QCOMPARE(p->exitCode(), 0);
    const QString out = QString::fromUtf8(p->readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("window TAppForm AppForm title=KESTRIX - Lumetta")), qPrintable(out));
}

void TestStartup::twoCopiesRunSideBySide()
{
    const QString mutex = QStringLiteral("KESTRIX_Lumetta");
    // The mutex must be free before the copies start, or the final check that it goes with the
    // last copy would prove nothing.
    QVERIFY(!platform::isNamedMutexHeld(mutex));
    std::unique_ptr<QProcess> a(startProgram(QStringLiteral("input")));
    std::unique_ptr<QProcess> b(startProgram(QStringLiteral("input")));
    // Both report their window while the other still runs; each stays until the test lets it go.
    QTRY_VERIFY_WITH_TIMEOUT(a->peek(4096).contains("title=KESTRIX - Lumetta"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(b->peek(4096).contains("title=KESTRIX - Lumetta"), 30000);
    // Both copies still running shows that the second start did not end either one.
    QCOMPARE(a->state(), QProcess::Running);
    QCOMPARE(b->state(), QProcess::Running);
    QVERIFY(platform::isNamedMutexHeld(mutex));

    // The object stays while either copy runs, and goes with the last.
    a->closeWriteChannel();
    QVERIFY(a->waitForFinished(20000));
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->state(), QProcess::Running);
    QVERIFY(platform::isNamedMutexHeld(mutex));
    b->closeWriteChannel();
    QVERIFY(b->waitForFinished(20000));
    QCOMPARE(b->exitCode(), 0);
    QVERIFY(!platform::isNamedMutexHeld(mutex));
}

void TestStartup::missingResourceShowsErrorAndOpensWindow()
{
    // This test program carries no version resource, like a damaged executable.
    AppTitle.clear();
    // With AppTitle emptied, the checks below show that building the form left both it and the
    // window title empty.
    TAppForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto boxes = AppMessageBox::shown();
    // Exactly one critical box is shown, and the window is still exposed.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].caption, QStringLiteral("Lumetta"));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes[0].text.contains(QStringLiteral("Code: 1812")), qPrintable(boxes[0].text));
    QVERIFY(form.windowTitle().isEmpty());
    QVERIFY(AppTitle.isEmpty());
}

class Thrower : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("something broke");
        return QObject::event(e);
    }
};

void TestStartup::uncaughtErrorShowsBox()
{
    Thrower t;
    // The exception is thrown while the event loop delivers this event, and QTRY_COMPARE keeps
    // that loop running until the box appears with the exception's message as its text.
    QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
    QTRY_COMPARE(AppMessageBox::shown().size(), 1);
    QCOMPARE(AppMessageBox::shown()[0].caption, QStringLiteral("Lumetta"));
    QCOMPARE(AppMessageBox::shown()[0].text, QStringLiteral("something broke"));
}

void TestStartup::displayPlatformInASession_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("platform"); // the plugin the program asks for, or empty when it starts
    QTest::addColumn<QString>("notTried");

    // The displays named here do not exist, so the program stops at once and names the plugin it tried.
    QTest::newRow("compositor only: native") << QStringList { QStringLiteral("WAYLAND_DISPLAY=lumetta-test-none") }
                                             << QStringLiteral("wayland") << QStringLiteral("xcb");
    QTest::newRow("Wayland session with an X server: X11")
        << QStringList { QStringLiteral("WAYLAND_DISPLAY=lumetta-test-none"), QStringLiteral("DISPLAY=:93"),
                         QStringLiteral("XDG_SESSION_TYPE=wayland") }
        << QStringLiteral("xcb") << QStringLiteral("wayland");
    QTest::newRow("user's own platform") << QStringList {
        QStringLiteral("WAYLAND_DISPLAY=lumetta-test-none"), QStringLiteral("DISPLAY=:93"),
        QStringLiteral("XDG_SESSION_TYPE=wayland"), QStringLiteral("QT_QPA_PLATFORM=offscreen")
    } << QString() << QString();
}

void TestStartup::displayPlatformInASession()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, platform);
    QFETCH(QString, notTried);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removes the host session's display settings, so only the row's values reach the child.
    for (const char* name : { "WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM" })
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("LUMETTA_TEST_REPORT"), QStringLiteral("0"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(testpaths::lumetta(), {});
    QVERIFY(p.waitForFinished(20000));
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    // An empty platform means the program must start on the user's own plugin and report its
    // window.
    if (platform.isEmpty()) {
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().contains("title=KESTRIX - Lumetta"));
        return;
    }
    // Qt's failure message names the plugin it tried, in quotes.
    QVERIFY2(err.contains(QStringLiteral("platform plugin \"") + platform + QLatin1Char('"')), qPrintable(err));
    // Qt's own choice would have tried the other one first or instead.
    QVERIFY2(!err.contains(QStringLiteral("platform plugin \"") + notTried + QLatin1Char('"')), qPrintable(err));
    // A wl_display message would also show that a Wayland connection was tried.
    QVERIFY2(notTried != QLatin1String("wayland") || !err.contains(QLatin1String("wl_display")), qPrintable(err));
}

int main(int argc, char** argv)
{
    // The tests run under the program's own Application rather than the one a QTEST macro would
    // create.
    Application app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
