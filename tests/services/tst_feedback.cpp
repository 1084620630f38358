/*
 * Drives the feedback window through its widgets against a local test service and checks what it
 * shows, beeps and sends. initTestCase starts the server, points the service host at it and turns
 * message boxes and the beep into recordings. init resets the server's modes, reply and all
 * recordings before each test, and cleanup deletes any form a test left behind. Tests build a form
 * with open, act on child widgets found by object name, and use send to press Send and collect the
 * single box that results. The server's request log and connection count show what went over the
 * wire.
 */
#include "app/appmessagebox.h"
#include "app/identity.h"
#include "platform/beep.h"
#include "services/choicepanel.h"
#include "services/feedback.h"
#include "services/newversion.h"
#include "services/serviceclient.h"
#include "testserviceserver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Fields = QList<QPair<QString, QString>>;
using Mode = TestServiceServer::Mode;

namespace {

// Texts the form must show for a delivered note and for a failed one. The CR pairs are compared
// literally, so any change to the form's line breaks fails these comparisons.
const QString SuccessText = QStringLiteral("Your feedback is received.\r\rThank you!");
const QString FailureText
    = QStringLiteral("Something went wrong. Your feedback could not be delivered.\r\rPlease try again later.");

// Returns the value of the first field called name, or an empty string when no field matches.
// present, when given, tells those two cases apart, since a field may also hold an empty value.
QString fieldValue(const Fields& fields, const QString& name, bool* present = nullptr)
{
    for (const auto& f : fields) {
        if (f.first == name) {
            if (present)
                *present = true;
            return f.second;
        }
    }
    if (present)
        *present = false;
    return QString();
}

// The colour covering most of a picture.
QRgb mostCommonColour(const QImage& image)
{
    // Alpha is forced to opaque before counting. Pixels that differ only in their alpha byte then
    // count as one colour and compare equal to the opaque palette colours.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    }
    // An empty image leaves best at 0. Because the comparison is strict, among equal counts the
    // colour met first in hash order wins.
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

// Counts the pixels equal to colour, ignoring alpha on both sides the same way mostCommonColour
// does, so a colour read from the palette matches grabbed RGB32 pixels.
int pixelsOfColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xFF000000) == (colour | 0xFF000000);
    }
    return n;
}

} // namespace

// Each private slot is a Qt Test case. A *_data slot feeds rows to the slot of the same name,
// which runs once per row with init before it and cleanup after it.
class TestFeedback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensBlank();
    void choosing_data();
    void choosing();
    void sendComposesTheNote_data();
    void sendComposesTheNote();
    void emptyNoteOnlyBeeps();
    void invalidEmailSendsNothing();
    void failureKeepsTheNoteAndSendsAgain_data();
    void failureKeepsTheNoteAndSendsAgain();
    void staysResponsiveWhileSending();
    void closingWhileSendingLeavesNoTrace();
    void enterInEmailSends();
    void escapeCloses_data();
    void escapeCloses();
    void memoHoldsAtMost10000Characters();
    void opensModallyAndFreesItself();
    void updatePopupStaysUsableMeanwhile();

private:
    // Creates and shows a form, stores it in m_form and waits until the window system has exposed
    // it.
    TFeedbackForm* open();
    void click(const QString& name);
    // Sends and waits for the outcome; returns the box shown.
    AppMessageBox::Shown send();

    // One local service serves the whole run. Its modes, reply and logs are reset in init, while
    // its host stays the same throughout.
    TestServiceServer m_server;
    // Guarded pointer: it becomes null when a form frees itself after a delivery or Escape, and
    // cleanup's delete is then a no-op.
    QPointer<TFeedbackForm> m_form;
    // Counts calls to the beep hook installed in initTestCase; init sets it back to zero.
    int m_beeps = 0;
};

void TestFeedback::initTestCase()
{
    // Every later step needs the server, so a failed start stops the run and reports the server's
    // own error text.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    // Set before any form exists so that every request goes to this server; the server's CA
    // certificates are handed to the service client for its HTTPS side.
    qputenv("LUMETTA_SERVICE_HOST", m_server.host().toUtf8());
    SetServiceTestCaCertificates(TestServiceServer::caCertificates());
    // In test mode boxes are recorded for AppMessageBox::shown, and the beep only increments
    // m_beeps.
    AppMessageBox::setTestMode(true);
    platform::setBeepForTesting([this] { ++m_beeps; });
    // Fixed identity values that the window title and the appname and version fields are compared
    // against.
    AppProductName = QStringLiteral("Lumetta");
    AppTitle = QStringLiteral("KESTRIX - Lumetta");
    AppVersion = QStringLiteral("1.7");
}

void TestFeedback::init()
{
    // Each test starts with both schemes answering "OK" and nothing recorded. Tests that want a
    // failure change the modes after this.
    m_server.clearRequests();
    m_server.setTlsMode(Mode::Answer);
    m_server.setPlainMode(Mode::Answer);
    m_server.setReply("OK");
    AppMessageBox::clearShown();
    m_beeps = 0;
}

void TestFeedback::cleanup()
{
    delete m_form;
}

TFeedbackForm* TestFeedback::open()
{
    m_form = new TFeedbackForm;
    m_form->show();
    // On failure QVERIFY returns from the enclosing function, which cannot compile in a function
    // returning a value. The lambda gives it a void function to leave, so the failure is still
    // recorded and open carries on.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(m_form)); }();
    return m_form;
}

void TestFeedback::click(const QString& name)
{
    // Clicks the centre of the child with that object name; a missing name fails with the name as
    // the message.
    auto* w = m_form->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

AppMessageBox::Shown TestFeedback::send()
{
    // The spy is attached before the click, so a signal emitted during the click itself is also
    // caught.
    QSignalSpy finished(m_form.data(), &TFeedbackForm::sendFinished);
    click(QStringLiteral("BitBtn1"));
    // Bounded wait of 15 s; the lambda is there for the same reason as in open.
    [&] { QVERIFY(finished.wait(15000)); }();
    const auto shown = AppMessageBox::shown();
    // Exactly one box is expected per send. Clearing afterwards lets a later send in the same test
    // be counted on its own, as failureKeepsTheNoteAndSendsAgain does.
    [&] { QCOMPARE(shown.size(), 1); }();
    AppMessageBox::clearShown();
    // value(0) returns a default box when none was shown, after the comparison above has already
    // recorded the failure.
    return shown.value(0);
}

void TestFeedback::opensBlank()
{
    open();
    // A fresh window has the product name in its title, a fixed size, set captions, Send as the
    // default button, a 100-character cap on the e-mail box, no choice and the focus in the memo.
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Lumetta feedback"));
    QCOMPARE(m_form->size(), QSize(525, 326));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("We would really appreciate your feedback."));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("What did you like or dislike?"));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Include my e-mail:"));
    QCOMPARE(m_form->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->text(), QStringLiteral("Send"));
    QVERIFY(m_form->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->isDefault());
    QCOMPARE(m_form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->maxLength(), 100);
    QCOMPARE(m_form->choice(), FeedbackChoice::None);
    QCOMPARE(QApplication::focusWidget(), m_form->findChild<QWidget*>(QStringLiteral("Memo1")));
}

void TestFeedback::choosing_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("choice");

    // The rows cover panels and face images as click targets, a later click replacing an earlier
    // choice, and a second click on the chosen panel leaving it chosen.
    QTest::newRow("like panel") << QStringList { QStringLiteral("Panel4") } << int(FeedbackChoice::Like);
    QTest::newRow("laughing face") << QStringList { QStringLiteral("Image1") } << int(FeedbackChoice::Like);
    QTest::newRow("sad face") << QStringList { QStringLiteral("Image2") } << int(FeedbackChoice::Dislike);
    QTest::newRow("like, then dislike") << QStringList { QStringLiteral("Panel4"), QStringLiteral("Panel5") }
                                        << int(FeedbackChoice::Dislike);
    QTest::newRow("dislike, then laughing face")
        << QStringList { QStringLiteral("Panel5"), QStringLiteral("Image1") } << int(FeedbackChoice::Like);
    QTest::newRow("chosen again stays chosen")
        << QStringList { QStringLiteral("Panel4"), QStringLiteral("Panel4") } << int(FeedbackChoice::Like);
}

void TestFeedback::choosing()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, choice);
    open();
    for (const QString& name : clicks)
        click(name);
    QCOMPARE(int(m_form->choice()), choice);

    // What is drawn: the chosen panel in the selection colours, the other in the button colours.
    const QPalette app = QApplication::palette();
    auto* like = m_form->findChild<ChoicePanel*>(QStringLiteral("Panel4"));
    auto* dislike = m_form->findChild<ChoicePanel*>(QStringLiteral("Panel5"));
    for (ChoicePanel* panel : { like, dislike }) {
        // True for the panel matching the expected choice. With Dislike expected, the like panel
        // gives (true == false), which is false, and the dislike panel gives (false == false),
        // which is true.
        const bool chosen = (panel == like) == (choice == int(FeedbackChoice::Like));
        // Cut from the whole window: a grab of the panel alone would paint its background whatever it draws.
        const QRect area(panel->mapTo(m_form.data(), QPoint(0, 0)), panel->size());
        // RGB32 drops alpha, so pixel values line up with palette colours.
        const QImage drawn = m_form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        // The background is taken to be the colour covering most of the panel's area.
        QCOMPARE(QColor(mostCommonColour(drawn)), app.color(chosen ? QPalette::Highlight : QPalette::Button));
        // The caption in the middle, in the text colour that goes with that background.
        const QImage caption
            = drawn.copy(drawn.width() * 3 / 10, drawn.height() / 4, drawn.width() * 4 / 10, drawn.height() / 2);
        // The caption crop above is the middle 40% by 50% of the panel; for a 100 by 40 panel it
        // is the 40 by 20 rectangle at (30, 10). More than ten pixels in the expected text colour
        // show the caption is drawn, and none in the other text colour shows it is not in the
        // wrong one.
        const QRgb text = app.color(chosen ? QPalette::HighlightedText : QPalette::WindowText).rgb();
        const QRgb otherText = app.color(chosen ? QPalette::WindowText : QPalette::HighlightedText).rgb();
        QVERIFY2(pixelsOfColour(caption, text) > 10, qPrintable(panel->objectName()));
        QCOMPARE(pixelsOfColour(caption, otherText), 0);
        // A chosen panel also looks pressed in.
        QCOMPARE(panel->frameShadow(), chosen ? QFrame::Sunken : QFrame::Raised);
    }
}

void TestFeedback::sendComposesTheNote_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("memo"); // typed; "\n" is Enter
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("sentEmail"); // empty: no e-mail field

    // Expected feedback starts with the choice sentence and a single CR when a panel was chosen.
    // The memo is trimmed at its two ends and its line breaks are sent as CR LF. In the second row
    // the memo is typed as "  ", "Too slow on big files.", "Please fix. ", "" and "", and only the
    // middle two lines survive.
    QTest::newRow("like only") << QStringList { QStringLiteral("Panel4") } << QString() << QString()
                               << QStringLiteral("I like it!\r") << QString();
    QTest::newRow("dislike and two lines")
        << QStringList { QStringLiteral("Panel5") } << QStringLiteral("  \nToo slow on big files.\nPlease fix. \n\n")
        << QString() << QStringLiteral("I dislike it!\rToo slow on big files.\r\nPlease fix.") << QString();
    QTest::newRow("like then dislike sends dislike")
        << QStringList { QStringLiteral("Panel4"), QStringLiteral("Image2") } << QStringLiteral("hm") << QString()
        << QStringLiteral("I dislike it!\rhm") << QString();
    QTest::newRow("memo only, e-mail trimmed")
        << QStringList {} << QStringLiteral("Nice.") << QStringLiteral("  ann.lee+x@mail.example.org ")
        << QStringLiteral("Nice.") << QStringLiteral("ann.lee+x@mail.example.org");
    QTest::newRow("e-mail of blanks is no e-mail")
        << QStringList { QStringLiteral("Panel4") } << QString() << QStringLiteral("    ")
        << QStringLiteral("I like it!\r") << QString();
}

void TestFeedback::sendComposesTheNote()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, memo);
    QFETCH(QString, email);
    QFETCH(QString, feedback);
    QFETCH(QString, sentEmail);
    open();
    for (const QString& name : clicks)
        click(name);
    auto* memoBox = m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    // Each piece is typed, with a Return key between pieces. An empty memo still gives one empty
    // piece, which types nothing.
    const QStringList lines = memo.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(memoBox, Qt::Key_Return);
        QTest::keyClicks(memoBox, lines[i]);
    }
    QTest::keyClicks(m_form->findChild<QLineEdit*>(QStringLiteral("Edit1")), email);

    // Held separately because a delivered note frees the form, and this guarded pointer turns null
    // when that happens.
    QPointer<TFeedbackForm> form = m_form;
    const AppMessageBox::Shown box = send();
    QCOMPARE(box.caption, QStringLiteral("Success"));
    QCOMPARE(box.text, SuccessText);
    QCOMPARE(box.icon, QMessageBox::Information);
    // A delivered note closes and frees the window.
    QTRY_VERIFY(form.isNull());

    const QList<TestHttpRequest> got = m_server.requests();
    QCOMPARE(got.size(), 1);
    // The first attempt goes over HTTPS when that scheme answers.
    QVERIFY(got[0].secure);
    // The fields are compared as an ordered list, with email last and present only when the
    // trimmed box was not empty.
    Fields expected { { QStringLiteral("cmd"), QStringLiteral("feedback") },
                      { QStringLiteral("appname"), QStringLiteral("KESTRIX - Lumetta") },
                      { QStringLiteral("version"), QStringLiteral("1.7") },
                      { QStringLiteral("feedback"), feedback } };
    if (!sentEmail.isEmpty())
        expected.append({ QStringLiteral("email"), sentEmail });
    QCOMPARE(got[0].formFields(), expected);
}

void TestFeedback::emptyNoteOnlyBeeps()
{
    // Blanks on two lines with no choice compose to an empty note. Send then beeps once, shows
    // nothing, opens no connection and leaves the form open.
    open();
    auto* memoBox = m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QTest::keyClicks(memoBox, QStringLiteral("   "));
    QTest::keyClick(memoBox, Qt::Key_Return);
    QTest::keyClicks(memoBox, QStringLiteral("  "));
    // The e-mail is not even looked at.
    QTest::keyClicks(m_form->findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("not an address"));
    click(QStringLiteral("BitBtn1"));
    QCOMPARE(m_beeps, 1);
    QVERIFY(!m_form->isSending());
    QVERIFY(AppMessageBox::shown().isEmpty());
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_server.connectionCount(), 0);
}

void TestFeedback::invalidEmailSendsNothing()
{
    // The address is trimmed before it is checked, so the blanks around it are not what fails it;
    // a domain with a single label is refused. The form keeps the box's text exactly as typed.
    open();
    click(QStringLiteral("Panel5"));
    QTest::keyClicks(m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), QStringLiteral("Crashes."));
    QTest::keyClicks(m_form->findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral(" ann@localhost "));
    click(QStringLiteral("BitBtn1"));
    QVERIFY(!m_form->isSending());
    const auto shown = AppMessageBox::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QStringLiteral("Failure"));
    QCOMPARE(shown[0].text, QStringLiteral("Invalid e-mail address!"));
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    // An invalid address produces a box, not a beep.
    QCOMPARE(m_beeps, 0);
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->choice(), FeedbackChoice::Dislike);
    QCOMPARE(m_form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral(" ann@localhost "));
    QCOMPARE(m_server.connectionCount(), 0);
}

void TestFeedback::failureKeepsTheNoteAndSendsAgain_data()
{
    // Modes travel as ints and are cast back to TestServiceServer::Mode in the test.
    QTest::addColumn<int>("tls");
    QTest::addColumn<int>("plain");
    QTest::addColumn<QByteArray>("reply");

    // A reply is accepted only when it is exactly "OK", so lower-case "ok" fails like the error
    // text. The last row refuses both HTTPS and plain HTTP connections.
    QTest::newRow("reply not OK") << int(Mode::Answer) << int(Mode::Answer) << QByteArray("ERROR: try later");
    QTest::newRow("ok in lower case") << int(Mode::Answer) << int(Mode::Answer) << QByteArray("ok");
    QTest::newRow("both schemes down") << int(Mode::Refuse) << int(Mode::Refuse) << QByteArray("OK");
}

void TestFeedback::failureKeepsTheNoteAndSendsAgain()
{
    QFETCH(int, tls);
    QFETCH(int, plain);
    QFETCH(QByteArray, reply);
    m_server.setTlsMode(Mode(tls));
    m_server.setPlainMode(Mode(plain));
    m_server.setReply(reply);
    open();
    click(QStringLiteral("Panel4"));
    QTest::keyClicks(m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), QStringLiteral("Works well"));
    QTest::keyClicks(m_form->findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("ann@example.com"));

    // A failure keeps the window open with the choice, memo and e-mail untouched and Send enabled
    // again.
    const AppMessageBox::Shown box = send();
    QCOMPARE(box.caption, QStringLiteral("Failure"));
    QCOMPARE(box.text, FailureText);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY(m_form);
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->choice(), FeedbackChoice::Like);
    QCOMPARE(m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(), QStringLiteral("Works well"));
    QCOMPARE(m_form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("ann@example.com"));
    QVERIFY(m_form->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->isEnabled());

    // The service is back: the same note goes out again.
    const QList<TestHttpRequest> before = m_server.requests();
    // Only HTTPS is turned back on. Plain HTTP keeps its row's mode, which does not matter once
    // HTTPS answers.
    m_server.clearRequests();
    m_server.setTlsMode(Mode::Answer);
    m_server.setReply("OK");
    QPointer<TFeedbackForm> form = m_form;
    QCOMPARE(send().caption, QStringLiteral("Success"));
    QTRY_VERIFY(form.isNull());
    const QList<TestHttpRequest> after = m_server.requests();
    QCOMPARE(after.size(), 1);
    QCOMPARE(fieldValue(after[0].formFields(), QStringLiteral("feedback")), QStringLiteral("I like it!\rWorks well"));
    QCOMPARE(fieldValue(after[0].formFields(), QStringLiteral("email")), QStringLiteral("ann@example.com"));
    // With both schemes refused no request was logged, so before is empty. Only the other rows
    // compare the resent fields with the failed ones.
    if (!before.isEmpty())
        QCOMPARE(after[0].formFields(), before.last().formFields());
}

void TestFeedback::staysResponsiveWhileSending()
{
    // HTTPS never answers: the window waits out its time-out and then succeeds over plain HTTP.
    m_server.setTlsMode(Mode::Silent);
    open();
    QTest::keyClicks(m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), QStringLiteral("x"));
    auto* sendButton = m_form->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QPointer<TFeedbackForm> form = m_form;
    QSignalSpy finished(m_form.data(), &TFeedbackForm::sendFinished);
    click(QStringLiteral("BitBtn1"));
    // Right after the click the send is under way: Send is disabled and a busy cursor overrides
    // the application's cursor.
    QVERIFY(m_form->isSending());
    QVERIFY(!sendButton->isEnabled());
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // The window keeps handling input meanwhile.
    QTest::keyClicks(m_form->findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("typed"));
    QCOMPARE(m_form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("typed"));
    QVERIFY(finished.wait(15000));
    // sendFinished's first argument is true for a delivered note.
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // The override cursor is removed once the send ends.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(AppMessageBox::shown().size(), 1);
    QCOMPARE(AppMessageBox::shown()[0].caption, QStringLiteral("Success"));
    QTRY_VERIFY(form.isNull());
    QCOMPARE(m_server.requests().size(), 1);
    // The one logged request came over plain HTTP; the silent HTTPS attempt logged none.
    QVERIFY(!m_server.requests()[0].secure);
}

void TestFeedback::closingWhileSendingLeavesNoTrace()
{
    // HTTPS never answers; plain HTTP would take the note once that try has timed out.
    m_server.setTlsMode(Mode::Silent);
    open();
    QTest::keyClicks(m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), QStringLiteral("x"));
    QPointer<TFeedbackForm> form = m_form;
    click(QStringLiteral("BitBtn1"));
    QVERIFY(m_form->isSending());
    QVERIFY(QApplication::overrideCursor());
    // Waits until the HTTPS attempt has connected, so that Escape lands in the middle of the send
    // and not before it.
    QTRY_COMPARE(m_server.connectionCount(), 1);

    QTest::keyClick(m_form->findChild<QWidget*>(QStringLiteral("Memo1")), Qt::Key_Escape);
    // The form may first only hide; either way it must be out of sight before the cursor is
    // checked.
    QTRY_VERIFY(form.isNull() || !form->isVisible());
    QTRY_VERIFY(!QApplication::overrideCursor());
    // Had the note gone on, the plain try would have answered by now and a box would have appeared.
    QTest::qWait(ServiceTimeoutMs + 1500);
    QVERIFY(AppMessageBox::shown().isEmpty());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(m_server.requests().isEmpty());
    // Still one connection, which means the plain HTTP attempt never started after the close.
    QCOMPARE(m_server.connectionCount(), 1);
    QVERIFY(form.isNull());
}

void TestFeedback::enterInEmailSends()
{
    open();
    // No choice is made, so the feedback sent is the memo alone.
    QTest::keyClicks(m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), QStringLiteral("Hi"));
    auto* email = m_form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    email->setFocus();
    QSignalSpy finished(m_form.data(), &TFeedbackForm::sendFinished);
    // Return in the one-line e-mail box must start the send, just as a click on Send does.
    QTest::keyClick(email, Qt::Key_Return);
    QVERIFY(finished.wait(15000));
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(fieldValue(m_server.requests()[0].formFields(), QStringLiteral("feedback")), QStringLiteral("Hi"));
}

void TestFeedback::escapeCloses_data()
{
    // Escape is tried with the focus in each of the three controls.
    QTest::addColumn<QString>("control");
    QTest::newRow("memo") << QStringLiteral("Memo1");
    QTest::newRow("e-mail box") << QStringLiteral("Edit1");
    QTest::newRow("Send") << QStringLiteral("BitBtn1");
}

void TestFeedback::escapeCloses()
{
    QFETCH(QString, control);
    open();
    // A choice and unsent text are set first, so the reopening below can show that they were
    // dropped.
    click(QStringLiteral("Panel4"));
    QTest::keyClicks(m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), QStringLiteral("unsent"));
    QPointer<TFeedbackForm> form = m_form;
    auto* w = m_form->findChild<QWidget*>(control);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Escape);
    // Escape frees the form without sending anything or showing any box.
    QTRY_VERIFY(form.isNull());
    QCOMPARE(m_server.connectionCount(), 0);
    QVERIFY(AppMessageBox::shown().isEmpty());

    // The next opening is blank.
    open();
    QCOMPARE(m_form->choice(), FeedbackChoice::None);
    QVERIFY(m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().isEmpty());
}

void TestFeedback::memoHoldsAtMost10000Characters()
{
    open();
    auto* memoBox = m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    // Worked case: 9990 characters plus a 16-character insert keeps only the first 10 characters
    // of the insert, reaching exactly 10000. Typing one more character then changes nothing.
    memoBox->insertPlainText(QString(9990, QLatin1Char('a')));
    memoBox->insertPlainText(QStringLiteral("0123456789ABCDEF"));
    QCOMPARE(memoBox->toPlainText(), QString(9990, QLatin1Char('a')) + QStringLiteral("0123456789"));
    QTest::keyClicks(memoBox, QStringLiteral("z"));
    QCOMPARE(memoBox->toPlainText().size(), 10000);
}

void TestFeedback::opensModallyAndFreesItself()
{
    QWidget owner;
    auto* ownerButton = new QPushButton(QStringLiteral("owner's"), &owner);
    QSignalSpy ownerClicks(ownerButton, &QPushButton::clicked);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // A click on the owner through the window system, where a modal window blocks it.
    const auto clickOwner = [&] {
        QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, ownerButton->geometry().center());
        QCoreApplication::processEvents();
    };
    // clicksWhileOpen starts at -1, so if the timer never fires the comparison with 0 fails.
    bool opened = false;
    int clicksWhileOpen = -1;
    // ShowFeedbackForm does not return until the form is closed, so the test acts from a
    // zero-delay timer that fires inside it. The timer checks that the form is shown, clicks the
    // owner, counts the clicks that got through and closes the form with Escape.
    QTimer::singleShot(0, this, [&] {
        // FeedbackForm points at the form while it is open and is null once the form has gone.
        auto* form = FeedbackForm;
        opened = form && form->isVisible();
        clickOwner();
        clicksWhileOpen = int(ownerClicks.size());
        if (form)
            QTest::keyClick(form->findChild<QWidget*>(QStringLiteral("Memo1")), Qt::Key_Escape);
    });
    ShowFeedbackForm(&owner);
    QVERIFY(opened);
    QCOMPARE(clicksWhileOpen, 0);
    // The form frees itself after closing and is not left behind as a child of the owner.
    QTRY_VERIFY(!FeedbackForm);
    QVERIFY(owner.findChildren<TFeedbackForm*>().isEmpty());
    // Once it is gone the owner takes the same click.
    clickOwner();
    QCOMPARE(ownerClicks.size(), 1);
}

void TestFeedback::updatePopupStaysUsableMeanwhile()
{
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // Stays false if the popup never becomes fully revealed, or if its button does not free it
    // within 1 s.
    bool popupClosed = false;
    // The update popup is created from inside ShowFeedbackForm's wait, while the modal feedback
    // window is open.
    QTimer::singleShot(0, this, [&] {
        QPointer<TNewVer> popup = new TNewVer;
        // Fully revealed: clicks outside the revealed part do not reach it.
        if (QTest::qWaitFor([&] { return popup->isVisible() && popup->mask().isEmpty(); })) {
            // A click through the window system, where modal blocking applies.
            auto* close = popup->findChild<QWidget*>(QStringLiteral("Button1"));
            QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, close->mapTo(popup, close->rect().center()));
            popupClosed = QTest::qWaitFor([&] { return popup.isNull(); }, 1000);
        }
        // Deleting through the guarded pointer does nothing if the popup already freed itself.
        // Closing the feedback form then lets ShowFeedbackForm return.
        delete popup;
        FeedbackForm->close();
    });
    ShowFeedbackForm(&owner);
    QVERIFY(popupClosed);
}

// QTEST_MAIN creates the application object the widgets need and runs the private slots in order.
QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
