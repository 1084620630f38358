/*
 * Table test for UpdateDownloadUrl: announced addresses pass only as http or https with a host,
 * with the scheme lowercased. Anything else, whether empty, a file URL, a path, a bare name, a
 * script or ftp URL, a host-less http URL or an address with a leading blank, is replaced by the
 * page on the service host taken from the environment variable.
 */
#include "app/servicehost.h"
#include "services/downloadaddress.h"

#include <QTest>

class TestNewVerUrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void downloadAddress_data();
    void downloadAddress();
};

void TestNewVerUrl::downloadAddress_data()
{
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("opened"); // empty: the maker's home page

    QTest::newRow("http") << QStringLiteral("http://dl.example.org/lumetta-1.8.zip")
                          << QStringLiteral("http://dl.example.org/lumetta-1.8.zip");
    QTest::newRow("https with query") << QStringLiteral("https://dl.example.org/get?p=lumetta&v=1.8")
                                      << QStringLiteral("https://dl.example.org/get?p=lumetta&v=1.8");
    QTest::newRow("scheme in capitals") << QStringLiteral("HTTPS://dl.example.org/x")
                                        << QStringLiteral("https://dl.example.org/x");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("file url") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("local path") << QStringLiteral("/usr/bin/xterm") << QString();
    QTest::newRow("windows path") << QStringLiteral("C:\\Windows\\System32\\calc.exe") << QString();
    QTest::newRow("program name") << QStringLiteral("calc.exe") << QString();
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << QString();
    QTest::newRow("ftp") << QStringLiteral("ftp://dl.example.org/x") << QString();
    QTest::newRow("http without host") << QStringLiteral("http:/etc/passwd") << QString();
    // A leading blank is rejected rather than trimmed.
    QTest::newRow("blanks around") << QStringLiteral(" http://dl.example.org/x") << QString();
}

void TestNewVerUrl::downloadAddress()
{
    QFETCH(QString, announced);
    QFETCH(QString, opened);
    qputenv("LUMETTA_SERVICE_HOST", "updates.example.net");
    // An empty column means the fallback built from the host set just above.
    const QString expected = opened.isEmpty() ? QStringLiteral("http://updates.example.net") : opened;
    QCOMPARE(UpdateDownloadUrl(announced).toString(), expected);
}

QTEST_GUILESS_MAIN(TestNewVerUrl)
#include "tst_newverurl.moc"
