#include "services/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

// Each case gets its own configuration folder, so the store's file is a real file in a temporary folder.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void writesAndReadsText();
    void quickWritesAreReadBack();
    void storedForm();
    void readInteger_data();
    void readInteger();
    void damagedStoreReadsDefaults_data();
    void damagedStoreReadsDefaults();
    void unwritableStoreReportsFailure();

private:
    QString storeFile() const { return m_dir->filePath(QStringLiteral("KESTRIX/Lumetta.conf")); }
    void writeStoreFile(const QByteArray& content)
    {
        QDir().mkpath(m_dir->filePath(QStringLiteral("KESTRIX")));
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
}

void TestSettingsStore::writesAndReadsText()
{
    TSettingsStore store;
    QCOMPARE(store.location(), storeFile());
    QCOMPARE(store.readText(QStringLiteral("CurrentVersion"), QStringLiteral("none")), QStringLiteral("none"));
    QVERIFY(store.writeText(QStringLiteral("CurrentVersion"), QStringLiteral("1.8, beta")));
    QVERIFY(store.writeInteger(QStringLiteral("ShowUpdate"), 0));
    QVERIFY(QFile::exists(storeFile()));

    TSettingsStore again;
    QCOMPARE(again.readText(QStringLiteral("CurrentVersion")), QStringLiteral("1.8, beta"));
    QCOMPARE(again.readText(QStringLiteral("ShowUpdate")), QStringLiteral("0"));
    QCOMPARE(again.readInteger(QStringLiteral("ShowUpdate"), 1), 0);
}

void TestSettingsStore::quickWritesAreReadBack()
{
    // Writes that leave the file the same size, each read back at once. The settings library reads a
    // file again only when its size or time changed, and on a memory file system a write and the next
    // often fall within the same millisecond.
    QTemporaryDir memory(QStringLiteral("/dev/shm/tst_settingsstore-XXXXXX"));
    if (!memory.isValid() || QStorageInfo(memory.path()).fileSystemType() != "tmpfs")
        QSKIP("needs a memory file system at /dev/shm, where writes follow each other within a millisecond");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, memory.path());
    TSettingsStore store;
    QVERIFY(store.writeText(QStringLiteral("InstalledVersion"), QStringLiteral("1.7")));
    for (int i = 0; i < 300; ++i) {
        const QString value = QString::number(i % 10);
        QVERIFY(store.writeText(QStringLiteral("ShowUpdate"), value));
        const QString read = store.readText(QStringLiteral("ShowUpdate"));
        QVERIFY2(read == value,
                 qPrintable(QStringLiteral("write %1 of \"%2\" read back as \"%3\"").arg(i).arg(value, read)));
    }
    QCOMPARE(store.readText(QStringLiteral("InstalledVersion")), QStringLiteral("1.7"));
}

void TestSettingsStore::storedForm()
{
    TSettingsStore store;
    QVERIFY(store.writeInteger(QStringLiteral("ShowUpdate"), 1));
    QVERIFY(store.writeText(QStringLiteral("InstalledVersion"), QStringLiteral("1.7")));
    QFile file(storeFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("[Settings]"), text.constData());
    QVERIFY2(text.contains("ShowUpdate=1"), text.constData());
    QVERIFY2(text.contains("InstalledVersion=1.7"), text.constData());
}

void TestSettingsStore::readInteger_data()
{
    QTest::addColumn<QByteArray>("line"); // the line in the [Settings] section; empty for none
    QTest::addColumn<int>("value");

    QTest::newRow("missing") << QByteArray() << 1;
    QTest::newRow("zero") << QByteArray("ShowUpdate=0") << 0;
    QTest::newRow("two") << QByteArray("ShowUpdate=2") << 2;
    QTest::newRow("negative") << QByteArray("ShowUpdate=-3") << -3;
    QTest::newRow("word") << QByteArray("ShowUpdate=abc") << 1;
    QTest::newRow("empty") << QByteArray("ShowUpdate=") << 1;
    QTest::newRow("hexadecimal") << QByteArray("ShowUpdate=0x10") << 1;
    QTest::newRow("beyond 32 bits") << QByteArray("ShowUpdate=4294967296") << 1;
    QTest::newRow("list, not text") << QByteArray("ShowUpdate=0, 1") << 1;
    QTest::newRow("stored variant, not text") << QByteArray("ShowUpdate=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0)") << 1;
}

void TestSettingsStore::readInteger()
{
    QFETCH(QByteArray, line);
    QFETCH(int, value);
    writeStoreFile("[Settings]\n" + line + "\n");
    QCOMPARE(TSettingsStore().readInteger(QStringLiteral("ShowUpdate"), 1), value);
}

void TestSettingsStore::damagedStoreReadsDefaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("showUpdate");
    // What can still be read is kept; the rest reads as its default.
    QTest::newRow("readable line, then binary garbage") << 0 << 0;
    QTest::newRow("binary garbage only") << 1 << 1;
    QTest::newRow("a folder where the file should be") << 2 << 1;
    // Lines of names and values, but one the settings library cannot read back (found by fuzzing).
    QTest::newRow("a name ending in a backslash") << 3 << 0;
    // Readable, but a write would give a name ending in a backslash and refuse every later write.
    QTest::newRow("a name ending in a slash") << 4 << 0;
}

void TestSettingsStore::damagedStoreReadsDefaults()
{
    QFETCH(int, kind);
    QFETCH(int, showUpdate);
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 131 + 7) & 0xFF));
    if (kind == 0)
        writeStoreFile("[Settings]\nShowUpdate=0\n" + garbage);
    else if (kind == 1)
        writeStoreFile(garbage);
    else if (kind == 3)
        writeStoreFile("[Settings]\nShowUpdate=0\nName\\=4");
    else if (kind == 4)
        writeStoreFile("[Settings]\nShowUpdate=0\nName/=4\n");
    else
        QVERIFY(QDir().mkpath(storeFile()));
    TSettingsStore store;
    QCOMPARE(store.readInteger(QStringLiteral("ShowUpdate"), 1), showUpdate);
    QCOMPARE(store.readText(QStringLiteral("CurrentURL"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    // A write is refused and the damaged store stays byte for byte as it was.
    QFile file(storeFile());
    const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    QVERIFY(!store.writeText(QStringLiteral("InstalledVersion"), QStringLiteral("1.7")));
    const QByteArray after = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QVERIFY(after == before);
    QCOMPARE(QFileInfo(storeFile()).isDir(), kind == 2);
}

void TestSettingsStore::unwritableStoreReportsFailure()
{
    // A plain file where the store's folder belongs: no user, root included, can write the store.
    QFile blocker(m_dir->filePath(QStringLiteral("KESTRIX")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TSettingsStore store;
    QVERIFY(!store.writeText(QStringLiteral("InstalledVersion"), QStringLiteral("1.7")));
    QCOMPARE(store.readText(QStringLiteral("InstalledVersion"), QStringLiteral("dflt")), QStringLiteral("dflt"));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
