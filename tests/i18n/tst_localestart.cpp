// The real programs started in a German session (LANG=de_DE.UTF-8, as a desktop sets it): German
// menus and help, and the status column a script reads stays as it is.
#include "testpaths.h"
#include "videotools.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace videotools;

class TestLocaleStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menusFollowTheSession_data();
    void menusFollowTheSession();
    void cliHelpInGerman();
    void cliStatusColumnStaysForScripts();

private:
    static QProcessEnvironment session(const QString& lang, const QString& language = QString());
};

QProcessEnvironment TestLocaleStart::session(const QString& lang, const QString& language)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES outrank LANG, and LANGUAGE outranks all of them for messages, so
    // every one is removed before LANG is set; otherwise the shell running the test would pick the
    // catalogue.
    for (const char* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    // An empty argument leaves LANGUAGE unset rather than set to an empty value.
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    return env;
}

void TestLocaleStart::menusFollowTheSession_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    // The expected top-level menu titles with their & mnemonic markers, shared by every row that
    // should end in German.
    const QStringList german { QStringLiteral("&Datei"), QStringLiteral("&Ansicht"), QStringLiteral("&Hilfe") };
    QTest::newRow("LANG=de_DE") << QStringLiteral("de_DE.UTF-8") << QString() << german;
    QTest::newRow("LANG=en_US") << QStringLiteral("en_US.UTF-8") << QString()
                                << QStringList { QStringLiteral("&File"), QStringLiteral("&View"),
                                                 QStringLiteral("&Help") };
    // LANGUAGE comes first, as everywhere on Linux; a language without a catalogue falls through.
    QTest::newRow("LANGUAGE=nl:de") << QStringLiteral("en_US.UTF-8") << QStringLiteral("nl:de") << german;
}

void TestLocaleStart::menusFollowTheSession()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QProcess p;
    QProcessEnvironment env = session(lang, language);
    // The window program is started without arguments and must exit by itself with 0 within 30
    // seconds, printing its menu titles as lines for the check below.
    env.insert(QStringLiteral("LUMETTA_TEST_REPORT"), QStringLiteral("0"));
    p.setProcessEnvironment(env);
    p.start(testpaths::lumetta(), {});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QStringList shown;
    // Only lines prefixed "menu " count; mid(5) strips the prefix, so "menu &Datei" becomes
    // "&Datei".
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("menu ")))
            shown << line.mid(5);
    }
    // The list comparison is ordered, so the menus must also appear in menu-bar order.
    QCOMPARE(shown, menus);
}

void TestLocaleStart::cliHelpInGerman()
{
    QProcess p;
    // Only LANG is given, so LANGUAGE stays unset for this run.
    p.setProcessEnvironment(session(QStringLiteral("de_DE.UTF-8")));
    p.start(testpaths::binDir() + QStringLiteral("/lumetta-cli"), { QStringLiteral("--help") });
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString help = QString::fromUtf8(p.readAllStandardOutput());
    // The program's own lines and Qt's around them; the option names stay.
    QVERIFY2(help.contains(QStringLiteral("Zielordner (Vorgabe: der aktuelle Ordner).")), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("Optionen:")), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("--dest <folder>")), qPrintable(help));
    // The English text of the same option must be gone, so help that prints both languages fails.
    QVERIFY2(!help.contains(QStringLiteral("Destination folder")), qPrintable(help));
}

void TestLocaleStart::cliStatusColumnStaysForScripts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(clip));
    const QString damaged = dir.filePath(QStringLiteral("damaged.mp4"));
    // A file with a video name but no video inside, so the batch yields one failing row beside the
    // good one.
    writeFile(damaged, QByteArray("not a video"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out")));
    QProcess p;
    p.setProcessEnvironment(session(QStringLiteral("de_DE.UTF-8")));
    p.setWorkingDirectory(dir.path());
    p.start(testpaths::binDir() + QStringLiteral("/lumetta-cli"),
            { QStringLiteral("--dest"), dir.filePath(QStringLiteral("out")), QStringLiteral("--size"),
              QStringLiteral("12"), clip, damaged });
    QVERIFY(p.waitForFinished(60000));
    // SkipEmptyParts drops the empty piece after the final newline, which would otherwise add an
    // empty column.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QStringList columns;
    // section() takes the text before the first tab, or the whole line when it has none.
    for (const QString& line : lines)
        columns << line.section(QLatin1Char('\t'), 0, 0);
    // Sorting removes any dependence on the order the two files finish; the expected list is
    // already sorted, and its words must stay English under the German session.
    columns.sort();
    QVERIFY2(columns == (QStringList { QStringLiteral("Error"), QStringLiteral("OK") }),
             qPrintable(lines.join(QLatin1Char('\n')) + err));
    // The output keeps the source's base name with an .mkv suffix in the --dest folder.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("out/clip.mkv"))));
}

QTEST_GUILESS_MAIN(TestLocaleStart)
#include "tst_localestart.moc"
