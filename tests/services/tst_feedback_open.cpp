/*
 * Checks that each main-window command opens the feedback window modally, blank and with the right
 * title, and that closing the window frees it. For each command the test opens the window twice
 * from one main window. A zero-delay timer, firing while the command's modal window is up,
 * inspects the active modal widget, leaves a dislike choice and draft text behind, and closes the
 * window. The second pass must still start blank.
 */
#include "app/appmessagebox.h"
#include "services/feedback.h"
#include "window/appform.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The main window's two commands that open the Feedback window.
class TestFeedbackOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Message boxes go into the recording that the final check reads.
    void initTestCase() { AppMessageBox::setTestMode(true); }
    void opensFromMainWindow_data();
    void opensFromMainWindow();
};

void TestFeedbackOpen::opensFromMainWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Help menu") << QStringLiteral("SendFeedback1");
    QTest::newRow("toolbar") << QStringLiteral("ToolButton1");
}

void TestFeedbackOpen::opensFromMainWindow()
{
    QFETCH(QString, command);
    TAppForm form;
    // AppForm points at this local window for the test and is reset to nullptr at the end, before
    // the local window is destroyed.
    AppForm = &form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Twice: the second opening is a new window and starts blank.
    for (int opening = 0; opening < 2; ++opening) {
        QPointer<TFeedbackForm> seen;
        bool blank = false;
        QString title;
        QTimer::singleShot(0, this, [&] {
            // The timer fires once the command has put up its modal window. If no modal window is
            // active, seen stays null and blank stays false, and the checks below fail.
            seen = qobject_cast<TFeedbackForm*>(QApplication::activeModalWidget());
            if (!seen)
                return;
            title = seen->windowTitle();
            auto* memo = seen->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            blank = memo->toPlainText().isEmpty() && seen->choice() == FeedbackChoice::None;
            // Leave something behind that the next opening must not show.
            seen->Image2Click();
            memo->setPlainText(QStringLiteral("draft"));
            seen->close();
        });
        // The Help menu entry is a QAction and is triggered directly; the toolbar entry is a
        // button and gets a real mouse click.
        if (command == QLatin1String("SendFeedback1"))
            form.findChild<QAction*>(command)->trigger();
        else
            QTest::mouseClick(form.findChild<QToolButton*>(command), Qt::LeftButton);
        QVERIFY(blank);
        QCOMPARE(title, QStringLiteral("Lumetta feedback"));
        // Closing freed it.
        QTRY_VERIFY(seen.isNull());
        // The global pointer is cleared once the window has gone.
        QVERIFY(!FeedbackForm);
    }
    QVERIFY(AppMessageBox::shown().isEmpty());
    AppForm = nullptr;
}

QTEST_MAIN(TestFeedbackOpen)
#include "tst_feedback_open.moc"
