/*
 * Drives the watermark preview window through the main form as a user would, by toolbar button,
 * menu item, row selection, text edit, corner radio button and time slider, with the real encoder
 * rendering frames. Rendered frames are compared pixel for pixel with the frame the batch's own
 * command stamps at the same time and settings, through batchFrame. Each test gets a fresh form in
 * init and destroys it in cleanup, so no window or setting carries over. initTestCase makes the
 * clips once: 4 s at 320x240, 2 s at 160x120, and 4096 bytes of 'z' that cannot be decoded.
 */
#include "appformfixture.h"
#include "videotools.h"
#include "watermark/encodercommand.h"
#include "watermark/previewrenderer.h"
#include "watermark/previewwindow.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

using namespace appformtest;

// The preview window driven through the main window, with the real encoder.
class TestPreviewWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromToolbarAndMenu();
    void showsTheChosenRowAsTheBatchWouldStampIt();
    void followsTheSettings();
    void sliderPicksTheTime();
    void errorsShownInTheWindow();
    void temporaryFilesGoWithTheWindow();

private:
    // Clicks the toolbar's Preview button and returns the window the form now holds.
    PreviewWindow* openPreview();
    QImage batchFrame(const QString& input, double seconds);
    QString clip(const QString& name) const { return m_clips.filePath(name); }

    QTemporaryDir m_dir;
    QDir m_clips;
    std::unique_ptr<TAppForm> m_form;
};

void TestPreviewWindow::initTestCase()
{
    setUpTestModes();
    provideDefaultFont();
    QVERIFY(m_dir.isValid());
    m_clips = QDir(m_dir.path());
    QVERIFY(videotools::makeClip(clip(QStringLiteral("big.mp4")), 4, QStringLiteral("320x240")));
    QVERIFY(videotools::makeClip(clip(QStringLiteral("small.mp4")), 2, QStringLiteral("160x120")));
    writeFile(clip(QStringLiteral("corrupt.mp4")), QByteArray(4096, 'z'));
}

void TestPreviewWindow::init()
{
    resetTestModes();
    m_form = std::make_unique<TAppForm>();
    m_form->show();
    // Waits until the form is exposed, so the simulated clicks reach it.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestPreviewWindow::cleanup()
{
    m_form.reset();
}

PreviewWindow* TestPreviewWindow::openPreview()
{
    QTest::mouseClick(child<QToolButton>(m_form.get(), "ToolButton4"), Qt::LeftButton);
    return m_form->previewWindow();
}

// The frame the batch's own command stamps at that time, with the window's current settings.
QImage TestPreviewWindow::batchFrame(const QString& input, double seconds)
{
    // Every call overwrites the same batch.bmp; QImage reads it at once, so the returned image is
    // not affected by a later call.
    const QString image = m_dir.filePath(QStringLiteral("batch.bmp"));
    // Uses the form's current settings, so callers wait for the preview to finish rendering before
    // comparing.
    if (!videotools::batchFrame(input, seconds, image, m_form->currentSettings(), ProgramFolder()))
        return {};
    return QImage(image);
}

void TestPreviewWindow::opensFromToolbarAndMenu()
{
    // The button sits right after "Add File".
    const QList<QAction*> actions = child<QToolBar>(m_form.get(), "ToolBar1")->actions();
    QToolBar* bar = child<QToolBar>(m_form.get(), "ToolBar1");
    // actions.at(0) is the Add File button, ToolButton3, so the preview button must be the next
    // action.
    QCOMPARE(bar->widgetForAction(actions.at(0))->objectName(), QStringLiteral("ToolButton3"));
    QToolButton* button = qobject_cast<QToolButton*>(bar->widgetForAction(actions.at(1)));
    QVERIFY(button);
    QCOMPARE(button->objectName(), QStringLiteral("ToolButton4"));
    QCOMPARE(button->text(), QStringLiteral("Preview"));
    QCOMPARE(button->toolTip(), QStringLiteral("Preview the watermark"));
    QVERIFY(!button->icon().isNull());

    PreviewWindow* preview = openPreview();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QVERIFY(!preview->isModal());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Preview"));
    QCOMPARE(preview->message(), QStringLiteral("Add a video to preview the watermark."));
    // Closing only hides the window: the same pointer becomes visible again when the menu item is
    // triggered.
    preview->close();
    QVERIFY(!preview->isVisible());

    QAction* item = child<QAction>(m_form.get(), "Preview1");
    QCOMPARE(item->text(), QStringLiteral("Preview..."));
    QVERIFY(child<QMenu>(m_form.get(), "View1")->actions().contains(item));
    item->trigger();
    QVERIFY(preview->isVisible());
    QCOMPARE(m_form->previewWindow(), preview);
}

void TestPreviewWindow::showsTheChosenRowAsTheBatchWouldStampIt()
{
    m_form->Ekle(clip(QStringLiteral("big.mp4")), QStringLiteral("File"));
    m_form->Ekle(clip(QStringLiteral("small.mp4")), QStringLiteral("File"));
    PreviewWindow* preview = openPreview();
    // No row selected: the first row, at a tenth of its 4 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(preview->frame().size(), QSize(320, 240), 20000);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Preview - big.mp4 (320 × 240)"));
    // Both sides are converted to RGB32 so only pixels are compared, not the formats the window
    // and the BMP file happen to use.
    QCOMPARE(preview->frame().convertToFormat(QImage::Format_RGB32),
             batchFrame(clip(QStringLiteral("big.mp4")), 0.4).convertToFormat(QImage::Format_RGB32));

    list(m_form.get())->selectRow(1);
    QTRY_COMPARE_WITH_TIMEOUT(preview->frame().size(), QSize(160, 120), 20000);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Preview - small.mp4 (160 × 120)"));

    // The last row goes: back to the first; no row left: the hint.
    list(m_form.get())->selectRow(1);
    // Deleting the selected last row sends the preview back to row 0; deleting that one leaves no
    // row and brings back the hint.
    m_form->Delete1Click();
    QTRY_COMPARE_WITH_TIMEOUT(preview->frame().size(), QSize(320, 240), 20000);
    list(m_form.get())->selectRow(0);
    m_form->Delete1Click();
    QTRY_COMPARE(preview->message(), QStringLiteral("Add a video to preview the watermark."));
    QCOMPARE(preview->windowTitle(), QStringLiteral("Preview"));
}

void TestPreviewWindow::followsTheSettings()
{
    m_form->Ekle(clip(QStringLiteral("big.mp4")), QStringLiteral("File"));
    PreviewWindow* preview = openPreview();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->frame().isNull() && !preview->isRendering(), 20000);
    const QImage before = preview->frame();

    QSignalSpy started(preview->renderer(), &PreviewRenderer::renderStarted);
    QSignalSpy ready(preview->renderer(), &PreviewRenderer::frameReady);
    // While the new frame renders, the old one stays with a note.
    bool oldFrameWithNote = false;
    // Checks only at the first render start, when the old frame must still be shown with the
    // RenderingNote label visible.
    connect(preview->renderer(), &PreviewRenderer::renderStarted, this, [&] {
        if (started.size() == 1)
            oldFrameWithNote = child<QLabel>(preview, "RenderingNote")->isVisible() && preview->frame() == before;
    });
    QLineEdit* text = child<QLineEdit>(m_form.get(), "Edit2");
    text->clear();
    QTest::keyClicks(text, QStringLiteral("it's 100%"));
    // Typing sends one edit per character; the later check of at most two starts shows those edits
    // were merged rather than rendered once per key.
    QVERIFY(ready.wait(20000));
    QVERIFY(oldFrameWithNote);
    QTRY_VERIFY(!preview->isRendering());
    QVERIFY(started.size() <= 2);
    QVERIFY(!child<QLabel>(preview, "RenderingNote")->isVisible());
    QCOMPARE(preview->frame().convertToFormat(QImage::Format_RGB32),
             batchFrame(clip(QStringLiteral("big.mp4")), 0.4).convertToFormat(QImage::Format_RGB32));

    // The corner moves the box: the top-left quarter gets back the plain picture.
    const QImage topLeft = preview->frame();
    // RadioButton4 moves the text to the bottom-right corner.
    QTest::mouseClick(child<QRadioButton>(m_form.get(), "RadioButton4"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(preview->frame() != topLeft && !preview->isRendering(), 20000);
    const QImage bottomRight = preview->frame();
    // Quarters of the 320x240 frame: moving the box from top-left to bottom-right changes both
    // those quarters, while the top-right quarter, touched by neither, stays identical.
    const QRect tl(0, 0, 160, 120);
    const QRect br(160, 120, 160, 120);
    QVERIFY(topLeft.copy(tl) != bottomRight.copy(tl));
    QVERIFY(topLeft.copy(br) != bottomRight.copy(br));
    QCOMPARE(topLeft.copy(QRect(160, 0, 160, 120)), bottomRight.copy(QRect(160, 0, 160, 120)));
}

void TestPreviewWindow::sliderPicksTheTime()
{
    m_form->Ekle(clip(QStringLiteral("big.mp4")), QStringLiteral("File"));
    PreviewWindow* preview = openPreview();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->frame().isNull() && !preview->isRendering(), 20000);
    QSlider* slider = child<QSlider>(preview, "TimeSlider");
    QVERIFY(slider->isEnabled());
    // The slider starts at a tenth of its range; three quarters of the 4-second clip is 3.0 s,
    // shown as minutes, seconds and tenths over the length.
    QCOMPARE(slider->value(), slider->maximum() / 10);
    slider->setValue(slider->maximum() * 3 / 4);
    QTRY_VERIFY_WITH_TIMEOUT(!preview->isRendering(), 20000);
    QCOMPARE(preview->frame().convertToFormat(QImage::Format_RGB32),
             batchFrame(clip(QStringLiteral("big.mp4")), 3.0).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(child<QLabel>(preview, "TimeLabel")->text(), QStringLiteral("0:03.0 / 0:04.0"));
}

void TestPreviewWindow::errorsShownInTheWindow()
{
    m_form->Ekle(clip(QStringLiteral("corrupt.mp4")), QStringLiteral("File"));
    PreviewWindow* preview = openPreview();
    QTRY_VERIFY_WITH_TIMEOUT(preview->message().contains(QStringLiteral("Invalid data found")), 20000);
    QVERIFY(preview->frame().isNull());
    // The decoder's message appears in the window itself, and no message box is raised.
    QCOMPARE(AppMessageBox::shown().size(), 0);
}

void TestPreviewWindow::temporaryFilesGoWithTheWindow()
{
    m_form->Ekle(clip(QStringLiteral("big.mp4")), QStringLiteral("File"));
    PreviewWindow* preview = openPreview();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->frame().isNull(), 20000);
    // The renderer's own temporary folder must exist while a frame is shown and go when the window
    // closes.
    QString folder = preview->renderer()->temporaryFolder();
    QVERIFY(QFileInfo(folder).isDir());
    preview->close();
    QVERIFY(!QFileInfo::exists(folder));

    // Reopened, and then the program ends with the preview open.
    openPreview();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->frame().isNull(), 20000);
    folder = preview->renderer()->temporaryFolder();
    QVERIFY(QFileInfo(folder).isDir());
    // Destroying the form while the preview is open must remove the folder too.
    m_form.reset();
    QVERIFY(!QFileInfo::exists(folder));
}

QTEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
