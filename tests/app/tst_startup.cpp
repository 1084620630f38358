#include "app/appmessagebox.h"
#include "app/application.h"
#include "app/identity.h"
#include "platform/namedmutex.h"
#include "testpaths.h"
#include "watermark/appform.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <stdexcept>

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppMessageBox::setTestMode(true); }
    void init() { AppMessageBox::clearShown(); }
    void programShowsItsTitle();
    void twoCopiesRunSideBySide();
    void missingResourceShowsErrorAndOpensWindow();
    void uncaughtErrorShowsBox();
};

// hold: milliseconds to stay after the report, or "input" to stay until the test closes standard input.
static QProcess* startProgram(const QString& hold)
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMETTA_TEST_REPORT"), hold);
    p->setProcessEnvironment(env);
    p->start(testpaths::lumetta(), {});
    return p;
}

void TestStartup::programShowsItsTitle()
{
    std::unique_ptr<QProcess> p(startProgram(QStringLiteral("0")));
    QVERIFY(p->waitForFinished(20000));
    QCOMPARE(p->exitCode(), 0);
    const QString out = QString::fromUtf8(p->readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("window TAppForm AppForm title=KESTRIX - Lumetta")), qPrintable(out));
}

void TestStartup::twoCopiesRunSideBySide()
{
    const QString mutex = QStringLiteral("KESTRIX_Lumetta");
    QVERIFY(!platform::isNamedMutexHeld(mutex));
    std::unique_ptr<QProcess> a(startProgram(QStringLiteral("input")));
    std::unique_ptr<QProcess> b(startProgram(QStringLiteral("input")));
    // Both report their window while the other still runs; each stays until the test lets it go.
    QTRY_VERIFY_WITH_TIMEOUT(a->peek(4096).contains("title=KESTRIX - Lumetta"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(b->peek(4096).contains("title=KESTRIX - Lumetta"), 30000);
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
    TAppForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto boxes = AppMessageBox::shown();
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
    QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
    QTRY_COMPARE(AppMessageBox::shown().size(), 1);
    QCOMPARE(AppMessageBox::shown()[0].caption, QStringLiteral("Lumetta"));
    QCOMPARE(AppMessageBox::shown()[0].text, QStringLiteral("something broke"));
}

int main(int argc, char** argv)
{
    Application app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
