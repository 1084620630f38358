#include "platform/programfiles.h"
#include "stamp/fontinstaller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where the program's files are found by role, in a build tree and in an installed tree, and how a
// bare font name is found among them.
class TestProgramFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layout_data();
    void layout();
    void locateFont_data();
    void locateFont();
    void installCreatesFontFolder();

private:
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    void writeFile(const QString& relative, const QByteArray& bytes = "font");

    QTemporaryDir m_dir;
};

void TestProgramFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The per-user folder follows HOME, as on a desktop that sets nothing else.
    qunsetenv("XDG_DATA_HOME");
}

void TestProgramFiles::writeFile(const QString& relative, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path(relative)).absolutePath()));
    QFile f(path(relative));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void TestProgramFiles::layout_data()
{
    QTest::addColumn<QString>("tree"); // "dir:" or "file:" entries made before, relative to the temporary folder
    QTest::addColumn<QString>("program"); // the executable's folder
    QTest::addColumn<QString>("data"); // expected data folder ("" = the program folder)
    QTest::addColumn<bool>("userFonts"); // chosen fonts go to the user's own data folder

    QTest::newRow("build tree") << QStringLiteral("dir:build/bin") << QStringLiteral("build/bin") << QString() << false;
    QTest::newRow("installed under a prefix")
        << QStringLiteral("dir:opt/x/bin,dir:opt/x/share/lumetta") << QStringLiteral("opt/x/bin")
        << QStringLiteral("opt/x/share/lumetta") << true;
    QTest::newRow("a file in the data folder's place") << QStringLiteral("dir:stage/bin,file:stage/share/lumetta")
                                                       << QStringLiteral("stage/bin") << QString() << false;
    QTest::newRow("another program's share folder")
        << QStringLiteral("dir:usr2/bin,dir:usr2/share/other") << QStringLiteral("usr2/bin") << QString() << false;
}

void TestProgramFiles::layout()
{
    QFETCH(QString, tree);
    QFETCH(QString, program);
    QFETCH(QString, data);
    QFETCH(bool, userFonts);
    for (const QString& entry : tree.split(QLatin1Char(','))) {
        if (entry.startsWith(QLatin1String("dir:")))
            QVERIFY(QDir().mkpath(path(entry.mid(4))));
        else
            writeFile(entry.mid(5));
    }

    const platform::ProgramFiles files = platform::ProgramFiles::locate(path(program), QStringLiteral("Maker/Tool"));
    const QString expectedData = data.isEmpty() ? path(program) : path(data);
    const QString expectedFonts
        = userFonts ? qEnvironmentVariable("HOME") + QStringLiteral("/.local/share/Maker/Tool/fonts") : path(program);
    QCOMPARE(files.dataFolder(), expectedData);
    QCOMPARE(files.fontFolder(), expectedFonts);
    QCOMPARE(files.isInstalled(), userFonts);
    // A chosen font is looked for first, so it wins over a shipped one of the same name.
    QCOMPARE(files.fontFolders().first(), expectedFonts);
    QCOMPARE(files.fontFolders().last(), expectedData);
}

void TestProgramFiles::locateFont_data()
{
    QTest::addColumn<QStringList>("files"); // made under the temporary folder
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // relative to the temporary folder, or as given when it starts with "="

    QTest::newRow("shipped only") << QStringList { QStringLiteral("data/Font.ttf") } << QStringLiteral("Font.ttf")
                                  << QStringLiteral("data/Font.ttf");
    QTest::newRow("chosen shadows shipped")
        << QStringList { QStringLiteral("data/Font.ttf"), QStringLiteral("user/Font.ttf") }
        << QStringLiteral("Font.ttf") << QStringLiteral("user/Font.ttf");
    QTest::newRow("chosen only") << QStringList { QStringLiteral("user/Own Face.ttf") }
                                 << QStringLiteral("Own Face.ttf") << QStringLiteral("user/Own Face.ttf");
    QTest::newRow("a folder of that name is no font")
        << QStringList { QStringLiteral("user/Font.ttf/inside"), QStringLiteral("data/Font.ttf") }
        << QStringLiteral("Font.ttf") << QStringLiteral("data/Font.ttf");
    QTest::newRow("nowhere") << QStringList {} << QStringLiteral("Gone.ttf") << QStringLiteral("=Gone.ttf");
    QTest::newRow("a path stays") << QStringList { QStringLiteral("user/Font.ttf") }
                                  << QStringLiteral("/some/where/Font.ttf") << QStringLiteral("=/some/where/Font.ttf");
}

void TestProgramFiles::locateFont()
{
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString& file : files) {
        QVERIFY(QDir().mkpath(QFileInfo(root.filePath(file)).absolutePath()));
        QFile f(root.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QStringList folders { root.filePath(QStringLiteral("user")), root.filePath(QStringLiteral("data")) };
    const QString want = expected.startsWith(QLatin1Char('=')) ? expected.mid(1) : root.filePath(expected);
    QCOMPARE(FontInstaller::locate(name, folders), want);
}

void TestProgramFiles::installCreatesFontFolder()
{
    // The user's font folder does not exist before the first font is chosen.
    writeFile(QStringLiteral("picked/Own Face.ttf"), "glyphs");
    const QString folder = path(QStringLiteral("home/.local/share/Maker/Tool/fonts"));
    const FontInstaller::Result result = FontInstaller::install(path(QStringLiteral("picked/Own Face.ttf")), folder);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.fileName, QStringLiteral("Own Face.ttf"));
    QFile copy(folder + QStringLiteral("/Own Face.ttf"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("glyphs"));
}

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
