#include "appform.h"

#include "about/aboutbox.h"
#include "app/appmessagebox.h"
#include "app/filedialogs.h"
#include "app/helppage.h"
#include "app/identity.h"
#include "app/servicehost.h"
#include "app/windowfont.h"
#include "engine/batchengine.h"
#include "engine/defaultdestination.h"
#include "engine/outputformats.h"
#include "engine/videofiles.h"
#include "platform/oserror.h"
#include "platform/pageopener.h"
#include "services/check.h"
#include "services/feedback.h"
#include "services/importantmessage.h"
#include "services/newversion.h"
#include "services/settingsstore.h"
#include "services/updatenotice.h"
#include "stamp/fontinstaller.h"
#include "stamp/watermarkstyle.h"
#include "window/identifywindow.h"
#include "window/outputnamemenu.h"
#include "window/previewwindow.h"
#include "window/qualitymenu.h"
#include "window/recipientswindow.h"
#include "window/spinedit.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

TAppForm* AppForm = nullptr;
QString FontFileName;

// Outside any namespace, as the resource system asks.
static void initArtwork()
{
    Q_INIT_RESOURCE(lumetta);
}

namespace {

constexpr int ClientWidth = 478;
constexpr int DesignedClientHeight = 570;
constexpr int ClientHeight = 500;
constexpr int ToolBarHeight = 84;
constexpr int SettingsWidth = 238;
constexpr int LogHeight = 115;
constexpr int ProgressHeight = 17;
constexpr int StatusHeight = 19;
constexpr int ProgressSteps = 1000;

QIcon artwork(const char* name)
{
    return QIcon(QStringLiteral(":/artwork/") + QLatin1String(name) + QStringLiteral(".svg"));
}

// The maker's web address, the default watermark: the service host without its port.
QString makerWebAddress()
{
    QString host = QUrl(QStringLiteral("http://") + MakerHost()).host();
    if (QHostAddress(host).isNull() && !host.startsWith(QLatin1String("www.")))
        host.prepend(QStringLiteral("www."));
    return host;
}

// Local paths carried by a drag, in their order; anything that is not a local file is left out.
QStringList localPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(QDir::toNativeSeparators(url.toLocalFile()));
    }
    return paths;
}

// A row's status as the list shows it: the engine's words are also what scripts read, so only
// the cell is translated.
QString statusCaption(const QString& status)
{
    if (status == BatchEngine::statusOk())
        return TAppForm::tr("OK");
    if (status == BatchEngine::statusError())
        return TAppForm::tr("Error");
    if (status == BatchEngine::statusStopped())
        return TAppForm::tr("Stopped");
    return status;
}

// Shows a row's status and tells assistive technology: a screen reader reads the cell's name, which
// is its text, or "Waiting" before the row has any.
void showStatus(QTableWidgetItem* item, const QString& text)
{
    const QString before = item->data(Qt::AccessibleTextRole).toString();
    const QString name = text.isEmpty() ? TAppForm::tr("Waiting") : text;
    item->setText(text);
    item->setData(Qt::AccessibleTextRole, name);
    QTableWidget* table = item->tableWidget();
    if (table && !text.isEmpty()) {
        // The column keeps its classic width until a status would be cut ("assembling 100%", a longer
        // word in another language), and then grows to show it whole. The width is the one the cell
        // is drawn with: a font's own measure misses the fallback glyphs of Chinese or Japanese.
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.widget = table;
        option.font = table->font();
        const int needed
            = table->itemDelegate()->sizeHint(option, table->model()->index(item->row(), item->column())).width() + 1;
        if (needed > table->columnWidth(item->column()))
            table->setColumnWidth(item->column(), needed);
    }
    if (!table || before == name || !QAccessible::isActive())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface* cells = list ? list->tableInterface() : nullptr;
    if (QAccessibleInterface* cell = cells ? cells->cellAt(item->row(), item->column()) : nullptr) {
        QAccessibleEvent changed(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace

TAppForm::TAppForm(QWidget* parent)
    : QMainWindow(parent)
{
    initArtwork();
    setObjectName(QStringLiteral("AppForm"));
    setFont(WindowFont(11));
    setWindowIcon(artwork("lumetta"));

    m_engine = new BatchEngine(this);
    const platform::ProgramFiles files = LocateProgramFiles();
    m_engine->setProgramFolder(files.dataFolder());
    m_engine->setFontFolders(files.fontFolders());
    m_engine->setSettingsProvider([this] { return currentSettings(); });
    m_engine->setMaxParallel(BatchEngine::AutoParallel);
    // The last recipients list kept, as its file now reads.
    if (const QString last = RecipientsWindow::lastFile(); !last.isEmpty()) {
        QString why;
        if (const auto list = Recipients::read(last, &why)) {
            m_engine->setRecipients(*list);
            m_recipientsFile = last;
        }
    }
    m_traceMark = RecipientsWindow::lastTraceMark();

    createActions();
    createMenus();
    createToolBar();
    createPanels();
    setTabOrder();
    connectEngine();
    connectPreview();
    createStyleControls();
    fitCaptions();
    setClientHeight(DesignedClientHeight);

    TimerChecker = new QTimer(this);
    TimerChecker->setObjectName(QStringLiteral("TimerChecker"));
    TimerChecker->setInterval(1000);
    connect(TimerChecker, &QTimer::timeout, this, &TAppForm::TimerCheckerTimer);
    TimerChecker->start();

    try {
        FormCreate();
    } catch (const platform::OSError& e) {
        // The later creation steps are skipped and the window opens without its identity.
        ShowApplicationError(e.message());
    }
}

TAppForm::~TAppForm()
{
    // The engine goes first, ending a running encode and removing its unfinished file, and
    // reports nothing more to controls that are about to go.
    m_engine->disconnect(this);
    delete m_engine;
}

void TAppForm::FormCreate()
{
    // Files dropped from the desktop's file manager arrive at the window itself.
    setAcceptDrops(true);
    SetProductIdentity(QCoreApplication::applicationFilePath());
    setWindowTitle(AppTitle);
    Edit1->setText(defaultDestination());
    Edit1->setCursorPosition(0); // a long path shows where it starts
    FontFileName = QStringLiteral("Font.ttf");
    setClientHeight(ClientHeight);
}

void TAppForm::createActions()
{
    auto action = [this](const char* name, const QString& text, const char* icon = nullptr) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        if (icon)
            a->setIcon(artwork(icon));
        return a;
    };

    Add1 = action("Add1", tr("&Add File..."), "addfile");
    Add1->setShortcut(QKeySequence::Open);
    connect(Add1, &QAction::triggered, this, &TAppForm::Add1Click);

    Exit1 = action("Exit1", tr("E&xit"), "exit");
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(Exit1, &QAction::triggered, this, &TAppForm::Exit1Click);

    ShowLog1 = action("ShowLog1", tr("Show &Log"), "log");
    ShowLog1->setCheckable(true);
    connect(ShowLog1, &QAction::toggled, this, &TAppForm::ShowLog1Click);

    Help2 = action("Help2", tr("Online &Help"), "help");
    Help2->setShortcut(QKeySequence(Qt::Key_F1));
    connect(Help2, &QAction::triggered, this, &TAppForm::Help2Click);

    UpdateNotifications1 = action("UpdateNotifications1", tr("&Update Notifications"));
    UpdateNotifications1->setCheckable(true);
    UpdateNotifications1->setChecked(true);
    UpdateNotifications1->setEnabled(false);
    connect(UpdateNotifications1, &QAction::triggered, this, &TAppForm::UpdateNotifications1Click);

    SendFeedback1 = action("SendFeedback1", tr("Send &Feedback..."), "feedback");
    connect(SendFeedback1, &QAction::triggered, this, &TAppForm::SendFeedback1Click);

    About1 = action("About1", tr("&About..."), "about");
    connect(About1, &QAction::triggered, this, &TAppForm::About1Click);

    Delete1 = action("Delete1", tr("&Delete"), "delete");
    Delete1->setShortcut(QKeySequence::Delete);
    // Only while the list has the focus: Delete in a text box edits the text.
    Delete1->setShortcutContext(Qt::WidgetShortcut);
    connect(Delete1, &QAction::triggered, this, &TAppForm::Delete1Click);

    OpenOutputFolder1 = action("OpenOutputFolder1", tr("&Open Output Folder"), "folder");
    connect(OpenOutputFolder1, &QAction::triggered, this, &TAppForm::OpenOutputFolder1Click);

    PlayOutput1 = action("PlayOutput1", tr("&Play Output"), "play");
    connect(PlayOutput1, &QAction::triggered, this, &TAppForm::PlayOutput1Click);

    Preview1 = action("Preview1", tr("&Preview..."), "preview");
    connect(Preview1, &QAction::triggered, this, &TAppForm::Preview1Click);
    Recipients1 = action("Recipients1", tr("&Recipients..."));
    connect(Recipients1, &QAction::triggered, this, &TAppForm::Recipients1Click);
    Identify1 = action("Identify1", tr("Identify a Copy..."));
    connect(Identify1, &QAction::triggered, this, &TAppForm::Identify1Click);
}

void TAppForm::createMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    File1 = MainMenu1->addMenu(tr("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    File1->addAction(Add1);
    File1->addAction(Identify1);
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    File1->addAction(Exit1);

    View1 = MainMenu1->addMenu(tr("&View"));
    View1->setObjectName(QStringLiteral("View1"));
    View1->addAction(Preview1);
    View1->addAction(ShowLog1);
    View1->addAction(Recipients1);
    View1->addSeparator();
    m_qualityMenu = new QualityMenu(View1);
    m_outputNameMenu = new OutputNameMenu(View1, this, [this] { return m_engine->recipients().names; });

    Help1 = MainMenu1->addMenu(tr("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Help1->addAction(Help2);
    Help1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Help1->addAction(UpdateNotifications1);
    Help1->addSeparator()->setObjectName(QStringLiteral("UpdateNotificationsBar"));
    Help1->addAction(SendFeedback1);
    Help1->addAction(About1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(Delete1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(OpenOutputFolder1);
    PopupMenu1->addAction(PlayOutput1);
}

void TAppForm::createToolBar()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->toggleViewAction()->setVisible(false);
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar1->setIconSize(QSize(64, 64));
    ToolBar1->setFixedHeight(ToolBarHeight);
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    auto button = [this](const char* name, const QString& text, const QString& hint, const char* icon) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        b->setIcon(artwork(icon));
        b->setIconSize(QSize(64, 64));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // 71 wide as laid out; a translated caption wider than that widens its button instead of
        // being cut. The style's hint counts the icon or the caption, whichever is wider.
        const int caption = b->fontMetrics().horizontalAdvance(text);
        const int needed = b->sizeHint().width() - qMax(b->iconSize().width(), caption) + caption;
        b->setFixedSize(qMax(71, needed), ToolBarHeight);
        ToolBar1->addWidget(b);
        return b;
    };

    ToolButton3 = button("ToolButton3", tr("Add File"), tr("Add Files to the list"), "addfile");
    connect(ToolButton3, &QToolButton::clicked, this, &TAppForm::ToolButton3Click);

    ToolButton4 = button("ToolButton4", tr("Preview"), tr("Preview the watermark"), "preview");
    connect(ToolButton4, &QToolButton::clicked, this, &TAppForm::Preview1Click);

    ToolButton5 = new QWidget(ToolBar1);
    ToolButton5->setObjectName(QStringLiteral("ToolButton5"));
    ToolButton5->setFixedWidth(8);
    ToolBar1->addWidget(ToolButton5);

    ToolButton1 = button("ToolButton1", tr("Feedback"), tr("Send Feedback"), "feedback");
    connect(ToolButton1, &QToolButton::clicked, this, &TAppForm::SendFeedback1Click);

    ToolButton2 = button("ToolButton2", tr("About"), tr("Show Aboutbox"), "about");
    connect(ToolButton2, &QToolButton::clicked, this, &TAppForm::About1Click);
}

void TAppForm::createPanels()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    setCentralWidget(client);

    Panel2 = new QWidget(client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* panel2Layout = new QHBoxLayout(Panel2);
    panel2Layout->setContentsMargins(0, 0, 0, 0);
    panel2Layout->setSpacing(0);

    Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* panel3Layout = new QVBoxLayout(Panel3);
    panel3Layout->setContentsMargins(0, 0, 0, 0);

    ListView1 = new QTableWidget(0, 2, Panel3);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(tr("Video files"));
    ListView1->setAccessibleDescription(tr(
        "The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row's commands."));
    // Tab moves on to the settings instead of walking the rows' cells; the arrows move within the list.
    ListView1->setTabKeyNavigation(false);
    ListView1->setHorizontalHeaderLabels({ tr("Video File"), tr("Status") });
    ListView1->horizontalHeader()->setHighlightSections(false);
    ListView1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListView1->horizontalHeader()->setStretchLastSection(false);
    ListView1->setColumnWidth(0, 148);
    ListView1->setColumnWidth(1, 70);
    ListView1->verticalHeader()->setVisible(false);
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 6);
    ListView1->setShowGrid(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setWordWrap(false);
    // Long paths keep their beginning and their file name.
    ListView1->setTextElideMode(Qt::ElideMiddle);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->addAction(Delete1);
    // Double-click or Enter on a finished row plays its output.
    connect(ListView1, &QTableWidget::itemActivated, this, [this] { PlayOutput1Click(); });
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        updateRowCommands();
        PopupMenu1->popup(ListView1->viewport()->mapToGlobal(pos));
    });
    // Shift+F10 opens the same menu at the current row, as the Menu key does where the system sends it.
    auto* rowMenu = new QAction(this);
    rowMenu->setObjectName(QStringLiteral("RowMenu1"));
    rowMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    rowMenu->setShortcutContext(Qt::WidgetShortcut);
    ListView1->addAction(rowMenu);
    connect(rowMenu, &QAction::triggered, this, [this] {
        const QRect row = ListView1->visualRect(ListView1->currentIndex());
        Q_EMIT ListView1->customContextMenuRequested(row.isValid() ? row.center() : QPoint(0, 0));
    });
    panel3Layout->addWidget(ListView1);

    Panel4 = new QWidget(Panel2);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedWidth(SettingsWidth);
    createSettingsPanel(Panel4);

    panel2Layout->addWidget(Panel3, 1);
    panel2Layout->addWidget(Panel4);
    clientLayout->addWidget(Panel2, 1);

    Memo1 = new QPlainTextEdit(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(tr("Log"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setFixedHeight(LogHeight);
    Memo1->setAcceptDrops(false);
    Memo1->setVisible(false);
    clientLayout->addWidget(Memo1);

    ProgressBar1 = new QProgressBar(client);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFixedHeight(ProgressHeight);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(tr("Batch progress"));
    ProgressBar1->setVisible(false);
    clientLayout->addWidget(ProgressBar1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(StatusHeight);
    setStatusBar(StatusBar1);
    // A widget, not a temporary message: hints shown while the mouse passes over menus and buttons
    // cover it for a moment instead of wiping it.
    m_statusText = new QLabel(StatusBar1);
    m_statusText->setObjectName(QStringLiteral("StatusText"));
    StatusBar1->addWidget(m_statusText, 1);
}

void TAppForm::createSettingsPanel(QWidget* panel)
{
    // Bounds are in 96-dpi units; Qt scales them with the screen.
    auto label = [panel](const char* name, const QString& text, int x, int y, int pixelSize) {
        auto* l = new QLabel(text, panel);
        l->setObjectName(QLatin1String(name));
        if (pixelSize)
            l->setFont(WindowFont(pixelSize));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    auto lineEdit = [panel](const char* name, const QRect& bounds) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        e->setFont(WindowFont(16));
        e->setGeometry(bounds);
        // Dropped files go to the list, not into the text.
        e->setAcceptDrops(false);
        return e;
    };
    auto button = [panel](const char* name, const QString& text, const QRect& bounds) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(bounds);
        return b;
    };
    auto radio = [panel](const char* name, const QString& text, int x, int y) {
        auto* r = new QRadioButton(text, panel);
        r->setObjectName(QLatin1String(name));
        // 85 wide as laid out; wider only when this system's typeface needs it, so nothing is cut.
        r->setGeometry(x, y, qBound(85, r->sizeHint().width(), SettingsWidth - x - 6), 17);
        return r;
    };

    Label3 = label("Label3", tr("Watermark &Text:"), 6, 6, 16);
    Edit2 = lineEdit("Edit2", QRect(6, 31, 211, 27));
    Edit2->setText(makerWebAddress());

    BitBtn1 = button("BitBtn1", tr("&Change Font"), QRect(6, 64, 102, 25));
    BitBtn1->setToolTip(tr("Use a TrueType font file of your own"));
    connect(BitBtn1, &QPushButton::clicked, this, &TAppForm::BitBtn1Click);
    BitBtn2 = button("BitBtn2", tr("Default Fo&nt"), QRect(115, 64, 102, 25));
    BitBtn2->setToolTip(tr("Use the font that comes with the program"));
    connect(BitBtn2, &QPushButton::clicked, this, &TAppForm::BitBtn2Click);
    setFontMarking(false);

    Label5 = label("Label5", tr("Font Si&ze:"), 6, 96, 0);
    SpinEdit1 = new SpinEdit(panel);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setFont(WindowFont(12));
    SpinEdit1->setRange(1, 9999);
    SpinEdit1->setValue(24);
    SpinEdit1->setGeometry(60, 92, 157, 22);
    SpinEdit1->setAcceptDrops(false);

    Label4 = label("Label4", tr("Watermark Location:"), 6, 120, 16);
    RadioButton1 = radio("RadioButton1", tr("Top - Left"), 6, 145);
    RadioButton2 = radio("RadioButton2", tr("Top - Right"), 121, 145);
    RadioButton3 = radio("RadioButton3", tr("Bottom - Left"), 6, 168);
    RadioButton4 = radio("RadioButton4", tr("Bottom - Right"), 121, 168);
    RadioButton1->setChecked(true);

    Label1 = label("Label1", tr("&Output:"), 6, 191, 16);
    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFont(WindowFont(16));
    for (const OutputFormat& format : OutputFormats::all())
        ComboBox1->addItem(format.name);
    ComboBox1->setGeometry(6, 216, 211, 27);
    ComboBox1->setAcceptDrops(false);

    Label2 = label("Label2", tr("&Destination:"), 6, 252, 16);
    SpeedButton1 = new QToolButton(panel);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::StrongFocus);
    SpeedButton1->setIcon(artwork("folder"));
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton1->setToolTip(tr("Change Destination Folder"));
    SpeedButton1->setGeometry(6, 280, 23, 22);
    connect(SpeedButton1, &QToolButton::clicked, this, &TAppForm::SpeedButton1Click);
    Edit1 = lineEdit("Edit1", QRect(35, 277, 182, 27));

    // Screen readers name each box after its caption.
    Label3->setBuddy(Edit2);
    Label5->setBuddy(SpinEdit1);
    Label1->setBuddy(ComboBox1);
    Label2->setBuddy(Edit1);
    SpeedButton1->setAccessibleName(SpeedButton1->toolTip());

    Button1 = button("Button1", tr("START"), QRect(6, 310, 211, 37));
    Button1->setFont(WindowFont(19));
    connect(Button1, &QPushButton::clicked, this, &TAppForm::Button1Click);

    // Everything stays reachable when the window is made small.
    panel->setMinimumHeight(310 + 37 + 6);
}

void TAppForm::setTabOrder()
{
    // Reading order: the list, then the settings from top to bottom, the folder button before its field.
    QWidget* order[] = { ListView1,    Edit2,        BitBtn1,   BitBtn2,      SpinEdit1, RadioButton1, RadioButton2,
                         RadioButton3, RadioButton4, ComboBox1, SpeedButton1, Edit1,     Button1 };
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TAppForm::connectEngine()
{
    connect(m_engine, &BatchEngine::batchStarted, this, &TAppForm::onBatchStarted);
    connect(m_engine, &BatchEngine::rowStatusChanged, this, &TAppForm::onRowStatusChanged);
    connect(m_engine, &BatchEngine::rowProgressChanged, this, &TAppForm::onRowProgressChanged);
    connect(m_engine, &BatchEngine::overallProgressChanged, this, &TAppForm::onOverallProgressChanged);
    connect(m_engine, &BatchEngine::currentFileChanged, this, &TAppForm::onCurrentFileChanged);
    connect(m_engine, &BatchEngine::countsChanged, this, &TAppForm::onCountsChanged);
    connect(m_engine, &BatchEngine::logAppended, this, &TAppForm::onLogAppended);
    connect(m_engine, &BatchEngine::batchFinished, this, &TAppForm::onBatchFinished);
}

void TAppForm::setClientHeight(int height)
{
    // The client area is everything below the menu bar.
    resize(m_clientWidth, height + MainMenu1->sizeHint().height());
}

void TAppForm::fitCaptions()
{
    // The settings are laid out for the English captions. A longer translation first takes the room
    // its line has (the size box moves up to its caption); what still does not fit widens the whole
    // panel by one factor, so the columns stay lined up, and the window by as much.
    m_clientWidth = ClientWidth;
    const int right = SettingsWidth - 21; // the controls' right edge as laid out
    const int sizeLeft = qMax(SpinEdit1->x(), Label5->x() + Label5->sizeHint().width() + 4);
    SpinEdit1->setGeometry(sizeLeft, SpinEdit1->y(), right - sizeLeft, SpinEdit1->height());

    double factor = 1.0;
    const auto need = [&factor](const QWidget* w, int room) {
        if (room > 0)
            factor = qMax(factor, double(w->sizeHint().width()) / room);
    };
    // Captions without a frame may run on into the panel's margin, as the English ones were laid out.
    const int edge = SettingsWidth - 6;
    need(Label3, StyleButton->x() - 4 - Label3->x());
    for (QLabel* l : { Label4, Label1, Label2 })
        need(l, edge - l->x());
    for (QPushButton* b : { BitBtn1, BitBtn2, Button1 })
        need(b, b->width());
    need(RadioButton1, RadioButton2->x() - RadioButton1->x());
    need(RadioButton3, RadioButton4->x() - RadioButton3->x());
    need(RadioButton2, edge - RadioButton2->x());
    need(RadioButton4, edge - RadioButton4->x());
    // The radio buttons take the width their caption needs, within that room.
    for (QRadioButton* r : { RadioButton1, RadioButton2, RadioButton3, RadioButton4 })
        r->resize(qMax(r->width(), r->sizeHint().width()), r->height());
    need(SpinEdit1, SpinEdit1->width());
    if (factor <= 1.0)
        return;
    factor = qMin(factor, 2.0);
    for (QWidget* w : Panel4->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = w->geometry();
        const int x = qRound(g.x() * factor);
        w->setGeometry(x, g.y(), qRound((g.x() + g.width()) * factor) - x, g.height());
        if (qobject_cast<QLabel*>(w))
            w->adjustSize();
    }
    const int width = qRound(SettingsWidth * factor);
    m_clientWidth += width - SettingsWidth;
    Panel4->setFixedWidth(width);
}

void TAppForm::setFontMarking(bool ownFont)
{
    BitBtn1->setFont(WindowFont(11, ownFont));
    BitBtn2->setFont(WindowFont(11, !ownFont));
}

WatermarkSettings TAppForm::currentSettings() const
{
    WatermarkSettings s;
    s.text = Edit2->text();
    s.fontFileName = FontFileName;
    s.fontSize = SpinEdit1->readValue();
    // The first selected corner wins; none is selected while the style window's grid holds an
    // edge's middle or the centre.
    const QRadioButton* corners[] = { RadioButton1, RadioButton2, RadioButton3, RadioButton4 };
    s.corner = m_otherPosition > 0 ? m_otherPosition : 1;
    for (int i = 0; i < 4; ++i) {
        if (corners[i]->isChecked()) {
            s.corner = i + 1;
            break;
        }
    }
    WatermarkStyle::copyLook(m_look, &s);
    s.formatText = ComboBox1->currentText();
    s.destination = Edit1->text();
    s.quality = m_qualityMenu->quality();
    s.outputName = m_outputNameMenu->pattern();
    s.traceMark = m_traceMark;
    return s;
}

void TAppForm::Ekle(const QString& isim, const QString& tip)
{
    Q_UNUSED(tip); // every caller adds files; the kind does not change what is added
    // One row per copy: "file → recipient" with a recipients list, the file alone without one.
    const Recipients& recipients = m_engine->recipients();
    for (int r = recipients.count() > 0 ? 0 : -1; r < recipients.count(); ++r) {
        const int id = m_engine->appendRow(isim, r);
        if (id < 0)
            continue;
        const QString text = r < 0 ? isim : isim + QStringLiteral(" \u2192 ") + recipients.rows.at(r).value(0);
        auto* caption = new QTableWidgetItem(text);
        caption->setData(Qt::UserRole, id);
        caption->setToolTip(text);
        auto* status = new QTableWidgetItem;
        showStatus(status, statusCaption(m_engine->rowStatus(id)));
        m_statusItems.insert(id, status);
        const int row = ListView1->rowCount();
        ListView1->insertRow(row);
        ListView1->setItem(row, 0, caption);
        ListView1->setItem(row, 1, status);
        if (r < 0)
            break;
    }
}

void TAppForm::Recipients1Click()
{
    if (!m_recipientsWindow) {
        m_recipientsWindow = new RecipientsWindow(this);
        connect(m_recipientsWindow, &QDialog::accepted, this, [this] {
            if (!m_engine->isRunning()) {
                m_traceMark = m_recipientsWindow->traceMark();
                RecipientsWindow::rememberTraceMark(m_traceMark);
            }
            applyRecipients(m_recipientsWindow->list(), m_recipientsWindow->file());
        });
    }
    m_recipientsWindow->setList(m_engine->recipients(), m_recipientsFile);
    m_recipientsWindow->setTraceMark(m_traceMark);
    const WatermarkSettings settings = currentSettings();
    m_recipientsWindow->setStamp(settings.text, settings.formatText);
    m_recipientsWindow->show();
    m_recipientsWindow->raise();
}

void TAppForm::Identify1Click()
{
    if (!m_identifyWindow) {
        m_identifyWindow = new IdentifyWindow(this);
        m_identifyWindow->setList(m_recipientsFile);
    }
    m_identifyWindow->show();
    m_identifyWindow->raise();
}

void TAppForm::applyRecipients(const Recipients& list, const QString& file)
{
    if (m_engine->isRunning())
        return;
    // The edited list is kept in its file, so the next run and the command line read the same.
    if (!file.isEmpty() && !list.names.isEmpty()) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(list.toCsv()) < 0) {
            AppMessageBox::show(
                this, QStringLiteral("Lumetta"),
                tr("Cannot save the recipients file \"%1\": %2").arg(QDir::toNativeSeparators(file), out.errorString()),
                QMessageBox::Warning);
            return;
        }
    }
    const bool none = list.names.isEmpty() || list.rows.isEmpty();
    m_recipientsFile = none ? QString() : file;
    RecipientsWindow::rememberFile(m_recipientsFile);

    // The files in their order, once each, with their rows made again for the new list.
    QStringList paths;
    for (const int id : m_engine->rowIds()) {
        if (!paths.contains(m_engine->rowPath(id)))
            paths << m_engine->rowPath(id);
    }
    m_engine->removeRows(m_engine->rowIds());
    m_statusItems.clear();
    ListView1->setRowCount(0);
    m_engine->setRecipients(none ? Recipients() : list);
    for (const QString& path : std::as_const(paths))
        Ekle(path, QStringLiteral("File"));
}

void TAppForm::FilesDropped(const QStringList& paths)
{
    for (const QString& path : paths) {
        // One item that cannot be handled must not cost the others.
        try {
            if (VideoFiles::isAcceptedFile(path))
                Ekle(path, QStringLiteral("File"));
        } catch (const std::exception&) {
        }
    }
}

void TAppForm::ToolButton3Click()
{
    const QStringList files = FileDialogs::getOpenFileNames(this, VideoFiles::openDialogFilter());
    for (const QString& file : files)
        Ekle(QDir::toNativeSeparators(file), QStringLiteral("File"));
}

void TAppForm::Add1Click()
{
    ToolButton3->click();
}

void TAppForm::Delete1Click()
{
    QList<int> ids;
    QList<int> rows;
    for (const QModelIndex& index : ListView1->selectionModel()->selectedRows()) {
        rows.append(index.row());
        ids.append(ListView1->item(index.row(), 0)->data(Qt::UserRole).toInt());
    }
    if (ids.isEmpty())
        return;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        ListView1->removeRow(row);
    for (int id : ids)
        m_statusItems.remove(id);
    m_engine->removeRows(ids);
}

void TAppForm::Button1Click()
{
    // During a batch the button reads STOP.
    if (m_engine->isRunning()) {
        m_engine->stop();
        // Until the encoder has ended and cleaned up; the end of the batch enables it again.
        if (m_engine->isRunning())
            Button1->setEnabled(false);
        return;
    }
    if (ListView1->rowCount() == 0)
        return;
    if (!destinationReady())
        return;
    // "Stall" in the per-user store, as --stall on the command line: seconds without progress after
    // which a row ends "Error".
    const int stall = TSettingsStore().readInteger(QStringLiteral("Stall"), BatchEngine::DefaultStallSeconds);
    m_engine->setStallSeconds(stall >= 0 && stall <= 86400 ? stall : BatchEngine::DefaultStallSeconds);
    m_engine->start();
}

bool TAppForm::destinationReady()
{
    const QString typed = Edit1->text();
    // An empty box is each row's own error, as is a path that names a file.
    if (typed.isEmpty())
        return true;
    const QString folder = QDir(ProgramFolder()).absoluteFilePath(QDir::fromNativeSeparators(typed));
    if (QFileInfo::exists(folder))
        return true;
    const auto answer = AppMessageBox::show(
        this, ApplicationTitle(),
        tr("The destination folder \"%1\" does not exist.\n\nCreate it?").arg(QDir::toNativeSeparators(folder)),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    if (!QDir().mkpath(folder)) {
        AppMessageBox::show(
            this, ApplicationTitle(),
            tr("The destination folder \"%1\" could not be created.").arg(QDir::toNativeSeparators(folder)),
            QMessageBox::Warning);
        return false;
    }
    return true;
}

void TAppForm::stopAndQuit(int exitCode)
{
    if (m_engine->isRunning()) {
        // As STOP does: the encoders end and their temporary files go; then the program ends.
        m_exitWhenFinished = exitCode;
        m_engine->stop();
        return;
    }
    QCoreApplication::exit(exitCode);
}

void TAppForm::SpeedButton1Click()
{
    QString start = LastChosenFolder;
    if (!start.isEmpty() && !QFileInfo(start).isDir())
        start.clear(); // a vanished folder: the dialog opens at its own default
    const QString chosen = FileDialogs::getExistingDirectory(this, tr("Select folder:"), tr("Select"), start);
    if (chosen.isEmpty())
        return;
    LastChosenFolder = QDir::toNativeSeparators(chosen);
    Edit1->setText(LastChosenFolder);
    Edit1->setCursorPosition(0);
}

void TAppForm::BitBtn1Click()
{
    const QString chosen = FileDialogs::getOpenFileName(this, tr("True Type Font (*.ttf)"), QStringLiteral("ttf"));
    if (chosen.isEmpty())
        return;
    const QString fontFolder = LocateProgramFiles().fontFolder();
    const FontInstaller::Result result = FontInstaller::install(chosen, fontFolder);
    if (!result.ok) {
        AppMessageBox::show(
            this, ApplicationTitle(),
            tr("The font file \"%1\" could not be copied into the font folder "
               "\"%2\": %3\n\nThe previous font stays in use.")
                .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(fontFolder), result.error),
            QMessageBox::Warning);
        return;
    }
    FontFileName = result.fileName;
    setFontMarking(true);
}

void TAppForm::BitBtn2Click()
{
    FontFileName = QStringLiteral("Font.ttf");
    setFontMarking(false);
}

void TAppForm::Help2Click()
{
    platform::openPage(HelpPage::url(AppProductName, MakerHost()));
}

void TAppForm::Exit1Click()
{
    close();
}

void TAppForm::ShowLog1Click(bool checked)
{
    if (Memo1->isVisible() == checked)
        return;
    const int before = height();
    Memo1->setVisible(checked);
    // The window's smallest size follows the log at once, not at the next layout pass.
    centralWidget()->layout()->activate();
    layout()->activate();
    // The log gets its own strip; the list and the settings keep their room.
    if (!isMaximized() && !isFullScreen())
        resize(width(), before + (checked ? LogHeight : -LogHeight));
    if (checked)
        Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

void TAppForm::OpenOutputFolder1Click()
{
    const int id = selectedRowId();
    const QString output = id >= 0 ? m_engine->rowOutput(id) : QString();
    const QString folder = output.isEmpty() ? Edit1->text() : QFileInfo(output).absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        AppMessageBox::show(this, ApplicationTitle(), tr("The destination folder \"%1\" does not exist.").arg(folder),
                            QMessageBox::Warning);
        return;
    }
    platform::openDocument(QDir::toNativeSeparators(folder));
}

void TAppForm::PlayOutput1Click()
{
    updateRowCommands();
    if (!PlayOutput1->isEnabled())
        return;
    platform::openDocument(m_engine->rowOutput(selectedRowId()));
}

void TAppForm::connectPreview()
{
    // Every change of what a row would be encoded with, or of the chosen row, reaches the preview.
    const auto update = [this] { updatePreview(); };
    connect(Edit2, &QLineEdit::textChanged, this, update);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, update);
    for (QRadioButton* corner : { RadioButton1, RadioButton2, RadioButton3, RadioButton4 })
        connect(corner, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                updatePreview();
        });
    connect(ListView1, &QTableWidget::itemSelectionChanged, this, update);
    // Queued: a new row gets its caption only after the model announced it.
    connect(ListView1->model(), &QAbstractItemModel::rowsInserted, this, update, Qt::QueuedConnection);
    connect(ListView1->model(), &QAbstractItemModel::rowsRemoved, this, update, Qt::QueuedConnection);
    connect(BitBtn1, &QPushButton::clicked, this, update);
    connect(BitBtn2, &QPushButton::clicked, this, update);
}

void TAppForm::Preview1Click()
{
    if (!m_preview) {
        m_preview = new PreviewWindow(this);
        const platform::ProgramFiles files = LocateProgramFiles();
        m_preview->setProgramFolder(files.dataFolder());
        m_preview->setFontFolders(files.fontFolders());
        // Beside the main window, on the same screen.
        QPoint place = frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen* s = screen()) {
            const QRect room = s->availableGeometry();
            if (place.x() + m_preview->width() > room.right())
                place.setX(qMax(room.left(), room.right() - m_preview->width()));
            place.setY(qBound(room.top(), place.y(), qMax(room.top(), room.bottom() - m_preview->height())));
        }
        m_preview->move(place);
    }
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
    updatePreview();
}

int TAppForm::previewRow() const
{
    if (const int id = selectedRowId(); id >= 0)
        return id;
    const QTableWidgetItem* first = ListView1->rowCount() > 0 ? ListView1->item(0, 0) : nullptr;
    return first ? first->data(Qt::UserRole).toInt() : -1;
}

void TAppForm::updatePreview()
{
    if (!m_preview || !m_preview->isVisible())
        return;
    // A recipient's copy is shown as the batch makes it: the row's file (its caption also names the
    // recipient), the recipient's values, and their own motion path.
    const int id = previewRow();
    WatermarkSettings settings = currentSettings();
    const Recipients::Fields fields = m_engine->rowFields(id);
    if (m_engine->rowRecipient(id) >= 0)
        settings.motionSeed = Recipients::seedFor(settings.motionSeed, fields);
    m_preview->showSource(m_engine->rowPath(id), settings, fields);
}

void TAppForm::About1Click()
{
    // A new window for each opening; it frees itself when it closes.
    auto* box = new TAboutBox(this);
    // Blocks the main window only: an update popup that appears meanwhile can still be used.
    box->setWindowModality(Qt::WindowModal);
    box->exec();
}

void TAppForm::SendFeedback1Click()
{
    // A new, blank window for each opening; it frees itself when it closes.
    ShowFeedbackForm(this);
}

void TAppForm::UpdateNotifications1Click()
{
    // The item has already toggled its own mark: checked now means notices on. The choice takes
    // effect at the next start; this run's notice was decided by the check.
    if (!SettingsStore)
        SettingsStore = new TSettingsStore;
    SettingsStore->writeInteger(QStringLiteral("ShowUpdate"), UpdateNotifications1->isChecked() ? 1 : 0);
}

void TAppForm::TimerCheckerTimer()
{
    if (!CheckStarted) {
        CheckStarted = true;
        InstallImportantMessagePresenter();
        TChecker::launch();
        return;
    }
    if (!CheckFinished.load(std::memory_order_acquire))
        return;
    TimerChecker->stop();
    UpdateNotifications1->setEnabled(true);
    if (ShowUpdateValue == 0)
        UpdateNotifications1->setChecked(false);
    if (UpdateAvailable)
        ShowUpdateNotice();
}

void TAppForm::updateRowCommands()
{
    const int id = selectedRowId();
    const bool playable = id >= 0 && m_engine->rowStatus(id) == BatchEngine::statusOk()
        && !m_engine->rowOutput(id).isEmpty() && QFileInfo(m_engine->rowOutput(id)).isFile();
    PlayOutput1->setEnabled(playable);
}

int TAppForm::selectedRowId() const
{
    // The first selected row in list order.
    const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    const QTableWidgetItem* caption = first < 0 ? nullptr : ListView1->item(first, 0);
    return caption ? caption->data(Qt::UserRole).toInt() : -1;
}

void TAppForm::onBatchStarted()
{
    Recipients1->setEnabled(false);
    Button1->setText(tr("STOP"));
    Button1->setToolTip(tr("Stop the batch; the file being encoded is left as it was"));
    for (QTableWidgetItem* item : std::as_const(m_statusItems)) {
        showStatus(item, QString());
        item->setToolTip(QString());
    }
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setVisible(true);
    m_statusText->clear();
}

void TAppForm::onRowStatusChanged(int id, const QString& status, const QString& reason)
{
    QTableWidgetItem* item = m_statusItems.value(id);
    if (!item)
        return;
    showStatus(item, statusCaption(status));
    item->setToolTip(status.isEmpty() ? QString() : reason);
    // A failed row stands out in a long list.
    if (status == BatchEngine::statusError())
        item->setForeground(QColor(0xc6, 0x28, 0x28));
    else if (status == BatchEngine::statusStopped())
        item->setForeground(QColor(0xe6, 0x51, 0x00));
    else
        item->setForeground(QBrush());
}

void TAppForm::onRowProgressChanged(int id, double fraction)
{
    QTableWidgetItem* item = m_statusItems.value(id);
    // A finished row keeps its final status.
    if (!item || !m_engine->rowStatus(id).isEmpty())
        return;
    const QString percent = QString::number(qBound(0, int(fraction * 100), 100)) + QLatin1Char('%');
    if (m_engine->rowPhase(id) == BatchEngine::statusAssembling())
        showStatus(item, tr("assembling %1").arg(percent));
    else
        showStatus(item, fraction < 0 ? tr("Encoding") : percent);
}

void TAppForm::onOverallProgressChanged(double fraction)
{
    if (fraction < 0) {
        ProgressBar1->setRange(0, 0);
        return;
    }
    ProgressBar1->setRange(0, ProgressSteps);
    ProgressBar1->setValue(qBound(0, int(fraction * ProgressSteps), ProgressSteps));
}

void TAppForm::onCurrentFileChanged(int number, int total)
{
    // The row being encoded says so before its first progress report arrives.
    const int id = m_engine->rowIdAt(number - 1);
    QTableWidgetItem* item = m_statusItems.value(id);
    if (item && item->text().isEmpty() && m_engine->rowStatus(id).isEmpty())
        showStatus(item, tr("Encoding"));
    m_currentNumber = number;
    Q_UNUSED(total);
}

void TAppForm::onCountsChanged(int running, int done, int total)
{
    if (running <= 0)
        return;
    // One file at a time, after all those above it, has a place in the list that says it all;
    // otherwise the files are counted.
    m_statusText->setText(running == 1 && done == m_currentNumber - 1
                              ? tr("Encoding file %1 of %2").arg(m_currentNumber).arg(total)
                              : tr("%1 encoding, %2 of %3 done").arg(running).arg(done).arg(total));
}

void TAppForm::onLogAppended(const QString& text)
{
    QScrollBar* bar = Memo1->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    QTextCursor cursor(Memo1->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    // Follow the output unless the user scrolled up to read.
    if (atEnd)
        bar->setValue(bar->maximum());
}

void TAppForm::onBatchFinished()
{
    Recipients1->setEnabled(true);
    Button1->setText(tr("START"));
    Button1->setToolTip(QString());
    Button1->setEnabled(true);
    ProgressBar1->setVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    int ok = 0;
    int failed = 0;
    int stopped = 0;
    for (int id : m_engine->rowIds()) {
        const QString status = m_engine->rowStatus(id);
        ok += status == BatchEngine::statusOk();
        failed += status == BatchEngine::statusError();
        stopped += status == BatchEngine::statusStopped();
    }
    QString summary = tr("Finished: %1 OK").arg(ok);
    if (failed)
        summary += tr(", %1 Error").arg(failed);
    if (stopped)
        summary += tr(", %1 Stopped").arg(stopped);
    m_statusText->setText(summary);
    QApplication::beep();

    // Not by closing the window: the last window's close would end the program with a code of its own.
    if (m_exitWhenFinished)
        QCoreApplication::exit(*m_exitWhenFinished);
    else if (m_quitWhenFinished)
        close();
}

void TAppForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Opens centred on the screen.
    if (QScreen* screen = this->screen()) {
        // On a small or highly scaled screen the window opens no larger than the screen's room.
        const QRect room = screen->availableGeometry();
        const QSize frameExtra = frameGeometry().size() - size();
        const QSize fits = size().boundedTo(room.size() - frameExtra).expandedTo(minimumSizeHint());
        if (fits != size())
            resize(fits);
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TAppForm::closeEvent(QCloseEvent* event)
{
    if (m_engine->isRunning()) {
        event->ignore();
        if (m_quitWhenFinished)
            return; // already stopping
        const auto answer = AppMessageBox::show(this, ApplicationTitle(), tr("A batch is running. Stop it and quit?"),
                                                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        // The program ends once the running encode has stopped and cleaned up after itself.
        m_quitWhenFinished = true;
        m_engine->stop();
        return;
    }
    event->accept();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TAppForm::dragEnterEvent(QDragEnterEvent* event)
{
    // The pointer shows whether the drop would add anything.
    const QStringList paths = localPaths(event->mimeData());
    if (std::any_of(paths.begin(), paths.end(), [](const QString& p) { return VideoFiles::isAcceptedFile(p); }))
        event->acceptProposedAction();
}

void TAppForm::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void TAppForm::dropEvent(QDropEvent* event)
{
    const QStringList paths = localPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    FilesDropped(paths);
}
