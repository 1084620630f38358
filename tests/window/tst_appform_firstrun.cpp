/*
 * Tests how the main window chooses its first destination and handles a missing one. initTestCase
 * makes two clips that every data row reuses, and init resets the test modes before each test.
 * Each test builds its own TAppForm. The data-driven test sets the message-box answer first,
 * clicks START, and then checks the boxes shown, the row statuses and what exists on disk.
 */
#include "appformfixture.h"
#include "videotools.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace appformtest;

// A fresh account: the destination the window starts with exists, and a destination that does not
// exist is offered for creation once when START is pressed.
class TestAppFormFirstRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { resetTestModes(); }
    void startsWithAFolderThatExists();
    void missingDestinationIsOfferedOnce_data();
    void missingDestinationIsOfferedOnce();

private:
    QTemporaryDir m_clips;
};

void TestAppFormFirstRun::initTestCase()
{
    setUpTestModes();
    provideDefaultFont();
    for (const char* name : { "a.mp4", "b.mp4" })
        QVERIFY(videotools::makeClip(m_clips.filePath(QLatin1String(name))));
}

void TestAppFormFirstRun::startsWithAFolderThatExists()
{
    // A home without a desktop folder, as on a minimal install or a server used remotely.
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Videos")));
    const QByteArray oldHome = qgetenv("HOME");
    // HOME is swapped only while the window is constructed, because Edit1 is read after HOME is
    // restored, so the window must take its starting folder when it is built.
    qputenv("HOME", QFile::encodeName(home.path()));
    TAppForm form;
    qputenv("HOME", oldHome);
    QCOMPARE(child<QLineEdit>(&form, "Edit1")->text(),
             QDir::toNativeSeparators(home.filePath(QStringLiteral("Videos"))));
}

void TestAppFormFirstRun::missingDestinationIsOfferedOnce_data()
{
    QTest::addColumn<QString>("destination"); // below a temporary folder
    QTest::addColumn<bool>("create");

    QTest::newRow("yes: created, the batch runs") << QStringLiteral("Desktop") << true;
    QTest::newRow("yes: a path of several folders") << QStringLiteral("out/new/clips") << true;
    QTest::newRow("no: nothing happens") << QStringLiteral("Desktop") << false;
}

void TestAppFormFirstRun::missingDestinationIsOfferedOnce()
{
    QFETCH(QString, destination);
    QFETCH(bool, create);

    // A fresh temporary root ensures the destination never exists before START. The
    // "out/new/clips" row needs three nested folders made at once.
    QTemporaryDir root;
    const QString folder = root.filePath(destination);
    TAppForm form;
    child<QLineEdit>(&form, "Edit1")->setText(QDir::toNativeSeparators(folder));
    for (const char* name : { "a.mp4", "b.mp4" })
        form.Ekle(m_clips.filePath(QLatin1String(name)), QStringLiteral("File"));
    // A status of an earlier batch, which only a batch that starts clears.
    list(&form)->item(1, 1)->setText(QStringLiteral("Error"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QSignalSpy started(form.engine(), &BatchEngine::batchStarted);
    QSignalSpy finished(form.engine(), &BatchEngine::batchFinished);
    // The answer must be set before the click, because the box is shown and answered within the
    // click itself, as the check that follows it shows.
    AppMessageBox::setNextAnswer(create ? QMessageBox::Yes : QMessageBox::No);
    QTest::mouseClick(child<QPushButton>(&form, "Button1"), Qt::LeftButton);

    const auto boxes = AppMessageBox::shown();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].caption, QStringLiteral("Lumetta"));
    QCOMPARE(boxes[0].icon, QMessageBox::Question);
    QVERIFY2(boxes[0].text.contains(QDir::toNativeSeparators(folder)), qPrintable(boxes[0].text));
    // On "No", the earlier "Error" status is still there, which shows no batch started and cleared
    // it.
    if (!create) {
        QCOMPARE(started.size(), 0);
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(statuses(&form), (QStringList { QString(), QStringLiteral("Error") }));
        QCOMPARE(child<QPushButton>(&form, "Button1")->text(), QStringLiteral("START"));
        return;
    }
    QVERIFY(finished.wait(60000));
    QCOMPARE(statuses(&form), (QStringList { QStringLiteral("OK"), QStringLiteral("OK") }));
    QCOMPARE(videotools::entries(folder), (QStringList { QStringLiteral("a.mkv"), QStringLiteral("b.mkv") }));
    // Asked once for the whole batch.
    QCOMPARE(AppMessageBox::shown().size(), 1);
}

QTEST_MAIN(TestAppFormFirstRun)
#include "tst_appform_firstrun.moc"
