/*
 * Drives the main window TAppForm the way a user would, through its actions, clicks, key presses,
 * drops and its public Ekle call, and checks what it shows and what it hands to the file dialogs,
 * message boxes and page opener. Every test function gets a freshly built window, so rows,
 * settings and focus never carry over from one test to the next. Data-driven tests fill named
 * columns in a _data function, and the matching body reads them with QFETCH once per row. One test
 * starts the built program as a separate process and reads the rows it prints to standard output.
 */
#include "app/helppage.h"
#include "appformfixture.h"
#include "window/spinedit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace appformtest;

// Each private slot is a test function that Qt Test finds through the meta-object, so this class
// needs Q_OBJECT and the moc include at the end of the file.
class TestAppForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase once before any test, and calls init before and cleanup after
    // each test function, once for every data row.
    void initTestCase();
    void init();
    void cleanup();

    void controlTexts_data();
    void controlTexts();
    void defaults();
    void clientArea();
    void tabOrder();
    void shortcuts_data();
    void shortcuts();

    void ekle_data();
    void ekle();
    void addFileDialog();
    void drops();
    void dropOfLongPath();
    void deleteRows();
    void deleteKeyInTextBoxKeepsRows();
    void commandLineFiles();

    void fontSize_data();
    void fontSize();

    void destinationChooser();
    void destinationChooserForgetsVanishedFolder();
    void changeFont();
    void changeFontAlreadyInProgramFolder();
    void changeFontCopyFails();
    void helpPage_data();
    void helpPage();
    void showLog();
    void openOutputFolder();
    void exitWithoutBatchAsksNothing();

private:
    // Owned by the test object: init builds a new window and cleanup destroys it, so a test can
    // never reach a window left over from the one before.
    std::unique_ptr<TAppForm> m_form;
    // One scratch folder serves the whole run and is removed when the test object is destroyed, so
    // each test works in a subfolder or file name of its own.
    QTemporaryDir m_dir;
};

void TestAppForm::initTestCase()
{
    setUpTestModes();
    // If the scratch folder could not be made, every test that writes files would fail for an
    // unrelated reason, so the whole run stops here instead.
    QVERIFY(m_dir.isValid());
}

void TestAppForm::init()
{
    // Reset before the window is built, so the window's construction already sees the state the
    // test expects.
    resetTestModes();
    m_form = std::make_unique<TAppForm>();
    // The window's creation reads the program's identity; a failure would show a box.
    QCOMPARE(AppMessageBox::shown().size(), 0);
}

void TestAppForm::cleanup()
{
    // Destroying the window here, and not at the start of the next init, means a hidden or closed
    // window from one test never gets the next test's events.
    m_form.reset();
}

void TestAppForm::controlTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");

    // The tag joins the object name and the property, for example "ToolButton3.toolTip", so the
    // two rows for one button get distinct names in the test report.
    auto row = [](const char* name, const char* property, const char* expected) {
        QTest::addRow("%s.%s", name, property)
            << QString::fromLatin1(name) << QString::fromLatin1(property) << QString::fromUtf8(expected);
    };
    row("Label3", "text", "Watermark Text:");
    row("BitBtn1", "text", "Change Font");
    row("BitBtn2", "text", "Default Font");
    row("Label5", "text", "Font Size:");
    row("Label4", "text", "Watermark Location:");
    row("RadioButton1", "text", "Top - Left");
    row("RadioButton2", "text", "Top - Right");
    row("RadioButton3", "text", "Bottom - Left");
    row("RadioButton4", "text", "Bottom - Right");
    row("Label1", "text", "Output:");
    row("Label2", "text", "Destination:");
    row("SpeedButton1", "toolTip", "Change Destination Folder");
    row("Button1", "text", "START");
    row("ToolButton3", "text", "Add File");
    row("ToolButton3", "toolTip", "Add Files to the list");
    row("ToolButton1", "text", "Feedback");
    row("ToolButton1", "toolTip", "Send Feedback");
    row("ToolButton2", "text", "About");
    row("ToolButton2", "toolTip", "Show Aboutbox");
    row("File1", "title", "File");
    row("Add1", "text", "Add File...");
    row("Exit1", "text", "Exit");
    row("View1", "title", "View");
    row("ShowLog1", "text", "Show Log");
    row("Help1", "title", "Help");
    row("Help2", "text", "Online Help");
    row("UpdateNotifications1", "text", "Update Notifications");
    row("SendFeedback1", "text", "Send Feedback...");
    row("About1", "text", "About...");
    row("Delete1", "text", "Delete");
    row("OpenOutputFolder1", "text", "Open Output Folder");
    row("PlayOutput1", "text", "Play Output");
}

void TestAppForm::controlTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, expected);
    // The lookup asks for QObject and not QWidget, so actions and menus are found by name as well
    // as widgets.
    QObject* o = m_form->findChild<QObject*>(name);
    // The failure message names the object that is missing, which is more useful than a null
    // pointer.
    QVERIFY2(o, qPrintable(name));
    // A mnemonic's "&" is not part of the caption the user sees.
    QString shown = o->property(property.toLatin1().constData()).toString();
    // Tooltips are compared as stored. For every other property, "&(.)" keeps only the character
    // after each ampersand, so "&Add File..." becomes "Add File..." and "&&" becomes a single "&".
    if (property != QLatin1String("toolTip"))
        shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    QCOMPARE(shown, expected);
}

void TestAppForm::defaults()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("KESTRIX - Lumetta"));
    // FontFileName is a global and is read directly, so the font tests below can check it without
    // going through the window.
    QCOMPARE(FontFileName, QStringLiteral("Font.ttf"));
    QVERIFY(!child<QLineEdit>(m_form.get(), "Edit2")->text().isEmpty());
    // The test's home has neither a desktop nor a videos folder: the home folder itself.
    QVERIFY(!QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
    // The path is compared in native form, so on Windows the field is expected to show
    // backslashes.
    QCOMPARE(child<QLineEdit>(m_form.get(), "Edit1")->text(), QDir::toNativeSeparators(QDir::homePath()));

    auto* spin = child<SpinEdit>(m_form.get(), "SpinEdit1");
    // The range 1 to 9999 checked here is what the clamping rows in fontSize_data rely on.
    QCOMPARE(spin->value(), 24);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 9999);

    QVERIFY(child<QRadioButton>(m_form.get(), "RadioButton1")->isChecked());
    auto* combo = child<QComboBox>(m_form.get(), "ComboBox1");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    // The order is compared exactly, so adding or moving a format fails this test. "Same as input"
    // must stay last.
    QCOMPARE(items,
             (QStringList { QStringLiteral("MKV"), QStringLiteral("FLV"), QStringLiteral("MOV"), QStringLiteral("AVI"),
                            QStringLiteral("MPEG"), QStringLiteral("WMV"), QStringLiteral("MP4"),
                            QStringLiteral("WebM"), QStringLiteral("Same as input") }));
    QCOMPARE(combo->currentText(), QStringLiteral("MKV"));
    // A non-editable combo box limits the choice to the listed formats.
    QVERIFY(!combo->isEditable());

    // The default font is the one in force.
    QVERIFY(child<QPushButton>(m_form.get(), "BitBtn2")->font().bold());
    QVERIFY(!child<QPushButton>(m_form.get(), "BitBtn1")->font().bold());

    QTableWidget* l = list(m_form.get());
    QCOMPARE(l->rowCount(), 0);
    QCOMPARE(l->columnCount(), 2);
    QCOMPARE(l->horizontalHeaderItem(0)->text(), QStringLiteral("Video File"));
    QCOMPARE(l->horizontalHeaderItem(1)->text(), QStringLiteral("Status"));
    // Column widths are in pixels and are compared exactly, so a change to the header layout shows
    // up here.
    QCOMPARE(l->columnWidth(0), 148);
    QCOMPARE(l->columnWidth(1), 70);
    QVERIFY(l->showGrid());
    QCOMPARE(l->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(l->selectionMode(), QAbstractItemView::ExtendedSelection);
    // With no edit triggers, a double click or a key press cannot change a row's caption.
    QCOMPARE(l->editTriggers(), QAbstractItemView::NoEditTriggers);

    auto* updates = child<QAction>(m_form.get(), "UpdateNotifications1");
    // The item is checked but disabled, so the user sees the setting but cannot switch it off.
    QVERIFY(updates->isChecked());
    QVERIFY(!updates->isEnabled());
    auto* timer = child<QTimer>(m_form.get(), "TimerChecker");
    // The checker timer runs every 1000 ms from the moment the window is built, before it is ever
    // shown.
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());

    // Before its window is shown, isVisible is false for every widget, so the hidden log and
    // progress bar can only be told apart after show.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY(!child<QWidget>(m_form.get(), "Memo1")->isVisible());
    QVERIFY(!child<QWidget>(m_form.get(), "ProgressBar1")->isVisible());
    QVERIFY(child<QPlainTextEdit>(m_form.get(), "Memo1")->isReadOnly());
}

void TestAppForm::clientArea()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    auto* toolBar = child<QToolBar>(m_form.get(), "ToolBar1");
    auto* status = child<QStatusBar>(m_form.get(), "StatusBar1");
    auto* panel2 = child<QWidget>(m_form.get(), "Panel2");
    // With the fixed height of 500, the toolbar takes 84 px and the status bar 19 px, which leaves
    // 500 - 84 - 19 = 397 px for Panel2.
    QCOMPARE(m_form->width(), 478);
    QCOMPARE(toolBar->height(), 84);
    QCOMPARE(status->height(), 19);
    QCOMPARE(panel2->height(), 500 - 84 - 19);
    QCOMPARE(toolBar->height() + m_form->centralWidget()->height() + status->height(), 500);
    QCOMPARE(child<QWidget>(m_form.get(), "Panel4")->width(), 238);
    // The tool button fills the whole toolbar height, and its icon is 64 by 64 pixels.
    QCOMPARE(child<QToolButton>(m_form.get(), "ToolButton3")->size(), QSize(71, 84));
    QCOMPARE(child<QToolButton>(m_form.get(), "ToolButton3")->iconSize(), QSize(64, 64));

    // Widening the window gives the room to the list; the settings keep their width.
    m_form->resize(700, m_form->height());
    // QTRY is needed because the layouts apply the new size only once the event loop has run.
    QTRY_COMPARE(child<QWidget>(m_form.get(), "Panel4")->width(), 238);
    // Panel3 takes all of the extra width: 700 - 238 = 462 px.
    QTRY_COMPARE(child<QWidget>(m_form.get(), "Panel3")->width(), 700 - 238);
    // Nothing of the settings is cut off: each control lies inside the settings panel.
    auto* panel4 = child<QWidget>(m_form.get(), "Panel4");
    // Only direct children are checked. Their geometry is in Panel4's coordinates, so it can be
    // compared with Panel4's rect, whose origin is 0,0.
    for (QWidget* w : panel4->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(panel4->rect().contains(w->geometry()), qPrintable(w->objectName()));
}

void TestAppForm::tabOrder()
{
    // The focus chain holds every control in the laid-out order.
    const QStringList chain
        = { QStringLiteral("ListView1"),    QStringLiteral("StyleButton"),  QStringLiteral("Edit2"),
            QStringLiteral("BitBtn1"),      QStringLiteral("BitBtn2"),      QStringLiteral("SpinEdit1"),
            QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"), QStringLiteral("RadioButton3"),
            QStringLiteral("RadioButton4"), QStringLiteral("ComboBox1"),    QStringLiteral("SpeedButton1"),
            QStringLiteral("Edit1"),        QStringLiteral("Button1") };
    QStringList inChain;
    // The focus chain is circular, so walking nextInFocusChain from the list returns to the list.
    // Unnamed widgets and repeated visits are skipped, so only each named control's first position
    // counts.
    QWidget* w = list(m_form.get());
    do {
        if (chain.contains(w->objectName()) && !inChain.contains(w->objectName()))
            inChain.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != list(m_form.get()));
    QCOMPARE(inChain, chain);

    // The Tab key visits them in that order, with rows in the list too (Tab leaves the list instead of
    // walking its cells); the corner group is one stop, as usual on the desktop.
    m_form->Ekle(QStringLiteral("/a.mp4"), QStringLiteral("File"));
    m_form->Ekle(QStringLiteral("/b.mp4"), QStringLiteral("File"));
    m_form->show();
    // Key events and focus changes go only to the active window, so the window is made active
    // before any key press.
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    list(m_form.get())->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list(m_form.get()));
    // RadioButton2 to RadioButton4 are missing because the radio group is a single Tab stop. The
    // list comes last because the chain wraps around, and eleven presses match the eleven entries.
    const QStringList expected
        = { QStringLiteral("StyleButton"), QStringLiteral("Edit2"),        QStringLiteral("BitBtn1"),
            QStringLiteral("BitBtn2"),     QStringLiteral("SpinEdit1"),    QStringLiteral("RadioButton1"),
            QStringLiteral("ComboBox1"),   QStringLiteral("SpeedButton1"), QStringLiteral("Edit1"),
            QStringLiteral("Button1"),     QStringLiteral("ListView1") };
    QStringList seen;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each press goes to whichever widget holds focus at that moment, so the sequence follows
        // the window's real Tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(seen, expected);
}

void TestAppForm::shortcuts_data()
{
    // Keys and modifiers are stored as int and cast back in the test body.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Ctrl+O adds files") << int(Qt::Key_O) << int(Qt::ControlModifier) << QStringLiteral("add dialog");
    QTest::newRow("Ctrl+Q exits") << int(Qt::Key_Q) << int(Qt::ControlModifier) << QStringLiteral("closed");
    QTest::newRow("F1 opens the help") << int(Qt::Key_F1) << int(Qt::NoModifier) << QStringLiteral("help page");
    QTest::newRow("Delete removes the chosen row")
        << int(Qt::Key_Delete) << int(Qt::NoModifier) << QStringLiteral("row removed");
}

void TestAppForm::shortcuts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, outcome);
    const QString a = QStringLiteral("/clips/a.mp4");
    const QString b = QStringLiteral("/clips/b.mp4");
    // Row 0 is selected below, so a working Delete leaves only b and every other shortcut leaves
    // both rows.
    m_form->Ekle(a, QStringLiteral("File"));
    m_form->Ekle(b, QStringLiteral("File"));
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    list(m_form.get())->setFocus();
    list(m_form.get())->selectRow(0);
    QTRY_COMPARE(QApplication::focusWidget(), list(m_form.get()));

    // Pressed as the user presses them, on the focused list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Processing events lets work queued by the key press, such as closing the window, finish
    // before the checks.
    QCoreApplication::processEvents();

    // Each check expects its effect only for its own shortcut, so the test also proves that no key
    // triggers another key's command.
    QCOMPARE(FileDialogs::requests().size(), outcome == QLatin1String("add dialog") ? 1 : 0);
    if (outcome == QLatin1String("add dialog"))
        QCOMPARE(FileDialogs::requests().first().kind, FileDialogs::Kind::OpenFiles);
    QCOMPARE(m_form->isVisible(), outcome != QLatin1String("closed"));
    QCOMPARE(openedPages().size(), outcome == QLatin1String("help page") ? 1 : 0);
    if (outcome == QLatin1String("help page"))
        QVERIFY(openedPages().first().toString().endsWith(QStringLiteral("/help/lumetta/")));
    // Only the Delete row expects a row to go, and the row that goes is the selected first one.
    const QStringList rows = outcome == QLatin1String("row removed") ? QStringList { b } : QStringList { a, b };
    QCOMPARE(captions(m_form.get()), rows);
}

void TestAppForm::ekle_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("rows");
    const QString a = QStringLiteral("/clips/x.mp4");
    QTest::newRow("one") << QStringList { a } << QStringList { a };
    // An identical path is added only once.
    QTest::newRow("same path twice") << QStringList { a, a } << QStringList { a };
    // Paths that differ only in letter case are both kept, so the duplicate check compares case by
    // case.
    QTest::newRow("letter case differs") << QStringList { a, QStringLiteral("/Clips/X.mp4") }
                                         << QStringList { a, QStringLiteral("/Clips/X.mp4") };
    // The first occurrence decides the position: the second "/b.mkv" is dropped and b stays before
    // a.
    QTest::newRow("order kept") << QStringList { QStringLiteral("/b.mkv"), QStringLiteral("/a.mkv"),
                                                 QStringLiteral("/b.mkv") }
                                << QStringList { QStringLiteral("/b.mkv"), QStringLiteral("/a.mkv") };
}

void TestAppForm::ekle()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, rows);
    for (const QString& path : added)
        m_form->Ekle(path, QStringLiteral("File"));
    QCOMPARE(captions(m_form.get()), rows);
    // QStringList(n, QString()) holds n empty strings, so every new row starts with an empty
    // status.
    QCOMPARE(statuses(m_form.get()), QStringList(rows.size(), QString()));
    // The engine's row count must match the visible list, so the two stay in step.
    QCOMPARE(m_form->engine()->rowCount(), rows.size());
}

void TestAppForm::addFileDialog()
{
    const QStringList chosen
        = { QStringLiteral("/v/one.mp4"), QStringLiteral("/v/two.MOV"), QStringLiteral("/v/notes.txt") };
    // The next dialog returns these three paths, including a text file, to show that the dialog's
    // answer is not filtered.
    FileDialogs::setNextAnswer(chosen);
    // The menu item performs the toolbar button's click.
    child<QAction>(m_form.get(), "Add1")->trigger();
    QCOMPARE(FileDialogs::requests().size(), 1);
    const FileDialogs::Request request = FileDialogs::requests().first();
    QCOMPARE(request.kind, FileDialogs::Kind::OpenFiles);
    // The video group must come first, so it is the filter the dialog starts with. "All Files"
    // must be offered as well.
    QVERIFY2(
        request.filter.startsWith(QStringLiteral("Video Files (*.mp4 *.mkv *.avi *.mpg *.mpeg *.mov *.wmv *.flv)")),
        qPrintable(request.filter));
    QVERIFY(request.filter.contains(QStringLiteral("All Files (*)")));
    // What the dialog hands back is added as it is, in its order ("All Files" lets anything through).
    QCOMPARE(captions(m_form.get()), chosen);

    // A cancelled dialog adds nothing.
    QTest::mouseClick(child<QToolButton>(m_form.get(), "ToolButton3"), Qt::LeftButton);
    // No answer was queued for this second request, so it comes back empty. The request count
    // rises to 2 while the row count stays at 3.
    QCOMPARE(FileDialogs::requests().size(), 2);
    QCOMPARE(captions(m_form.get()).size(), 3);
}

void TestAppForm::drops()
{
    const QDir dir(m_dir.path());
    // A folder whose name ends in ".mp4" is made, so the drop must be refused by what the path is,
    // not only by its suffix.
    QVERIFY(dir.mkpath(QStringLiteral("drops/folder.mp4")));
    QVERIFY(dir.mkpath(QStringLiteral("drops/plainfolder")));
    const QString d = dir.filePath(QStringLiteral("drops/"));
    for (const char* name : { "CLIP.MP4", "clip.Mp4", "notes.txt", "movie.mp4.txt", "a.b.mkv", "noext", "song.mp3",
                              "listed.avi", "last.wmv" })
        writeFile(d + QLatin1String(name));
    // A link to a folder, named with a video suffix, must be refused like the folder it points to.
    QVERIFY(QFile::link(d + QStringLiteral("plainfolder"), d + QStringLiteral("linkdir.mov")));

    // listed.avi is already in the list, so dropping it again must not add a second row.
    m_form->Ekle(d + QStringLiteral("listed.avi"), QStringLiteral("File"));
    dropFiles(m_form.get(),
              { d + QStringLiteral("CLIP.MP4"), d + QStringLiteral("folder.mp4"), d + QStringLiteral("plainfolder"),
                d + QStringLiteral("notes.txt"), d + QStringLiteral("movie.mp4.txt"), d + QStringLiteral("a.b.mkv"),
                d + QStringLiteral("linkdir.mov"), d + QStringLiteral("noext"), d + QStringLiteral("song.mp3"),
                d + QStringLiteral("listed.avi"), d + QStringLiteral("clip.Mp4"), d + QStringLiteral("last.wmv") });
    // Kept in drop order are CLIP.MP4, a.b.mkv (the last suffix decides), clip.Mp4 (suffixes match
    // in any case, paths differ by case) and last.wmv. Refused are both folders, the link, text
    // files including movie.mp4.txt, noext, the .mp3 and the repeated listed.avi.
    QCOMPARE(
        captions(m_form.get()),
        (QStringList { d + QStringLiteral("listed.avi"), d + QStringLiteral("CLIP.MP4"), d + QStringLiteral("a.b.mkv"),
                       d + QStringLiteral("clip.Mp4"), d + QStringLiteral("last.wmv") }));
    // Refused items are skipped without any message box.
    QCOMPARE(AppMessageBox::shown().size(), 0);

    // A drag that carries no video is refused, so the pointer says a drop would add nothing.
    auto dragAccepted = [this](const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls.append(QUrl::fromLocalFile(p));
        data.setUrls(urls);
        QDragEnterEvent enter(m_form->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Acceptance is cleared first, so a true result can only come from the window's own
        // handler.
        enter.ignore();
        QCoreApplication::sendEvent(m_form.get(), &enter);
        return enter.isAccepted();
    };
    QVERIFY(!dragAccepted({ d + QStringLiteral("notes.txt"), d + QStringLiteral("plainfolder") }));
    // One video among other items is enough for the drag to be accepted.
    QVERIFY(dragAccepted({ d + QStringLiteral("notes.txt"), d + QStringLiteral("a.b.mkv") }));
}

void TestAppForm::dropOfLongPath()
{
    // A path well beyond 255 characters arrives whole.
    QString folder = m_dir.path();
    // Six levels of 50 repeated letters, 'a' to 'f', add 306 characters. With "/clip.mkv" the path
    // is over 300 characters whatever the scratch folder is.
    for (int i = 0; i < 6; ++i)
        folder += QLatin1Char('/') + QString(50, QLatin1Char('a' + i));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/clip.mkv");
    writeFile(path);
    // Guards the premise, so the test cannot pass with a path too short to matter.
    QVERIFY(path.size() > 300);
    dropFiles(m_form.get(), { path });
    QCOMPARE(captions(m_form.get()), QStringList { path });
}

void TestAppForm::deleteRows()
{
    // Four rows give a gap between the two rows selected below, so the test shows that rows which
    // are not next to each other go together.
    for (const char* p : { "/a.mp4", "/b.mp4", "/c.mp4", "/d.mp4" })
        m_form->Ekle(QLatin1String(p), QStringLiteral("File"));
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTableWidget* l = list(m_form.get());

    // Nothing selected: nothing goes.
    l->clearSelection();
    child<QAction>(m_form.get(), "Delete1")->trigger();
    QCOMPARE(captions(m_form.get()).size(), 4);

    // The context menu's Delete removes every selected row at once.
    l->selectionModel()->select(l->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    l->selectionModel()->select(l->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    child<QAction>(m_form.get(), "Delete1")->trigger();
    QCOMPARE(captions(m_form.get()), (QStringList { QStringLiteral("/b.mp4"), QStringLiteral("/d.mp4") }));
    // The engine drops the same rows as the list, so their counts still agree.
    QCOMPARE(m_form->engine()->rowCount(), 2);

    // The Delete key on the list does the same.
    l->setFocus();
    // After the first deletion, row 1 holds /d.mp4, which leaves only /b.mp4.
    l->selectRow(1);
    QTest::keyClick(l, Qt::Key_Delete);
    QCOMPARE(captions(m_form.get()), QStringList { QStringLiteral("/b.mp4") });
    // The engine's first remaining row points to /b.mp4, so the list and the engine agree on which
    // row survived.
    QCOMPARE(m_form->engine()->rowPath(m_form->engine()->rowIds().first()), QStringLiteral("/b.mp4"));

    // A deleted path can be added again.
    m_form->Ekle(QStringLiteral("/d.mp4"), QStringLiteral("File"));
    QCOMPARE(captions(m_form.get()), (QStringList { QStringLiteral("/b.mp4"), QStringLiteral("/d.mp4") }));
}

void TestAppForm::deleteKeyInTextBoxKeepsRows()
{
    m_form->Ekle(QStringLiteral("/a.mp4"), QStringLiteral("File"));
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // A row is selected while focus is in the text box, which is exactly the case where the Delete
    // shortcut must not fire.
    list(m_form.get())->selectRow(0);
    auto* edit = child<QLineEdit>(m_form.get(), "Edit2");
    edit->setText(QStringLiteral("abc"));
    edit->setFocus();
    edit->setCursorPosition(0);
    // With the cursor at 0, Delete removes the "a", so the field reads "bc" and the row stays.
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("bc"));
    QCOMPARE(captions(m_form.get()).size(), 1);
}

void TestAppForm::commandLineFiles()
{
    const QDir dir(m_dir.path());
    // A folder named like a video file, "sub.mkv", must be refused on the command line just as in
    // a drop.
    QVERIFY(dir.mkpath(QStringLiteral("cli/sub.mkv")));
    writeFile(dir.filePath(QStringLiteral("cli/one.mp4")));
    writeFile(dir.filePath(QStringLiteral("cli/two.FLV")));
    writeFile(dir.filePath(QStringLiteral("cli/readme.txt")));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMETTA_TEST_REPORT"), QStringLiteral("0"));
    p.setProcessEnvironment(env);
    // Relative names are taken from the folder the program starts in.
    p.setWorkingDirectory(dir.filePath(QStringLiteral("cli")));
    // The arguments are a relative name, the folder, a text file, an absolute path, a file that
    // does not exist and the first name again.
    p.start(testpaths::lumetta(),
            { QStringLiteral("one.mp4"), QStringLiteral("sub.mkv"), QStringLiteral("readme.txt"),
              dir.filePath(QStringLiteral("cli/two.FLV")), QStringLiteral("missing.mp4"), QStringLiteral("one.mp4") });
    // The child process gets up to 20 seconds to finish, and a non-zero exit code fails the test.
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QStringList rows;
    // Only lines that begin with "row " count. mid(4) drops that four-character prefix and leaves
    // the path.
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("row ")))
            rows.append(line.mid(4));
    }
    // Only one.mp4, made absolute and listed once, and two.FLV remain. The folder, the text file,
    // the missing file and the repeat are all dropped.
    QCOMPARE(
        rows,
        (QStringList { dir.filePath(QStringLiteral("cli/one.mp4")), dir.filePath(QStringLiteral("cli/two.FLV")) }));
}

void TestAppForm::fontSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("read"); // the value a row started now would use
    QTest::addColumn<QString>("afterExit"); // the field's text once it lost the focus
    QTest::newRow("in range") << QStringLiteral("36") << 36 << QStringLiteral("36");
    // Values above the maximum are clamped to 9999, both while typing and after leaving the field.
    QTest::newRow("above maximum") << QStringLiteral("12000") << 9999 << QStringLiteral("9999");
    // Twenty digits do not fit in an int, yet they still end at the maximum and are not wrapped
    // around.
    QTest::newRow("far above") << QStringLiteral("99999999999999999999") << 9999 << QStringLiteral("9999");
    // Zero is below the minimum and is raised to 1.
    QTest::newRow("zero") << QStringLiteral("0") << 1 << QStringLiteral("1");
    QTest::newRow("maximum") << QStringLiteral("9999") << 9999 << QStringLiteral("9999");
    QTest::newRow("empty") << QString() << 1 << QStringLiteral("1");
    // Letters are not taken, so the field stays empty after the Backspace and behaves like the
    // empty row.
    QTest::newRow("letters refused") << QStringLiteral("abc") << 1 << QStringLiteral("1");
}

void TestAppForm::fontSize()
{
    QFETCH(QString, typed);
    QFETCH(int, read);
    QFETCH(QString, afterExit);
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto* spin = child<SpinEdit>(m_form.get(), "SpinEdit1");
    // The spin box's inner line edit is the widget that receives the typed keys.
    auto* edit = spin->findChild<QLineEdit*>();
    spin->setFocus();
    // Selecting all and pressing Backspace clears the field the way a user would, before the row's
    // text is typed.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    // The setting is read while the field still has focus, so it must already hold the clamped
    // value.
    QCOMPARE(m_form->currentSettings().fontSize, read);

    // Moving focus away is what makes the spin box rewrite its text. QTRY waits for the focus
    // change to arrive.
    child<QLineEdit>(m_form.get(), "Edit2")->setFocus();
    QTRY_VERIFY(!spin->hasFocus());
    QCOMPARE(edit->text(), afterExit);
    QCOMPARE(spin->value(), read);
    QCOMPARE(m_form->currentSettings().fontSize, read);
}

void TestAppForm::destinationChooser()
{
    auto* edit1 = child<QLineEdit>(m_form.get(), "Edit1");
    const QString typed = QStringLiteral("/typed/by/hand");
    edit1->setText(typed);

    // The first opening has no folder of its own, although Edit1 shows one; cancel changes nothing.
    QTest::mouseClick(child<QToolButton>(m_form.get(), "SpeedButton1"), Qt::LeftButton);
    QCOMPARE(FileDialogs::requests().size(), 1);
    FileDialogs::Request request = FileDialogs::requests().last();
    QCOMPARE(request.kind, FileDialogs::Kind::Folder);
    QCOMPARE(request.title, QStringLiteral("Select folder:"));
    QCOMPARE(request.acceptLabel, QStringLiteral("Select"));
    // An empty start folder shows that the text in Edit1 is not used as the place to start.
    QCOMPARE(request.directory, QString());
    QCOMPARE(edit1->text(), typed);

    // A confirmed choice goes to Edit1, and the next opening starts there.
    const QString out = m_dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    FileDialogs::setNextAnswer({ out });
    QTest::mouseClick(child<QToolButton>(m_form.get(), "SpeedButton1"), Qt::LeftButton);
    QCOMPARE(edit1->text(), out);

    // Edit1 is set back to typed text, to show that the next opening follows the last confirmed
    // choice and not the field.
    edit1->setText(typed);
    QTest::mouseClick(child<QToolButton>(m_form.get(), "SpeedButton1"), Qt::LeftButton);
    request = FileDialogs::requests().last();
    QCOMPARE(request.directory, out);
    // The dialog both starts in the last chosen folder and has it preselected.
    QCOMPARE(request.selection, out);
    QCOMPARE(edit1->text(), typed);
}

void TestAppForm::destinationChooserForgetsVanishedFolder()
{
    const QString gone = m_dir.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(gone));
    FileDialogs::setNextAnswer({ gone });
    QTest::mouseClick(child<QToolButton>(m_form.get(), "SpeedButton1"), Qt::LeftButton);
    // The folder is removed between two openings, so the second opening must not start in a place
    // that no longer exists.
    QVERIFY(QDir(gone).removeRecursively());
    QTest::mouseClick(child<QToolButton>(m_form.get(), "SpeedButton1"), Qt::LeftButton);
    QCOMPARE(FileDialogs::requests().last().directory, QString());
    // Forgetting the start folder does not touch Edit1, which still shows the removed path.
    QCOMPARE(child<QLineEdit>(m_form.get(), "Edit1")->text(), gone);
}

void TestAppForm::changeFont()
{
    // The file name has a space, so the copy and the stored name must handle it.
    const QString source = m_dir.filePath(QStringLiteral("fonts/Custom Face.ttf"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("fonts"))));
    writeFile(source, QByteArray("not really a font, but bytes to copy"));
    const QString installed = ProgramFolder() + QStringLiteral("/Custom Face.ttf");
    // Any copy left from an earlier run is removed, so the file written next is the one the test
    // expects to be replaced.
    QFile::remove(installed);
    // An older file of the same name is replaced.
    writeFile(installed, QByteArray("old"));

    FileDialogs::setNextAnswer({ source });
    QTest::mouseClick(child<QPushButton>(m_form.get(), "BitBtn1"), Qt::LeftButton);
    QCOMPARE(FileDialogs::requests().last().kind, FileDialogs::Kind::OpenFile);
    QCOMPARE(FileDialogs::requests().last().filter, QStringLiteral("True Type Font (*.ttf)"));
    // Only the file name is kept, not its folder, both in the global and in the current settings.
    QCOMPARE(FontFileName, QStringLiteral("Custom Face.ttf"));
    QCOMPARE(m_form->currentSettings().fontFileName, QStringLiteral("Custom Face.ttf"));
    QFile copy(installed);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The copy's bytes match the source, so the older file of the same name was overwritten.
    QCOMPARE(copy.readAll(), QByteArray("not really a font, but bytes to copy"));
    // The bold button marks which font is in use, as in the defaults test.
    QVERIFY(child<QPushButton>(m_form.get(), "BitBtn1")->font().bold());
    QVERIFY(!child<QPushButton>(m_form.get(), "BitBtn2")->font().bold());
    QCOMPARE(AppMessageBox::shown().size(), 0);

    // Cancel keeps the choice.
    QTest::mouseClick(child<QPushButton>(m_form.get(), "BitBtn1"), Qt::LeftButton);
    QCOMPARE(FontFileName, QStringLiteral("Custom Face.ttf"));

    // Default Font goes back to Font.ttf; the copied file stays.
    QTest::mouseClick(child<QPushButton>(m_form.get(), "BitBtn2"), Qt::LeftButton);
    QCOMPARE(FontFileName, QStringLiteral("Font.ttf"));
    QVERIFY(!child<QPushButton>(m_form.get(), "BitBtn1")->font().bold());
    QVERIFY(child<QPushButton>(m_form.get(), "BitBtn2")->font().bold());
    QVERIFY(QFile::exists(installed));
    // The copied file is removed, so a later run starts without it.
    QFile::remove(installed);
}

void TestAppForm::changeFontAlreadyInProgramFolder()
{
    const QString inPlace = ProgramFolder() + QStringLiteral("/InPlace.ttf");
    writeFile(inPlace, QByteArray("in place"));
    FileDialogs::setNextAnswer({ inPlace });
    // The chosen file already lies where the copy would go, so choosing it must succeed without
    // changing its bytes or showing a warning.
    QTest::mouseClick(child<QPushButton>(m_form.get(), "BitBtn1"), Qt::LeftButton);
    QCOMPARE(FontFileName, QStringLiteral("InPlace.ttf"));
    QFile f(inPlace);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("in place"));
    QCOMPARE(AppMessageBox::shown().size(), 0);
    f.close();
    QFile::remove(inPlace);
}

void TestAppForm::changeFontCopyFails()
{
    // A folder of the font's name in the program folder blocks the copy.
    const QString blocker = ProgramFolder() + QStringLiteral("/Blocked.ttf");
    // mkpath makes a folder named Blocked.ttf, so the copy's target is taken by something that is
    // not a file.
    QVERIFY(QDir().mkpath(blocker));
    const QString source = m_dir.filePath(QStringLiteral("Blocked.ttf"));
    writeFile(source);

    FileDialogs::setNextAnswer({ source });
    QTest::mouseClick(child<QPushButton>(m_form.get(), "BitBtn1"), Qt::LeftButton);
    // A failed copy leaves the default font in use, and the bold state of the buttons shows that
    // too.
    QCOMPARE(FontFileName, QStringLiteral("Font.ttf"));
    QVERIFY(child<QPushButton>(m_form.get(), "BitBtn2")->font().bold());
    QVERIFY(!child<QPushButton>(m_form.get(), "BitBtn1")->font().bold());
    // Exactly one warning appears. Its text names the font file, so the user can tell which copy
    // failed.
    QCOMPARE(AppMessageBox::shown().size(), 1);
    QCOMPARE(AppMessageBox::shown().first().caption, QStringLiteral("Lumetta"));
    QCOMPARE(AppMessageBox::shown().first().icon, QMessageBox::Warning);
    QVERIFY2(AppMessageBox::shown().first().text.contains(QStringLiteral("Blocked.ttf")),
             qPrintable(AppMessageBox::shown().first().text));
    QVERIFY(QDir(blocker).removeRecursively());

    // A file that vanished between the dialog and the copy fails the same way.
    AppMessageBox::clearShown();
    // This path was never created, so the copy has no source to read.
    FileDialogs::setNextAnswer({ m_dir.filePath(QStringLiteral("vanished.ttf")) });
    QTest::mouseClick(child<QPushButton>(m_form.get(), "BitBtn1"), Qt::LeftButton);
    QCOMPARE(FontFileName, QStringLiteral("Font.ttf"));
    QCOMPARE(AppMessageBox::shown().size(), 1);
}

void TestAppForm::helpPage_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("url");
    // Each row pairs a product name and a host with the page address that HelpPage::url must build
    // from them.
    QTest::newRow("this product") << QStringLiteral("Lumetta") << QStringLiteral("kestrix.example")
                                  << QStringLiteral("http://kestrix.example/help/lumetta/");
    // The name is lower-cased and each space becomes a hyphen, so two spaces in a row give "--". A
    // port in the host is kept as it is.
    QTest::newRow("spaces") << QStringLiteral("Video Stamp  Pro") << QStringLiteral("h.example:8080")
                            << QStringLiteral("http://h.example:8080/help/video-stamp--pro/");
}

void TestAppForm::helpPage()
{
    QFETCH(QString, product);
    QFETCH(QString, host);
    QFETCH(QString, url);
    // The static HelpPage::url is checked on its own, apart from the window, for each row of data.
    QCOMPARE(HelpPage::url(product, host).toString(), url);

    // The window's command opens the page of this product on the configured host.
    child<QAction>(m_form.get(), "Help2")->trigger();
    QCOMPARE(openedPages().size(), 1);
    // The window's own help item uses the host from the environment variable read here, whatever
    // the data row says.
    QCOMPARE(openedPages().first().toString(),
             QStringLiteral("http://") + qEnvironmentVariable("LUMETTA_SERVICE_HOST")
                 + QStringLiteral("/help/lumetta/"));
}

void TestAppForm::showLog()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    auto* memo = child<QPlainTextEdit>(m_form.get(), "Memo1");
    auto* panel2 = child<QWidget>(m_form.get(), "Panel2");
    // The height is recorded before the log is shown, so it can be compared after the log appears
    // and after it hides again.
    const int panelHeight = panel2->height();
    auto* action = child<QAction>(m_form.get(), "ShowLog1");
    QVERIFY(action->isCheckable());
    action->trigger();
    // The layout shows the log only after the event loop runs, so QTRY waits for it.
    QTRY_VERIFY(memo->isVisible());
    QCOMPARE(memo->height(), 115);
    // The log gets a strip of its own; the list and the settings keep their room.
    QTRY_COMPARE(panel2->height(), panelHeight);
    // Triggering the checkable action a second time hides the log again.
    action->trigger();
    QTRY_VERIFY(!memo->isVisible());
    QTRY_COMPARE(panel2->height(), panelHeight);
}

void TestAppForm::openOutputFolder()
{
    m_form->Ekle(QStringLiteral("/a.mp4"), QStringLiteral("File"));
    list(m_form.get())->selectRow(0);
    auto* edit1 = child<QLineEdit>(m_form.get(), "Edit1");
    // The destination is set to the scratch folder, which exists, so opening it should succeed.
    edit1->setText(m_dir.path());
    child<QAction>(m_form.get(), "OpenOutputFolder1")->trigger();
    // The folder is opened as a local file URL, once.
    QCOMPARE(openedPages(), QList<QUrl> { QUrl::fromLocalFile(m_dir.path()) });
    QCOMPARE(AppMessageBox::shown().size(), 0);

    // A destination that does not exist is said so, nothing opens.
    edit1->setText(m_dir.filePath(QStringLiteral("nowhere")));
    child<QAction>(m_form.get(), "OpenOutputFolder1")->trigger();
    // The opened count is still 1 and a message box appears, so a missing folder is reported and
    // not opened.
    QCOMPARE(openedPages().size(), 1);
    QCOMPARE(AppMessageBox::shown().size(), 1);

    // A row that has not been encoded has nothing to play.
    QMetaObject::invokeMethod(list(m_form.get()), "customContextMenuRequested", Q_ARG(QPoint, QPoint(5, 5)));
    auto* popup = child<QMenu>(m_form.get(), "PopupMenu1");
    QTRY_VERIFY(popup->isVisible());
    // The row was never encoded, so Play Output is disabled while Delete stays enabled.
    QVERIFY(!child<QAction>(m_form.get(), "PlayOutput1")->isEnabled());
    QVERIFY(child<QAction>(m_form.get(), "Delete1")->isEnabled());
    // The popup is closed so it does not outlive the test.
    popup->close();
}

void TestAppForm::exitWithoutBatchAsksNothing()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // With no batch running, Exit closes the window without asking anything, so no message box is
    // recorded.
    child<QAction>(m_form.get(), "Exit1")->trigger();
    QTRY_VERIFY(!m_form->isVisible());
    QCOMPARE(AppMessageBox::shown().size(), 0);
}

// QTEST_MAIN creates the QApplication and runs every test function. The moc include that follows
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAppForm)
#include "tst_appform.moc"
