/*
 * Checks how an executable's version resource is read. ReadVersionResource supplies the string
 * fields, FixedFileVersion the packed fixed version, and SetProductIdentity derives the AppTitle
 * and AppVersion globals. Other slots look up raw keys in the loaded block, check the OSError
 * raised for unreadable files, and check how ProgramFolderOf splits a program path. Each
 * data-driven slot pairs a *_data table with a body that fetches that row's columns by name.
 */
#include "app/identity.h"
#include "app/versioninfo.h"
#include "platform/fileversioninfo.h"
#include "platform/oserror.h"
#include "testpaths.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

class TestVersionInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsResource_data();
    void readsResource();
    void programIdentity();
    void keysCompareCaseInsensitively();
    void unreadableResource_data();
    void unreadableResource();
    void programFolder_data();
    void programFolder();
};

// Formats the packed fixed version as major.minor, high 16 bits first. For example, 0x0002000A
// gives "2.10", and the 0xFFFFFFFF that the no-fixed-part row leads to gives 65535.65535.
static QString appVersionOf(const QString& file)
{
    const quint32 v = FixedFileVersion(file);
    return QStringLiteral("%1.%2").arg(v >> 16).arg(v & 0xFFFF);
}

void TestVersionInfo::readsResource_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("version");

    // The rows pin down the reader's rules: only the first translation's strings count, a missing
    // string reads as empty, and a missing fixed part leaves the strings readable.
    QTest::newRow("only first translation read")
        << testpaths::fixture(QStringLiteral("vfix_two_translations")) << "First" << "" << "1.7";
    QTest::newRow("no product name")
        << testpaths::fixture(QStringLiteral("vfix_no_product_name")) << "KESTRIX" << "" << "1.7";
    QTest::newRow("no fixed part")
        << testpaths::fixture(QStringLiteral("vfix_no_fixed_part")) << "KESTRIX" << "Lumetta" << "65535.65535";
    QTest::newRow("2.10.5.3, lower-case key, non-ASCII")
        << testpaths::fixture(QStringLiteral("vfix_version_2_10_5_3")) << "Lower Case Key"
        << QStringLiteral("Ünïcode Prödüct") << "2.10";
    QTest::newRow("0.9.0.0") << testpaths::fixture(QStringLiteral("vfix_version_0_9_0_0")) << "" << "Lumetta"
                             << "0.9";
    QTest::newRow("the program") << testpaths::lumetta() << "KESTRIX" << "Lumetta" << "1.7";
}

void TestVersionInfo::readsResource()
{
    QFETCH(QString, file);
    const TEXEVersionData data = ReadVersionResource(file);
    QTEST(data.CompanyName, "company");
    QTEST(data.ProductName, "product");
    QTEST(appVersionOf(file), "version");
}

void TestVersionInfo::programIdentity()
{
    // The title joins the company and product names with " - ", so a file without a product name
    // leaves the trailing separator, as the second call shows.
    SetProductIdentity(testpaths::lumetta());
    QCOMPARE(AppTitle, QStringLiteral("KESTRIX - Lumetta"));
    QCOMPARE(AppVersion, QStringLiteral("1.7"));

    const TEXEVersionData data = ReadVersionResource(testpaths::lumetta());
    QCOMPARE(data.FileDescription, QStringLiteral("Lumetta"));
    QCOMPARE(data.InternalName, QStringLiteral("Lumetta"));
    QCOMPARE(data.FileVersion, QStringLiteral("1.7.0.0"));
    QCOMPARE(data.ProductVersion, QStringLiteral("1.7.0.0"));
    QVERIFY(data.PrivateBuild.isEmpty());

    SetProductIdentity(testpaths::fixture(QStringLiteral("vfix_no_product_name")));
    QCOMPARE(AppTitle, QStringLiteral("KESTRIX - "));
}

void TestVersionInfo::keysCompareCaseInsensitively()
{
    const QByteArray block = platform::loadFileVersionInfo(testpaths::lumetta());
    // One value under three spellings of the path, differing only in the letter case of section,
    // translation and key.
    for (const char* path : {"\\StringFileInfo\\040904E4\\CompanyName", "\\StringFileInfo\\040904e4\\CompanyName",
                             "\\stringfileinfo\\040904E4\\COMPANYNAME"}) {
        const auto value = platform::queryVersionValue(block, QLatin1String(path));
        QVERIFY2(value.has_value(), path);
        // The value comes back as raw UTF-16 bytes, so half its byte size is the character count.
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(value->constData()), value->size() / 2),
                 QStringLiteral("KESTRIX"));
    }
    // A translation the block does not hold yields no value, not another translation's string.
    QVERIFY(!platform::queryVersionValue(block, QStringLiteral("\\StringFileInfo\\04070000\\CompanyName")));
}

void TestVersionInfo::unreadableResource_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");

    QTest::newRow("executable without resource") << testpaths::fixture(QStringLiteral("vfix_none"))
                                                 << platform::ErrorResourceDataNotFound;
    QTest::newRow("no translation table") << testpaths::fixture(QStringLiteral("vfix_no_translation"))
                                          << platform::ErrorResourceTypeNotFound;
    QTest::newRow("text file") << QStringLiteral(LUMETTA_SOURCE_DIR "/LICENSE") << platform::ErrorResourceDataNotFound;
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/lumetta") << ENOENT;
}

void TestVersionInfo::unreadableResource()
{
    QFETCH(QString, file);
    QFETCH(int, code);
    // ReadVersionResource must throw, so reaching QFAIL means it returned. The error must carry
    // the row's code, a non-empty text, and a message containing that code's number.
    try {
        ReadVersionResource(file);
        QFAIL("no error raised");
    } catch (const platform::OSError& e) {
        QCOMPARE(e.code(), code);
        QVERIFY(!e.text().isEmpty());
        QVERIFY(e.message().contains(QString::number(code)));
    }
    // The row without a translation table is excluded from this check. For the other unreadable
    // files, FixedFileVersion reports failure by returning 0xFFFFFFFF rather than throwing.
    if (code != platform::ErrorResourceTypeNotFound)
        QCOMPARE(FixedFileVersion(file), 0xFFFFFFFFu);
}

void TestVersionInfo::programFolder_data()
{
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QString>("folder");

    // Only a root keeps its separator: "/lumetta" gives "/" and "D:\run.exe" gives "D:\". Deeper
    // paths lose the trailing separator, in either separator style.
    QTest::newRow("in a folder") << "/opt/video tools/lumetta" << "/opt/video tools";
    QTest::newRow("at the root") << "/lumetta" << "/";
    QTest::newRow("drive folder") << "D:\\Video\\Tools\\run.exe" << "D:\\Video\\Tools";
    QTest::newRow("drive root") << "D:\\run.exe" << "D:\\";
}

void TestVersionInfo::programFolder()
{
    QFETCH(QString, exe);
    QTEST(ProgramFolderOf(exe), "folder");
}

QTEST_GUILESS_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
