/*
 * Tests the platform identity helpers. FormatOSDescription is checked on hand-filled OSVersionInfo
 * values. The queries on the running system cover computer name, user name, OS line and locale.
 * MachineGuidFromIdFile reads a 32-hex-digit machine id file and gives a GUID-shaped string.
 * Missing, empty or uninitialized files give an empty string, and malformed ids throw OSError.
 * Equal ids give equal GUIDs that don't show the id's digits.
 */
#include "platform/oserror.h"
#include "platform/systemidentity.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

class TestSystemIdentity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void osDescriptionFormats_data();
    void osDescriptionFormats();
    void runningSystem();
    void machineGuidFromFile_data();
    void machineGuidFromFile();
    void machineGuidIsStableAndHidesTheId();
};

void TestSystemIdentity::osDescriptionFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("servicePack");
    QTest::addColumn<bool>("is64");
    QTest::addColumn<QString>("line");

    // A service pack of 0 is left out, while a nonzero one adds 'Service Pack N' after the name.
    // Major 6 and minor 1 print as 'Version 6.1'.
    QTest::newRow("no service pack, 64-bit")
        << QStringLiteral("Debian GNU/Linux 12 (bookworm)") << 0 << true
        << QStringLiteral("Debian GNU/Linux 12 (bookworm) (Version 6.1, Build 76, 64-bit Edition)");
    QTest::newRow("service pack, 32-bit")
        << QStringLiteral("Windows 7") << 1 << false
        << QStringLiteral("Windows 7 Service Pack 1 (Version 6.1, Build 76, 32-bit Edition)");
}

void TestSystemIdentity::osDescriptionFormats()
{
    QFETCH(QString, name);
    QFETCH(int, servicePack);
    QFETCH(bool, is64);
    QFETCH(QString, line);
    OSVersionInfo info;
    info.productName = name;
    info.major = 6;
    info.minor = 1;
    info.build = 76;
    info.servicePackMajor = servicePack;
    info.is64Bit = is64;
    QCOMPARE(FormatOSDescription(info), line);
}

void TestSystemIdentity::runningSystem()
{
    const QString computer = GetComputerNameStr();
    QVERIFY(!computer.isEmpty());
    // At most 15 characters and no dot: a short host name, not a domain name.
    QVERIFY(computer.size() <= 15);
    QVERIFY(!computer.contains(QLatin1Char('.')));

    const QString user = GetUserNameStr();
    QVERIFY(!user.isEmpty());
    // The literal 'Unknown' is rejected, so a user name that couldn't be read fails the test.
    QCOMPARE(user == QLatin1String("Unknown"), false); // the test runs as a real user

    static const QRegularExpression osLine(
        QStringLiteral("^.+ \\(Version \\d+\\.\\d+, Build \\d+, (64|32)-bit Edition\\)$"));
    QVERIFY2(osLine.match(GetOSDescription()).hasMatch(), qPrintable(GetOSDescription()));

    // Two or three lower-case letters, a hyphen and a two-letter capital region, as in 'tr-TR'.
    static const QRegularExpression localeForm(QStringLiteral("^[a-z]{2,3}-[A-Z]{2}$"));
    QVERIFY2(localeForm.match(GetUserLocaleName()).hasMatch(), qPrintable(GetUserLocaleName()));
}

void TestSystemIdentity::machineGuidFromFile_data()
{
    QTest::addColumn<QByteArray>("content"); // "-" for no file at all
    QTest::addColumn<bool>("throws");
    QTest::addColumn<bool>("empty");

    // No file, an empty file and 'uninitialized' all give an empty GUID without throwing.
    QTest::newRow("no file") << QByteArray("-") << false << true;
    QTest::newRow("empty file") << QByteArray() << false << true;
    QTest::newRow("not booted yet") << QByteArray("uninitialized\n") << false << true;
    QTest::newRow("valid id") << QByteArray("0123456789abcdef0123456789abcdef\n") << false << false;
    // Capitals are accepted and the trailing newline is optional.
    QTest::newRow("valid id, capitals, no newline") << QByteArray("0123456789ABCDEF0123456789ABCDEF") << false << false;
    // Too few digits, or a non-hex letter among 32 characters, throws instead of giving an empty
    // result.
    QTest::newRow("too short") << QByteArray("0123456789abcdef\n") << true << false;
    QTest::newRow("not hexadecimal") << QByteArray("0123456789abcdefg123456789abcdef\n") << true << false;
}

void TestSystemIdentity::machineGuidFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, throws);
    QFETCH(bool, empty);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("machine-id"));
    // For '-' the file is never written, so the path is missing.
    if (content != "-") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (throws) {
        QVERIFY_THROWS_EXCEPTION(OSError, MachineGuidFromIdFile(path));
        return;
    }
    const QString guid = MachineGuidFromIdFile(path);
    QCOMPARE(guid.isEmpty(), empty);
    if (!empty) {
        // Lower-case 8-4-4-4-12 form with version digit 4 and a variant digit of 8, 9, a or b.
        static const QRegularExpression guidForm(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QVERIFY2(guidForm.match(guid).hasMatch(), qPrintable(guid));
    }
}

void TestSystemIdentity::machineGuidIsStableAndHidesTheId()
{
    QTemporaryDir dir;
    const QByteArray id("5f2c9a0e7d1b4c3a8e6f0a1b2c3d4e5f");
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text + '\n');
    };
    write(QStringLiteral("a"), id);
    write(QStringLiteral("b"), id);
    // Differs from the other id only in its last digit, so any change in the id must change the
    // GUID.
    write(QStringLiteral("c"), QByteArray("5f2c9a0e7d1b4c3a8e6f0a1b2c3d4e50"));
    const QString a = MachineGuidFromIdFile(dir.filePath(QStringLiteral("a")));
    QCOMPARE(MachineGuidFromIdFile(dir.filePath(QStringLiteral("b"))), a);
    QVERIFY(MachineGuidFromIdFile(dir.filePath(QStringLiteral("c"))) != a);
    // The GUID is copied because remove changes the string in place. With the dashes gone, the
    // id's first 12 digits must not appear, so the GUID isn't just the id reformatted.
    QVERIFY(!QString(a).remove(QLatin1Char('-')).contains(QString::fromLatin1(id.left(12))));
    // The running machine gives the same answer on every call.
    QCOMPARE(GetMachineGuid(), GetMachineGuid());
}

QTEST_GUILESS_MAIN(TestSystemIdentity)
#include "tst_systemidentity.moc"
