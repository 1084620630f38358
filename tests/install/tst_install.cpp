/*
 * Installs the build once, in initTestCase, into a temporary staging root through DESTDIR with
 * prefix /usr, and every other slot inspects or runs what landed there, so all of them depend on
 * that step having run first. The staged tree is checked for its exact file list, file kinds, and
 * the verdicts of the desktop's validators; then the staged programs run in a user-like
 * environment with HOME inside a second temporary folder and the staged bin first on PATH. m_clip,
 * made once, feeds the program runs. installedCliStamps replaces the staged default font, so every
 * slot after it sees the replaced file.
 */
#include "engine/commandplanner.h"
#include "engine/outputformats.h"
#include "media/mediaprobe.h"
#include "testpaths.h"
#include "videotools.h"

#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/types.h>

using namespace videotools;

// `cmake --install` into a staging folder: the files a package is made of, checked by the desktop's
// own validators, and the installed programs run from there.
class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installedTree();
    void installedFile_data();
    void installedFile();
    void validators_data();
    void validators();
    void menuEntryAddsVideos();
    void installedCliStamps_data();
    void installedCliStamps();
    void watchUnitRunsInstalledCli();
    void watchUnitVerifies();
    void installedProgramsSpeakTheSessionLanguage();

private:
    // Maps a path under the install prefix into the staging root, so "bin/lumetta-cli" becomes
    // <root>/usr/bin/lumetta-cli.
    QString usr(const QString& relative) const { return m_root.filePath(QStringLiteral("usr/") + relative); }
    QProcessEnvironment userEnvironment() const;
    QStringList watchUnitCommand() const;

    // The staging root lives as long as the test object, so every slot shares one install.
    QTemporaryDir m_root;
    // Holds the clip, the fake home folder and the watch folders; it also outlives each slot, so
    // files from one slot stay visible to later ones.
    QTemporaryDir m_work;
    QString m_clip;
};

static QString appId()
{
    // The id names the desktop entry, the icons and the AppStream file, so each expected path is
    // built from it.
    return QStringLiteral(LUMETTA_APP_ID);
}

// Fonts of the font package the program depends on; each renders the test's text differently.
static QString systemFont(const char* name)
{
    // A fixed system path; installedCliStamps skips when these files are missing.
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(name);
}

void TestInstall::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(m_work.isValid());
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // DESTDIR prefixes every installed path, so --prefix /usr lands under m_root/usr and the real
    // /usr is not touched.
    env.insert(QStringLiteral("DESTDIR"), m_root.path());
    install.setProcessEnvironment(env);
    install.start(QStringLiteral(LUMETTA_CMAKE_COMMAND),
                  { QStringLiteral("--install"), QStringLiteral(LUMETTA_BUILD_DIR), QStringLiteral("--prefix"),
                    QStringLiteral("/usr") });
    QVERIFY(install.waitForFinished(60000));
    // The install's standard error becomes the failure message.
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

    m_clip = m_work.filePath(QStringLiteral("clip.mp4"));
    // Made once here and shared by menuEntryAddsVideos, installedCliStamps and
    // watchUnitRunsInstalledCli.
    QVERIFY(makeClip(m_clip, 1, QStringLiteral("320x240")));
}

void TestInstall::installedTree()
{
    // Exactly these files, nothing of the build (tests, benchmarks, tools) besides.
    QStringList found;
    // Hidden and System widen the walk to dotfiles and special entries, so nothing escapes the
    // list; folders themselves are not listed, only files.
    QDirIterator it(m_root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(m_root.path()).relativeFilePath(it.next()));
    found.sort();
    QStringList expected {
        QStringLiteral("usr/bin/lumetta"),
        QStringLiteral("usr/bin/lumetta-cli"),
        QStringLiteral("usr/lib/systemd/user/lumetta-watch@.service"),
        QStringLiteral("usr/share/applications/%1.desktop").arg(appId()),
        QStringLiteral("usr/share/doc/lumetta/copyright"),
        QStringLiteral("usr/share/icons/hicolor/256x256/apps/%1.png").arg(appId()),
        QStringLiteral("usr/share/icons/hicolor/48x48/apps/%1.png").arg(appId()),
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(appId()),
        QStringLiteral("usr/share/lumetta/Font.ttf"),
        QStringLiteral("usr/share/lumetta/license.txt"),
        QStringLiteral("usr/share/man/man1/lumetta-cli.1.gz"),
        QStringLiteral("usr/share/man/man1/lumetta.1.gz"),
        QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(appId()),
    };
    // The program's translations (English holds its plural forms only) and the translated manual pages.
    expected << QStringLiteral("usr/share/lumetta/translations/lumetta_en.qm");
    // For each language in the comma-separated build list, one catalogue and two translated manual
    // pages are expected; a list "de,ja" adds two catalogues and four pages.
    for (const QString& language : QStringLiteral(LUMETTA_LANGUAGES).split(QLatin1Char(','))) {
        expected << QStringLiteral("usr/share/lumetta/translations/lumetta_%1.qm").arg(language);
        for (const char* page : { "lumetta", "lumetta-cli" })
            expected << QStringLiteral("usr/share/man/%1/man1/%2.1.gz").arg(language, QLatin1String(page));
    }
    // Both lists are sorted, so the comparison does not depend on the order the iterator visits
    // files.
    expected.sort();
    QCOMPARE(found, expected);
}

void TestInstall::installedFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::newRow("window program") << QStringLiteral("bin/lumetta") << QStringLiteral("program");
    QTest::newRow("command-line program") << QStringLiteral("bin/lumetta-cli") << QStringLiteral("program");
    QTest::newRow("small icon") << QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(appId())
                                << QStringLiteral("48");
    QTest::newRow("large icon") << QStringLiteral("share/icons/hicolor/256x256/apps/%1.png").arg(appId())
                                << QStringLiteral("256");
    QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId())
                                   << QStringLiteral("svg");
    QTest::newRow("default font") << QStringLiteral("share/lumetta/Font.ttf") << QStringLiteral("font");
    QTest::newRow("licence for the About window")
        << QStringLiteral("share/lumetta/license.txt") << QStringLiteral("licence");
    QTest::newRow("licence for the package")
        << QStringLiteral("share/doc/lumetta/copyright") << QStringLiteral("licence");
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/lumetta-cli.1.gz") << QStringLiteral("gzip");
}

void TestInstall::installedFile()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    const QString path = usr(file);
    const QFileInfo info(path);
    QVERIFY2(info.isFile() && info.size() > 0, qPrintable(path));
    // Four bytes cover every magic number compared below.
    const QByteArray head = fileBytes(path).left(4);
    if (kind == QLatin1String("program")) {
        QVERIFY(info.isExecutable());
        // The literal is split because E and F are hex digits: written as one string, "\x7fELF"
        // would make the escape swallow them.
        QCOMPARE(head,
                 QByteArray("\x7f"
                            "ELF"));
    } else if (kind == QLatin1String("48") || kind == QLatin1String("256")) {
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        // For icons the kind column holds the pixel size, so "48" expects a 48x48 PNG.
        QCOMPARE(reader.size(), QSize(kind.toInt(), kind.toInt()));
    } else if (kind == QLatin1String("svg")) {
        // The scalable icon must be byte for byte the source artwork.
        QCOMPARE(fileBytes(path), fileBytes(QStringLiteral(LUMETTA_SOURCE_DIR "/resources/artwork/lumetta.svg")));
    } else if (kind == QLatin1String("font")) {
        // The first four bytes of the file carry this TrueType signature.
        QCOMPARE(head, QByteArray("\x00\x01\x00\x00", 4)); // a TrueType font
    } else if (kind == QLatin1String("licence")) {
        QCOMPARE(fileBytes(path), fileBytes(QStringLiteral(LUMETTA_SOURCE_DIR "/LICENSE")));
    } else if (kind == QLatin1String("gzip")) {
        // Gzip files start with these two bytes.
        QCOMPARE(head.left(2), QByteArray("\x1f\x8b"));
    }
}

void TestInstall::validators_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    // Findings that fail the check even when the tool exits with 0, in its standard output or error.
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("findings");
    // desktop-file-validate still exits with 0 on errors it will only enforce later.
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                   << QStringList { usr(QStringLiteral("share/applications/%1.desktop").arg(appId())) }
                                   << QStringLiteral("out") << QStringLiteral("\\b(error|warning):");
    QTest::newRow("AppStream metadata")
        << QStringLiteral("appstreamcli")
        << QStringList { QStringLiteral("validate"), QStringLiteral("--no-net"),
                         usr(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId())) }
        << QStringLiteral("out") << QStringLiteral("^[EW]:");
    QStringList pages { QStringLiteral("man1/lumetta"), QStringLiteral("man1/lumetta-cli") };
    // Translated pages are checked only for the window program, in German and Japanese.
    for (const char* language : { "de", "ja" })
        pages << QStringLiteral("%1/man1/lumetta").arg(QLatin1String(language));
    for (const QString& page : std::as_const(pages)) {
        // For man the findings pattern is ".", so any character on standard error fails the row,
        // while the rendered page on standard output is not read; -l reads the given file instead
        // of searching the manual path.
        QTest::newRow(qPrintable(QStringLiteral("manual page %1(1)").arg(page)))
            << QStringLiteral("man")
            << QStringList { QStringLiteral("--warnings"),
                             QStringLiteral("-E"),
                             QStringLiteral("UTF-8"),
                             QStringLiteral("-l"),
                             QStringLiteral("-Tutf8"),
                             QStringLiteral("-Z"),
                             usr(QStringLiteral("share/man/%1.1.gz").arg(page)) }
            << QStringLiteral("err") << QStringLiteral(".");
    }
}

void TestInstall::validators()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QFETCH(QString, channel);
    QFETCH(QString, findings);
    // findExecutable searches PATH; a missing tool skips the row rather than failing it.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        QSKIP(qPrintable(tool + QStringLiteral(" is not installed (scripts/deps.sh installs it)")));
    const Result r = run(program, args);
    const QByteArray all = r.out + r.err;
    // A nonzero exit fails whatever the findings pattern says, with both outputs in the message.
    QVERIFY2(r.exitCode == 0, all.constData());
    const QString checked = QString::fromUtf8(channel == QLatin1String("out") ? r.out : r.err);
    // MultilineOption makes ^ match at the start of every line, so an "E:" line anywhere in the
    // output counts.
    const QRegularExpression pattern(findings, QRegularExpression::MultilineOption);
    QVERIFY2(!pattern.match(checked).hasMatch(), qPrintable(checked));
}

QProcessEnvironment TestInstall::userEnvironment() const
{
    // An ordinary user's session with its own data folder; the build tree is nowhere on the way.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With XDG_DATA_HOME removed, per-user data follows this HOME, which installedCliStamps relies
    // on for its user font folder.
    env.insert(QStringLiteral("HOME"), m_work.filePath(QStringLiteral("home")));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    // The staged bin comes first and only system folders follow, so a bare "lumetta" resolves to
    // the staged program and nothing from the build tree.
    env.insert(QStringLiteral("PATH"), usr(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
    return env;
}

void TestInstall::menuEntryAddsVideos()
{
    // The menu entry's command, with %F as the file manager fills it for "Open with".
    QStringList exec;
    const QString entry
        = QString::fromUtf8(fileBytes(usr(QStringLiteral("share/applications/%1.desktop").arg(appId()))));
    for (const QString& line : entry.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5).split(QLatin1Char(' '));
    }
    QCOMPARE(exec, (QStringList { QStringLiteral("lumetta"), QStringLiteral("%F") }));
    const QString second = m_work.filePath(QStringLiteral("Second Take.MKV"));
    // The copy fails when the file is already there, which is accepted too; the name has a space
    // and an upper-case suffix.
    QVERIFY(QFile::copy(m_clip, second) || QFile::exists(second));
    const QString notes = m_work.filePath(QStringLiteral("notes.txt"));
    // An empty text file among the videos, expected to be left out of the rows.
    QFile(notes).open(QIODevice::WriteOnly);

    QProcess p;
    QProcessEnvironment env = userEnvironment();
    env.insert(QStringLiteral("LUMETTA_TEST_REPORT"), QStringLiteral("0"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_work.path());
    // The three paths stand in for %F; the executable is looked up only in the staged bin.
    p.start(QStandardPaths::findExecutable(exec.first(), { usr(QStringLiteral("bin")) }), { m_clip, second, notes });
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QStringList rows;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("row ")))
            rows.append(line.mid(4));
    }
    // Only the two videos appear, in the order they were given.
    QCOMPARE(rows, (QStringList { m_clip, second }));
}

void TestInstall::installedCliStamps_data()
{
    QTest::addColumn<QString>("fontOption"); // --font given, or empty
    QTest::addColumn<QString>("userFont"); // put into the user's font folder as Font.ttf first, or empty
    QTest::addColumn<QString>("expected"); // the font the stamp must be drawn with

    // The installed default font is replaced by a face that the build tree does not have, so a stamp
    // drawn with the build tree's Font.ttf would not pass for it.
    QTest::newRow("default font") << QString() << QString() << QStringLiteral("installed");
    QTest::newRow("chosen font") << systemFont("DejaVuSerif.ttf") << QString() << systemFont("DejaVuSerif.ttf");
    QTest::newRow("Font.ttf chosen in the window")
        << QString() << systemFont("DejaVuSansMono.ttf") << systemFont("DejaVuSansMono.ttf");
}

void TestInstall::installedCliStamps()
{
    QFETCH(QString, fontOption);
    QFETCH(QString, userFont);
    QFETCH(QString, expected);
    // All three faces are needed: the bold one replaces the installed default, the others are the
    // chosen fonts of the later rows.
    for (const char* face : { "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSansMono.ttf" }) {
        if (!QFile::exists(systemFont(face)))
            QSKIP("the fonts of fonts-dejavu-core are not installed");
    }
    const QString installedFont = usr(QStringLiteral("share/lumetta/Font.ttf"));
    // The staged default font is replaced with a face the build tree lacks; the byte comparison
    // makes later rows skip the copy, and the change stays in the staged tree for every slot after
    // this one.
    if (fileBytes(installedFont) != fileBytes(systemFont("DejaVuSans-Bold.ttf"))) {
        QVERIFY(QFile::remove(installedFont));
        QVERIFY(QFile::copy(systemFont("DejaVuSans-Bold.ttf"), installedFont));
    }
    // "installed" is resolved only now that the staged font's full path is known.
    if (expected == QLatin1String("installed"))
        expected = installedFont;

    // The user's font folder under the fake HOME is emptied before each row, so a font left by the
    // previous row cannot shadow the expected one.
    const QString userFolder = m_work.filePath(QStringLiteral("home/.local/share/KESTRIX/Lumetta/fonts"));
    QDir(userFolder).removeRecursively();
    if (!userFont.isEmpty()) {
        QVERIFY(QDir().mkpath(userFolder));
        // Copied under the default's name Font.ttf, so it shadows the installed font of that name.
        QVERIFY(QFile::copy(userFont, userFolder + QStringLiteral("/Font.ttf")));
    }

    QTemporaryDir out;
    QVERIFY(out.isValid());
    WatermarkSettings settings;
    settings.text = QStringLiteral("Stamp 42");
    settings.fontSize = 40;
    // The size 40 matches settings.fontSize, so the reference command draws the text at the same
    // size as the run under test.
    QStringList args { QStringLiteral("--text"), settings.text, QStringLiteral("--size"), QStringLiteral("40"),
                       QStringLiteral("--dest"), out.path() };
    if (!fontOption.isEmpty())
        args << QStringLiteral("--font") << fontOption;
    args << m_clip;

    QProcess p;
    p.setProcessEnvironment(userEnvironment());
    p.setWorkingDirectory(out.path()); // neither the build tree nor the install tree
    p.start(usr(QStringLiteral("bin/lumetta-cli")), args);
    QVERIFY(p.waitForFinished(60000));
    // Both outputs are joined only to serve as failure messages.
    const QByteArray printed = QByteArray(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(p.exitCode() == 0, printed.constData());
    const QString output = out.filePath(QStringLiteral("clip.mkv"));
    QVERIFY2(QFile::exists(output), printed.constData());

    // The same encoder command with the expected font named in full gives the same picture; the build
    // tree's font gives another.
    const QByteArray stamped = frameBytes(output);
    QVERIFY(!stamped.isEmpty());
    // Each call plans the batch's encode command with the font named by full path, overwrites
    // reference.mkv with ffmpeg and returns its frame bytes, so the two calls below each
    // re-encode.
    const auto reference = [&](const QString& font) {
        WatermarkSettings s = settings;
        s.fontFileName = font;
        const QString file = out.filePath(QStringLiteral("reference.mkv"));
        // The batch's own planned command, as lumetta-cli runs it.
        const EncodePlan plan
            = CommandPlanner::plan(MediaProbe::probe(m_clip), m_clip, file, *OutputFormats::find(s.formatText),
                                   s.quality, WatermarkPiece { StampFilter::filterText(s), {} });
        run(QStringLiteral("ffmpeg"), plan.arguments);
        return frameBytes(file);
    };
    // Sizes are compared first so a mismatch gives a short message before the full byte
    // comparison.
    QCOMPARE(stamped.size(), reference(expected).size());
    QVERIFY2(stamped == reference(expected), "the stamp is not drawn with the expected font");
    // The build tree's font must give a different picture, which is why the installed default was
    // replaced above.
    QVERIFY(stamped != reference(testpaths::binDir() + QStringLiteral("/Font.ttf")));
    // Cleared again so later slots start with no user font.
    QDir(userFolder).removeRecursively();
}

// The unit's command line, split at spaces as systemd splits this one.
QStringList TestInstall::watchUnitCommand() const
{
    // Reads the staged unit and returns the tokens of its first ExecStart= line, or an empty list
    // when it has none; quotes are not honoured.
    const QString unit = QString::fromUtf8(fileBytes(usr(QStringLiteral("lib/systemd/user/lumetta-watch@.service"))));
    for (const QString& line : unit.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("ExecStart=")))
            return line.mid(10).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return {};
}

void TestInstall::watchUnitRunsInstalledCli()
{
    const QStringList command = watchUnitCommand();
    // The unit names the final /usr/bin location; the staged copy at that relative place is what
    // this test runs.
    QCOMPARE(command.value(0), QStringLiteral("/usr/bin/lumetta-cli"));
    QVERIFY(QFileInfo(usr(QStringLiteral("bin/lumetta-cli"))).isExecutable());

    // A user's configuration as the manual page shows it, and a clip already waiting.
    const QString home = m_work.filePath(QStringLiteral("home"));
    const QString config = home + QStringLiteral("/.config/KESTRIX/watch/exports.conf");
    QVERIFY(QDir().mkpath(QFileInfo(config).absolutePath()));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Exports/ToStamp")));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Exports/Stamped")));
    // Uses the ~ forms and quoting that the program itself must expand; --settle is given as a
    // small value.
    writeFile(config,
              "# stamped copies of every export\n"
              "--watch ~/Exports/ToStamp\n"
              "--dest ~/Exports/Stamped\n"
              "--text \"Stamp 42\"\n"
              "--settle 0.2\n");
    const QString clip = home + QStringLiteral("/Exports/ToStamp/clip.mp4");
    // The clip is in place before the program starts, so it must be picked up from the folder's
    // existing contents.
    QVERIFY(QFile::copy(m_clip, clip));

    // The unit's arguments with its specifiers filled in as the user's service manager fills them.
    QStringList args = command.mid(1);
    // %E becomes the user's configuration folder and %i the instance name, which matches the
    // exports.conf written above.
    for (QString& arg : args)
        arg.replace(QLatin1String("%E"), home + QStringLiteral("/.config"))
            .replace(QLatin1String("%i"), QStringLiteral("exports"));
    QProcess p;
    p.setProcessEnvironment(userEnvironment());
    p.setWorkingDirectory(home);
    p.start(usr(QStringLiteral("bin/lumetta-cli")), args);
    QVERIFY(p.waitForStarted());
    const QString output = home + QStringLiteral("/Exports/Stamped/clip.mkv");
    // Watch mode keeps running, so the first printed line, or an early exit, ends the wait of up
    // to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(p.canReadLine() || p.state() != QProcess::Running, 30000);
    // A process id of 0 would mean this test's own process group.
    if (p.state() == QProcess::Running)
        ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(30000));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAllStandardError().constData());
    // Exactly one line: the status, a tab, the source, a tab, then "-> " and the output path.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("OK\t%1\t-> %2\n").arg(clip, output));
    QVERIFY(decodesCleanly(output));
}

void TestInstall::watchUnitVerifies()
{
    const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analyze.isEmpty())
        QSKIP("systemd-analyze is not installed (package systemd): the unit file is not verified");
    // An instance of the unit whose program is the staged one: the check also runs the program's path.
    QTemporaryDir units;
    QVERIFY(units.isValid());
    QString unit = QString::fromUtf8(fileBytes(usr(QStringLiteral("lib/systemd/user/lumetta-watch@.service"))));
    // The trailing space in the pattern matches only the program path, not a longer name that
    // starts the same way.
    QVERIFY(unit.contains(QLatin1String("ExecStart=/usr/bin/lumetta-cli ")));
    unit.replace(QLatin1String("ExecStart=/usr/bin/lumetta-cli "),
                 QStringLiteral("ExecStart=%1 ").arg(usr(QStringLiteral("bin/lumetta-cli"))));
    // The file is named as an instance of the template, with "exports" filling the part after @.
    const QString instance = units.filePath(QStringLiteral("lumetta-watch@exports.service"));
    writeFile(instance, unit.toUtf8());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Documentation= names the manual page, which the check looks up.
    env.insert(QStringLiteral("MANPATH"), usr(QStringLiteral("share/man")));
    p.setProcessEnvironment(env);
    // --user checks it as a user unit, as it is installed under lib/systemd/user.
    p.start(analyze, { QStringLiteral("verify"), QStringLiteral("--user"), instance });
    QVERIFY(p.waitForFinished(30000));
    const QByteArray said = p.readAllStandardOutput() + p.readAllStandardError();
    // It exits with 0 over lines it ignores; anything it says is a finding.
    QVERIFY2(p.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
}

// The installed programs find their translations under share/lumetta, as the build's do beside bin.
void TestInstall::installedProgramsSpeakTheSessionLanguage()
{
    QProcessEnvironment env = userEnvironment();
    // Built on the user environment so the staged programs and HOME are used; LANG itself is set
    // next, replacing any value from the shell.
    for (const char* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(usr(QStringLiteral("bin/lumetta-cli")), { QStringLiteral("--help") });
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString help = QString::fromUtf8(p.readAllStandardOutput());
    // The translated description proves the catalogue was found under the staged share folder.
    QVERIFY2(help.contains(QStringLiteral("Zielordner (Vorgabe: der aktuelle Ordner).")), qPrintable(help));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
