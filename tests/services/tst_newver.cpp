/*
 * Tests the update popup TNewVer, created either directly or through ShowUpdatePopup, against the
 * globals it reads: CurrentVersion, CurrentURL, CloseCountdown and AppProductName. Pages it opens
 * go through a page-opener hook that records them in m_opened, and the service host environment
 * variable fixes the fallback page. init resets those globals before each test, and cleanup
 * deletes any popup still alive through a QPointer that becomes null once the popup frees itself,
 * which several tests use to see it close. Controls are found by object name, with "NewVer"
 * standing for the popup window itself.
 */
#include "app/identity.h"
#include "platform/pageopener.h"
#include "services/check.h"
#include "services/newversion.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

class TestNewVer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void appearsAtTopRightOfPrimaryScreen();
    void linkText_data();
    void linkText();
    void linkColourFollowsTheMouse_data();
    void linkColourFollowsTheMouse();
    void closesOnTheEleventhTick();
    void linkClick_data();
    void linkClick();
    void closeButtonCloses();
    void drag_data();
    void drag();
    void doesNotTakeTheFocus();
    void createdOncePerRun();

private:
    // Builds a popup into m_popup and returns only once it has made itself visible.
    TNewVer* create();
    template <typename T = QWidget> T* child(const char* name)
    {
        // findChild searches only descendants, so the window itself is matched by name here.
        if (qstrcmp(name, "NewVer") == 0)
            return qobject_cast<T*>(m_popup.data());
        return m_popup->findChild<T*>(QLatin1String(name));
    }

    // Turns null when the popup deletes itself, which lets tests see self-closing; deleting the
    // null pointer in cleanup then does nothing.
    QPointer<TNewVer> m_popup;
    QList<QUrl> m_opened;
};

void TestNewVer::initTestCase()
{
    // linkClick's fallback rows expect a page on this host.
    qputenv("LUMETTA_SERVICE_HOST", "updates.example.net");
    platform::setPageOpenerForTesting([this](const QUrl& url) { m_opened.append(url); });
    AppProductName = QStringLiteral("Lumetta");
}

void TestNewVer::init()
{
    CurrentVersion = QStringLiteral("1.8");
    CurrentURL.clear();
    // closesOnTheEleventhTick counts down from this value.
    CloseCountdown = 11;
    m_opened.clear();
}

void TestNewVer::cleanup()
{
    delete m_popup;
}

TNewVer* TestNewVer::create()
{
    m_popup = new TNewVer;
    // It shows itself from its start timer.
    [&] { QTRY_VERIFY(m_popup->isVisible()); }();
    return m_popup;
}

void TestNewVer::appearsAtTopRightOfPrimaryScreen()
{
    m_popup = new TNewVer;
    // Hidden right after construction; it shows itself only later.
    QVERIFY(!m_popup->isVisible());
    QTRY_VERIFY(m_popup->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(m_popup->size(), QSize(320, 68));
    // A 5-pixel margin from the primary screen's top and right; right() is the last pixel column,
    // so on a screen 1920 wide starting at 0 the popup's right edge is column 1914.
    QCOMPARE(m_popup->frameGeometry().top(), screen.top() + 5);
    QCOMPARE(m_popup->frameGeometry().right(), screen.right() - 5);
    QVERIFY(m_popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(m_popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("UPDATE AVAILABLE"));
    // The expanding reveal ends with the whole window shown.
    QTRY_VERIFY(m_popup->mask().isEmpty());
}

void TestNewVer::linkText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("1.8") << QStringLiteral("Click to download Lumetta 1.8");
    QTest::newRow("as announced") << QStringLiteral("1.7.0") << QStringLiteral("Click to download Lumetta 1.7.0");
    // Together with the PlainText check, the tags show up literally instead of being rendered.
    QTest::newRow("markup shown as text")
        << QStringLiteral("<b>2.0</b>") << QStringLiteral("Click to download Lumetta <b>2.0</b>");
}

void TestNewVer::linkText()
{
    QFETCH(QString, version);
    QFETCH(QString, text);
    CurrentVersion = version;
    create();
    auto* link = child<QLabel>("Label2");
    QCOMPARE(link->text(), text);
    QCOMPARE(link->textFormat(), Qt::PlainText);
}

void TestNewVer::linkColourFollowsTheMouse_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("over");

    // Points inside the link count as over; w and h lie one past its last pixel, so the edge rows
    // are outside.
    QTest::newRow("top-left corner") << QStringLiteral("topleft") << true;
    QTest::newRow("middle") << QStringLiteral("middle") << true;
    QTest::newRow("last pixel inside") << QStringLiteral("bottomright") << true;
    QTest::newRow("right edge") << QStringLiteral("right") << false;
    QTest::newRow("bottom edge") << QStringLiteral("bottom") << false;
    QTest::newRow("left of it") << QStringLiteral("left") << false;
    QTest::newRow("on the heading") << QStringLiteral("heading") << false;
}

namespace {

// How many of the pixels the widget draws have exactly this colour.
int drawnPixels(QWidget* w, const QColor& colour)
{
    // grab renders the widget as shown, and RGB32 makes each pixel one QRgb word that can be read
    // straight from the scan line.
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == colour.rgb();
    }
    return count;
}

// The link is drawn in shown and not at all in hidden: its letters and underline give well over ten
// pixels of their full colour.
bool drawnIn(QWidget* link, const QColor& shown, const QColor& hidden)
{
    // More than 10 pixels keeps a few edge pixels that match by chance from counting, and zero
    // pixels in the other colour shows the old colour is gone.
    return drawnPixels(link, shown) > 10 && drawnPixels(link, hidden) == 0;
}

} // namespace

void TestNewVer::linkColourFollowsTheMouse()
{
    QFETCH(QString, where);
    QFETCH(bool, over);
    create();
    auto* link = child<QLabel>("Label2");
    const int w = link->width();
    const int h = link->height();
    // Link-local points; "heading" lies 8 pixels above the link, on the heading label.
    const QHash<QString, QPoint> points { { QStringLiteral("topleft"), { 0, 0 } },
                                          { QStringLiteral("middle"), { w / 2, h / 2 } },
                                          { QStringLiteral("bottomright"), { w - 1, h - 1 } },
                                          { QStringLiteral("right"), { w, h / 2 } },
                                          { QStringLiteral("bottom"), { w / 2, h } },
                                          { QStringLiteral("left"), { -1, h / 2 } },
                                          { QStringLiteral("heading"), { w / 2, -8 } } };
    // The link is expected to be drawn in Highlight under the mouse and in WindowText otherwise,
    // which can only be told apart when they differ.
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    QVERIFY(highlight != text);

    // Start from the opposite state, so the flip itself is seen.
    QCursor::setPos(link->mapToGlobal(over ? QPoint(w + 20, h + 20) : QPoint(w / 2, h / 2)));
    QTRY_VERIFY(over ? drawnIn(link, text, highlight) : drawnIn(link, highlight, text));
    QCursor::setPos(link->mapToGlobal(points.value(where)));
    // What the screen shows, not what the palette says.
    QTRY_VERIFY_WITH_TIMEOUT(over ? drawnIn(link, highlight, text) : drawnIn(link, text, highlight), 1000);
}

void TestNewVer::closesOnTheEleventhTick()
{
    create();
    auto* timer = child<QTimer>("TimerClose");
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
    timer->stop(); // the test delivers the ticks itself
    // Each tick delivered by hand lowers the shared countdown by one: tick 1 leaves 10 and tick 10
    // leaves 1.
    for (int tick = 1; tick <= 10; ++tick) {
        m_popup->TimerCloseTimer();
        QCOMPARE(CloseCountdown, 11 - tick);
    }
    QTest::qWait(200); // longer than the collapse: nothing may be closing yet
    QVERIFY(m_popup);
    QVERIFY(m_popup->isVisible());
    // The eleventh tick brings the countdown to 0, which starts the close.
    m_popup->TimerCloseTimer();
    QCOMPARE(CloseCountdown, 0);
    // Collapses first (still there at once), then closes and frees itself.
    QVERIFY(m_popup);
    QVERIFY(m_popup->isVisible());
    QTRY_VERIFY(m_popup.isNull());
    // Closing by countdown opens no page.
    QVERIFY(m_opened.isEmpty());
}

void TestNewVer::linkClick_data()
{
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("opened");

    QTest::newRow("http address") << QStringLiteral("http://dl.example.org/lumetta-1.8.zip")
                                  << QStringLiteral("http://dl.example.org/lumetta-1.8.zip");
    QTest::newRow("https address") << QStringLiteral("https://dl.example.org/lumetta-1.8.zip")
                                   << QStringLiteral("https://dl.example.org/lumetta-1.8.zip");
    // Empty and file-scheme addresses both fall back to the page on the service host set in
    // initTestCase.
    QTest::newRow("empty: home page") << QString() << QStringLiteral("http://updates.example.net");
    QTest::newRow("file url: home page") << QStringLiteral("file:///usr/bin/xterm")
                                         << QStringLiteral("http://updates.example.net");
}

void TestNewVer::linkClick()
{
    QFETCH(QString, announced);
    QFETCH(QString, opened);
    CurrentURL = announced;
    create();
    auto* link = child<QLabel>("Label2");
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    // Exactly one page is opened, at the expected address.
    QCOMPARE(m_opened, QList<QUrl> { QUrl(opened) });
    // Closed at once, without the collapse.
    QTRY_VERIFY(m_popup.isNull());
}

void TestNewVer::closeButtonCloses()
{
    CurrentURL = QStringLiteral("http://dl.example.org/x");
    create();
    auto* button = child<QPushButton>("Button1");
    // A 22 by 22 button that shows an icon and no visible text is checked for.
    QCOMPARE(button->size(), QSize(22, 22));
    QVERIFY(!button->icon().isNull());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(m_popup.isNull());
    QVERIFY(m_opened.isEmpty());
}

namespace {

// Sends a mouse event at a screen point to w, as the window system would deliver it.
void mouseAt(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint screen)
{
    // The local position comes from mapFromGlobal and the global one is passed as is, so the
    // popup's drag code gets consistent values whichever it reads.
    QMouseEvent event(type, QPointF(w->mapFromGlobal(screen)), QPointF(screen), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

void TestNewVer::drag_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<bool>("moves");

    // Columns are the control's object name, the button, the step per move and whether the window
    // follows; a right-button press, the link, the close button and the text panel must not drag.
    QTest::newRow("icon, left") << QByteArray("Image1") << int(Qt::LeftButton) << QPoint(-7, 3) << true;
    QTest::newRow("heading, middle") << QByteArray("Label1") << int(Qt::MiddleButton) << QPoint(-12, 25) << true;
    QTest::newRow("edge panel, left") << QByteArray("Panel1") << int(Qt::LeftButton) << QPoint(-30, 40) << true;
    QTest::newRow("button strip, left") << QByteArray("Panel3") << int(Qt::LeftButton) << QPoint(-5, 50) << true;
    QTest::newRow("window, left") << QByteArray("NewVer") << int(Qt::LeftButton) << QPoint(-9, 9) << true;
    QTest::newRow("icon, right") << QByteArray("Image1") << int(Qt::RightButton) << QPoint(-7, 3) << false;
    // The presses below end outside the control, so they click nothing either.
    QTest::newRow("link") << QByteArray("Label2") << int(Qt::LeftButton) << QPoint(-8, 40) << false;
    QTest::newRow("close button") << QByteArray("Button1") << int(Qt::LeftButton) << QPoint(-8, 40) << false;
    QTest::newRow("text area") << QByteArray("Panel2") << int(Qt::LeftButton) << QPoint(-8, 40) << false;
}

void TestNewVer::drag()
{
    QFETCH(QByteArray, control);
    QFETCH(int, button);
    QFETCH(QPoint, step);
    QFETCH(bool, moves);
    create();
    QWidget* w = child(control.constData());
    QVERIFY(w);
    const QPoint start = m_popup->pos();
    const auto b = Qt::MouseButton(button);
    // A point of the control that no other control covers.
    const QPoint local = control == "Panel1" ? QPoint(1, 1)
        : control == "Panel3"                ? QPoint(11, 40)
        : control == "NewVer"                ? QPoint(0, 0)
        : control == "Panel2"                ? QPoint(2, 60)
                                             : QPoint(w->width() / 2, w->height() / 2);
    // The press point in screen coordinates; every move below is measured from here.
    const QPoint press = w->mapToGlobal(local);
    mouseAt(w, QEvent::MouseButtonPress, b, b, press);
    // Two moves of one step each: a dragged window follows the mouse, so its position shifts by
    // twice the step, e.g. (-7, 3) gives (-14, 6).
    mouseAt(w, QEvent::MouseMove, Qt::NoButton, b, press + step);
    mouseAt(w, QEvent::MouseMove, Qt::NoButton, b, press + 2 * step);
    const QPoint end = moves ? start + 2 * step : start;
    QCOMPARE(m_popup->pos(), end);
    mouseAt(w, QEvent::MouseButtonRelease, b, Qt::NoButton, press + 2 * step);
    // After the release the mouse moves on its own again.
    mouseAt(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, press + 3 * step);
    // The position after release stays where the drag left it.
    QCOMPARE(m_popup->pos(), end);
    QVERIFY(m_popup);
    // No drag, not even one that starts on the link, opens a page.
    QVERIFY(m_opened.isEmpty());
}

void TestNewVer::doesNotTakeTheFocus()
{
    // A separate active window, so that any activation taken by the popup shows up in
    // activeWindow.
    QWidget main;
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    create();
    // Waits for the reveal to finish, so activation that happens late is also caught.
    QTRY_VERIFY(m_popup->mask().isEmpty());
    QCOMPARE(QApplication::activeWindow(), &main);
}

void TestNewVer::createdOncePerRun()
{
    // NewVer is the global popup pointer that ShowUpdatePopup fills; it starts out null here.
    QVERIFY(!NewVer);
    ShowUpdatePopup();
    QPointer<TNewVer> first = NewVer;
    QVERIFY(first);
    QTRY_VERIFY(first->isVisible());
    ShowUpdatePopup();
    // The second call reuses the popup that exists instead of making another.
    QCOMPARE(NewVer, first.data());
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Exactly one TNewVer among the top-level windows.
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<TNewVer*>(w); }), 1);
    first->close();
    // Closing frees the popup, and NewVer is cleared with it.
    QTRY_VERIFY(first.isNull());
    QVERIFY(!NewVer);
    ShowUpdatePopup();
    // Once a popup has been shown and closed, later calls create none for the rest of the run.
    QVERIFY(!NewVer);
}

QTEST_MAIN(TestNewVer)
#include "tst_newver.moc"
