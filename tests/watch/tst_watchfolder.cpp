#include "videotools.h"
#include "watch/watchfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace videotools;

// The watch folder's choice of files, driven directly on real folders with the kernel's notices.
class TestWatchFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void takes_data();
    void takes();
    void changedFileIsGivenAgain();
    void damagedFileIsGivenAfterWaiting();
    void burstIsReadTogetherAndIdleCostsNothing();
    void pollingFindsWhatNoNoticeTells();

private:
    QTemporaryDir m_dir;
    QString m_clip;
};

namespace {

QStringList given(const QSignalSpy& spy)
{
    QStringList paths;
    for (const QList<QVariant>& call : spy)
        paths.append(call.at(0).toString());
    paths.sort();
    return paths;
}

} // namespace

void TestWatchFolder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(m_clip));
}

void TestWatchFolder::takes_data()
{
    QTest::addColumn<QString>("name"); // created under the watched folder after the watch began
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<bool>("taken");
    QTest::newRow("video") << QStringLiteral("clip.mp4") << false << true;
    QTest::newRow("extension in capitals") << QStringLiteral("CLIP.MOV") << false << true;
    QTest::newRow("hidden") << QStringLiteral(".clip.mp4") << false << false;
    QTest::newRow("temporary output") << QStringLiteral(".clip.part-4242-1a2b.mkv") << false << false;
    QTest::newRow("not a video's name") << QStringLiteral("clip.txt") << false << false;
    QTest::newRow("no extension") << QStringLiteral("clip") << false << false;
    QTest::newRow("subfolder") << QStringLiteral("sub/clip.mp4") << false << false;
    QTest::newRow("subfolder, recursive") << QStringLiteral("sub/clip.mp4") << true << true;
    QTest::newRow("deeper, recursive") << QStringLiteral("sub/deeper/clip.mkv") << true << true;
    QTest::newRow("hidden folder, recursive") << QStringLiteral(".sub/clip.mp4") << true << false;
    QTest::newRow("output folder, recursive") << QStringLiteral("out/clip.mp4") << true << false;
    QTest::newRow("under the output folder") << QStringLiteral("out/x/clip.mp4") << true << false;
    QTest::newRow("beside the output folder") << QStringLiteral("outer/clip.mp4") << true << true;
}

void TestWatchFolder::takes()
{
    QFETCH(QString, name);
    QFETCH(bool, recursive);
    QFETCH(bool, taken);
    QTemporaryDir in;
    WatchFolder::Options options;
    options.folder = in.path();
    options.recursive = recursive;
    options.settleMs = 100;
    options.excluded = { in.filePath(QStringLiteral("out")) };
    WatchFolder watch(options);
    QSignalSpy spy(&watch, &WatchFolder::fileReady);
    QVERIFY(watch.start());
    const QString path = in.filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QFile::copy(m_clip, path));
    // A control file made after it: once the control is given, a file that is taken was given too.
    const QString control = in.filePath(QStringLiteral("control.mp4"));
    QVERIFY(QFile::copy(m_clip, control));
    QTRY_VERIFY_WITH_TIMEOUT(given(spy).contains(control), 10000);
    QStringList expected { control };
    if (taken)
        expected.append(path);
    expected.sort();
    QCOMPARE(given(spy), expected);
    QVERIFY(spy.at(0).at(1).toBool());
}

void TestWatchFolder::changedFileIsGivenAgain()
{
    QTemporaryDir in;
    const QString path = in.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(QFile::copy(m_clip, path));
    WatchFolder::Options options;
    options.folder = in.path();
    options.settleMs = 200;
    WatchFolder watch(options);
    QSignalSpy spy(&watch, &WatchFolder::fileReady);
    QVERIFY(watch.start());
    QTRY_COMPARE(spy.size(), 1);
    // Something else in the folder makes the watcher read it again; the unchanged file stays given.
    writeFile(in.filePath(QStringLiteral("other.txt")), "x");
    QTest::qWait(800);
    QCOMPARE(spy.size(), 1);
    // Written again in place (an export over its earlier version), then replaced by another file
    // under the same name.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray(100, '\0'));
    file.close();
    QTRY_COMPARE(spy.size(), 2);
    const QString replacement = in.filePath(QStringLiteral("new.tmp"));
    QVERIFY(QFile::copy(m_clip, replacement));
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(replacement, path));
    QTRY_COMPARE(spy.size(), 3);
    QTest::qWait(800);
    QCOMPARE(spy.size(), 3);
    QCOMPARE(given(spy), (QStringList { path, path, path }));
}

void TestWatchFolder::damagedFileIsGivenAfterWaiting()
{
    // Unchanged but unreadable: perhaps a writer that pauses, so it waits as long again, then goes on
    // as damaged. A video that reads goes at once after the settle time.
    QTemporaryDir in;
    WatchFolder::Options options;
    options.folder = in.path();
    options.settleMs = 300;
    WatchFolder watch(options);
    QSignalSpy spy(&watch, &WatchFolder::fileReady);
    QVERIFY(watch.start());
    const QString damaged = in.filePath(QStringLiteral("damaged.mp4"));
    writeFile(damaged, fileBytes(m_clip).left(2000));
    QVERIFY(QFile::copy(m_clip, in.filePath(QStringLiteral("good.mp4"))));
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 5000);
    QCOMPARE(spy.at(0).at(0).toString(), in.filePath(QStringLiteral("good.mp4")));
    QVERIFY(spy.at(0).at(1).toBool());
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 5000);
    QVERIFY(clock.elapsed() >= 1000 + options.settleMs);
    QCOMPARE(spy.at(1).at(0).toString(), damaged);
    QCOMPARE(spy.at(1).at(1).toBool(), false);
}

void TestWatchFolder::burstIsReadTogetherAndIdleCostsNothing()
{
    QTemporaryDir in;
    QTemporaryDir stage;
    QStringList names;
    for (int i = 0; i < 100; ++i) {
        names.append(stage.filePath(QStringLiteral("c%1.mp4").arg(i)));
        QVERIFY(QFile::copy(m_clip, names.last()));
    }
    WatchFolder::Options options;
    options.folder = in.path();
    options.settleMs = 1000;
    WatchFolder watch(options);
    QSignalSpy spy(&watch, &WatchFolder::fileReady);
    QVERIFY(watch.start());
    QTest::qWait(1000);
    QCOMPARE(watch.wakeups(), 0);
    // A hundred files arriving over a second, as a copy of many small files brings them: a hundred
    // notices, each read on its own by the system's watcher.
    QElapsedTimer clock;
    clock.start();
    for (const QString& name : std::as_const(names)) {
        QVERIFY(QFile::rename(name, in.filePath(QFileInfo(name).fileName())));
        QTest::qWait(10);
    }
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 100, 10000);
    // A few a second: the notices' reads and the settle checks.
    const int wakeups = watch.wakeups();
    QVERIFY2(wakeups <= 5 * (clock.elapsed() / 1000 + 1), qPrintable(QString::number(wakeups)));
    QTest::qWait(1000);
    QCOMPARE(watch.wakeups(), wakeups);
}

void TestWatchFolder::pollingFindsWhatNoNoticeTells()
{
    // The watched folder is put aside and a new one made under its name, as when a share is mounted
    // again: the system's notices follow the old folder, so only a look at the path finds new files.
    QTemporaryDir root;
    const QString in = root.filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    WatchFolder::Options options;
    options.folder = in;
    options.settleMs = 100;
    options.pollMs = 300;
    WatchFolder watch(options);
    QSignalSpy spy(&watch, &WatchFolder::fileReady);
    QVERIFY(watch.start());
    QVERIFY(QDir(root.path()).rename(QStringLiteral("in"), QStringLiteral("old")));
    QVERIFY(QDir().mkpath(in));
    QTest::qWait(500);
    const QString path = in + QStringLiteral("/clip.mp4");
    QVERIFY(QFile::copy(m_clip, path));
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 5000);
    QCOMPARE(spy.at(0).at(0).toString(), path);
}

QTEST_GUILESS_MAIN(TestWatchFolder)
#include "tst_watchfolder.moc"
