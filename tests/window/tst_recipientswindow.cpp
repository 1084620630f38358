/*
 * Drives the recipients window that the main window's View menu opens: importing a CSV list,
 * editing it, saving it to its file and keeping it across runs, and the main list then showing one
 * row per file and recipient. It also makes a copy marked for one recipient through CommandPlanner
 * and ffmpeg, then checks that the Identify window names that recipient and finds no mark in the
 * unmarked clip. The last test is data-driven: it gives a window its list, trace option and stamp,
 * then reads the label that says how copies will be made. init clears the stored recipients, so
 * each test starts with none.
 */
#include "appformfixture.h"
#include "engine/recipients.h"
#include "engine/commandplanner.h"
#include "engine/outputformats.h"
#include "media/mediaprobe.h"
#include "trace/tracekey.h"
#include "videotools.h"
#include "window/identifywindow.h"
#include "window/recipientswindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>

#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

using namespace appformtest;

// View > Recipients...: a list imported from CSV, edited, kept, and one row per copy in the list.
class TestRecipientsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void importEditAndKeep();
    void badFileIsRefusedWithItsReason();
    void traceMarkAndIdentify();
    void saysHowCopiesAreMade_data();
    void saysHowCopiesAreMade();

private:
    RecipientsWindow* openRecipients();

    // Temporary folder for the clips, lists and copies the tests write.
    QTemporaryDir m_dir;
    std::unique_ptr<TAppForm> m_form;
};

void TestRecipientsWindow::initTestCase()
{
    setUpTestModes();
    QVERIFY(m_dir.isValid());
}

void TestRecipientsWindow::init()
{
    resetTestModes();
    // Removes the remembered recipients from the user settings, so no list from an earlier test or
    // run makes copies.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KESTRIX"), QStringLiteral("Lumetta"))
        .remove(QStringLiteral("Recipients"));
    m_form = std::make_unique<TAppForm>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestRecipientsWindow::cleanup()
{
    m_form.reset();
}

RecipientsWindow* TestRecipientsWindow::openRecipients()
{
    // Null comes back when the action is missing or not in the View menu, so a caller's QVERIFY
    // reports it.
    QAction* action = m_form->findChild<QAction*>(QStringLiteral("Recipients1"));
    if (!action || !child<QMenu>(m_form.get(), "View1")->actions().contains(action))
        return nullptr;
    action->trigger();
    return m_form->recipientsWindow();
}

void TestRecipientsWindow::importEditAndKeep()
{
    const QString clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    // The test only reads the list's captions, so no real video is encoded here.
    writeFile(clip);
    m_form->Ekle(clip, QStringLiteral("File"));
    QCOMPARE(captions(m_form.get()), QStringList { clip });

    const QString csv = m_dir.filePath(QStringLiteral("list.csv"));
    // Semicolon-separated, with CRLF line ends and a quoted field holding a semicolon, so the
    // import has to find the separator and keep the quoted text whole.
    writeFile(csv, "\xef\xbb\xbf" "email;Company\r\na@x.org;\"Acme; Ltd\"\r\nb@x.org;Beta\r\n");
    RecipientsWindow* window = openRecipients();
    QVERIFY(window && window->isVisible());
    // The next file dialog returns this path without asking.
    FileDialogs::setNextAnswer({ csv });
    QTest::mouseClick(child<QPushButton>(window, "ImportRecipients"), Qt::LeftButton);
    QTableWidget* table = child<QTableWidget>(window, "RecipientsTable");
    // Two data rows; the header row gives the column titles.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Company"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Acme; Ltd"));
    // Edited in the window: a third recipient.
    QTest::mouseClick(child<QPushButton>(window, "AddRecipient"), Qt::LeftButton);
    // AddRecipient appended an empty third row, which is filled here directly in the table.
    table->setItem(2, 0, new QTableWidgetItem(QStringLiteral("c@x.org")));
    // OK applies the list to the main window and writes it back to list.csv, as the read below
    // shows.
    QTest::mouseClick(child<QPushButton>(window, "RecipientsOk"), Qt::LeftButton);

    // The list shows the copies, "file → recipient".
    const QString arrow = QStringLiteral(" \u2192 ");
    // Three rows for the one file, in the list's order, each with the arrow between spaces.
    const QStringList copies { clip + arrow + QStringLiteral("a@x.org"), clip + arrow + QStringLiteral("b@x.org"),
                               clip + arrow + QStringLiteral("c@x.org") };
    QCOMPARE(captions(m_form.get()), copies);
    // Kept in its file, which reads back as the command line would read it.
    QString why;
    // Reading the file again shows that the quoted semicolon survived the save.
    const auto saved = Recipients::read(csv, &why);
    QVERIFY2(saved, qPrintable(why));
    QCOMPARE(saved->count(), 3);
    QCOMPARE(saved->rows.at(0).at(1), QStringLiteral("Acme; Ltd"));

    // Remembered: the next run makes the copies of a file added.
    m_form = std::make_unique<TAppForm>();
    m_form->Ekle(clip, QStringLiteral("File"));
    QCOMPARE(captions(m_form.get()), copies);

    // No recipients: one row per file again.
    window = openRecipients();
    // Clearing and confirming removes the list, so the file is back to a single row.
    QTest::mouseClick(child<QPushButton>(window, "ClearRecipients"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window, "RecipientsOk"), Qt::LeftButton);
    QCOMPARE(captions(m_form.get()), QStringList { clip });
}

void TestRecipientsWindow::badFileIsRefusedWithItsReason()
{
    const QString csv = m_dir.filePath(QStringLiteral("header.csv"));
    // A header with no data rows.
    writeFile(csv, "email,Company\n");
    RecipientsWindow* window = openRecipients();
    QVERIFY(window);
    FileDialogs::setNextAnswer({ csv });
    QTest::mouseClick(child<QPushButton>(window, "ImportRecipients"), Qt::LeftButton);
    // Exactly one message box, which gives the reason; the table stays empty.
    QCOMPARE(AppMessageBox::shown().size(), 1);
    QVERIFY(AppMessageBox::shown().constFirst().text.contains(QStringLiteral("lists no recipient")));
    QCOMPARE(child<QTableWidget>(window, "RecipientsTable")->rowCount(), 0);
}

void TestRecipientsWindow::traceMarkAndIdentify()
{
    const QString csv = m_dir.filePath(QStringLiteral("marked.csv"));
    writeFile(csv, "email\na@x.org\nb@x.org\n");
    RecipientsWindow* window = openRecipients();
    QVERIFY(window);
    FileDialogs::setNextAnswer({ csv });
    QTest::mouseClick(child<QPushButton>(window, "ImportRecipients"), Qt::LeftButton);
    QCheckBox* trace = child<QCheckBox>(window, "TraceMark");
    QCOMPARE(trace->text(), QStringLiteral("Hidden trace mark in every copy"));
    // The trace mark is off by default and turned on here.
    QVERIFY(!trace->isChecked());
    trace->click();
    QTest::mouseClick(child<QPushButton>(window, "RecipientsOk"), Qt::LeftButton);
    // The batch's settings carry it, now and in the next run.
    QVERIFY(m_form->currentSettings().traceMark);
    m_form = std::make_unique<TAppForm>();
    // A new form reads the option back from the stored settings.
    QVERIFY(m_form->currentSettings().traceMark);

    // b@x.org's copy, marked as the batch marks it with the key of the configuration folder.
    const QString clip = m_dir.filePath(QStringLiteral("moving.mkv"));
    // A 20 s moving test pattern, encoded by libx264 with little loss at crf 12.
    QCOMPARE(videotools::ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                  QStringLiteral("testsrc2=s=320x180:r=25:d=20"), QStringLiteral("-c:v"),
                                  QStringLiteral("libx264"), QStringLiteral("-crf"), QStringLiteral("12"),
                                  QStringLiteral("file:") + clip })
                 .exitCode,
             0);
    QString why;
    const QByteArray key = TraceKey::obtain(QString(), &why);
    // If no key can be had, the reason is printed.
    QVERIFY2(!key.isEmpty(), qPrintable(why));
    const QString copy = m_dir.filePath(QStringLiteral("copy.mp4"));
    const MediaInfo info = MediaProbe::probe(clip);
    // One copy with the null filter piece, so the picture only changes by the trace mark for the
    // second recipient.
    const EncodePlan plan = CommandPlanner::planCopies(
        info, clip,
        { CommandPlanner::Copy { copy, WatermarkPiece { QStringLiteral("null"), {} },
                                 TraceMark::make(key, QStringLiteral("b@x.org")) } },
        *OutputFormats::find(QStringLiteral("MP4")), Quality::High);
    QCOMPARE(plan.error, QString());
    // ffmpeg runs with the planned arguments; exit code 0 means the copy was written.
    QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"), plan.arguments), 0);

    // File > Identify a Copy...
    QAction* action = m_form->findChild<QAction*>(QStringLiteral("Identify1"));
    QVERIFY(action && child<QMenu>(m_form.get(), "File1")->actions().contains(action));
    QCOMPARE(action->text(), QStringLiteral("Identify a Copy..."));
    // Two passes: the marked copy must name its recipient, and the unmarked clip must report no
    // mark.
    for (const auto& [video, answer] : { std::pair { copy, QStringLiteral("email: b@x.org\n") },
                                         std::pair { clip, QStringLiteral("no trace mark found\n") } }) {
        action->trigger();
        IdentifyWindow* identify = m_form->identifyWindow();
        QVERIFY(identify && identify->isVisible());
        identify->setVideo(video);
        identify->setList(csv);
        // The spy is made before the click, so a quick finish is not missed.
        QSignalSpy finished(identify, &IdentifyWindow::finished);
        QTest::mouseClick(child<QPushButton>(identify, "IdentifyStart"), Qt::LeftButton);
        // Identifying can be slow, so up to two minutes are allowed.
        QVERIFY(finished.wait(120000));
        QVERIFY2(identify->answer().startsWith(answer), qPrintable(identify->answer()));
        // Both answers also say how many slots agree.
        QVERIFY(identify->answer().contains(QStringLiteral(" slots agree")));
    }
}

void TestRecipientsWindow::saysHowCopiesAreMade_data()
{
    QTest::addColumn<bool>("trace");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("way");
    // Copies are assembled with the trace mark on, a text with no recipient field and a format
    // other than AVI; each other row names in its text the rule that stops assembling.
    const QString assembled = QStringLiteral("Copies are assembled: each file is encoded twice, and every copy is put "
                                             "together from the two, which costs about what copying the file costs.");
    QTest::newRow("traced MP4") << true << QStringLiteral("Screener") << QStringLiteral("MP4") << assembled;
    QTest::newRow("same as input") << true << QStringLiteral("Screener") << QStringLiteral("Same as input")
                                   << assembled;
    QTest::newRow("no trace") << false << QStringLiteral("Screener") << QStringLiteral("MP4")
                              << QStringLiteral("Each copy is encoded.");
    QTest::newRow("recipient field") << true << QStringLiteral("For {email}") << QStringLiteral("WebM")
                                     << QStringLiteral("Each copy is encoded: the text names a recipient's field.");
    QTest::newRow("AVI") << true << QStringLiteral("Screener") << QStringLiteral("AVI")
                         << QStringLiteral("Each copy is encoded: AVI files are not assembled from two encodes.");
}

void TestRecipientsWindow::saysHowCopiesAreMade()
{
    QFETCH(bool, trace);
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(QString, way);
    QString error;
    // A window made on its own, without the main window, since the label depends only on these
    // setters.
    RecipientsWindow window;
    // The list takes its file path along with the parsed rows.
    window.setList(*Recipients::parse("email\na@x.org\nb@x.org\n", QStringLiteral("r.csv"), &error),
                   m_dir.filePath(QStringLiteral("r.csv")));
    window.setTraceMark(trace);
    window.setStamp(text, format);
    QCOMPARE(child<QLabel>(&window, "CopyWay")->text(), way);
}

QTEST_MAIN(TestRecipientsWindow)
#include "tst_recipientswindow.moc"
