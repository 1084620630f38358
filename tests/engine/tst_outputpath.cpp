/*
 * Checks how OutputPath::forInput names an output from an input file, a destination folder and a
 * format. nameRule uses paths that need not exist: the base name loses only its last extension and
 * takes the lower-cased format as the new one. neverTheInput runs on a temporary tree built once
 * in initTestCase, where links, a hard link and dot segments let other path text reach the input
 * file. Those rows expect a " (1)" suffix, while an unrelated file that already exists keeps the
 * plain name.
 */
#include "engine/outputpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

class TestOutputPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nameRule_data();
    void nameRule();
    void neverTheInput_data();
    void neverTheInput();

private:
    QTemporaryDir m_dir;
};

void TestOutputPath::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString root = m_dir.path();
    QVERIFY(QDir(root).mkpath(QStringLiteral("clips")));
    QVERIFY(QDir(root).mkpath(QStringLiteral("out")));
    // out/other.mkv shares its name with an input but is a separate file, so its existence alone
    // must not be taken for the input.
    for (const char* name : {"clips/trip.mkv", "clips/real.mkv", "clips/other.mkv", "out/other.mkv"}) {
        QFile f(root + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("video");
    }
    namespace fs = std::filesystem;
    const fs::path base = QFile::encodeName(root).toStdString();
    // Each of these three gives a path whose text differs from the input's yet reaches the same
    // file.
    fs::create_directory_symlink(base / "clips", base / "linkdir");
    fs::create_symlink(base / "clips/trip.mkv", base / "out/trip.mkv");
    fs::create_hard_link(base / "clips/real.mkv", base / "out/real.mkv");
}

void TestOutputPath::nameRule_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("output");

    // Only ".mp4" is dropped and "MOV" becomes ".mov", giving /out/a.b.c.mov.
    QTest::newRow("last extension only") << "/c/a.b.c.mp4" << "/out" << "MOV" << "/out/a.b.c.mov";
    QTest::newRow("no extension") << "/c/movie" << "/out" << "FLV" << "/out/movie.flv";
    QTest::newRow("MPEG lower-cased whole") << "/c/x.mp4" << "/out" << "MPEG" << "/out/x.mpeg";
    QTest::newRow("trailing separator not doubled") << "/c/x.mp4" << "/out/" << "WMV" << "/out/x.wmv";
    // ".mp4" counts as all extension, so only the new format is left: ".mkv".
    QTest::newRow("dot-only name") << "/c/.mp4" << "/out" << "MKV" << "/out/.mkv";
    // Backslashes and colons are ordinary letters of a file name here.
    QTest::newRow("backslash and colon kept") << "/c/a\\b:c.mp4" << "/out" << "AVI" << "/out/a\\b:c.avi";
}

void TestOutputPath::nameRule()
{
    QFETCH(QString, input);
    QFETCH(QString, destination);
    QFETCH(QString, format);
    QTEST(OutputPath::forInput(input, destination, format), "output");
}

void TestOutputPath::neverTheInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("output");

    QTest::newRow("same text") << "clips/trip.mkv" << "clips" << "MKV" << "clips/trip (1).mkv";
    QTest::newRow("other format") << "clips/trip.mkv" << "clips" << "AVI" << "clips/trip.avi";
    QTest::newRow("destination with trailing separator") << "clips/trip.mkv" << "clips/" << "MKV"
                                                         << "clips/trip (1).mkv";
    QTest::newRow("destination through a folder link") << "clips/trip.mkv" << "linkdir" << "MKV"
                                                       << "linkdir/trip (1).mkv";
    // The result keeps the destination text exactly as given; the dot segments only matter for
    // spotting that the file is the input.
    QTest::newRow("destination with dot segments") << "clips/trip.mkv" << "out/../clips" << "MKV"
                                                   << "out/../clips/trip (1).mkv";
    QTest::newRow("output is a link to the input") << "clips/trip.mkv" << "out" << "MKV" << "out/trip (1).mkv";
    QTest::newRow("output is a hard link of the input") << "clips/real.mkv" << "out" << "MKV" << "out/real (1).mkv";
    QTest::newRow("existing output is another file") << "clips/other.mkv" << "out" << "MKV" << "out/other.mkv";
}

void TestOutputPath::neverTheInput()
{
    QFETCH(QString, input);
    QFETCH(QString, destination);
    QFETCH(QString, format);
    QFETCH(QString, output);
    // The table rows are relative paths because the temporary root is known only at run time; both
    // sides get the same prefix here.
    const QString root = m_dir.path() + QLatin1Char('/');
    QCOMPARE(OutputPath::forInput(root + input, root + destination, format), root + output);
}

QTEST_GUILESS_MAIN(TestOutputPath)
#include "tst_outputpath.moc"
