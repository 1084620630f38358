/*
 * Builds the fixed-size About window by hand and runs the process-wide rain on this window's own
 * RainSurface, stepped by a 50 ms timer. Each step's changed cells are queued for repaint and
 * remembered in m_rainRegion, and paintEvent blackens whatever else is exposed before copying the
 * surface to the screen. An event filter on the window and its children turns mouse presses, moves
 * and releases into dragging the window, a left click on the link label into opening the home
 * page, and Escape on either button into closing. Closing stops the timer and detaches the
 * surface; the destructor detaches again and clears the AboutBox global. ShowMenuUnderButton keeps
 * process-wide state so that the click that dismissed a menu does not reopen it.
 */
#include "aboutbox.h"

#include "app/appmessagebox.h"
#include "app/identity.h"
#include "app/servicehost.h"
#include "app/windowfont.h"
#include "platform/pageopener.h"
#include "platform/tickcount.h"
#include "rainmodel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

// Set by the constructor. The destructor clears it only while it still points at that window, so
// destroying an older box leaves a newer one in place.
TAboutBox* AboutBox = nullptr;

// Outside any namespace, as the resource system asks: the program's picture lives with the main window.
static void initProgramArtwork()
{
    // Registers the compiled-in resources, so that the ":/artwork" picture used as the icon
    // fallback in FormCreate can be loaded.
    Q_INIT_RESOURCE(lumetta);
}

namespace {

// The Info menu toggle, kept for the whole process. Guarded pointers: a later window's button could
// be given the address of a freed one and would then pass for it.
quint32 LastPopupTime = 0;
QPointer<QAbstractButton> LastPopupButton;
QPointer<QMenu> LastPopupMenu;

// A click that closes the menu arrives this soon after it closed.
constexpr quint32 MenuReopenGuardMs = 100;

// The pixmap has size times ratio physical pixels and is tagged with ratio, so it shows at size
// logical pixels: 344x105 at ratio 2 gives 688x210. The transparent fill keeps areas the SVG
// leaves empty see-through.
QPixmap renderSvg(const QString& resource, QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QString homePage()
{
    return QStringLiteral("http://") + MakerHost() + QLatin1Char('/');
}

} // namespace

void ShowMenuUnderButton(QAbstractButton* button, QMenu* menu)
{
    // A null button or menu shows nothing and leaves the remembered state as it is.
    if (!button || !menu)
        return;
    // Within 100 ms of the menu closing, a click on the same button and menu is taken to be the
    // click that dismissed it. The pair is then forgotten, so the menu stays shut now and the next
    // click opens it again.
    if (button == LastPopupButton && menu == LastPopupMenu
        && platform::tickCount() - LastPopupTime < MenuReopenGuardMs) {
        LastPopupButton.clear();
        LastPopupMenu.clear();
        return;
    }
    // Guards are taken before exec because the modal menu loop may delete the button or the menu.
    // A deleted one is then stored as null and can never match a later object.
    QPointer<QAbstractButton> guardButton(button);
    QPointer<QMenu> guardMenu(menu);
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    // Stamped after exec returns, that is, at the moment the menu closed.
    LastPopupTime = platform::tickCount();
    LastPopupButton = guardButton;
    LastPopupMenu = guardMenu;
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    AboutBox = this;
    // Closing, by whatever path, destroys the window, its timer and its menu.
    setAttribute(Qt::WA_DeleteOnClose);
    // buildLayout must run first, since FormCreate fills labels and starts the timer that it
    // creates.
    buildLayout();
    FormCreate();
}

TAboutBox::~TAboutBox()
{
    // Also done by an accepted close. Repeating it here covers destruction without a close, so the
    // shared rain never keeps drawing on a freed surface.
    ProcessRain().detach(&m_surface);
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::buildLayout()
{
    setFixedSize(446, 374);
    setFont(WindowFont(11));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);
    // The rain paints every pixel of the window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const qreal ratio = devicePixelRatioF();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(48, 42, 350, 291);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    // The panel paints its own black background, so the rain drawn on the window never shows
    // through it.
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(black);

    Image2 = new QLabel(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(3, 4, 344, 105);
    Image2->setScaledContents(true);
    Image2->setPixmap(renderSvg(QStringLiteral(":/about/banner.svg"), QSize(344, 105), ratio));

    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    // The 34x34 bevel at (9,122) frames the 32x32 icon at (10,123), one pixel inside on every
    // side.
    Bevel1->setGeometry(9, 122, 34, 34);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setLineWidth(1);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 123, 32, 32);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAccessibleName(tr("Program icon"));

    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(49, 122, 290, 40);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so the product name and version are shown literally and never read as markup.
    Label2->setTextFormat(Qt::PlainText);
    Label2->setFont(WindowFont(16));

    // Both captions keep the button face's own text colour: white would vanish on a light face.
    BitBtn1 = new QPushButton(tr("OK"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(49, 224, 122, 33);
    BitBtn1->setFont(WindowFont(16));
    // The application's button palette replaces the black-and-white palette the button would
    // otherwise inherit from the panel.
    BitBtn1->setPalette(QApplication::palette(BitBtn1));

    BitBtn2 = new QPushButton(tr("Info"), Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(177, 224, 122, 33);
    BitBtn2->setFont(WindowFont(16));
    BitBtn2->setPalette(QApplication::palette(BitBtn2));
    BitBtn2->setIcon(QIcon(renderSvg(QStringLiteral(":/about/arrow.svg"), QSize(16, 16), ratio)));
    BitBtn2->setIconSize(QSize(16, 16));
    // The arrow goes to the right of the caption.
    BitBtn2->setLayoutDirection(Qt::RightToLeft);
    setTabOrder(BitBtn1, BitBtn2);
    // OK gets the initial focus, which also makes Escape work at once, since the filter handles it
    // only on the buttons.
    BitBtn1->setFocus();

    Label5 = new QLabel(Panel1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(4, 274, 342, 13);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setTextFormat(Qt::PlainText);
    QFont linkFont(QStringLiteral("MS Sans Serif"));
    // The style hint picks a sans-serif face when the named family is not installed.
    linkFont.setStyleHint(QFont::SansSerif);
    linkFont.setPixelSize(11);
    linkFont.setUnderline(true);
    Label5->setFont(linkFont);
    QPalette lime = black;
    lime.setColor(QPalette::WindowText, QColor(0, 255, 0));
    Label5->setPalette(lime);
    Label5->setCursor(Qt::PointingHandCursor);

    tmTimer = new QTimer(this);
    tmTimer->setObjectName(QStringLiteral("tmTimer"));
    // 50 ms gives about twenty rain steps a second. StartRain starts the timer.
    tmTimer->setInterval(50);
    connect(tmTimer, &QTimer::timeout, this, &TAboutBox::tmTimerTimer);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Credits1 = PopupMenu1->addAction(tr("Credits..."));
    Credits1->setObjectName(QStringLiteral("Credits1"));
    Howtouninstall1 = PopupMenu1->addAction(tr("How to uninstall..."));
    Howtouninstall1->setObjectName(QStringLiteral("Howtouninstall1"));
    LicensePrivacyPolicy1 = PopupMenu1->addAction(tr("License..."));
    LicensePrivacyPolicy1->setObjectName(QStringLiteral("LicensePrivacyPolicy1"));

    connect(BitBtn1, &QPushButton::clicked, this, &TAboutBox::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TAboutBox::BitBtn2Click);
    connect(Credits1, &QAction::triggered, this, &TAboutBox::Credits1Click);
    connect(Howtouninstall1, &QAction::triggered, this, &TAboutBox::Howtouninstall1Click);
    connect(LicensePrivacyPolicy1, &QAction::triggered, this, &TAboutBox::LicensePrivacyPolicy1Click);

    // Mouse events on any of these widgets drag the window, apart from the buttons, which handle
    // their own events, and the link label.
    for (QWidget* w : { static_cast<QWidget*>(this), static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Image1),
                        static_cast<QWidget*>(Image2), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label5),
                        static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2) })
        w->installEventFilter(this);
}

void TAboutBox::FormCreate()
{
    // The shared model draws its drop characters from this alphabet. It is set again each time a
    // box opens.
    ProcessRain().setRainChars(QStringLiteral("kes"));
    StartRain();
    setWindowTitle(tr("About %1").arg(AppProductName));
    initProgramArtwork();
    const QIcon appIcon = QApplication::windowIcon();
    // The application's window icon is used when one is set; otherwise the SVG from the resources
    // is rendered at 32x32.
    Image1->setPixmap(appIcon.isNull()
                          ? renderSvg(QStringLiteral(":/artwork/lumetta.svg"), QSize(32, 32), devicePixelRatioF())
                          : appIcon.pixmap(QSize(32, 32), devicePixelRatioF()));
    Label2->setText(AppProductName + QLatin1Char(' ') + AppVersion);
    // Pictures with a name; the rain behind them is painted on the window and never read out.
    Image2->setAccessibleName(AppProductName);
    Label5->setText(MakerHost());
    // The label shows only the host, and the tooltip gives the full address that a click opens.
    Label5->setToolTip(homePage());
}

void TAboutBox::StartRain()
{
    // The surface covers the client area, while the grid is cut from the outer frame size.
    m_surface.resize(size());
    // The grid follows the window's outer size now; before the window is shown that is its client size.
    ProcessRain().StartRain(&m_surface, frameGeometry().size());
    // The marks left by the start's black fill are discarded. The first paint blackens everything
    // anyway, because m_rainRegion is empty.
    m_surface.takeDirty();
    m_rainRegion = QRegion();
    tmTimer->start();
}

void TAboutBox::tmTimerTimer()
{
    RainModel& rain = ProcessRain();
    // The rain is shared. When a newer window has started it on its own surface, this window's
    // timer does nothing.
    if (!rain.drawsOn(&m_surface))
        return;
    rain.StepRain();
    // The touched cells count as fresh rain, so paintEvent copies them without blackening them
    // first.
    const QRegion touched = m_surface.takeDirty();
    m_rainRegion += touched;
    update(touched);
}

void TAboutBox::paintEvent(QPaintEvent* event)
{
    // Whatever is repainted for any reason but the rain turns black and fills in again as drops pass.
    const QRegion exposed = event->region() - m_rainRegion;
    for (const QRect& r : exposed)
        m_surface.fillBlack(r);
    // Discards the marks made by the black fills just above, so they are not queued for another
    // repaint.
    m_surface.takeDirty();
    // What this paint covers is now on screen and no longer pending.
    m_rainRegion -= event->region();
    QPainter painter(this);
    // Copies only the rectangles being repainted from the surface image.
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), m_surface.image(), r);
}

void TAboutBox::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_surface.resize(size());
    RainModel& rain = ProcessRain();
    // The drops are re-seeded only while this window owns the rain. The grid keeps the size it had
    // when the rain started.
    if (rain.drawsOn(&m_surface))
        rain.SetupRain(frameGeometry().size());
    m_surface.takeDirty();
    // The whole window is repainted next, and every part of it is treated as exposed.
    m_rainRegion = QRegion();
    update();
}

void TAboutBox::closeEvent(QCloseEvent* event)
{
    // The base class accepts the close. Only an accepted close stops the timer and detaches;
    // WA_DeleteOnClose then deletes the window.
    QDialog::closeEvent(event);
    if (event->isAccepted()) {
        tmTimer->stop();
        ProcessRain().detach(&m_surface);
    }
}

void TAboutBox::setVisible(bool visible)
{
    // Centred on the screen, not on the window that opened it.
    if (visible && !m_placed) {
        m_placed = true;
        // Placement happens on the first show only. The screen is the parent's, or else the
        // primary one; with no screen at all the window stays where it is.
        QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QDialog::setVisible(visible);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Apart from Escape, events on the buttons pass on, so clicks and keys work as usual.
    if (watched == BitBtn1 || watched == BitBtn2) {
        // Escape closes only while one of the buttons has the focus.
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    // Events that are not mouse events reach the other watched widgets unchanged.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);

    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The link label consumes all of its mouse events, so it never starts a drag. Only a left
    // release inside it counts as a click, so pressing and then dragging off cancels.
    if (watched == Label5) {
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton
            && Label5->rect().contains(mouse->position().toPoint()))
            Label5Click();
        return true;
    }
    // Screen coordinates are used because the window moves under the cursor while it is dragged.
    const QPoint screenPos = mouse->globalPosition().toPoint();
    switch (type) {
    case QEvent::MouseButtonPress:
    // A double-click is handled as another press.
    case QEvent::MouseButtonDblClick:
        FormMouseDown(mouse->button(), screenPos);
        break;
    case QEvent::MouseMove:
        FormMouseMove(screenPos);
        break;
    default:
        // The only event left here is a button release.
        FormMouseUp();
        break;
    }
    return true;
}

void TAboutBox::FormMouseDown(Qt::MouseButton button, QPoint screenPos)
{
    m_drag.press(this, button, screenPos);
}

void TAboutBox::FormMouseMove(QPoint screenPos)
{
    m_drag.moveTo(this, screenPos);
}

void TAboutBox::FormMouseUp()
{
    m_drag.release();
}

void TAboutBox::BitBtn1Click()
{
    done(QDialog::Accepted);
}

void TAboutBox::BitBtn2Click()
{
    ShowMenuUnderButton(BitBtn2, PopupMenu1);
}

void TAboutBox::Label5Click()
{
    platform::openPage(QUrl(homePage()));
}

void TAboutBox::Credits1Click()
{
    platform::openPage(QUrl(QStringLiteral("http://") + MakerHost() + QStringLiteral("/blog/credits/")));
}

void TAboutBox::Howtouninstall1Click()
{
    platform::openPage(
        QUrl(QStringLiteral("http://") + MakerHost() + QStringLiteral("/blog/how-to-uninstall-kestrix-software/")));
}

void TAboutBox::LicensePrivacyPolicy1Click()
{
    // The licence is looked for as license.txt in the program's data folder.
    const QString path = QDir(LocateProgramFiles().dataFolder()).filePath(QStringLiteral("license.txt"));
    // A link counts when it leads to a file; a folder of that name does not.
    if (QFileInfo(path).isFile())
        platform::openDocument(path);
    else
        AppMessageBox::show(this, tr("License"), tr("File not found!"), QMessageBox::Critical);
}
