/*
 * Tests the About window as a fixed-size, modal dialog. It checks the texts, the rain animation
 * and how little of the window each rain tick repaints, closing by key or by OK, the Info menu and
 * its toggle, links, the license file check and dragging the window. Hooks installed once replace
 * the page opener, message boxes and tick counter, so results are read from openedPages,
 * AppMessageBox::shown() and fakeTick. init and cleanup reset those hooks and remove any license
 * entry, so each data row starts alike. openBox keeps the window in a QPointer, which cleanup
 * deletes and which turns null when the window frees itself.
 */
#include "about/aboutbox.h"
#include "about/rainmodel.h"
#include "app/appmessagebox.h"
#include "app/identity.h"
#include "platform/pageopener.h"
#include "platform/tickcount.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Every URL given to the page opener during a test, in order; init clears it.
QList<QUrl> openedPages;
// What the tick counter hook returns while infoMenuToggle runs; it is changed between clicks to
// stand for elapsed milliseconds.
quint32 fakeTick = 0;

// The license file the About window looks for, beside the executable.
QString licensePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("license.txt"));
}

// Clears whatever sits at the license path, so each license() row can build its own kind of entry
// there; the call that does not match the entry just returns false.
void removeLicense()
{
    const QString path = licensePath();
    QFile::remove(path); // a file or a link
    QDir().rmdir(path); // a folder
}

// Sends a mouse event with an exact screen position, as the window system would.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint screen)
{
    // The local point is mapped from the screen point, so the widget gets a position and a global
    // position that agree.
    const QPointF local = w->mapFromGlobal(QPointF(screen));
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
    QMouseEvent event(type, local, QPointF(screen), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the window position can be compared right after each call.
    QApplication::sendEvent(w, &event);
}

// Clicks Info. Returns whether the menu dropped down (it is closed again at once) and where.
bool clickInfo(TAboutBox* box, QPoint* openedAt = nullptr, QStringList* items = nullptr)
{
    auto* info = box->findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    bool opened = false;
    // The click returns only after the menu is gone. A timer started beforehand fires every 5 ms
    // while the menu is open, notes its position and items, and closes it, which lets mouseClick
    // return.
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            if (openedAt)
                *openedAt = menu->pos();
            if (items) {
                for (QAction* a : menu->actions())
                    items->append(a->text());
            }
            menu->close();
        }
    });
    watcher.start();
    QTest::mouseClick(info, Qt::LeftButton);
    // False when no menu appeared while the click ran.
    return opened;
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void opensWithOkFocusedAndRaining();
    void rainRepaintsOnlyItsCells();
    void paintBlackensWhatTheRainDidNotDraw();
    void okEndsTheModalLoopAndFreesTheWindow();
    void keys_data();
    void keys();
    void infoMenuToggle_data();
    void infoMenuToggle();
    void links_data();
    void links();
    void license_data();
    void license();
    void drag_data();
    void drag();

private:
    // Shows a new About window and waits until it is exposed; it returns null if it never is, and
    // callers QVERIFY the result.
    TAboutBox* openBox();
    QPointer<TAboutBox> m_box;
};

void TestAboutBox::initTestCase()
{
    // Message boxes are recorded instead of shown, and pages are collected in openedPages, so
    // nothing outside the test opens.
    AppMessageBox::setTestMode(true);
    platform::setPageOpenerForTesting([](const QUrl& url) { openedPages.append(url); });
    // The fixed name and version that the tests restore and compare against.
    AppProductName = QStringLiteral("Lumetta");
    AppVersion = QStringLiteral("1.7");
    // The license test needs a program folder with a blank in its name.
    QVERIFY2(QCoreApplication::applicationDirPath().contains(QLatin1Char(' ')),
             qPrintable(QCoreApplication::applicationDirPath()));
}

void TestAboutBox::init()
{
    openedPages.clear();
    AppMessageBox::clearShown();
    // An empty function puts the real tick counter back.
    platform::setTickCountForTesting({});
    removeLicense();
}

void TestAboutBox::cleanup()
{
    // When the window has already freed itself the QPointer is null, and deleting null does
    // nothing.
    delete m_box.data();
    platform::setTickCountForTesting({});
    removeLicense();
}

TAboutBox* TestAboutBox::openBox()
{
    // A QPointer, so tests can see the window deleting itself.
    m_box = new TAboutBox;
    m_box->show();
    if (!QTest::qWaitForWindowExposed(m_box.data()))
        return nullptr;
    return m_box.data();
}

void TestAboutBox::texts_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("version");

    QTest::newRow("program") << QStringLiteral("Lumetta") << QStringLiteral("1.7");
    QTest::newRow("two-digit minor") << QStringLiteral("Lumetta") << QStringLiteral("2.10");
    // Markup in the name must show as typed; the PlainText check below covers this.
    QTest::newRow("name with markup") << QStringLiteral("<b>Lu</b>") << QStringLiteral("0.9");
}

void TestAboutBox::texts()
{
    QFETCH(QString, product);
    QFETCH(QString, version);

    AppProductName = product;
    AppVersion = version;
    auto* box = openBox();
    // Restored before the first QVERIFY can return early, so a failed row does not leave its name
    // to later tests.
    AppProductName = QStringLiteral("Lumetta");
    AppVersion = QStringLiteral("1.7");
    QVERIFY(box);

    QCOMPARE(box->windowTitle(), QStringLiteral("About ") + product);
    auto* label2 = box->findChild<QLabel*>(QStringLiteral("Label2"));
    QCOMPARE(label2->text(), product + QLatin1Char(' ') + version);
    QCOMPARE(label2->textFormat(), Qt::PlainText);
    QCOMPARE(box->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->text(), QStringLiteral("OK"));
    QCOMPARE(box->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("Info"));
    auto* label5 = box->findChild<QLabel*>(QStringLiteral("Label5"));
    // The label shows only host and port, while the tooltip holds the full URL.
    QCOMPARE(label5->text(), QStringLiteral("127.0.0.1:9"));
    QCOMPARE(label5->toolTip(), QStringLiteral("http://127.0.0.1:9/"));
}

void TestAboutBox::opensWithOkFocusedAndRaining()
{
    auto* box = openBox();
    QVERIFY(box);
    // The global AboutBox points at the open window.
    QCOMPARE(AboutBox, box);
    QCOMPARE(box->size(), QSize(446, 374));
    // Equal minimum and maximum sizes make the window fixed at 446 by 374.
    QCOMPARE(box->minimumSize(), box->maximumSize());
    QVERIFY(box->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!box->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!box->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(box->focusWidget(), box->findChild<QPushButton*>(QStringLiteral("BitBtn1")));

    auto* timer = box->findChild<QTimer*>(QStringLiteral("tmTimer"));
    QCOMPARE(timer->interval(), 50);
    QVERIFY(timer->isActive());
    const RainModel& rain = ProcessRain();
    QCOMPARE(rain.rainChars(), QStringLiteral("kes"));
    // Cells are 8 by 12 pixels; an outer width of 440, for example, gives 55 columns.
    QCOMPARE(rain.columns(), rain.outerSize().width() / 8);
    QCOMPARE(rain.rows(), rain.outerSize().height() / 12);
    const int tick = rain.rainTick();
    // At 50 ms a tick, three ticks come well within the default five-second QTRY timeout.
    QTRY_VERIFY(rain.rainTick() >= tick + 3);
}

void TestAboutBox::rainRepaintsOnlyItsCells()
{
    auto* box = openBox();
    QVERIFY(box);

    // Paints of the window itself, recorded after the first rain ticks.
    struct PaintSpy : QObject
    {
        QList<QRegion> regions;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                regions.append(static_cast<QPaintEvent*>(e)->region());
            // Returning false lets the paint go on as normal.
            return false;
        }
    } spy;
    // The spy starts only after the rain has ticked twice, so the first full paint of the window
    // is not counted.
    const int tick = ProcessRain().rainTick();
    QTRY_VERIFY(ProcessRain().rainTick() > tick + 1);
    box->installEventFilter(&spy);
    QTRY_VERIFY(spy.regions.size() >= 3);
    box->removeEventFilter(&spy);

    // The window's area is 446 × 374 = 166804 pixels, so every paint must stay under 41701.
    const qint64 window = qint64(box->width()) * box->height();
    for (const QRegion& r : std::as_const(spy.regions)) {
        qint64 area = 0;
        // The rectangles of a QRegion do not overlap, so their summed areas give the region's
        // exact area.
        for (const QRect& rect : r)
            area += qint64(rect.width()) * rect.height();
        // 110 drops touch at most 330 cells of 96 pixels: a fifth of the window.
        QVERIFY2(area > 0 && area * 4 < window, qPrintable(QString::number(area)));
    }
}

void TestAboutBox::paintBlackensWhatTheRainDidNotDraw()
{
    auto* box = openBox();
    QVERIFY(box);
    const int tick = ProcessRain().rainTick();
    // Past ten ticks the rain has drawn and erased cells many times before the margin is checked.
    QTRY_VERIFY(ProcessRain().rainTick() > tick + 10);
    // The left margin beside the panel, repainted for a reason of its own.
    const QImage margin = box->grab(QRect(0, 0, 40, 374)).toImage();
    // The pixel is masked to its RGB bits, leaving alpha out, so every pixel of the 40 × 374 strip
    // must be pure black.
    for (int y = 0; y < margin.height(); ++y)
        for (int x = 0; x < margin.width(); ++x)
            QCOMPARE(margin.pixel(x, y) & 0xFFFFFF, 0u);
}

void TestAboutBox::okEndsTheModalLoopAndFreesTheWindow()
{
    // Made here rather than in openBox, because exec() runs its own loop and the click must come
    // from inside it.
    QPointer<TAboutBox> box = new TAboutBox;
    // The single shot fires inside exec's loop, checks that the window is modal and clicks OK.
    QTimer::singleShot(0, box.data(), [&box] {
        QVERIFY(box->isModal() || box->windowModality() != Qt::NonModal);
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    });
    QCOMPARE(box->exec(), int(QDialog::Accepted));
    // The window has freed itself by the time exec returns, so the QPointer is already null.
    QVERIFY(box.isNull());
    QCOMPARE(AboutBox, nullptr);
}

void TestAboutBox::keys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    // Escape closes the window whichever button has focus; a letter or Tab leaves it open.
    QTest::newRow("Escape on OK") << QStringLiteral("BitBtn1") << int(Qt::Key_Escape) << true;
    QTest::newRow("Escape on Info") << QStringLiteral("BitBtn2") << int(Qt::Key_Escape) << true;
    QTest::newRow("a letter on OK") << QStringLiteral("BitBtn1") << int(Qt::Key_A) << false;
    QTest::newRow("Tab on Info") << QStringLiteral("BitBtn2") << int(Qt::Key_Tab) << false;
}

void TestAboutBox::keys()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, closes);

    auto* box = openBox();
    QVERIFY(box);
    auto* target = box->findChild<QPushButton*>(button);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    if (closes) {
        // QTRY, because the close may end in a deferred deletion.
        QTRY_VERIFY(m_box.isNull());
        QCOMPARE(AboutBox, nullptr);
    } else {
        // Give a close every chance to happen before looking.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_box.isNull());
        QVERIFY(box->isVisible());
    }
}

void TestAboutBox::infoMenuToggle_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("later");
    QTest::addColumn<bool>("reopens");

    // Within 100 ms of the menu closing, a click on Info counts as the click that closed it and
    // opens nothing. The wrap rows start 64 below the 32-bit limit: 80 ms later the counter reads
    // 16 and the unsigned difference is still 80, so the click is swallowed; 112 ms later it reads
    // 48 and the difference is 112.
    QTest::newRow("the closing click itself") << 1000u << 0u << false;
    QTest::newRow("99 ms later") << 1000u << 99u << false;
    QTest::newRow("100 ms later") << 1000u << 100u << true;
    QTest::newRow("a minute later") << 1000u << 60000u << true;
    QTest::newRow("counter wraps, 80 ms later") << 0xFFFFFFC0u << 80u << false;
    QTest::newRow("counter wraps, 112 ms later") << 0xFFFFFFC0u << 112u << true;
}

void TestAboutBox::infoMenuToggle()
{
    QFETCH(quint32, start);
    QFETCH(quint32, later);
    QFETCH(bool, reopens);

    auto* box = openBox();
    QVERIFY(box);
    fakeTick = start;
    // fakeTick is set first, so the hook never returns a value left over from an earlier row.
    platform::setTickCountForTesting([] { return fakeTick; });
    auto* info = box->findChild<QPushButton*>(QStringLiteral("BitBtn2"));

    QPoint at;
    QStringList items;
    QVERIFY(clickInfo(box, &at, &items));
    // The menu drops from the button's bottom-left corner.
    QCOMPARE(at, info->mapToGlobal(QPoint(0, info->height())));
    QCOMPARE(items,
             (QStringList { QStringLiteral("Credits..."), QStringLiteral("How to uninstall..."),
                            QStringLiteral("License...") }));

    // The first click's menu was closed at start; this click comes later ms after that.
    fakeTick = start + later;
    QCOMPARE(clickInfo(box), reopens);
    // A click the toggle swallowed is forgotten: the next one opens the menu, at once.
    if (!reopens)
        QVERIFY(clickInfo(box));
}

void TestAboutBox::links_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("url");

    // Object names of the menu actions; an empty name stands for a click on the link label.
    QTest::newRow("credits") << QStringLiteral("Credits1") << QStringLiteral("http://127.0.0.1:9/blog/credits/");
    QTest::newRow("uninstall") << QStringLiteral("Howtouninstall1")
                               << QStringLiteral("http://127.0.0.1:9/blog/how-to-uninstall-kestrix-software/");
    QTest::newRow("home page link") << QString() << QStringLiteral("http://127.0.0.1:9/");
}

void TestAboutBox::links()
{
    QFETCH(QString, action);
    QFETCH(QString, url);

    auto* box = openBox();
    QVERIFY(box);
    if (action.isEmpty()) {
        auto* label5 = box->findChild<QLabel*>(QStringLiteral("Label5"));
        QCOMPARE(label5->cursor().shape(), Qt::PointingHandCursor);
        // A press alone, or a right click, opens nothing.
        QTest::mousePress(label5, Qt::LeftButton);
        QTest::mouseClick(label5, Qt::RightButton);
        QVERIFY(openedPages.isEmpty());
        // Only a release on the label finishes the click that opens the page.
        QTest::mouseRelease(label5, Qt::LeftButton);
    } else {
        box->findChild<QAction*>(action)->trigger();
    }
    // Exactly one page was opened, with no error box, and the window stays open.
    QCOMPARE(openedPages, QList<QUrl> { QUrl(url) });
    QVERIFY(AppMessageBox::shown().isEmpty());
    QVERIFY(box->isVisible());
}

void TestAboutBox::license_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");

    QTest::newRow("no file") << QStringLiteral("none") << false;
    QTest::newRow("file") << QStringLiteral("file") << true;
    QTest::newRow("link to a file") << QStringLiteral("link") << true;
    QTest::newRow("link to nothing") << QStringLiteral("dangling") << false;
    QTest::newRow("folder of that name") << QStringLiteral("folder") << false;
}

void TestAboutBox::license()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);

    const QString path = licensePath();
    const QString target = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("licence-target.txt"));
    // The target is removed first, so in the "dangling" row the link points at nothing.
    QFile::remove(target);
    // "file" writes license.txt itself, "link" writes the target and links license.txt to it,
    // "dangling" links to the missing target and "folder" makes a directory of that name.
    if (kind == QLatin1String("file") || kind == QLatin1String("link")) {
        QFile f(kind == QLatin1String("file") ? path : target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Terms.\n");
    }
    if (kind == QLatin1String("link") || kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(target, path));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));

    auto* box = openBox();
    QVERIFY(box);
    box->findChild<QAction*>(QStringLiteral("LicensePrivacyPolicy1"))->trigger();
    // The target goes right after the trigger; cleanup removes the link.
    QFile::remove(target);

    // Only a readable file, whether direct or through a link, is opened; every other kind gives
    // one critical "File not found!" box.
    if (opens) {
        QCOMPARE(openedPages.size(), 1);
        // The whole path, blank included, as one file.
        QCOMPARE(openedPages[0].toLocalFile(), path);
        QVERIFY(AppMessageBox::shown().isEmpty());
    } else {
        QVERIFY(openedPages.isEmpty());
        const auto boxes = AppMessageBox::shown();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QStringLiteral("License"));
        QCOMPARE(boxes[0].text, QStringLiteral("File not found!"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    }
    QVERIFY(box->isVisible());
}

void TestAboutBox::drag_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");

    // The left and middle buttons drag the window from its background, panel, images and product
    // label. The right button never drags it, and neither the link label nor OK does.
    QTest::newRow("background, left") << QStringLiteral("AboutBox") << int(Qt::LeftButton) << true;
    QTest::newRow("background, middle") << QStringLiteral("AboutBox") << int(Qt::MiddleButton) << true;
    QTest::newRow("background, right") << QStringLiteral("AboutBox") << int(Qt::RightButton) << false;
    QTest::newRow("panel") << QStringLiteral("Panel1") << int(Qt::LeftButton) << true;
    QTest::newRow("icon") << QStringLiteral("Image1") << int(Qt::LeftButton) << true;
    QTest::newRow("banner, left") << QStringLiteral("Image2") << int(Qt::LeftButton) << true;
    QTest::newRow("banner, right") << QStringLiteral("Image2") << int(Qt::RightButton) << false;
    QTest::newRow("product label") << QStringLiteral("Label2") << int(Qt::MiddleButton) << true;
    QTest::newRow("link label") << QStringLiteral("Label5") << int(Qt::LeftButton) << false;
    QTest::newRow("OK button") << QStringLiteral("BitBtn1") << int(Qt::LeftButton) << false;
}

void TestAboutBox::drag()
{
    QFETCH(QString, widget);
    QFETCH(int, button);
    QFETCH(bool, moves);

    auto* box = openBox();
    QVERIFY(box);
    // The window itself is matched by its objectName, since findChild only searches its children.
    QWidget* w = widget == box->objectName() ? box : box->findChild<QWidget*>(widget);
    QVERIFY(w);
    const auto b = Qt::MouseButton(button);
    const QPoint start = box->pos();
    // The press is made 5 pixels into the widget, in screen coordinates.
    const QPoint grip = w->mapToGlobal(QPoint(5, 5));

    sendMouse(w, QEvent::MouseButtonPress, b, grip);
    sendMouse(w, QEvent::MouseMove, b, grip + QPoint(13, -7));
    // The window follows the mouse by exactly its offset from the press point.
    QCOMPARE(box->pos(), moves ? start + QPoint(13, -7) : start);
    sendMouse(w, QEvent::MouseMove, b, grip + QPoint(20, 30));
    QCOMPARE(box->pos(), moves ? start + QPoint(20, 30) : start);
    sendMouse(w, QEvent::MouseButtonRelease, b, grip + QPoint(20, 30));
    // After the release the mouse moves on its own.
    sendMouse(w, QEvent::MouseMove, Qt::NoButton, grip + QPoint(90, 90));
    // The move after the release leaves the window where the drag ended.
    QCOMPARE(box->pos(), moves ? start + QPoint(20, 30) : start);
    QCOMPARE(box->size(), QSize(446, 374));
    // A Label5 press opens nothing unless it ends as a click there.
    QVERIFY(openedPages.isEmpty());
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
