#include "engine/partfiles.h"
#include "platform/heldfile.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Temporary outputs left in a destination folder: the next batch's sweep removes those whose owner is
// gone and leaves every one that a running program still writes.
class TestPartFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameShowsTheOwner();
    void sweep_data();
    void sweep();
};

namespace {

// A second program holding a temporary file in folder; its path arrives on standard output.
QString startHolder(QProcess& holder, const QString& folder)
{
    holder.start(testpaths::fixture(QStringLiteral("partholder")), { folder });
    if (!holder.waitForStarted(10000) || !holder.waitForReadyRead(10000))
        return QString();
    return QString::fromLocal8Bit(holder.readLine()).trimmed();
}

void writeFile(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("partial");
}

} // namespace

void TestPartFiles::nameShowsTheOwner()
{
    QTemporaryDir dir;
    platform::HeldFile hold;
    QString error;
    const QString path = PartFiles::create(dir.path(), QStringLiteral("trip.b"), QStringLiteral("avi"), hold, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    const QString name = QFileInfo(path).fileName();
    QVERIFY2(name.startsWith(QStringLiteral(".trip.b.part-%1-").arg(QCoreApplication::applicationPid())),
             qPrintable(name));
    QVERIFY2(name.endsWith(QStringLiteral(".avi")), qPrintable(name));
    QVERIFY(PartFiles::isPartName(name));
    QVERIFY(hold.isHeld());

    // A folder that is not there gives a reason, not a file.
    platform::HeldFile none;
    QVERIFY(PartFiles::create(dir.filePath(QStringLiteral("gone")), QStringLiteral("x"), QStringLiteral("mkv"), none,
                              &error)
                .isEmpty());
    QVERIFY2(error.contains(QStringLiteral("Cannot create a file")), qPrintable(error));
}

void TestPartFiles::sweep_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("removed");

    QTest::newRow("owner killed") << QStringLiteral("killed") << true;
    QTest::newRow("owner still writing") << QStringLiteral("running") << false;
    QTest::newRow("held by a job of this program") << QStringLiteral("self") << false;
    QTest::newRow("owner let go without removing it") << QStringLiteral("released") << true;
    // Names this program never gives: another program's file, or an older kind without an owner.
    QTest::newRow("not a temporary output") << QStringLiteral("notours") << false;
    QTest::newRow("no owner in the name") << QStringLiteral("nameless") << false;
}

void TestPartFiles::sweep()
{
    QFETCH(QString, owner);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("clip.mkv"));
    writeFile(output);

    QProcess holder;
    platform::HeldFile hold;
    QString part;
    if (owner == QLatin1String("killed") || owner == QLatin1String("running")) {
        part = startHolder(holder, dir.path());
        QVERIFY(!part.isEmpty());
        QVERIFY2(QFileInfo(part).fileName().contains(QStringLiteral(".part-%1-").arg(holder.processId())),
                 qPrintable(part));
        writeFile(part); // the encoder writes into it as the owner holds it
        if (owner == QLatin1String("killed")) {
            holder.kill();
            QVERIFY(holder.waitForFinished(10000));
        }
    } else if (owner == QLatin1String("self") || owner == QLatin1String("released")) {
        QString error;
        part = PartFiles::create(dir.path(), QStringLiteral("clip"), QStringLiteral("mkv"), hold, &error);
        QVERIFY2(!part.isEmpty(), qPrintable(error));
        if (owner == QLatin1String("released"))
            hold.release();
    } else {
        part = dir.filePath(owner == QLatin1String("notours") ? QStringLiteral(".clip.part-12-ab.mkv.txt")
                                                              : QStringLiteral(".clip.part-ab12.mkv"));
        writeFile(part);
    }

    const QStringList swept = PartFiles::sweep(dir.path());
    QCOMPARE(QFile::exists(part), !removed);
    QCOMPARE(swept, removed ? QStringList { QFileInfo(part).fileName() } : QStringList());
    // The outputs are never touched.
    QVERIFY(QFile::exists(output));

    if (holder.state() == QProcess::Running) {
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
    }
}

QTEST_GUILESS_MAIN(TestPartFiles)
#include "tst_partfiles.moc"
