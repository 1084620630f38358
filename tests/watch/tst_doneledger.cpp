#include "watch/doneledger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The watch folder's record of what it did, as a watcher started again reads it.
class TestDoneLedger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startKeepsOnlyWhatStillMatters();
};

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}

QList<QByteArray> lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().split('\n');
}

} // namespace

void TestDoneLedger::startKeepsOnlyWhatStillMatters()
{
    QTemporaryDir watched;
    QTemporaryDir out;
    const QDir in(watched.path());
    const QString kept = in.filePath(QStringLiteral("kept.mp4"));
    const QString again = in.filePath(QStringLiteral("again.mp4"));
    const QString gone = in.filePath(QStringLiteral("gone.mp4"));
    const QString changed = in.filePath(QStringLiteral("changed.mp4"));
    for (const QString& file : { kept, again, gone, changed })
        writeFile(file, "frames of " + file.toUtf8());
    const QString record = QDir(out.path()).filePath(DoneLedger::fileName());
    {
        DoneLedger ledger;
        QVERIFY2(ledger.open(out.path()), qPrintable(ledger.errorString()));
        QVERIFY(ledger.record(kept, { kept, QStringLiteral("/out/kept.mkv"), QStringLiteral("OK"), QString() }));
        QVERIFY(ledger.record(again, { again, QString(), QStringLiteral("Error"), QStringLiteral("first try") }));
        QVERIFY(ledger.record(again, { again, QStringLiteral("/out/again.mkv"), QStringLiteral("OK"), QString() }));
        QVERIFY(ledger.record(gone, { gone, QStringLiteral("/out/gone.mkv"), QStringLiteral("OK"), QString() }));
        QVERIFY(
            ledger.record(changed, { changed, QStringLiteral("/out/changed.mkv"), QStringLiteral("OK"), QString() }));
    }
    // A line a crash cut short, a file taken away, another written again since.
    QFile append(record);
    QVERIFY(append.open(QIODevice::Append));
    append.write("{\"file\":\"12:34\",\"si");
    append.close();
    QVERIFY(QFile::remove(gone));
    writeFile(changed, "a longer version of the frames");
    QCOMPARE(lines(record).size(), 6); // the last one without its line end

    DoneLedger ledger;
    QVERIFY2(ledger.open(out.path()), qPrintable(ledger.errorString()));
    // One line for each file still there as it was done, the latest one of a file done twice.
    const QList<QByteArray> left = lines(record);
    QCOMPARE(left.size(), 3);
    QVERIFY(left.at(0).contains("kept.mp4"));
    QVERIFY(left.at(1).contains("again.mkv"));
    QVERIFY(left.at(2).isEmpty());
    QCOMPARE(ledger.find(kept)->status, QStringLiteral("OK"));
    QCOMPARE(ledger.find(again)->output, QStringLiteral("/out/again.mkv"));
    QVERIFY(!ledger.find(changed));
    // The record goes on from there.
    QVERIFY(ledger.record(changed, { changed, QStringLiteral("/out/changed.mkv"), QStringLiteral("OK"), QString() }));
    QCOMPARE(lines(record).size(), 4);
    // Nothing to drop: the record is left as it is.
    const QDateTime written = QFileInfo(record).lastModified();
    QTest::qWait(20);
    DoneLedger third;
    QVERIFY(third.open(out.path()));
    QCOMPARE(lines(record).size(), 4);
    QCOMPARE(QFileInfo(record).lastModified(), written);
    QVERIFY(third.find(changed));
    // No temporary file of the rewrite is left beside it.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList { DoneLedger::fileName() });
}

QTEST_GUILESS_MAIN(TestDoneLedger)
#include "tst_doneledger.moc"
