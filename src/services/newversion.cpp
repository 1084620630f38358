#include "newversion.h"

#include "app/identity.h"
#include "app/windowfont.h"
#include "check.h"
#include "downloadaddress.h"
#include "platform/pageopener.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <functional>

TNewVer* NewVer = nullptr;
qint64 CloseCountdown = 11;

static void initServicesArtwork()
{
    // The artwork lives in a static library; its registration must be pulled in explicitly.
    Q_INIT_RESOURCE(services);
}

namespace {

constexpr int PopupWidth = 320;
constexpr int PopupHeight = 68;
constexpr int ScreenGap = 5;
constexpr int AnimationMs = 100;

// The download link: reacts to a left click that ends on it, and keeps presses to itself
// so they never start a drag of the window.
class LinkLabel : public QLabel
{
public:
    explicit LinkLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent)
        , m_onClick(std::move(onClick))
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

// Unmanaged on X11: some window managers (the one a Wayland compositor runs for XWayland among them) place a managed
// window where they like and ignore its moves; unmanaged, it sits exactly at its corner and follows its drags.
TNewVer::TNewVer(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                  | Qt::BypassWindowManagerHint)
{
    initServicesArtwork();
    setObjectName(QStringLiteral("NewVer"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Never takes the keyboard away from whatever the user is typing into.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(PopupWidth, PopupHeight);
    setFont(WindowFont(11));
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(0, 0, PopupWidth, PopupHeight);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setGeometry(4, 4, 60, 60);

    Panel3 = new QFrame(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(PopupWidth - 1 - 22, 1, 22, PopupHeight - 2);

    Button1 = new QPushButton(Panel3);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(0, 0, 22, 22);
    Button1->setIcon(QIcon(QStringLiteral(":/services/close.svg")));
    Button1->setIconSize(QSize(16, 16));
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->setToolTip(tr("Close"));
    connect(Button1, &QPushButton::clicked, this, &TNewVer::Button1Click);

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(67, 1, 230, PopupHeight - 2);
    // The text area does not move the window; only the icon, the heading and the edges do.
    Panel2->setAttribute(Qt::WA_NoMousePropagation);

    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(WindowFont(13, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    const int headingHeight = QFontMetrics(Label1->font()).height();
    Label1->setGeometry(3, 3, 230 - 6, headingHeight);

    Label2 = new LinkLabel(Panel2, [this] { Label2Click(); });
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(WindowFont(13, false, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    // The announced version comes from the network: never read it as markup.
    Label2->setTextFormat(Qt::PlainText);
    Label2->setCursor(Qt::PointingHandCursor);
    // Drawn in the role the hover timer colours; left alone it would take the button text role of the
    // popup's button-face background and never show the highlight.
    Label2->setForegroundRole(QPalette::WindowText);
    const int linkTop = 3 + headingHeight + 3;
    Label2->setGeometry(0, linkTop, 230, PopupHeight - 2 - linkTop);

    for (QWidget* w : { static_cast<QWidget*>(this), static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Image1),
                        static_cast<QWidget*>(Label1), static_cast<QWidget*>(Panel3) })
        w->installEventFilter(this);

    TimerStart = new QTimer(this);
    TimerStart->setObjectName(QStringLiteral("TimerStart"));
    TimerStart->setInterval(1);
    connect(TimerStart, &QTimer::timeout, this, &TNewVer::TimerStartTimer);

    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setInterval(1000);
    connect(TimerClose, &QTimer::timeout, this, &TNewVer::TimerCloseTimer);

    TimerLink = new QTimer(this);
    TimerLink->setObjectName(QStringLiteral("TimerLink"));
    TimerLink->setInterval(100);
    connect(TimerLink, &QTimer::timeout, this, &TNewVer::TimerLinkTimer);

    FormCreate();

    TimerStart->start();
    TimerClose->start();
    TimerLink->start();
}

TNewVer::~TNewVer()
{
    if (NewVer == this)
        NewVer = nullptr;
}

void TNewVer::FormCreate()
{
    // The program's icon, which the program sets for all its windows, else our own artwork.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/services/update.svg"));
    Image1->setPixmap(icon.pixmap(QSize(48, 48), devicePixelRatio()));

    // Top-right corner of the primary screen, whichever screen holds the main window.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, PopupWidth + 2 * ScreenGap, PopupHeight);
    move(area.x() + area.width() - width() - ScreenGap, area.y() + ScreenGap);

    Label1->setText(UpdateNoticeHeading());
    Label2->setText(UpdateNoticeLinkText());
}

void TNewVer::TimerStartTimer()
{
    TimerStart->stop();
    // The keyboard goes back to the program's window that had it: the main window, or the dialog
    // that is open over it. When another program has the keyboard, it keeps it.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    setRevealed(0);
    show();
    animate(true);
    if (previous && previous != this && previous->isVisible() && previous->isEnabled())
        previous->activateWindow();
}

void TNewVer::TimerCloseTimer()
{
    --CloseCountdown;
    if (CloseCountdown != 0)
        return;
    TimerClose->stop();
    animate(false);
}

void TNewVer::TimerLinkTimer()
{
    const QPoint p = Label2->mapFromGlobal(QCursor::pos());
    QPalette palette = Label2->palette();
    palette.setColor(
        QPalette::WindowText,
        QApplication::palette().color(Label2->rect().contains(p) ? QPalette::Highlight : QPalette::WindowText));
    Label2->setPalette(palette);
}

void TNewVer::Label2Click()
{
    OpenUpdateDownload();
    close();
}

void TNewVer::Button1Click()
{
    close();
}

void TNewVer::animate(bool opening)
{
    if (m_animation)
        m_animation->stop();
    else
        m_animation = new QVariantAnimation(this);
    m_animation->disconnect(this);
    m_animation->setDuration(AnimationMs);
    m_animation->setStartValue(opening ? 0.0 : 1.0);
    m_animation->setEndValue(opening ? 1.0 : 0.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setRevealed(value.toReal()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this, opening] {
        if (opening)
            clearMask();
        else
            close();
    });
    m_animation->start();
}

void TNewVer::setRevealed(qreal fraction)
{
    // Grows or shrinks around the window's centre; a region is never empty, or it would clear the mask.
    const int w = qMax(1, qRound(width() * fraction));
    const int h = qMax(1, qRound(height() * fraction));
    setMask(QRegion((width() - w) / 2, (height() - h) / 2, w, h));
}

bool TNewVer::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        FormMouseDown(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        FormMouseMove(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        FormMouseUp();
        return true;
    default:
        return false;
    }
}

void TNewVer::FormMouseDown(QMouseEvent* event)
{
    m_drag.press(this, event->button(), event->globalPosition().toPoint());
}

void TNewVer::FormMouseMove(QMouseEvent* event)
{
    m_drag.moveTo(this, event->globalPosition().toPoint());
}

void TNewVer::FormMouseUp()
{
    m_drag.release();
}

QString UpdateNoticeHeading()
{
    return QCoreApplication::translate("UpdateNotice", "UPDATE AVAILABLE");
}

QString UpdateNoticeLinkText()
{
    return QCoreApplication::translate("UpdateNotice", "Click to download %1 %2").arg(AppProductName, CurrentVersion);
}

void OpenUpdateDownload()
{
    platform::openPage(UpdateDownloadUrl(CurrentURL));
}

void ShowUpdatePopup()
{
    static bool created = false;
    if (created)
        return;
    created = true;
    NewVer = new TNewVer;
}
