/*
 * Tests that both About commands of the main window, the About1 menu action and the ToolButton2
 * toolbar button, open the About window modally and return only after it closes. Each test queues
 * a zero-delay single shot and then triggers the command. The shot fires inside the About window's
 * loop, inspects the window and closes it, and the checks run after the command returns. Clicks go
 * through window handles so that the window system's blocking by a modal window takes effect. A
 * notice popup raised while About is open must still take clicks and close.
 */
#include "appformfixture.h"
#include "about/aboutbox.h"
#include "services/newversion.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace appformtest;

class TestAboutCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpTestModes(); }
    void init() { resetTestModes(); }
    void opensModallyAndFreesOnClose_data();
    void opensModallyAndFreesOnClose();
    void updatePopupStaysUsable();
};

void TestAboutCommands::opensModallyAndFreesOnClose_data()
{
    QTest::addColumn<QString>("command");

    QTest::newRow("Help, About...") << QStringLiteral("About1");
    QTest::newRow("toolbar About") << QStringLiteral("ToolButton2");
}

void TestAboutCommands::opensModallyAndFreesOnClose()
{
    QFETCH(QString, command);

    TAppForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(AppMessageBox::shown().size(), 0);

    // A click on "Add File" through the window system, where a modal window blocks it.
    auto* add = child<QToolButton>(&form, "ToolButton3");
    // Clicks the centre of "Add File" in form coordinates on the form's window, then processes
    // events so the click is delivered.
    const auto clickAdd = [&] {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, add->mapTo(&form, add->rect().center()));
        QCoreApplication::processEvents();
    };
    QPointer<TAboutBox> seen;
    bool mainWindowBlocked = false;
    QString caption;
    QString label2;
    QTimer::singleShot(0, &form, [&] {
        seen = AboutBox;
        if (!seen)
            return;
        clickAdd();
        // An unblocked "Add File" would record a file dialog request, so an empty list means the
        // modal window held the click back.
        mainWindowBlocked = FileDialogs::requests().isEmpty();
        caption = seen->windowTitle();
        label2 = seen->findChild<QLabel*>(QStringLiteral("Label2"))->text();
        QTest::mouseClick(seen->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    });
    // Either command blocks here until the single shot has closed the window.
    if (command == QLatin1String("About1"))
        child<QAction>(&form, "About1")->trigger();
    else
        QTest::mouseClick(child<QToolButton>(&form, "ToolButton2"), Qt::LeftButton);

    // The command returned only after the window closed, and the window is gone.
    QVERIFY(mainWindowBlocked);
    QCOMPARE(caption, QStringLiteral("About Lumetta"));
    QCOMPARE(label2, QStringLiteral("Lumetta 1.7"));
    QVERIFY(seen.isNull());
    QCOMPARE(AboutBox, nullptr);
    // The main window is enabled again once the About window is gone.
    QVERIFY(form.isEnabled());
    // The same click reaches the main window again.
    clickAdd();
    QCOMPARE(FileDialogs::requests().size(), 1);
}

void TestAboutCommands::updatePopupStaysUsable()
{
    TAppForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    bool aboutWasModal = false;
    bool popupClosed = false;
    QTimer::singleShot(0, &form, [&] {
        QPointer<TAboutBox> about = AboutBox;
        if (!about)
            return;
        aboutWasModal = QApplication::activeModalWidget() == about.data();
        // A lambda run at once, so that a failing QTRY_VERIFY returns only from this block and
        // about->close() still ends the modal loop.
        [&] {
            // A notice arrives while the About window is open.
            QPointer<TNewVer> popup = new TNewVer;
            QTRY_VERIFY(popup->isVisible());
            // An empty mask means none is set, so the click below can land anywhere on the popup.
            QTRY_VERIFY(popup->mask().isEmpty());
            // Through the window system, which holds back the input of windows that a modal window blocks.
            auto* close = popup->findChild<QPushButton*>(QStringLiteral("Button1"));
            QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, close->mapTo(popup, close->rect().center()));
            // The popup frees itself once closed.
            QTRY_VERIFY(popup.isNull());
            popupClosed = true;
        }();
        about->close();
    });
    child<QAction>(&form, "About1")->trigger();

    // Read only after the command returns, because the single shot sets both flags inside the
    // modal loop.
    QVERIFY(aboutWasModal);
    QVERIFY(popupClosed);
}

QTEST_MAIN(TestAboutCommands)
#include "tst_aboutcommands.moc"
