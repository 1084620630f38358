#include "testpaths.h"
#include "videotools.h"
#include "engine/batchengine.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The real program, started with a clip and made to press START, then ended from outside during the
// batch: no encoder may outlive it and no file but the older outputs may stay in the destination.
class TestWindowSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void endedFromOutside_data();
    void endedFromOutside();

private:
    QTemporaryDir m_clips;
    QString m_clip;
};

namespace {

// Processes whose command line holds marker.
QStringList processesWith(const QString& marker)
{
    const videotools::Result r = videotools::run(QStringLiteral("pgrep"), { QStringLiteral("-f"), marker });
    return QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

void TestWindowSignals::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pgrep")).isEmpty())
        QSKIP("pgrep (Debian package procps) is needed to look for encoders left running");
    m_clip = m_clips.filePath(QStringLiteral("clip.avi"));
    // Long enough to be still encoding when the signal comes.
    QVERIFY(videotools::makeClip(m_clip, 60, QStringLiteral("640x480")));
}

void TestWindowSignals::endedFromOutside_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("batch");
    // An encoder that would run far longer than the test waits, so that only its tie to the program
    // can end it; otherwise the real one.
    QTest::addColumn<bool>("slowEncoder");
    QTest::addColumn<int>("exitCode"); // 128 + the signal's number; -1: killed, no exit code of its own

    QTest::newRow("termination request during a batch") << QStringLiteral("TERM") << true << false << 128 + 15;
    QTest::newRow("Ctrl+C in its terminal during a batch") << QStringLiteral("INT") << true << false << 128 + 2;
    QTest::newRow("session closed during a batch") << QStringLiteral("HUP") << true << false << 128 + 1;
    QTest::newRow("termination request, slow encoder") << QStringLiteral("TERM") << true << true << 128 + 15;
    QTest::newRow("termination request without a batch") << QStringLiteral("TERM") << false << false << 128 + 15;
    QTest::newRow("killed outright during a batch") << QStringLiteral("KILL") << true << false << -1;
    QTest::newRow("killed outright, slow encoder") << QStringLiteral("KILL") << true << true << -1;
}

void TestWindowSignals::endedFromOutside()
{
    QFETCH(QString, signal);
    QFETCH(bool, batch);
    QFETCH(bool, slowEncoder);
    QFETCH(int, exitCode);

    // A fresh account whose desktop holds older outputs, one of them of the very clip.
    QTemporaryDir home;
    const QString desktop = home.filePath(QStringLiteral("Desktop"));
    QVERIFY(QDir().mkpath(desktop));
    videotools::writeFile(desktop + QStringLiteral("/clip.mkv"), "older output of the clip");
    videotools::writeFile(desktop + QStringLiteral("/other.mkv"), "another older output");
    const QStringList older { QStringLiteral("clip.mkv"), QStringLiteral("other.mkv") };

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    if (batch)
        env.insert(QStringLiteral("LUMETTA_TEST_START"), QStringLiteral("1"));
    else
        env.insert(QStringLiteral("LUMETTA_TEST_REPORT"), QStringLiteral("600000"));
    if (slowEncoder) {
        // Found on the search path, as the real one is when the program folder has none.
        const QString bin = home.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QFile::link(testpaths::fixture(QStringLiteral("fakeencoder")), bin + QStringLiteral("/ffmpeg")));
        env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("FAKE_ENCODER_MODE"), QStringLiteral("slow"));
    }
    program.setProcessEnvironment(env);
    program.start(testpaths::lumetta(), batch ? QStringList { m_clip } : QStringList());
    QVERIFY(program.waitForStarted(10000));

    // The encoder's command line names the destination, which lies in this test's own home.
    const QString marker = desktop;
    if (batch) {
        QTRY_VERIFY_WITH_TIMEOUT(!processesWith(marker).isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(videotools::entries(desktop).size() > older.size(), 10000);
    } else {
        QVERIFY(program.waitForReadyRead(30000)); // the window is up
    }

    QCOMPARE(
        videotools::run(QStringLiteral("kill"), { QStringLiteral("-s"), signal, QString::number(program.processId()) })
            .exitCode,
        0);
    QVERIFY(program.waitForFinished(30000));
    if (exitCode >= 0) {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
    } else {
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    }

    // No encoder goes on by itself, not even after a kill that left no time to stop it.
    QTRY_VERIFY_WITH_TIMEOUT(processesWith(marker).isEmpty(), 10000);
    if (exitCode < 0) {
        // The killed program could not clean up; the next batch into that folder removes its file.
        QCOMPARE(videotools::entries(desktop).size(), older.size() + 1);
        BatchEngine next;
        next.setEncoderProgram(testpaths::fixture(QStringLiteral("fakeencoder")));
        WatermarkSettings settings;
        settings.destination = desktop;
        next.setSettingsProvider([settings] { return settings; });
        next.appendRow(m_clips.filePath(QStringLiteral("missing.mp4")));
        QSignalSpy finished(&next, &BatchEngine::batchFinished);
        QVERIFY(next.start());
        QVERIFY(finished.wait(30000));
    }
    QCOMPARE(videotools::entries(desktop), older);
    QCOMPARE(videotools::fileBytes(desktop + QStringLiteral("/clip.mkv")), QByteArray("older output of the clip"));
}

QTEST_GUILESS_MAIN(TestWindowSignals)
#include "tst_windowsignals.moc"
