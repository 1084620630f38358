/*
 * Drives the Watermark Style window from the main window. The tests check how it opens, how its
 * grid of positions stays in step with the main window's corner radio buttons, how its look is
 * kept across runs and reset to defaults, and how the preview renders again as the look changes.
 * Each test gets a fresh main window, with the stored style removed first. Two helpers name the
 * checked corner button and the checked grid button, so the data-driven test can compare both
 * sides after each series of clicks.
 */
#include "appformfixture.h"
#include "videotools.h"
#include "preview/previewrenderer.h"
#include "window/previewwindow.h"
#include "window/stylewindow.h"
#include "stamp/watermarkstyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>

using namespace appformtest;

// The Watermark Style window driven through the main window.
class TestStyleWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromMenuAndButton();
    void gridAndCornerButtonsInStep_data();
    void gridAndCornerButtonsInStep();
    void rememberedAcrossRunsAndReset();
    void previewFollowsLive();

private:
    StyleWindow* openStyle();

    QTemporaryDir m_dir;
    std::unique_ptr<TAppForm> m_form;
};

// Names the main window's checked corner button, or an empty string when none is checked, as after
// a middle position in the grid.
static QString checkedCorner(QWidget* form)
{
    for (const char* name : { "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4" }) {
        if (child<QRadioButton>(form, name)->isChecked())
            return QLatin1String(name);
    }
    return QString();
}

// Looks through every tool button of the style window for a checked one whose name starts with
// Position; empty when there is none.
static QString checkedGridButton(StyleWindow* style)
{
    const auto buttons = style->findChildren<QToolButton*>();
    for (QToolButton* b : buttons) {
        if (b->objectName().startsWith(QLatin1String("Position")) && b->isChecked())
            return b->objectName();
    }
    return QString();
}

void TestStyleWindow::initTestCase()
{
    setUpTestModes();
    provideDefaultFont();
    QVERIFY(m_dir.isValid());
    // A 2 s clip at 320x240; the preview test takes its reference frame at 0.2 s, a tenth of its
    // length.
    QVERIFY(videotools::makeClip(m_dir.filePath(QStringLiteral("clip.mp4")), 2, QStringLiteral("320x240")));
}

void TestStyleWindow::init()
{
    resetTestModes();
    // Every test starts from an empty store (a test folder of its own, see the test set-up).
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KESTRIX"), QStringLiteral("Lumetta"))
        .remove(QStringLiteral("Style"));
    m_form = std::make_unique<TAppForm>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestStyleWindow::cleanup()
{
    m_form.reset();
}

StyleWindow* TestStyleWindow::openStyle()
{
    // Opens the window by the main window's StyleButton and returns the one the form holds.
    QTest::mouseClick(child<QToolButton>(m_form.get(), "StyleButton"), Qt::LeftButton);
    return m_form->styleWindow();
}

void TestStyleWindow::opensFromMenuAndButton()
{
    // The button takes no room from the laid-out controls.
    QToolButton* button = child<QToolButton>(m_form.get(), "StyleButton");
    QVERIFY(button->isVisible());
    // The button must not overlap the neighbouring label, text field or either button.
    for (const char* name : { "Label3", "Edit2", "BitBtn1", "BitBtn2" })
        QVERIFY2(!button->geometry().intersects(m_form->findChild<QWidget*>(QLatin1String(name))->geometry()), name);
    QVERIFY(button->geometry().right() < 238);

    StyleWindow* style = openStyle();
    QVERIFY(style);
    QVERIFY(style->isVisible());
    QVERIFY(!style->isModal());
    QCOMPARE(style->windowTitle(), QStringLiteral("Watermark Style"));
    style->close();

    QAction* item = child<QAction>(m_form.get(), "WatermarkStyle1");
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Watermark Style..."));
    QVERIFY(child<QMenu>(m_form.get(), "View1")->actions().contains(item));
    item->trigger();
    QVERIFY(style->isVisible());
    // The menu shows the same window object again.
    QCOMPARE(m_form->styleWindow(), style);
}

void TestStyleWindow::gridAndCornerButtonsInStep_data()
{
    // Clicks in order, on the main window's corner buttons or the style window's grid.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("position");
    // Expected corner numbers follow the rows: 1 top left, 2 top right, 3 bottom left, 4 bottom
    // right, 7 centre, 9 bottom; an empty corner name means no radio button is checked.
    QTest::newRow("start") << QStringList {} << "RadioButton1"
                           << "PositionTopLeft" << 1;
    QTest::newRow("corner button shows in the grid") << QStringList { QStringLiteral("RadioButton3") } << "RadioButton3"
                                                     << "PositionBottomLeft" << 3;
    QTest::newRow("grid corner shows in the buttons")
        << QStringList { QStringLiteral("PositionBottomRight") } << "RadioButton4"
        << "PositionBottomRight" << 4;
    QTest::newRow("centre clears the buttons") << QStringList { QStringLiteral("PositionCenter") } << ""
                                               << "PositionCenter" << 7;
    QTest::newRow("edge middle clears the buttons")
        << QStringList { QStringLiteral("RadioButton2"), QStringLiteral("PositionBottom") } << ""
        << "PositionBottom" << 9;
    QTest::newRow("corner button after a middle")
        << QStringList { QStringLiteral("PositionLeft"), QStringLiteral("RadioButton1") } << "RadioButton1"
        << "PositionTopLeft" << 1;
    QTest::newRow("grid corner after a middle")
        << QStringList { QStringLiteral("PositionRight"), QStringLiteral("PositionTopRight") } << "RadioButton2"
        << "PositionTopRight" << 2;
}

void TestStyleWindow::gridAndCornerButtonsInStep()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, corner);
    QFETCH(QString, grid);
    QFETCH(int, position);
    StyleWindow* style = openStyle();
    for (const QString& name : clicks) {
        // Names starting with Radio are the main window's buttons; the rest are looked up in the
        // style window.
        QWidget* target = name.startsWith(QLatin1String("Radio")) ? m_form->findChild<QWidget*>(name)
                                                                  : style->findChild<QWidget*>(name);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
    }
    QCOMPARE(checkedCorner(m_form.get()), corner);
    QCOMPARE(checkedGridButton(style), grid);
    // What the next row is stamped with.
    QCOMPARE(m_form->currentSettings().corner, position);
}

void TestStyleWindow::rememberedAcrossRunsAndReset()
{
    StyleWindow* style = openStyle();
    QLineEdit* color = child<QLineEdit>(style, "TextColor");
    color->clear();
    QTest::keyClicks(color, QStringLiteral("#FF8800"));
    child<QSpinBox>(style, "BoxOpacity")->setValue(35);
    child<QSpinBox>(style, "Margin")->setValue(12);
    // Size in percent disables the main window's SpinEdit1, which is checked below and again after
    // the restart.
    QTest::mouseClick(child<QRadioButton>(style, "SizeInPercent"), Qt::LeftButton);
    child<QDoubleSpinBox>(style, "SizePercent")->setValue(8.5);
    QVERIFY(!child<QWidget>(m_form.get(), "SpinEdit1")->isEnabled());
    // Index 2 of the Motion list reads back as Jump.
    child<QComboBox>(style, "Motion")->setCurrentIndex(2);
    child<QSpinBox>(style, "MotionSeed")->setValue(42);
    // 10:00 is read as minutes and seconds, 600 s.
    QTest::keyClicks(child<QLineEdit>(style, "ShowEvery"), QStringLiteral("10:00"));
    QTest::keyClicks(child<QLineEdit>(style, "ShowFor"), QStringLiteral("5"));
    child<QDoubleSpinBox>(style, "Fade")->setValue(1.5);
    // A time that reads as none counts as not given.
    QTest::keyClicks(child<QLineEdit>(style, "ShowUntil"), QStringLiteral("soon"));
    // -1.0 is how the settings hold a time that was not given.
    QCOMPARE(m_form->currentSettings().showUntil, -1.0);

    // The next run starts with the same look.
    m_form.reset();
    // A new form reads the stored style, as the program does at its next start.
    m_form = std::make_unique<TAppForm>();
    m_form->show();
    const WatermarkSettings s = m_form->currentSettings();
    QCOMPARE(s.textColor, QStringLiteral("#FF8800"));
    QCOMPARE(s.boxOpacity, 35);
    QCOMPARE(s.margin, 12);
    QVERIFY(s.sizeInPercent);
    QCOMPARE(s.sizePercent, 8.5);
    QCOMPARE(s.motion, WatermarkSettings::Motion::Jump);
    // The seed is unsigned, hence 42u.
    QCOMPARE(s.motionSeed, 42u);
    QCOMPARE(s.showEvery, 600.0);
    QCOMPARE(s.showFor, 5.0);
    QCOMPARE(s.fade, 1.5);
    QVERIFY(!child<QWidget>(m_form.get(), "SpinEdit1")->isEnabled());
    style = openStyle();
    QCOMPARE(child<QLineEdit>(style, "TextColor")->text(), QStringLiteral("#FF8800"));
    QCOMPARE(child<QLineEdit>(style, "ShowEvery")->text(), QStringLiteral("10:00"));
    QCOMPARE(child<QSpinBox>(style, "Margin")->value(), 12);

    // Reset: the default look, now and at the next run.
    QTest::mouseClick(child<QPushButton>(style, "Reset"), Qt::LeftButton);
    // copyLook copies only the look into a default object, so equality shows every look field is
    // back at its default, while fields outside the look cannot spoil the comparison.
    WatermarkSettings defaults;
    WatermarkStyle::copyLook(m_form->currentSettings(), &defaults);
    QCOMPARE(defaults, WatermarkSettings());
    // Back to size in pixels, so SpinEdit1 is enabled again.
    QVERIFY(child<QWidget>(m_form.get(), "SpinEdit1")->isEnabled());
    m_form.reset();
    m_form = std::make_unique<TAppForm>();
    WatermarkSettings again;
    WatermarkStyle::copyLook(m_form->currentSettings(), &again);
    QCOMPARE(again, WatermarkSettings());
}

void TestStyleWindow::previewFollowsLive()
{
    const QString clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    m_form->Ekle(clip, QStringLiteral("File"));
    // ToolButton4 opens the preview, as in the preview window test.
    QTest::mouseClick(child<QToolButton>(m_form.get(), "ToolButton4"), Qt::LeftButton);
    PreviewWindow* preview = m_form->previewWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->frame().isNull() && !preview->isRendering(), 20000);
    const QImage before = preview->frame();

    StyleWindow* style = openStyle();
    // The spy is in place before the changes, so the first new frame is caught.
    QSignalSpy ready(preview->renderer(), &PreviewRenderer::frameReady);
    QTest::mouseClick(style->findChild<QWidget*>(QStringLiteral("PositionCenter")), Qt::LeftButton);
    QLineEdit* color = child<QLineEdit>(style, "BoxColor");
    color->clear();
    QTest::keyClicks(color, QStringLiteral("navy"));
    QVERIFY(ready.wait(20000));
    // Also waits out the renders that later keystrokes start, so after carries the full color
    // name.
    QTRY_VERIFY_WITH_TIMEOUT(!preview->isRendering(), 20000);
    const QImage after = preview->frame();
    QVERIFY(after != before);

    // The frame shown is the batch's own, with the look of the moment.
    const QString image = m_dir.filePath(QStringLiteral("batch.bmp"));
    QVERIFY(videotools::batchFrame(clip, 0.2, image, m_form->currentSettings(), ProgramFolder()));
    // Exact equality, not the loose showsPicture check: the stored frame, not the scaled label,
    // must be the batch's own.
    QCOMPARE(after.convertToFormat(QImage::Format_RGB32), QImage(image).convertToFormat(QImage::Format_RGB32));
    // A navy box in the middle of the picture, none at the top left.
    const QRgb middle = after.pixel(160, 120);
    // Navy has high blue and low red and green; bounds are checked rather than one exact color.
    QVERIFY2(qBlue(middle) > 90 && qRed(middle) < 40 && qGreen(middle) < 40, qPrintable(QString::number(middle, 16)));
    // The top-left 40x20 block matches the batch frame, so the centred box does not reach it.
    QCOMPARE(after.copy(0, 0, 40, 20), QImage(image).copy(0, 0, 40, 20));
}

QTEST_MAIN(TestStyleWindow)
#include "tst_stylewindow.moc"
