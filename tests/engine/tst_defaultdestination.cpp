/*
 * Checks which folder defaultDestination picks, each case against a fresh temporary home folder.
 * Each data row gives the folders to create under home, an optional user-dirs.dirs text and the
 * expected folder relative to home, where empty means home itself. The test points HOME and
 * XDG_CONFIG_HOME at that home, builds the folders and the config file, calls defaultDestination,
 * restores both variables and compares paths with separators made uniform.
 */
#include "engine/defaultdestination.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The destination a new window starts with, on a home folder made for each case.
class TestDefaultDestination : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fallsBackToAFolderThatExists_data();
    void fallsBackToAFolderThatExists();
};

void TestDefaultDestination::fallsBackToAFolderThatExists_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("userDirs"); // the desktop's own list of user folders, when there is one
    QTest::addColumn<QString>("expected");

    QTest::newRow("desktop") << QStringList { QStringLiteral("Desktop"), QStringLiteral("Videos") } << QString()
                             << QStringLiteral("Desktop");
    QTest::newRow("no desktop: videos") << QStringList { QStringLiteral("Videos") } << QString()
                                        << QStringLiteral("Videos");
    // With neither folder present the result is the home folder itself, which the empty expected
    // value stands for.
    QTest::newRow("neither: home") << QStringList() << QString() << QString();
    QTest::newRow("desktop named in another language")
        << QStringList { QStringLiteral("Desktop"), QStringLiteral("Schreibtisch") }
        << QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n") << QStringLiteral("Schreibtisch");
    // The named desktop does not exist, so the named videos folder wins even over a plain Desktop
    // that does exist.
    QTest::newRow("named desktop missing, named videos there")
        << QStringList { QStringLiteral("Desktop"), QStringLiteral("Filme") }
        << QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/Arbeitsfläche\"\nXDG_VIDEOS_DIR=\"$HOME/Filme\"\n")
        << QStringLiteral("Filme");
}

void TestDefaultDestination::fallsBackToAFolderThatExists()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, userDirs);
    QFETCH(QString, expected);

    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // Moving the config folder as well means the user-dirs.dirs read is the one written here, not
    // the running user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    for (const QString& folder : folders)
        QVERIFY(QDir(home.path()).mkpath(folder));
    if (!userDirs.isEmpty()) {
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config")));
        QFile file(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(userDirs.toUtf8());
    }

    const QString chosen = defaultDestination();
    // Restored before the compare, so a failing comparison does not leave later rows with the
    // temporary home.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(QDir::fromNativeSeparators(chosen), expected.isEmpty() ? home.path() : home.filePath(expected));
}

QTEST_GUILESS_MAIN(TestDefaultDestination)
#include "tst_defaultdestination.moc"
