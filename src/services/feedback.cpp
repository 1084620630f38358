/*
 * A feedback dialog with a fixed layout: two choice panels, a comment memo, an e-mail line and
 * Send, where choosing one panel unchooses the other. Send builds the note and fields with the
 * feedbacknote functions and checks any e-mail given. It then starts a FeedbackPost and waits for
 * its finished signal, showing a box and closing on success. setBusy keeps Send disabled and the
 * override cursor balanced while a post runs. FeedbackForm points at the window from construction
 * until its destruction.
 */
#include "feedback.h"

#include "app/appmessagebox.h"
#include "app/identity.h"
#include "app/servicehost.h"
#include "app/windowfont.h"
#include "choicepanel.h"
#include "emailcheck.h"
#include "feedbackpost.h"
#include "platform/beep.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

// Cleared by the destructor only if it still points at that window, so freeing an older window
// never forgets a newer one.
TFeedbackForm* FeedbackForm = nullptr;

static void initFeedbackArtwork()
{
    // The artwork lives in a static library; its registration must be pulled in explicitly.
    Q_INIT_RESOURCE(services);
}

namespace {

// Memo limit in characters, enforced by limitMemo; the e-mail limit is set on the line edit.
constexpr int MemoMaxLength = 10000;
constexpr int EmailMaxLength = 100;

// Puts the 32×32 icon in the panel's top-left corner, drawn at the panel's pixel ratio; the
// transparent background lets the chosen colour show behind it, and the panel as parent frees it.
QLabel* face(const QString& name, const QString& resource, QWidget* panel)
{
    auto* image = new QLabel(panel);
    image->setObjectName(name);
    image->setPixmap(QIcon(resource).pixmap(QSize(32, 32), panel->devicePixelRatio()));
    image->setScaledContents(true);
    image->setAttribute(Qt::WA_TranslucentBackground);
    image->setGeometry(4, 4, 32, 32);
    return image;
}

} // namespace

// CustomizeWindowHint drops the default decorations, so only the title, system menu and close
// button listed here appear.
TFeedbackForm::TFeedbackForm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    initFeedbackArtwork();
    setObjectName(QStringLiteral("FeedbackForm"));
    // Every close frees the window, so each opening starts blank.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WindowFont(11));
    setFixedSize(525, 326);

    // No outer margins or spacing; each row sets its own 3 px inner margins.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(46);
    auto* choices = new QHBoxLayout(Panel3);
    choices->setContentsMargins(3, 3, 3, 3);
    choices->setSpacing(6);
    Panel4 = new ChoicePanel(tr("I like it!"), Panel3);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel5 = new ChoicePanel(tr("I dislike it!"), Panel3);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    for (ChoicePanel* panel : { Panel4, Panel5 }) {
        panel->setFont(WindowFont(16));
        panel->setFixedHeight(40);
        choices->addWidget(panel);
    }
    Image1 = face(QStringLiteral("Image1"), QStringLiteral(":/services/like.svg"), Panel4);
    Image2 = face(QStringLiteral("Image2"), QStringLiteral(":/services/dislike.svg"), Panel5);
    connect(Panel4, &ChoicePanel::clicked, this, &TFeedbackForm::Image1Click);
    connect(Panel5, &ChoicePanel::clicked, this, &TFeedbackForm::Image2Click);
    layout->addWidget(Panel3);

    Label1 = new QLabel(tr("We would really appreciate your feedback."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(WindowFont(16));
    layout->addWidget(Label1);

    Label2 = new QLabel(tr("What did you like or dislike?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(WindowFont(13, true));
    layout->addWidget(Label2);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(WindowFont(13));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the e-mail box; Enter starts a new line.
    Memo1->setTabChangesFocus(true);
    Label2->setBuddy(Memo1); // screen readers name the box after its caption
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFeedbackForm::limitMemo);
    auto* memoBox = new QVBoxLayout;
    memoBox->setContentsMargins(3, 3, 3, 3);
    memoBox->addWidget(Memo1);
    // Stretch 1: the memo takes all the height the fixed-height rows leave.
    layout->addLayout(memoBox, 1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(30);
    auto* emailRow = new QHBoxLayout(Panel1);
    emailRow->setContentsMargins(3, 3, 3, 3);
    Label3 = new QLabel(tr("Include my e-mail:"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(WindowFont(13));
    Label3->setAlignment(Qt::AlignCenter);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(WindowFont(13));
    Label3->setBuddy(Edit1);
    Edit1->setMaxLength(EmailMaxLength);
    emailRow->addWidget(Label3);
    emailRow->addWidget(Edit1, 1);
    layout->addWidget(Panel1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(40);
    auto* buttonRow = new QHBoxLayout(Panel2);
    buttonRow->setContentsMargins(3, 3, 3, 3);
    buttonRow->addStretch(1);
    BitBtn1 = new QPushButton(tr("Send"), Panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFont(WindowFont(13, true));
    BitBtn1->setIcon(QIcon(QStringLiteral(":/services/envelope.svg")));
    BitBtn1->setIconSize(QSize(16, 16));
    BitBtn1->setFixedSize(180, 34);
    // Enter in the e-mail box presses Send.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TFeedbackForm::BitBtn1Click);
    buttonRow->addWidget(BitBtn1);
    layout->addWidget(Panel2);

    setTabOrder(Panel4, Panel5);
    setTabOrder(Panel5, Memo1);
    setTabOrder(Memo1, Edit1);
    setTabOrder(Edit1, BitBtn1);
    // Escape in any of these three closes the window through eventFilter.
    for (QWidget* w : { static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(BitBtn1) })
        w->installEventFilter(this);
    Memo1->setFocus();

    m_post = new FeedbackPost(this);
    connect(m_post, &FeedbackPost::finished, this, &TFeedbackForm::postFinished);

    FormCreate();

    // Centred on the screen that holds the owner.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Example: on a 1920×1040 available area at the origin, centre (959,519) minus the window's
    // centre (262,162) puts the window at (697,357).
    if (screen)
        move(screen->availableGeometry().center() - rect().center());

    FeedbackForm = this;
}

TFeedbackForm::~TFeedbackForm()
{
    // A send still running leaves the override cursor set; this restores it so the application
    // cursor does not stay busy after the window goes.
    setBusy(false);
    if (FeedbackForm == this)
        FeedbackForm = nullptr;
}

void TFeedbackForm::FormCreate()
{
    setWindowTitle(tr("%1 feedback").arg(AppProductName));
}

// At most one panel is chosen, since each click handler unchooses the other.
FeedbackChoice TFeedbackForm::choice() const
{
    if (Panel4->isChosen())
        return FeedbackChoice::Like;
    if (Panel5->isChosen())
        return FeedbackChoice::Dislike;
    return FeedbackChoice::None;
}

bool TFeedbackForm::isSending() const
{
    return m_post->isRunning();
}

// The isChosen checks skip repainting a panel that is already in the wanted state.
void TFeedbackForm::Image1Click()
{
    if (!Panel4->isChosen())
        Panel4->setChosen(true);
    if (Panel5->isChosen())
        Panel5->setChosen(false);
}

void TFeedbackForm::Image2Click()
{
    if (!Panel5->isChosen())
        Panel5->setChosen(true);
    if (Panel4->isChosen())
        Panel4->setChosen(false);
}

// Order: a send in progress ignores the click; an empty note, no choice and a blank memo, only
// beeps; an e-mail must match the pattern, while an empty one is allowed and left out of the
// fields.
void TFeedbackForm::BitBtn1Click()
{
    if (isSending())
        return;
    const QString feedback = ComposeFeedback(choice(), Memo1->toPlainText());
    if (feedback.isEmpty()) {
        platform::messageBeep();
        return;
    }
    const QString email = FeedbackEmail(Edit1->text());
    if (!email.isEmpty() && !IsValidEmail(email)) {
        AppMessageBox::show(this, tr("Failure"), tr("Invalid e-mail address!"), QMessageBox::Critical);
        return;
    }
    setBusy(true);
    m_post->start(FeedbackFields(feedback, email), MakerHost());
}

// On failure the window stays open with its text, so the user can press Send again.
void TFeedbackForm::postFinished(bool delivered)
{
    setBusy(false);
    if (delivered) {
        AppMessageBox::show(this, tr("Success"), tr("Your feedback is received.\r\rThank you!"),
                            QMessageBox::Information);
        Q_EMIT sendFinished(true);
        close();
        return;
    }
    AppMessageBox::show(this, tr("Failure"),
                        tr("Something went wrong. Your feedback could not be delivered.\r\r"
                           "Please try again later."),
                        QMessageBox::Critical);
    Q_EMIT sendFinished(false);
}

// m_busyCursor pairs each override with one restore; two setBusy(true) calls would otherwise push
// two cursors, and one restore would leave the busy cursor showing.
void TFeedbackForm::setBusy(bool busy)
{
    // Send waits for the answer; the rest of the window stays usable, and closing abandons the post.
    if (BitBtn1)
        BitBtn1->setEnabled(!busy);
    if (busy == m_busyCursor)
        return;
    m_busyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

// characterCount includes the document's final paragraph separator, hence the minus one.
void TFeedbackForm::limitMemo()
{
    const int length = Memo1->document()->characterCount() - 1;
    if (length <= MemoMaxLength)
        return;
    // Drop what went over the limit from the text just typed or pasted, which ends at the cursor.
    const int excess = length - MemoMaxLength;
    QTextCursor cursor = Memo1->textCursor();
    // Example: 10000 characters, 50 pasted ending at position 350 gives length 10050 and excess
    // 50, removing 300..350, the paste; with the cursor before position 50, the last 50 characters
    // go. The removal fires textChanged again, which now returns early.
    const int end = cursor.position() >= excess ? cursor.position() : length;
    cursor.setPosition(end);
    cursor.setPosition(end - excess, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    Memo1->setTextCursor(cursor);
}

bool TFeedbackForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// exec runs its own loop until the window closes; the form is not touched afterwards, since
// WA_DeleteOnClose frees it once closed.
void ShowFeedbackForm(QWidget* owner)
{
    auto* form = new TFeedbackForm(owner);
    // Blocks the owner only: the update popup stays clickable while the note is written.
    if (owner)
        form->setWindowModality(Qt::WindowModal);
    form->exec();
}
