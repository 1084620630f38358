#include "appformfixture.h"
#include "engine/paralleljobs.h"
#include "storedsettings.h"
#include "videotools.h"
#include "window/recipientswindow.h"
#include "window/spinedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QSignalSpy>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

using namespace appformtest;

// The main window driving real batches: the real encoder on tiny clips made here.
class TestAppFormBatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startWithEmptyListDoesNothing();
    void threeClipsEndOkWhileWindowAnswers();
    void rowsAddedAndDeletedDuringBatch();
    void stopMidBatch();
    void stopKillsAnEncoderThatIgnoresIt();
    void stallSettingEndsARowWithoutProgress();
    void windowAnswersDuringALongEncode();
    void missingDestinationLeavesNothing();
    void corruptClipShowsErrorWithReason();
    void settingsChangedDuringBatchApplyToLaterRows();
    void closeDuringBatch();
    void windowGoneMidBatchLeavesNoFile();
    void compactQualityIsRememberedAndShrinksFiles();
    void outputNameMenuNamesTheOutputs();
    void outputNameTakesTheRecipientsFields();
    void statusLineCountsFilesRunningTogether();
    void assembledCopiesShowTheirWholeStatus();

private:
    QString clip(const QString& name) const { return m_clips.filePath(name); }
    QStringList outputs() const;
    void start();
    bool waitForRunningRow(int row);
    // One row whose encoder never reports an advance and takes no notice of a stop (until
    // FAKE_ENCODER_MODE is unset), with an older "c1.mkv" in the destination that must stay.
    void addStubbornRowOverOlderOutput();
    // Opens View > Output Name and types each text into the box in turn, pressing OK, as long as
    // the box stays open (it does on a pattern it refuses), and cancels it once they run out; the
    // box's texts, one per showing.
    QStringList answerOutputName(const QStringList& typed);

    QTemporaryDir m_clipDir;
    QDir m_clips;
    std::unique_ptr<QTemporaryDir> m_out;
    std::unique_ptr<TAppForm> m_form;
    QPushButton* m_button = nullptr;
};

void TestAppFormBatch::initTestCase()
{
    setUpTestModes();
    provideDefaultFont();
    QVERIFY(m_clipDir.isValid());
    m_clips = QDir(m_clipDir.path());
    for (const char* name : { "c1.mp4", "c2.mp4", "c3.mp4", "c4.mp4" })
        QVERIFY(videotools::makeClip(clip(QLatin1String(name)), 2, QStringLiteral("320x240")));
    // Long enough to be stopped while it is encoded.
    QVERIFY(videotools::makeClip(clip(QStringLiteral("long.avi")), 60, QStringLiteral("640x480")));
    writeFile(clip(QStringLiteral("corrupt.mp4")), QByteArray(4096, 'z'));
}

void TestAppFormBatch::init()
{
    resetTestModes();
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_out->isValid());
    m_form = std::make_unique<TAppForm>();
    QCOMPARE(AppMessageBox::shown().size(), 0);
    child<QLineEdit>(m_form.get(), "Edit1")->setText(m_out->path());
    m_button = child<QPushButton>(m_form.get(), "Button1");
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestAppFormBatch::cleanup()
{
    m_form.reset();
    m_out.reset();
}

QStringList TestAppFormBatch::outputs() const
{
    return QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TestAppFormBatch::start()
{
    QTest::mouseClick(m_button, Qt::LeftButton);
}

// True once the row's status shows that it is being encoded.
bool TestAppFormBatch::waitForRunningRow(int row)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000) {
        const QString s = statuses(m_form.get()).value(row);
        if (s.endsWith(QLatin1Char('%')) || s == QLatin1String("Encoding"))
            return true;
        QTest::qWait(10);
    }
    return false;
}

void TestAppFormBatch::addStubbornRowOverOlderOutput()
{
    qputenv("FAKE_ENCODER_MODE", "stubborn");
    m_form->engine()->setEncoderProgram(testpaths::fixture(QStringLiteral("fakeencoder")));
    m_form->engine()->setStopGraceMs(500);
    m_form->Ekle(clip(QStringLiteral("c1.mp4")), QStringLiteral("File"));
    writeFile(QDir(m_out->path()).filePath(QStringLiteral("c1.mkv")), "older result");
}

void TestAppFormBatch::startWithEmptyListDoesNothing()
{
    QSignalSpy started(m_form->engine(), &BatchEngine::batchStarted);
    start();
    QCoreApplication::processEvents();
    QCOMPARE(started.size(), 0);
    QCOMPARE(m_button->text(), QStringLiteral("START"));
    QVERIFY(!child<QProgressBar>(m_form.get(), "ProgressBar1")->isVisible());
}

void TestAppFormBatch::threeClipsEndOkWhileWindowAnswers()
{
    for (const char* name : { "c1.mp4", "c2.mp4", "c3.mp4" })
        m_form->Ekle(clip(QLatin1String(name)), QStringLiteral("File"));
    // Statuses of an earlier batch are cleared when a new one starts.
    list(m_form.get())->item(0, 1)->setText(QStringLiteral("OK"));

    QStringList messages;
    auto* statusText = child<QStatusBar>(m_form.get(), "StatusBar1")->findChild<QLabel*>();
    connect(m_form->engine(), &BatchEngine::countsChanged, this,
            [&messages, statusText] { messages.append(statusText->text()); });
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QCOMPARE(m_button->text(), QStringLiteral("STOP"));
    QVERIFY(child<QProgressBar>(m_form.get(), "ProgressBar1")->isVisible());
    // As many files at once as the machine has cores, up to the three of the list.
    QStringList running { QString(), QString(), QString() };
    for (int i = 0; i < ParallelJobs::automatic(QThread::idealThreadCount(), 3); ++i)
        running[i] = QStringLiteral("Encoding");
    QCOMPARE(statuses(m_form.get()), running);
    QVERIFY(finished.wait(60000));

    QCOMPARE(statuses(m_form.get()),
             (QStringList { QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK") }));
    QCOMPARE(outputs(), (QStringList { QStringLiteral("c1.mkv"), QStringLiteral("c2.mkv"), QStringLiteral("c3.mkv") }));
    QVERIFY2(messages.contains(QStringLiteral("Encoding file 1 of 3")), qPrintable(messages.join(QLatin1Char('|'))));
    static const QRegularExpression counted(
        QStringLiteral("^(Encoding file [123] of 3|[23] encoding, [012] of 3 done)$"));
    for (const QString& message : std::as_const(messages))
        QVERIFY2(counted.match(message).hasMatch(), qPrintable(messages.join(QLatin1Char('|'))));
    QCOMPARE(m_button->text(), QStringLiteral("START"));
    QVERIFY(!child<QProgressBar>(m_form.get(), "ProgressBar1")->isVisible());
    QVERIFY(child<QPlainTextEdit>(m_form.get(), "Memo1")->toPlainText().contains(QStringLiteral("c3.mp4")));

    // A finished row plays its output; the folder opens where it lies.
    list(m_form.get())->selectRow(1);
    QMetaObject::invokeMethod(list(m_form.get()), "customContextMenuRequested", Q_ARG(QPoint, QPoint(5, 5)));
    auto* popup = child<QMenu>(m_form.get(), "PopupMenu1");
    QTRY_VERIFY(popup->isVisible());
    auto* play = child<QAction>(m_form.get(), "PlayOutput1");
    QVERIFY(play->isEnabled());
    popup->close();
    play->trigger();
    child<QAction>(m_form.get(), "OpenOutputFolder1")->trigger();
    QCOMPARE(openedPages(),
             (QList<QUrl> { QUrl::fromLocalFile(QDir(m_out->path()).filePath(QStringLiteral("c2.mkv"))),
                            QUrl::fromLocalFile(m_out->path()) }));

    // An output that has gone since has nothing to play.
    QVERIFY(QFile::remove(QDir(m_out->path()).filePath(QStringLiteral("c2.mkv"))));
    play->trigger();
    QCOMPARE(openedPages().size(), 2);
}

void TestAppFormBatch::rowsAddedAndDeletedDuringBatch()
{
    // One file at a time, so the deleted row is known not to have been reached yet.
    m_form->engine()->setMaxParallel(1);
    for (const char* name : { "c1.mp4", "c2.mp4", "c3.mp4" })
        m_form->Ekle(clip(QLatin1String(name)), QStringLiteral("File"));
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QVERIFY(waitForRunningRow(0));
    // A dropped file joins the running batch; a deleted one leaves it and the list.
    dropFiles(m_form.get(), { clip(QStringLiteral("c4.mp4")) });
    list(m_form.get())->selectRow(1);
    child<QAction>(m_form.get(), "Delete1")->trigger();
    QVERIFY(finished.wait(60000));
    QCOMPARE(captions(m_form.get()),
             (QStringList { clip(QStringLiteral("c1.mp4")), clip(QStringLiteral("c3.mp4")),
                            clip(QStringLiteral("c4.mp4")) }));
    QCOMPARE(statuses(m_form.get()),
             (QStringList { QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK") }));
    QCOMPARE(outputs(), (QStringList { QStringLiteral("c1.mkv"), QStringLiteral("c3.mkv"), QStringLiteral("c4.mkv") }));
}

void TestAppFormBatch::stopMidBatch()
{
    // One file at a time, so the second row is known not to have been reached when STOP is pressed.
    m_form->engine()->setMaxParallel(1);
    m_form->Ekle(clip(QStringLiteral("long.avi")), QStringLiteral("File"));
    m_form->Ekle(clip(QStringLiteral("c1.mp4")), QStringLiteral("File"));
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QVERIFY(waitForRunningRow(0));
    start(); // the button reads STOP now
    QVERIFY(finished.size() == 1 || !m_button->isEnabled()); // one press is enough
    QVERIFY(finished.size() == 1 || finished.wait(30000));
    QVERIFY(m_button->isEnabled());
    QCOMPARE(statuses(m_form.get()), (QStringList { QStringLiteral("Stopped"), QString() }));
    // Nothing half-written is left behind.
    QCOMPARE(outputs(), QStringList());
    QCOMPARE(m_button->text(), QStringLiteral("START"));
    QVERIFY(!child<QProgressBar>(m_form.get(), "ProgressBar1")->isVisible());
}

void TestAppFormBatch::stopKillsAnEncoderThatIgnoresIt()
{
    addStubbornRowOverOlderOutput();
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    // The encoder has begun its file.
    QTRY_VERIFY_WITH_TIMEOUT(outputs().size() == 2
                                 && videotools::fileBytes(QDir(m_out->path()).filePath(outputs().first()))
                                     == "partial output",
                             20000);
    start(); // STOP: the encoder takes no notice, so it is killed after the grace time
    const bool ended = finished.size() == 1 || finished.wait(20000);
    qunsetenv("FAKE_ENCODER_MODE");
    QVERIFY(ended);
    QCOMPARE(statuses(m_form.get()), QStringList { QStringLiteral("Stopped") });
    QCOMPARE(m_button->text(), QStringLiteral("START"));
    QVERIFY(m_button->isEnabled());
    QCOMPARE(outputs(), QStringList { QStringLiteral("c1.mkv") });
    QCOMPARE(videotools::fileBytes(QDir(m_out->path()).filePath(QStringLiteral("c1.mkv"))), QByteArray("older result"));
}

void TestAppFormBatch::windowAnswersDuringALongEncode()
{
    m_form->Ekle(clip(QStringLiteral("long.avi")), QStringLiteral("File"));
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QVERIFY(waitForRunningRow(0));
    // While the long file is encoded, the window takes events: a timer fires, typing arrives, and the
    // row's status shows the progress rising.
    bool timerFiredWhileEncoding = false;
    QTimer::singleShot(100, this,
                       [&] { timerFiredWhileEncoding = m_form->engine()->isRunning() && finished.isEmpty(); });
    QTRY_VERIFY(timerFiredWhileEncoding);
    auto* text = child<QLineEdit>(m_form.get(), "Edit2");
    text->clear();
    QTest::keyClicks(text, QStringLiteral("typed"));
    QCOMPARE(text->text(), QStringLiteral("typed"));
    const auto percent = [this] {
        const QString s = statuses(m_form.get()).value(0);
        return s.endsWith(QLatin1Char('%')) ? s.chopped(1).toInt() : -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(percent() > 0, 30000);
    const int first = percent();
    QTRY_VERIFY_WITH_TIMEOUT(percent() > first, 30000);
    QVERIFY(finished.isEmpty());
    start(); // STOP
    QVERIFY(finished.size() == 1 || finished.wait(30000));
    QCOMPARE(statuses(m_form.get()), QStringList { QStringLiteral("Stopped") });
}

void TestAppFormBatch::missingDestinationLeavesNothing()
{
    // The destination typed into the window goes away after the first file: the next row ends "Error".
    const QString destination = QDir(m_out->path()).filePath(QStringLiteral("typed"));
    QVERIFY(QDir().mkpath(destination));
    child<QLineEdit>(m_form.get(), "Edit1")->setText(destination);
    m_form->engine()->setMaxParallel(1);
    m_form->Ekle(clip(QStringLiteral("c1.mp4")), QStringLiteral("File"));
    m_form->Ekle(clip(QStringLiteral("c2.mp4")), QStringLiteral("File"));
    const QStringList programFolder = videotools::entries(ProgramFolder());
    const QStringList clips = videotools::entries(m_clips.path());
    connect(m_form->engine(), &BatchEngine::rowStatusChanged, this, [destination](int, const QString& status) {
        if (status == BatchEngine::statusOk())
            QDir(destination).removeRecursively();
    });
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QVERIFY(finished.size() == 1 || finished.wait(60000));
    QCOMPARE(statuses(m_form.get()), (QStringList { QStringLiteral("OK"), QStringLiteral("Error") }));
    // The next file may already be under way when the first one's output is checked, so the folder
    // is found gone either before that file starts or while it is written.
    const QString reason = list(m_form.get())->item(1, 1)->toolTip();
    QVERIFY2(reason.contains(destination)
                 && (reason.contains(QStringLiteral("does not exist"))
                     || reason.contains(QStringLiteral("No such file or directory"))),
             qPrintable(reason));
    // Nothing was made: not the folder again, not a temporary file beside it, in the program's folder or the input's.
    QVERIFY(!QFileInfo::exists(destination));
    QCOMPARE(videotools::entries(m_out->path()), QStringList());
    QCOMPARE(videotools::entries(ProgramFolder()), programFolder);
    QCOMPARE(videotools::entries(m_clips.path()), clips);
}

void TestAppFormBatch::stallSettingEndsARowWithoutProgress()
{
    // "Stall" in the per-user store, as --stall: an encoder that never reports an advance (and takes
    // no notice of the stop) ends its row "Error" after that long, and the older output stays.
    storedsettings::setValue(QStringLiteral("Stall"), QStringLiteral("1"));
    addStubbornRowOverOlderOutput();
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    const bool ended = finished.wait(20000);
    qunsetenv("FAKE_ENCODER_MODE");
    storedsettings::setValue(QStringLiteral("Stall"), QStringLiteral("120"));
    QVERIFY(ended);
    QCOMPARE(statuses(m_form.get()), QStringList { QStringLiteral("Error") });
    QCOMPARE(list(m_form.get())->item(0, 1)->toolTip(), QStringLiteral("no progress for 1 s"));
    QCOMPARE(outputs(), QStringList { QStringLiteral("c1.mkv") });
    QCOMPARE(videotools::fileBytes(QDir(m_out->path()).filePath(QStringLiteral("c1.mkv"))), QByteArray("older result"));
}

void TestAppFormBatch::corruptClipShowsErrorWithReason()
{
    m_form->Ekle(clip(QStringLiteral("corrupt.mp4")), QStringLiteral("File"));
    m_form->Ekle(clip(QStringLiteral("c1.mp4")), QStringLiteral("File"));
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QVERIFY(finished.wait(60000));
    QCOMPARE(statuses(m_form.get()), (QStringList { QStringLiteral("Error"), QStringLiteral("OK") }));
    // Hovering the status tells why.
    QVERIFY(!list(m_form.get())->item(0, 1)->toolTip().isEmpty());
    QVERIFY(list(m_form.get())->item(1, 1)->toolTip().isEmpty());
    QCOMPARE(outputs(), QStringList { QStringLiteral("c1.mkv") });
    const QString summary = child<QStatusBar>(m_form.get(), "StatusBar1")->findChild<QLabel*>()->text();
    QVERIFY2(summary.contains(QStringLiteral("1 OK, 1 Error")), qPrintable(summary));
}

void TestAppFormBatch::settingsChangedDuringBatchApplyToLaterRows()
{
    // One file at a time, so only the first row has started when the settings change.
    m_form->engine()->setMaxParallel(1);
    for (const char* name : { "c1.mp4", "c2.mp4", "c3.mp4" })
        m_form->Ekle(clip(QLatin1String(name)), QStringLiteral("File"));
    // Once the first row has started, corner, size and format change.
    connect(m_form->engine(), &BatchEngine::currentFileChanged, this, [this](int number, int) {
        if (number != 1)
            return;
        child<QRadioButton>(m_form.get(), "RadioButton4")->setChecked(true);
        child<SpinEdit>(m_form.get(), "SpinEdit1")->setValue(40);
        child<QComboBox>(m_form.get(), "ComboBox1")->setCurrentText(QStringLiteral("AVI"));
    });
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QVERIFY(finished.wait(60000));
    QCOMPARE(statuses(m_form.get()),
             (QStringList { QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK") }));
    QCOMPARE(outputs(), (QStringList { QStringLiteral("c1.mkv"), QStringLiteral("c2.avi"), QStringLiteral("c3.avi") }));

    // Each row's command, as the log shows it, was built from the settings of its start.
    const QString log = child<QPlainTextEdit>(m_form.get(), "Memo1")->toPlainText();
    QStringList commands = log.split(QStringLiteral("Commencing processing..."));
    commands.removeLast();
    QCOMPARE(commands.size(), 3);
    auto lastLine = [](const QString& block) { return block.trimmed().split(QLatin1Char('\n')).last(); };
    QVERIFY2(lastLine(commands[0]).contains(QStringLiteral("fontsize=24")), qPrintable(commands[0]));
    QVERIFY2(lastLine(commands[0]).contains(QStringLiteral("x=1:y=1")), qPrintable(commands[0]));
    for (int i = 1; i < 3; ++i) {
        QVERIFY2(lastLine(commands[i]).contains(QStringLiteral("fontsize=40")), qPrintable(commands[i]));
        QVERIFY2(lastLine(commands[i]).contains(QStringLiteral("x=(w-text_w):y=(h-text_h)")), qPrintable(commands[i]));
    }
}

void TestAppFormBatch::closeDuringBatch()
{
    m_form->Ekle(clip(QStringLiteral("long.avi")), QStringLiteral("File"));
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QVERIFY(waitForRunningRow(0));

    // "No" keeps the batch and the window.
    AppMessageBox::setNextAnswer(QMessageBox::No);
    m_form->close();
    QCOMPARE(AppMessageBox::shown().size(), 1);
    QCOMPARE(AppMessageBox::shown().first().text, QStringLiteral("A batch is running. Stop it and quit?"));
    QCOMPARE(AppMessageBox::shown().first().caption, QStringLiteral("Lumetta"));
    QVERIFY(m_form->isVisible());
    QVERIFY(m_form->engine()->isRunning());

    // "Yes" stops the encode cleanly, then the window goes.
    AppMessageBox::setNextAnswer(QMessageBox::Yes);
    m_form->close();
    QVERIFY(finished.wait(30000));
    QTRY_VERIFY(!m_form->isVisible());
    QCOMPARE(statuses(m_form.get()), QStringList { QStringLiteral("Stopped") });
    QCOMPARE(outputs(), QStringList());
    QCOMPARE(AppMessageBox::shown().size(), 2);
}

void TestAppFormBatch::windowGoneMidBatchLeavesNoFile()
{
    m_form->Ekle(clip(QStringLiteral("long.avi")), QStringLiteral("File"));
    start();
    QVERIFY(waitForRunningRow(0));
    // The encoder is writing: its temporary file has grown past the empty placeholder made before it started.
    QTRY_VERIFY_WITH_TIMEOUT(
        outputs().size() == 1 && QFileInfo(QDir(m_out->path()).filePath(outputs().first())).size() > 0, 30000);
    m_form.reset();
    QCOMPARE(outputs(), QStringList());
}

void TestAppFormBatch::compactQualityIsRememberedAndShrinksFiles()
{
    const auto encode = [this] {
        child<QComboBox>(m_form.get(), "ComboBox1")->setCurrentText(QStringLiteral("AVI"));
        m_form->Ekle(clip(QStringLiteral("c1.mp4")), QStringLiteral("File"));
        QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
        start();
        if (!finished.wait(60000) || statuses(m_form.get()).value(0) != QLatin1String("OK"))
            return qint64(-1);
        const QString output = m_out->filePath(QStringLiteral("c1.avi"));
        const qint64 size = QFileInfo(output).size();
        QFile::remove(output);
        return size;
    };
    const qint64 high = encode();
    QVERIFY(high > 0);
    child<QAction>(m_form.get(), "QualityCompact1")->trigger();

    // The next start of the window keeps the choice.
    m_form = std::make_unique<TAppForm>();
    child<QLineEdit>(m_form.get(), "Edit1")->setText(m_out->path());
    m_button = child<QPushButton>(m_form.get(), "Button1");
    QVERIFY(child<QAction>(m_form.get(), "QualityCompact1")->isChecked());
    const qint64 compact = encode();
    child<QAction>(m_form.get(), "QualityHigh1")->trigger(); // back to the default for other tests
    QVERIFY2(compact > 0 && compact < high, qPrintable(QStringLiteral("%1 against %2").arg(compact).arg(high)));
}

QStringList TestAppFormBatch::answerOutputName(const QStringList& typed)
{
    QStringList labels;
    qsizetype next = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        labels << box->labelText();
        // A box beyond the texts given is cancelled, so a refusal never waits for an answer.
        if (next >= typed.size()) {
            QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
            return;
        }
        box->setTextValue(typed.at(next++));
        QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
    });
    poll.start(50);
    child<QAction>(m_form.get(), "OutputName1")->trigger();
    return labels;
}

void TestAppFormBatch::outputNameMenuNamesTheOutputs()
{
    auto* item = child<QAction>(m_form.get(), "OutputName1");
    QCOMPARE(item->text(), QStringLiteral("Output Name: {name}..."));
    const QStringList labels = answerOutputName({ QStringLiteral("../{name}"), QStringLiteral("{name} & {format}") });
    QCOMPARE(labels.size(), 2);
    QVERIFY2(labels.at(1).contains(QStringLiteral("Not usable")), qPrintable(labels.at(1)));
    // Without a recipients list, only the file's own fields are offered.
    QVERIFY2(!labels.at(0).contains(QStringLiteral("recipients")), qPrintable(labels.at(0)));
    // A "&" is shown as itself, not as a shortcut mark.
    QCOMPARE(item->text(), QStringLiteral("Output Name: {name} && {format}..."));

    // The next start of the window keeps the pattern, and a batch names its outputs by it.
    m_form = std::make_unique<TAppForm>();
    child<QLineEdit>(m_form.get(), "Edit1")->setText(m_out->path());
    m_button = child<QPushButton>(m_form.get(), "Button1");
    item = child<QAction>(m_form.get(), "OutputName1");
    QCOMPARE(item->text(), QStringLiteral("Output Name: {name} && {format}..."));
    child<QComboBox>(m_form.get(), "ComboBox1")->setCurrentText(QStringLiteral("Same as input"));
    m_form->Ekle(clip(QStringLiteral("c1.mp4")), QStringLiteral("File"));
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QVERIFY(finished.wait(60000));
    answerOutputName({ QStringLiteral("{name}") }); // back to the default for other tests
    QCOMPARE(statuses(m_form.get()).value(0), QStringLiteral("OK"));
    QCOMPARE(outputs(), QStringList { QStringLiteral("c1 & mp4.mp4") });
}

void TestAppFormBatch::outputNameTakesTheRecipientsFields()
{
    // A list separated by ";", imported in the Recipients window: values that would climb out of the
    // folder or make one, and two recipients of one company.
    const QString csv = m_out->filePath(QStringLiteral("list.csv"));
    writeFile(csv, "id;name;company\r\ns1;Ann;Acme\r\ns2;Bob;../x\r\ns3;Cy;a/b\r\ns4;Di;:\r\ns5;Eve;Acme\r\n");
    const auto keepList = [this](const QString& file) {
        QAction* recipients = child<QAction>(m_form.get(), "Recipients1");
        recipients->trigger();
        RecipientsWindow* window = m_form->recipientsWindow();
        if (file.isEmpty()) {
            QTest::mouseClick(child<QPushButton>(window, "ClearRecipients"), Qt::LeftButton);
        } else {
            FileDialogs::setNextAnswer({ file });
            QTest::mouseClick(child<QPushButton>(window, "ImportRecipients"), Qt::LeftButton);
        }
        QTest::mouseClick(child<QPushButton>(window, "RecipientsOk"), Qt::LeftButton);
    };
    keepList(csv);
    const QStringList labels = answerOutputName({ QStringLiteral("{company}") });
    QCOMPARE(labels.size(), 1);
    // Its "name" column is the file's own {name}, so it is not offered.
    QVERIFY2(labels.at(0).contains(QStringLiteral("From the recipients list: {id}, {company}.")),
             qPrintable(labels.at(0)));
    QCOMPARE(child<QAction>(m_form.get(), "OutputName1")->text(), QStringLiteral("Output Name: {company}..."));

    m_form->Ekle(clip(QStringLiteral("c1.mp4")), QStringLiteral("File"));
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QVERIFY(finished.wait(120000));
    const QStringList statusesAfter = statuses(m_form.get());
    keepList(QString()); // back to no list and the default name for other tests
    answerOutputName({ QStringLiteral("{name}") });
    QCOMPARE(statusesAfter, QStringList(5, QStringLiteral("OK")));
    // Files only, each in the destination itself.
    QCOMPARE(outputs(),
             (QStringList { QStringLiteral("Acme (2).mkv"), QStringLiteral("Acme.mkv"), QStringLiteral("_.mkv"),
                            QStringLiteral("__x.mkv"), QStringLiteral("a_b.mkv"), QStringLiteral("list.csv") }));
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(QDir(m_out->path()).absoluteFilePath(QStringLiteral("../x.mkv"))));
}

void TestAppFormBatch::assembledCopiesShowTheirWholeStatus()
{
    // Traced copies of one file: each row reads "assembling NN%" while its copy is put together,
    // uncut, and turns "OK" as soon as its copy is made, before the later ones are.
    const QString csv = m_out->filePath(QStringLiteral("list.csv"));
    writeFile(csv, "email\nann@example.org\nbob@example.org\ncy@example.org\n");
    QAction* recipients = child<QAction>(m_form.get(), "Recipients1");
    recipients->trigger();
    RecipientsWindow* window = m_form->recipientsWindow();
    FileDialogs::setNextAnswer({ csv });
    QTest::mouseClick(child<QPushButton>(window, "ImportRecipients"), Qt::LeftButton);
    child<QCheckBox>(window, "TraceMark")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(window, "RecipientsOk"), Qt::LeftButton);
    m_form->Ekle(clip(QStringLiteral("c1.mp4")), QStringLiteral("File"));

    auto* list = child<QTableWidget>(m_form.get(), "ListView1");
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    QStringList shown;
    QStringList cut;
    QList<int> madeAtEachOk; // copies on disk as each row turns "OK"
    BatchEngine* engine = m_form->engine();
    // Connected after the window's own handlers: each sees the cell as the window left it.
    connect(engine, &BatchEngine::rowProgressChanged, this, [&](int id) {
        if (engine->rowPhase(id) != BatchEngine::statusAssembling())
            return;
        const QString text = list->item(engine->rowIds().indexOf(id), 1)->text();
        shown << text;
        const int room = list->columnWidth(1) - 2 * margin;
        if (list->fontMetrics().elidedText(text, Qt::ElideRight, room) != text)
            cut << text;
    });
    connect(engine, &BatchEngine::rowStatusChanged, this, [&](int, const QString& status) {
        if (status == BatchEngine::statusOk())
            madeAtEachOk << int(QDir(m_out->path()).entryList({ QStringLiteral("*.mkv") }, QDir::Files).size());
    });
    QSignalSpy finished(engine, &BatchEngine::batchFinished);
    start();
    QVERIFY(finished.wait(120000));
    const QStringList ended = statuses(m_form.get());
    // Back to no list for the other tests.
    recipients->trigger();
    QTest::mouseClick(child<QPushButton>(window, "ClearRecipients"), Qt::LeftButton);
    child<QCheckBox>(window, "TraceMark")->setChecked(false);
    QTest::mouseClick(child<QPushButton>(window, "RecipientsOk"), Qt::LeftButton);

    QCOMPARE(ended, QStringList(3, QStringLiteral("OK")));
    QVERIFY2(!shown.isEmpty() && shown.first().startsWith(QLatin1String("assembling ")),
             qPrintable(shown.join(QLatin1String(", "))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(", "))));
    QCOMPARE(madeAtEachOk, (QList<int> { 1, 2, 3 }));
}

void TestAppFormBatch::statusLineCountsFilesRunningTogether()
{
    m_form->engine()->setMaxParallel(2);
    for (const char* name : { "c1.mp4", "c2.mp4", "c3.mp4" })
        m_form->Ekle(clip(QLatin1String(name)), QStringLiteral("File"));
    auto* statusText = child<QStatusBar>(m_form.get(), "StatusBar1")->findChild<QLabel*>();
    // What the line says each time the counts change, beside how many are really running.
    QList<std::pair<int, QString>> seen;
    connect(m_form->engine(), &BatchEngine::countsChanged, this, [&seen, statusText](int running) {
        seen.append({ running, statusText->text() });
    });
    QSignalSpy finished(m_form->engine(), &BatchEngine::batchFinished);
    start();
    QVERIFY(finished.wait(60000));
    QStringList texts;
    for (const auto& [running, text] : seen) {
        texts << text;
        if (running >= 2)
            QVERIFY2(text.startsWith(QStringLiteral("%1 encoding, ").arg(running)), qPrintable(text));
    }
    QVERIFY2(texts.contains(QStringLiteral("Encoding file 1 of 3")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(texts.contains(QStringLiteral("2 encoding, 0 of 3 done")), qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(statusText->text(), QStringLiteral("Finished: 3 OK"));
}

QTEST_MAIN(TestAppFormBatch)
#include "tst_appform_batch.moc"
