/*
 * Runs platform::chooseDisplayPlatform over rows of the four environment values it reads and the
 * plugin name it should return, which is empty when Qt's own choice stands. The rows fit one rule.
 * A QT_QPA_PLATFORM the user has set always leaves the choice to Qt. Otherwise, an X display
 * together with a Wayland display or a wayland session type gives xcb, a Wayland display without
 * an X display gives wayland, and anything else is left to Qt.
 */
#include "platform/displayplatform.h"

#include <QTest>

// Which display server the program asks Qt for, from the session's environment alone.
class TestDisplayPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
};

void TestDisplayPlatform::choice_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("chosen");

    // none stands for an unset variable.
    const QByteArray none;
    const QByteArray qt; // empty: Qt's own choice stands
    QTest::newRow("X11 session") << none << QByteArray(":0") << QByteArray("x11") << none << qt;
    QTest::newRow("X server, no session type") << none << QByteArray(":0") << none << none << qt;
    QTest::newRow("Wayland with XWayland")
        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << none << QByteArray("xcb");
    QTest::newRow("compositor and X server, no session type")
        << QByteArray("wayland-1") << QByteArray(":1") << none << none << QByteArray("xcb");
    QTest::newRow("Wayland session type, X server only")
        << none << QByteArray(":0") << QByteArray("wayland") << none << QByteArray("xcb");
    QTest::newRow("Wayland without XWayland")
        << QByteArray("wayland-0") << none << QByteArray("wayland") << none << QByteArray("wayland");
    QTest::newRow("compositor only, no session type")
        << QByteArray("wayland-0") << none << none << none << QByteArray("wayland");
    QTest::newRow("compositor only, session type tty")
        << QByteArray("wayland-0") << none << QByteArray("tty") << none << QByteArray("wayland");
    // A wayland session type with neither display set leaves nothing to choose from.
    QTest::newRow("Wayland session type, no display at all") << none << none << QByteArray("wayland") << none << qt;
    QTest::newRow("nothing at all") << none << none << none << none << qt;
    QTest::newRow("console session") << none << none << QByteArray("tty") << none << qt;
    // In this row and those after it the user has set QT_QPA_PLATFORM, and the result is empty
    // whatever the session looks like.
    QTest::newRow("user's wayland with XWayland there")
        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << QByteArray("wayland") << qt;
    QTest::newRow("user's xcb without XWayland")
        << QByteArray("wayland-0") << none << QByteArray("wayland") << QByteArray("xcb") << qt;
    QTest::newRow("user's offscreen in a Wayland session")
        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << QByteArray("offscreen") << qt;
    QTest::newRow("user's offscreen in an X11 session")
        << none << QByteArray(":0") << QByteArray("x11") << QByteArray("offscreen") << qt;
}

void TestDisplayPlatform::choice()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, chosen);
    // The brace list passes the fetched values in column order.
    QCOMPARE(platform::chooseDisplayPlatform({ waylandDisplay, display, sessionType, qpaPlatform }), chosen);
}

QTEST_GUILESS_MAIN(TestDisplayPlatform)
#include "tst_displayplatform.moc"
