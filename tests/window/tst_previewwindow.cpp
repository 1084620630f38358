/*
 * Drives the preview window through the main window and checks what it shows against the frame the
 * batch's own command stamps. The test clips are made once in a temporary folder. The helpers read
 * the picture from the window's image label and compare it to an expected one by its proportions
 * and its mean channel difference, so small differences from scaling still pass. init gives each
 * test a fresh main window, cleanup destroys it, and tests open the preview by its toolbar button.
 * Rendering runs apart from the test, so checks wait with timed QTRY macros or renderer signals
 * before comparing.
 */
#include "appformfixture.h"
#include "videotools.h"
#include "engine/recipients.h"
#include "stamp/stampfilter.h"
#include "preview/previewrenderer.h"
#include "window/previewwindow.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

using namespace appformtest;

namespace {

// What the window shows: the picture on its image label, null when it shows none.
QImage shownImage(PreviewWindow* preview)
{
    // The label's pixmap is what the user sees, at the size the window scaled it to; it can differ
    // from preview->frame(), as the wide clip's test shows.
    const QPixmap pixmap = child<QLabel>(preview, "PreviewImage")->pixmap();
    // One pixel format for every shown image, so two of them can be compared with == as
    // followsTheSettings does.
    return pixmap.isNull() ? QImage() : pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Mean difference per colour channel (0-255) of two pictures, the second brought to the first's size;
// 255 when either is missing.
double meanDifference(const QImage& a, const QImage& b)
{
    // A missing picture counts as wholly different, so a blank window never passes a closeness
    // check.
    if (a.isNull() || b.isNull())
        return 255.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    // b is stretched to a's size ignoring proportions; showsPicture checks the proportions
    // separately.
    const QImage y
        = b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            // Each pixel adds at most 765, three channels of up to 255 each.
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    // Divides by three values per pixel: a 2x2 pair summing to 120 gives 120 / 12 = 10.
    return sum / (3.0 * x.width() * x.height());
}

// The window shows this picture: at the picture's proportions, and the same picture once scaled.
bool showsPicture(PreviewWindow* preview, const QImage& expected)
{
    const QImage shown = shownImage(preview);
    if (shown.isNull() || expected.isNull())
        return false;
    // Ratio of the two aspect ratios: 400x300 shown against 320x240 expected gives 1.0, while
    // 400x200 against 320x240 gives 2 / 1.333 = 1.5 and is refused.
    const double ratio = double(shown.width()) / shown.height() / (double(expected.width()) / expected.height());
    const double difference = meanDifference(shown, expected);
    // Allows proportions 2% off and a mean of 4 per channel, room for the smoothing that scaling
    // to the label's size brings.
    if (qAbs(ratio - 1.0) > 0.02 || difference > 4.0) {
        // Logs sizes and difference so a failing QVERIFY shows why it failed.
        qWarning("shown %dx%d, expected %dx%d, mean difference %.2f", shown.width(), shown.height(), expected.width(),
                 expected.height(), difference);
        return false;
    }
    return true;
}

} // namespace

// The preview window driven through the main window, with the real encoder.
class TestPreviewWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs initTestCase once, init and cleanup around each test, and the other private
    // slots as tests in the order declared.
    void initTestCase();
    void init();
    void cleanup();

    void opensFromToolbarAndMenu();
    void showsTheChosenRowAsTheBatchWouldStampIt();
    void showsARecipientsCopy();
    void followsTheSettings();
    void sliderPicksTheTime();
    void wideFramesShownAtTheirDisplayShape();
    void errorsShownInTheWindow();
    void theFrameGoesWithTheWindow();

private:
    // Opens the preview as a user would, by the toolbar button, then asks the form for its window.
    PreviewWindow* openPreview();
    QImage batchFrame(const QString& input, double seconds);
    QString clip(const QString& name) const { return m_clips.filePath(name); }

    // Holds the clips and the reference frames; QTemporaryDir removes it when the test object
    // goes.
    QTemporaryDir m_dir;
    QDir m_clips;
    // Made anew by init and destroyed by cleanup, so no window state carries from one test to the
    // next.
    std::unique_ptr<TAppForm> m_form;
};

void TestPreviewWindow::initTestCase()
{
    setUpTestModes();
    provideDefaultFont();
    // Later steps write into the folder, so the run stops here if it could not be made.
    QVERIFY(m_dir.isValid());
    m_clips = QDir(m_dir.path());
    // Clips of different lengths and sizes, 4 s at 320x240 and 2 s at 160x120, so tests can tell
    // rows apart by frame size.
    QVERIFY(videotools::makeClip(clip(QStringLiteral("big.mp4")), 4, QStringLiteral("320x240")));
    QVERIFY(videotools::makeClip(clip(QStringLiteral("small.mp4")), 2, QStringLiteral("160x120")));
    // Pixels one and a half times as wide as tall: stored 160 wide, shown 240 wide.
    QCOMPARE(videotools::ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                  QStringLiteral("testsrc=size=160x120:rate=25:duration=1,setsar=3/2"),
                                  QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                  QStringLiteral("file:") + clip(QStringLiteral("wide.mp4")) })
                 .exitCode,
             0);
    // 4096 repeated bytes with no media container, so decoding fails and the window must show the
    // error.
    writeFile(clip(QStringLiteral("corrupt.mp4")), QByteArray(4096, 'z'));
}

void TestPreviewWindow::init()
{
    resetTestModes();
    m_form = std::make_unique<TAppForm>();
    m_form->show();
    // Clicks and geometry checks need the main window on screen first.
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
    // Every call writes over the same batch.bmp, so the image is loaded before the next call.
    const QString image = m_dir.filePath(QStringLiteral("batch.bmp"));
    // Takes the form's current settings, so it must be called after the settings under test are in
    // place; the empty image on failure makes showsPicture fail.
    if (!videotools::batchFrame(input, seconds, image, m_form->currentSettings(), ProgramFolder()))
        return {};
    return QImage(image);
}

void TestPreviewWindow::opensFromToolbarAndMenu()
{
    // The button sits right after "Add File".
    const QList<QAction*> actions = child<QToolBar>(m_form.get(), "ToolBar1")->actions();
    QToolBar* bar = child<QToolBar>(m_form.get(), "ToolBar1");
    // Action 0 is ToolButton3, the Add File button; the preview button must follow at index 1.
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
    // Non-modal, so the main window stays usable while the preview is open.
    QVERIFY(!preview->isModal());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Preview"));
    // With no row the window shows a hint instead of a frame.
    QCOMPARE(preview->message(), QStringLiteral("Add a video to preview the watermark."));
    preview->close();
    QVERIFY(!preview->isVisible());

    QAction* item = child<QAction>(m_form.get(), "Preview1");
    // The ampersand is removed before comparing, so the menu's accelerator key may change without
    // breaking the test.
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Preview..."));
    QVERIFY(child<QMenu>(m_form.get(), "View1")->actions().contains(item));
    item->trigger();
    QVERIFY(preview->isVisible());
    // The menu shows the window that was closed before rather than a new one.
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
    QVERIFY(showsPicture(preview, batchFrame(clip(QStringLiteral("big.mp4")), 0.4)));

    // Choosing another row starts a render of that file.
    list(m_form.get())->selectRow(1);
    QTRY_COMPARE_WITH_TIMEOUT(preview->frame().size(), QSize(160, 120), 20000);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Preview - small.mp4 (160 × 120)"));
    // small.mp4 is 2 s long, so its tenth is 0.2 s.
    QVERIFY(showsPicture(preview, batchFrame(clip(QStringLiteral("small.mp4")), 0.2)));

    // The last row goes: back to the first; no row left: the hint.
    list(m_form.get())->selectRow(1);
    m_form->Delete1Click();
    QTRY_COMPARE_WITH_TIMEOUT(preview->frame().size(), QSize(320, 240), 20000);
    list(m_form.get())->selectRow(0);
    m_form->Delete1Click();
    QTRY_COMPARE(preview->message(), QStringLiteral("Add a video to preview the watermark."));
    QCOMPARE(preview->windowTitle(), QStringLiteral("Preview"));
    // With no row left, the label holds the hint text and no pixmap.
    QVERIFY(shownImage(preview).isNull());
    QCOMPARE(child<QLabel>(preview, "PreviewImage")->text(), QStringLiteral("Add a video to preview the watermark."));
}

// A "file → recipient" row shows that recipient's copy: the file itself with their value in the
// text, as the batch stamps it.
void TestPreviewWindow::showsARecipientsCopy()
{
    QString error;
    const Recipients recipients
        = *Recipients::parse("person,email\nAnn,ann@example.org\nBob,bob@example.org\n", QStringLiteral("r.csv"), &error);
    m_form->engine()->setRecipients(recipients);
    m_form->Ekle(clip(QStringLiteral("big.mp4")), QStringLiteral("File"));
    // One file with two recipients gives two rows, one per copy.
    QCOMPARE(list(m_form.get())->rowCount(), 2);
    // The text uses the email field, so each recipient's copy looks different.
    child<QLineEdit>(m_form.get(), "Edit2")->setText(QStringLiteral("For {email}"));
    PreviewWindow* preview = openPreview();
    // Row 1 is the second recipient's copy.
    list(m_form.get())->selectRow(1);
    // Waits for the render to end as well, since the first recipient's frame has the same size and
    // would already match.
    QTRY_VERIFY_WITH_TIMEOUT(preview->frame().size() == QSize(320, 240) && !preview->isRendering(), 20000);

    WatermarkSettings settings = m_form->currentSettings();
    // The batch derives each copy's motion seed from the base seed and the recipient's fields, so
    // the reference must be made the same way to get the same motion.
    settings.motionSeed = Recipients::seedFor(settings.motionSeed, recipients.fields(1));
    const QString image = m_dir.filePath(QStringLiteral("bob.bmp"));
    // The trailing fields put the recipient's value into the text as the batch does.
    QVERIFY(videotools::batchFrame(clip(QStringLiteral("big.mp4")), 0.4, image, settings, ProgramFolder(),
                                   recipients.fields(1)));
    QVERIFY(showsPicture(preview, QImage(image)));
}

void TestPreviewWindow::followsTheSettings()
{
    m_form->Ekle(clip(QStringLiteral("big.mp4")), QStringLiteral("File"));
    PreviewWindow* preview = openPreview();
    // A finished render, so before is the settled picture and not a passing one.
    QTRY_VERIFY_WITH_TIMEOUT(!preview->frame().isNull() && !preview->isRendering(), 20000);
    const QImage before = shownImage(preview);
    QVERIFY(!before.isNull());

    // The spies are in place before the text changes, so the first render it starts is caught.
    QSignalSpy started(preview->renderer(), &PreviewRenderer::renderStarted);
    QSignalSpy ready(preview->renderer(), &PreviewRenderer::frameReady);
    // While the new stamp is drawn, the old frame stays; restamping is too quick for a note.
    bool oldFrameWithoutNote = false;
    connect(preview->renderer(), &PreviewRenderer::renderStarted, this, [&] {
        // Only the first render start is checked; later keystrokes start renders after newer
        // frames may already be shown.
        if (started.size() == 1)
            oldFrameWithoutNote
                = !child<QLabel>(preview, "RenderingNote")->isVisible() && shownImage(preview) == before;
    });
    QLineEdit* text = child<QLineEdit>(m_form.get(), "Edit2");
    text->clear();
    // Typed key by key, so the text changes once per character and renders restart each time.
    QTest::keyClicks(text, QStringLiteral("it's 100%"));
    QVERIFY(ready.wait(20000));
    QVERIFY(oldFrameWithoutNote);
    QTRY_VERIFY(!preview->isRendering());
    QVERIFY(!child<QLabel>(preview, "RenderingNote")->isVisible());
    QVERIFY(showsPicture(preview, batchFrame(clip(QStringLiteral("big.mp4")), 0.4)));
    // The new text must change the picture at all; a stamp that ignored it would fail here.
    QVERIFY(meanDifference(shownImage(preview), before) > 0.0);

    // The corner moves the box: the top-left quarter gets back the plain picture.
    const QImage topLeft = shownImage(preview);
    const QImage framed = preview->frame();
    // RadioButton4 is the bottom-right corner, as the style window test pairs it with
    // PositionBottomRight.
    QTest::mouseClick(child<QRadioButton>(m_form.get(), "RadioButton4"), Qt::LeftButton);
    // The frame itself, not the label, tells that a new render has landed.
    QTRY_VERIFY_WITH_TIMEOUT(preview->frame() != framed && !preview->isRendering(), 20000);
    const QImage bottomRight = shownImage(preview);
    QCOMPARE(bottomRight.size(), topLeft.size());
    const int w = topLeft.width() / 2;
    const int h = topLeft.height() / 2;
    // For a 320x240 shown image w is 160 and h 120, so quarter(image, 1, 1) copies the 160x120
    // block starting at 160,120.
    const auto quarter = [w, h](const QImage& image, int qx, int qy) { return image.copy(qx * w, qy * h, w, h); };
    // The top-left and bottom-right quarters change as the box leaves one and lands in the other;
    // the top-right quarter has the box in neither and must stay nearly the same.
    QVERIFY(meanDifference(quarter(topLeft, 0, 0), quarter(bottomRight, 0, 0)) > 1.0);
    QVERIFY(meanDifference(quarter(topLeft, 1, 1), quarter(bottomRight, 1, 1)) > 1.0);
    QVERIFY(meanDifference(quarter(topLeft, 1, 0), quarter(bottomRight, 1, 0)) < 0.5);
}

void TestPreviewWindow::sliderPicksTheTime()
{
    m_form->Ekle(clip(QStringLiteral("big.mp4")), QStringLiteral("File"));
    PreviewWindow* preview = openPreview();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->frame().isNull() && !preview->isRendering(), 20000);
    QSlider* slider = child<QSlider>(preview, "TimeSlider");
    QVERIFY(slider->isEnabled());
    // The slider starts at a tenth of its range, matching the 0.4 s start in the 4 s clip.
    QCOMPARE(slider->value(), slider->maximum() / 10);
    // Another time is decoded first: the old frame stays, with a note, until the new one is there.
    const QImage before = shownImage(preview);
    bool oldFrameWithNote = false;
    connect(preview->renderer(), &PreviewRenderer::renderStarted, this, [&] {
        oldFrameWithNote = child<QLabel>(preview, "RenderingNote")->isVisible() && shownImage(preview) == before;
    });
    // Three quarters of the 4 s range is 3.0 s, the time of the reference frame below.
    slider->setValue(slider->maximum() * 3 / 4);
    QTRY_VERIFY_WITH_TIMEOUT(!preview->isRendering(), 20000);
    QVERIFY(oldFrameWithNote);
    QVERIFY(!child<QLabel>(preview, "RenderingNote")->isVisible());
    QVERIFY(showsPicture(preview, batchFrame(clip(QStringLiteral("big.mp4")), 3.0)));
    // The frame at 0.4 s must no longer match, which shows the check at 3.0 s can tell the two
    // times apart.
    QVERIFY(!showsPicture(preview, batchFrame(clip(QStringLiteral("big.mp4")), 0.4)));
    // Current time over clip length, as minutes, seconds and one decimal.
    QCOMPARE(child<QLabel>(preview, "TimeLabel")->text(), QStringLiteral("0:03.0 / 0:04.0"));
}

void TestPreviewWindow::wideFramesShownAtTheirDisplayShape()
{
    m_form->Ekle(clip(QStringLiteral("wide.mp4")), QStringLiteral("File"));
    PreviewWindow* preview = openPreview();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->frame().isNull() && !preview->isRendering(), 20000);
    // The frame keeps its stored pixels; the window shows them stretched as players do.
    QCOMPARE(preview->frame().size(), QSize(160, 120));
    // The stored width of 160 times the 3/2 pixel shape gives a display width of 240.
    QCOMPARE(preview->displaySize(), QSize(240, 120));
    const QImage shown = shownImage(preview);
    QVERIFY(!shown.isNull());
    // 240x120 is 2:1; 3% of room covers the rounding of the label's size.
    QVERIFY2(qAbs(double(shown.width()) / shown.height() - 2.0) < 0.03,
             qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    const QImage batch = batchFrame(clip(QStringLiteral("wide.mp4")), 0.1);
    // The reference is stretched to the 240x120 display size before comparing, as the window shows
    // it.
    QVERIFY(showsPicture(preview, batch.scaled(240, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void TestPreviewWindow::errorsShownInTheWindow()
{
    m_form->Ekle(clip(QStringLiteral("corrupt.mp4")), QStringLiteral("File"));
    PreviewWindow* preview = openPreview();
    // Waits for the failed render's message, up to 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(preview->message().contains(QStringLiteral("Invalid data found")), 20000);
    QVERIFY(shownImage(preview).isNull());
    QVERIFY(child<QLabel>(preview, "PreviewImage")->text().contains(QStringLiteral("Invalid data found")));
    // No message box is raised; the error stays inside the preview window.
    QCOMPARE(AppMessageBox::shown().size(), 0);
}

void TestPreviewWindow::theFrameGoesWithTheWindow()
{
    m_form->Ekle(clip(QStringLiteral("big.mp4")), QStringLiteral("File"));
    PreviewWindow* preview = openPreview();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->frame().isNull(), 20000);
    preview->close();
    // Closing drops the frame in the window and in its renderer, and no render keeps running.
    QVERIFY(preview->frame().isNull());
    QVERIFY(preview->renderer()->frame().isNull());
    QVERIFY(!preview->isRendering());

    // Reopened, it shows the frame again; then the program ends with the preview open, mid-render.
    openPreview();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->frame().isNull() && !preview->isRendering(), 20000);
    QVERIFY(showsPicture(preview, batchFrame(clip(QStringLiteral("big.mp4")), 0.4)));
    // Moving the slider starts a new render, and the form is destroyed while it runs; the test
    // only ends if that teardown returns.
    child<QSlider>(preview, "TimeSlider")->setValue(500);
    // cleanup later resets a pointer that is already empty.
    m_form.reset();
}

// QTEST_MAIN makes the application object and runs the private slots as tests.
QTEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
