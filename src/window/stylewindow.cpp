/*
 * A non-modal dialog for the watermark's look: text, box, position grid, logo, and motion and
 * timing fields. setLook fills every field from a WatermarkSettings while m_updating is set, so
 * its own changes emit nothing. look() reads the fields back into a new WatermarkSettings. User
 * edits go through changed(), which records each colour field's last valid text, updates which
 * fields are enabled and emits lookChanged. The position grid emits positionChanged on its own.
 * The first show sizes the window to its content within the screen.
 */
#include "stylewindow.h"

#include "app/filedialogs.h"
#include "stamp/stampcolor.h"
#include "stamp/stampmotion.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The grid's buttons by row and column, as positions.
const int gridPositions[3][3] = {
    { WatermarkSettings::TopLeft, WatermarkSettings::Top, WatermarkSettings::TopRight },
    { WatermarkSettings::Left, WatermarkSettings::Center, WatermarkSettings::Right },
    { WatermarkSettings::BottomLeft, WatermarkSettings::Bottom, WatermarkSettings::BottomRight },
};

// Object names of the nine grid buttons, laid out as in gridPositions.
const char* const gridNames[3][3] = {
    { "PositionTopLeft", "PositionTop", "PositionTopRight" },
    { "PositionLeft", "PositionCenter", "PositionRight" },
    { "PositionBottomLeft", "PositionBottom", "PositionBottomRight" },
};

// Marked for translation only; tr in the constructor translates them in the StyleWindow context.
const char* const gridHints[3][3] = {
    { QT_TRANSLATE_NOOP("StyleWindow", "Top - Left"), QT_TRANSLATE_NOOP("StyleWindow", "Top"),
      QT_TRANSLATE_NOOP("StyleWindow", "Top - Right") },
    { QT_TRANSLATE_NOOP("StyleWindow", "Left"), QT_TRANSLATE_NOOP("StyleWindow", "Centre"),
      QT_TRANSLATE_NOOP("StyleWindow", "Right") },
    { QT_TRANSLATE_NOOP("StyleWindow", "Bottom - Left"), QT_TRANSLATE_NOOP("StyleWindow", "Bottom"),
      QT_TRANSLATE_NOOP("StyleWindow", "Bottom - Right") },
};

// A readable colour fills the swatch with it as six zero-padded hex digits, so a parsed value of
// 255 becomes #0000ff. An unreadable one gives a dashed red border.
void setSwatch(QToolButton* swatch, const QString& color)
{
    const auto rgb = StampColor::parse(color);
    swatch->setStyleSheet(rgb ? QStringLiteral("QToolButton { background: #%1; border: 1px solid gray; }")
                                    .arg(*rgb, 6, 16, QLatin1Char('0'))
                              : QStringLiteral("QToolButton { border: 1px dashed red; }"));
}

// A time as the fields show it: whole seconds as seconds, longer ones as m:ss or h:mm:ss.
QString timeText(double seconds)
{
    // Below a minute, up to ten significant digits are kept, so 12.5 stays "12.5".
    if (seconds < 60)
        return QString::number(seconds, 'g', 10);
    // whole - whole % 60 is the whole minutes in seconds; the rest, with its fraction, is the
    // seconds shown.
    const qint64 whole = qint64(seconds);
    const QString rest = QString::number(seconds - double(whole - whole % 60), 'g', 10);
    // For example, 125.5 gives whole 125 and rest 5.5, padded to "05.5", and the result is
    // "2:05.5". For 3725, the rest is "05" and minutes are 62 % 60 = 2, giving "1:02:05".
    const QString sec = (seconds - double(whole - whole % 60)) < 10 ? QStringLiteral("0") + rest : rest;
    if (whole < 3600)
        return QStringLiteral("%1:%2").arg(whole / 60).arg(sec);
    return QStringLiteral("%1:%2:%3").arg(whole / 3600).arg((whole / 60) % 60, 2, 10, QLatin1Char('0')).arg(sec);
}

// A time field's value; empty or unreadable gives the fallback.
double timeValue(const QLineEdit* edit, double fallback)
{
    double seconds = 0;
    // Empty or unreadable text gives the fallback, so each field can stand for its own default.
    return StampMotion::parseTime(edit->text(), &seconds) ? seconds : fallback;
}

} // namespace

StyleWindow::StyleWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("StyleWindow"));
    setWindowTitle(tr("Watermark Style"));
    setModal(false);

    auto* text = new QGroupBox(tr("Text"), this);
    auto* textForm = new QFormLayout(text);
    // colorEdit returns the line edit. The form row gets its holder widget so the swatch comes
    // with it.
    m_textColor = colorEdit("TextColor");
    m_textColor->setAccessibleName(tr("Text colour"));
    textForm->addRow(tr("Colour:"), m_textColor->parentWidget());
    m_textOpacity = percentBox("TextOpacity");
    textForm->addRow(tr("Opacity:"), m_textOpacity);
    m_sizePixels = new QRadioButton(tr("Font size in pixels (main window)"), text);
    m_sizePixels->setObjectName(QStringLiteral("SizeInPixels"));
    m_sizePercent = new QRadioButton(tr("Percent of the picture height:"), text);
    m_sizePercent->setObjectName(QStringLiteral("SizeInPercent"));
    m_sizePercentValue = new QDoubleSpinBox(text);
    m_sizePercentValue->setObjectName(QStringLiteral("SizePercent"));
    // With m_sizePixels checked, this field is disabled by updateEnabled.
    m_sizePercentValue->setRange(0.5, 50.0);
    m_sizePercentValue->setDecimals(1);
    m_sizePercentValue->setSingleStep(0.5);
    m_sizePercentValue->setSuffix(QStringLiteral(" %"));
    auto* percentRow = new QHBoxLayout;
    percentRow->addWidget(m_sizePercent);
    percentRow->addWidget(m_sizePercentValue);
    textForm->addRow(tr("Size:"), m_sizePixels);
    textForm->addRow(QString(), percentRow);
    m_outlineWidth = new QSpinBox(text);
    m_outlineWidth->setObjectName(QStringLiteral("OutlineWidth"));
    m_outlineWidth->setRange(0, 100);
    m_outlineWidth->setSuffix(tr(" px"));
    textForm->addRow(tr("Outline:"), m_outlineWidth);
    m_outlineColor = colorEdit("OutlineColor");
    m_outlineColor->setAccessibleName(tr("Outline colour"));
    textForm->addRow(tr("Outline colour:"), m_outlineColor->parentWidget());

    auto* box = new QGroupBox(tr("Box"), this);
    auto* boxForm = new QFormLayout(box);
    m_box = new QCheckBox(tr("Draw a box behind the text"), box);
    m_box->setObjectName(tr("Box"));
    boxForm->addRow(m_box);
    m_boxColor = colorEdit("BoxColor");
    m_boxColor->setAccessibleName(tr("Box colour"));
    boxForm->addRow(tr("Colour:"), m_boxColor->parentWidget());
    m_boxOpacity = percentBox("BoxOpacity");
    boxForm->addRow(tr("Opacity:"), m_boxOpacity);
    m_boxPadding = new QSpinBox(box);
    m_boxPadding->setObjectName(QStringLiteral("BoxPadding"));
    m_boxPadding->setRange(0, 500);
    m_boxPadding->setSuffix(tr(" px"));
    boxForm->addRow(tr("Padding:"), m_boxPadding);

    auto* place = new QGroupBox(tr("Position"), this);
    auto* placeForm = new QFormLayout(place);
    auto* gridWidget = new QWidget(place);
    auto* grid = new QGridLayout(gridWidget);
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    // Button ids are the positions from gridPositions, so checkedId() is a position and
    // exclusivity leaves one place checked.
    m_grid = new QButtonGroup(this);
    m_grid->setExclusive(true);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            auto* b = new QToolButton(gridWidget);
            b->setObjectName(QLatin1String(gridNames[row][column]));
            b->setCheckable(true);
            b->setFixedSize(28, 22);
            b->setToolTip(tr(gridHints[row][column]));
            b->setAccessibleName(tr(gridHints[row][column]));
            m_grid->addButton(b, gridPositions[row][column]);
            grid->addWidget(b, row, column);
        }
    }
    // The size is fixed from the hint once all nine buttons are in place, so the grid does not
    // stretch with the form.
    gridWidget->setFixedSize(gridWidget->sizeHint());
    // The chosen place stands out, as a selected item does.
    gridWidget->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid palette(mid); background: palette(base); }"
                       "QToolButton:checked { background: palette(highlight); }"));
    placeForm->addRow(tr("Place:"), gridWidget);
    m_margin = new QSpinBox(place);
    m_margin->setObjectName(QStringLiteral("Margin"));
    m_margin->setRange(0, 1000);
    m_margin->setSuffix(tr(" px"));
    placeForm->addRow(tr("Margin:"), m_margin);

    auto* logo = new QGroupBox(tr("Logo"), this);
    auto* logoForm = new QFormLayout(logo);
    auto* fileRow = new QHBoxLayout;
    m_logoFile = new QLineEdit(logo);
    m_logoFile->setObjectName(QStringLiteral("LogoFile"));
    m_logoFile->setPlaceholderText(tr("none"));
    m_logoFile->setAccessibleName(tr("Logo file"));
    m_logoFile->setMinimumWidth(180);
    auto* browse = new QPushButton(tr("Browse..."), logo);
    browse->setObjectName(QStringLiteral("LogoBrowse"));
    auto* clear = new QPushButton(tr("Clear"), logo);
    clear->setObjectName(QStringLiteral("LogoClear"));
    fileRow->addWidget(m_logoFile, 1);
    fileRow->addWidget(browse);
    fileRow->addWidget(clear);
    logoForm->addRow(tr("File:"), fileRow);
    m_logoSize = new QDoubleSpinBox(logo);
    m_logoSize->setObjectName(QStringLiteral("LogoSize"));
    m_logoSize->setRange(0.5, 100.0);
    m_logoSize->setDecimals(1);
    m_logoSize->setSuffix(tr(" % of the height"));
    logoForm->addRow(tr("Size:"), m_logoSize);
    m_logoOpacity = percentBox("LogoOpacity");
    logoForm->addRow(tr("Opacity:"), m_logoOpacity);
    m_logoAlone = new QCheckBox(tr("The logo alone, without the text"), logo);
    m_logoAlone->setObjectName(QStringLiteral("LogoAlone"));
    logoForm->addRow(m_logoAlone);

    auto* motion = new QGroupBox(tr("Motion and timing"), this);
    auto* motionForm = new QFormLayout(motion);
    m_motion = new QComboBox(motion);
    m_motion->setObjectName(QStringLiteral("Motion"));
    m_motion->addItems({ tr("None"), tr("Bounce"), tr("Jump"), tr("Scroll") });
    motionForm->addRow(tr("Motion:"), m_motion);
    m_motionSpeed = new QDoubleSpinBox(motion);
    m_motionSpeed->setObjectName(QStringLiteral("MotionSpeed"));
    m_motionSpeed->setRange(0.1, 1000.0);
    m_motionSpeed->setDecimals(1);
    m_motionSpeed->setSuffix(tr(" % of the width per second"));
    motionForm->addRow(tr("Speed:"), m_motionSpeed);
    m_jumpSeconds = new QDoubleSpinBox(motion);
    m_jumpSeconds->setObjectName(QStringLiteral("JumpSeconds"));
    m_jumpSeconds->setRange(0.1, 86400.0);
    m_jumpSeconds->setDecimals(1);
    m_jumpSeconds->setSuffix(tr(" s"));
    motionForm->addRow(tr("Jump every:"), m_jumpSeconds);
    m_motionSeed = new QSpinBox(motion);
    m_motionSeed->setObjectName(QStringLiteral("MotionSeed"));
    // The largest int, as QSpinBox holds an int; setLook caps the unsigned seed at the same value.
    m_motionSeed->setRange(0, 2147483647);
    m_motionSeed->setToolTip(tr("The same seed draws the same places again"));
    motionForm->addRow(tr("Seed:"), m_motionSeed);
    // Time fields are plain line edits read by StampMotion::parseTime. Empty means not given, as
    // each placeholder says.
    const auto timeEdit = [motion](const char* name, const QString& placeholder) {
        auto* e = new QLineEdit(motion);
        e->setObjectName(QLatin1String(name));
        e->setPlaceholderText(placeholder);
        return e;
    };
    m_showFrom = timeEdit("ShowFrom", tr("the start (seconds or h:mm:ss)"));
    m_showUntil = timeEdit("ShowUntil", tr("the end"));
    m_showEvery = timeEdit("ShowEvery", tr("always"));
    m_showFor = timeEdit("ShowFor", tr("seconds"));
    motionForm->addRow(tr("Show from:"), m_showFrom);
    motionForm->addRow(tr("Until:"), m_showUntil);
    motionForm->addRow(tr("Every:"), m_showEvery);
    motionForm->addRow(tr("For:"), m_showFor);
    m_fade = new QDoubleSpinBox(motion);
    m_fade->setObjectName(QStringLiteral("Fade"));
    m_fade->setRange(0.0, 3600.0);
    m_fade->setDecimals(1);
    m_fade->setSuffix(tr(" s"));
    motionForm->addRow(tr("Fade:"), m_fade);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Reset | QDialogButtonBox::Close, this);
    QPushButton* resetButton = buttons->button(QDialogButtonBox::Reset);
    resetButton->setObjectName(QStringLiteral("Reset"));
    resetButton->setText(tr("Reset"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Close"));
    connect(resetButton, &QPushButton::clicked, this, &StyleWindow::reset);
    // Close has the reject role, so it closes this non-modal window.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(text);
    left->addWidget(box);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(place);
    right->addWidget(logo);
    right->addWidget(motion);
    right->addStretch(1);
    columns->addLayout(left);
    columns->addLayout(right);
    // The groups scroll only when the screen has less room than they need (200% on a 1080p screen);
    // otherwise the window opens at their full size and shows no scroll bar.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("StyleContent"));
    content->setLayout(columns);
    columns->setContentsMargins(0, 0, 0, 0);
    // setWidget gives the parentless content widget to the scroll area, and widgetResizable lets
    // it grow to the area's size.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("StyleScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the fields, and the area follows the focus
    m_scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(buttons);

    // Defaults are filled in before any signal is connected, so building the window emits nothing.
    setLook(WatermarkSettings());
    setPosition(WatermarkSettings::TopLeft);

    // Every field goes through changed(), which returns at once while m_updating is set.
    const auto change = [this] { changed(); };
    for (QLineEdit* e :
         { m_textColor, m_outlineColor, m_boxColor, m_logoFile, m_showFrom, m_showUntil, m_showEvery, m_showFor })
        connect(e, &QLineEdit::textChanged, this, change);
    for (QSpinBox* b :
         { m_textOpacity, m_outlineWidth, m_boxOpacity, m_boxPadding, m_margin, m_logoOpacity, m_motionSeed })
        connect(b, &QSpinBox::valueChanged, this, change);
    connect(m_motion, &QComboBox::currentIndexChanged, this, change);
    for (QDoubleSpinBox* b : { m_sizePercentValue, m_logoSize, m_motionSpeed, m_jumpSeconds, m_fade })
        connect(b, &QDoubleSpinBox::valueChanged, this, change);
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*> { m_sizePixels, m_sizePercent, m_box, m_logoAlone })
        connect(b, &QAbstractButton::toggled, this, change);
    // Only the button turning on reports, so moving between places emits once. Checks made by
    // setPosition are muted by m_updating.
    connect(m_grid, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && !m_updating)
            Q_EMIT positionChanged(id);
    });
    connect(browse, &QPushButton::clicked, this, &StyleWindow::chooseLogo);
    connect(clear, &QPushButton::clicked, m_logoFile, &QLineEdit::clear);
}

// The holder is a child of the window. The swatch repaints on every text change, setLook's
// included.
QLineEdit* StyleWindow::colorEdit(const char* name)
{
    // A name or #RRGGBB typed, or picked from the swatch's colour dialog.
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(holder);
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(tr("name or #RRGGBB"));
    auto* swatch = new QToolButton(holder);
    swatch->setObjectName(QLatin1String(name) + QStringLiteral("Swatch"));
    swatch->setFixedSize(22, 22);
    swatch->setToolTip(tr("Choose a colour"));
    swatch->setAccessibleName(tr("Choose a colour"));
    row->addWidget(edit, 1);
    row->addWidget(swatch);
    connect(edit, &QLineEdit::textChanged, swatch, [swatch](const QString& t) { setSwatch(swatch, t); });
    connect(swatch, &QToolButton::clicked, this, [this, edit] { chooseColor(edit); });
    return edit;
}

QSpinBox* StyleWindow::percentBox(const char* name)
{
    auto* b = new QSpinBox(this);
    b->setObjectName(QLatin1String(name));
    b->setRange(0, 100);
    b->setSuffix(QStringLiteral(" %"));
    return b;
}

void StyleWindow::chooseColor(QLineEdit* edit)
{
    // The dialog starts from the current colour, or black when the text names none.
    const auto rgb = StampColor::parse(edit->text());
    const QColor chosen = QColorDialog::getColor(rgb ? QColor(QRgb(*rgb)) : QColor(Qt::black), this);
    // A cancelled dialog gives an invalid colour and leaves the text as it was. A pick is written
    // as uppercase #RRGGBB, which fires changed().
    if (chosen.isValid())
        edit->setText(chosen.name().toUpper());
}

void StyleWindow::chooseLogo()
{
    const QString file
        = FileDialogs::getOpenFileName(this, tr("Logo Images (*.png *.svg);;All Files (*)"), QStringLiteral("png"));
    // An empty path from a cancelled dialog keeps the current logo.
    if (!file.isEmpty())
        m_logoFile->setText(file);
}

WatermarkSettings StyleWindow::look() const
{
    WatermarkSettings s;
    s.sizeInPercent = m_sizePercent->isChecked();
    s.sizePercent = m_sizePercentValue->value();
    // A colour being typed that names nothing yet keeps the last one that did.
    s.textColor = StampColor::isValid(m_textColor->text()) ? m_textColor->text().trimmed()
                                                           : m_textColor->property("last").toString();
    s.textOpacity = m_textOpacity->value();
    s.box = m_box->isChecked();
    s.boxColor = StampColor::isValid(m_boxColor->text()) ? m_boxColor->text().trimmed()
                                                         : m_boxColor->property("last").toString();
    s.boxOpacity = m_boxOpacity->value();
    s.boxPadding = m_boxPadding->value();
    s.outlineWidth = m_outlineWidth->value();
    s.outlineColor = StampColor::isValid(m_outlineColor->text()) ? m_outlineColor->text().trimmed()
                                                                 : m_outlineColor->property("last").toString();
    s.margin = m_margin->value();
    s.logoFile = m_logoFile->text().trimmed();
    s.logoSizePercent = m_logoSize->value();
    s.logoOpacity = m_logoOpacity->value();
    s.logoAlone = m_logoAlone->isChecked();
    // The index is clamped to 0 to 3, the four motion entries in the combo's order.
    s.motion = WatermarkSettings::Motion(qBound(0, m_motion->currentIndex(), 3));
    s.motionSpeed = m_motionSpeed->value();
    s.jumpSeconds = m_jumpSeconds->value();
    s.motionSeed = quint32(m_motionSeed->value());
    // An empty "from" means 0, the start; an empty "until" gives -1, which setLook shows as empty
    // again.
    s.showFrom = timeValue(m_showFrom, 0.0);
    s.showUntil = timeValue(m_showUntil, -1.0);
    // A period goes with the length of each appearance, and holds it.
    const double every = timeValue(m_showEvery, 0.0);
    const double length = timeValue(m_showFor, 0.0);
    // Both must be positive, and the length no longer than the period; otherwise both keep the
    // WatermarkSettings defaults. Every 60 for 10 is kept; every 10 for 60 is dropped.
    if (every > 0 && length > 0 && length <= every) {
        s.showEvery = every;
        s.showFor = length;
    }
    s.fade = m_fade->value();
    return s;
}

void StyleWindow::setLook(const WatermarkSettings& look)
{
    // m_updating makes each field's change signal stop in changed(), and updateEnabled runs once
    // at the end instead.
    m_updating = true;
    m_sizePercent->setChecked(look.sizeInPercent);
    m_sizePixels->setChecked(!look.sizeInPercent);
    m_sizePercentValue->setValue(look.sizePercent);
    m_textColor->setText(look.textColor);
    m_textColor->setProperty("last", look.textColor);
    m_textOpacity->setValue(look.textOpacity);
    m_box->setChecked(look.box);
    m_boxColor->setText(look.boxColor);
    m_boxColor->setProperty("last", look.boxColor);
    m_boxOpacity->setValue(look.boxOpacity);
    m_boxPadding->setValue(look.boxPadding);
    m_outlineWidth->setValue(look.outlineWidth);
    m_outlineColor->setText(look.outlineColor);
    m_outlineColor->setProperty("last", look.outlineColor);
    m_margin->setValue(look.margin);
    m_logoFile->setText(look.logoFile);
    m_logoSize->setValue(look.logoSizePercent);
    m_logoOpacity->setValue(look.logoOpacity);
    m_logoAlone->setChecked(look.logoAlone);
    m_motion->setCurrentIndex(int(look.motion));
    m_motionSpeed->setValue(look.motionSpeed);
    m_jumpSeconds->setValue(look.jumpSeconds);
    // An unsigned seed above the spin box's maximum is shown at that maximum.
    m_motionSeed->setValue(int(qMin<quint32>(look.motionSeed, 2147483647u)));
    // A start of 0 and a negative end show as empty, which look() reads back as those same values.
    m_showFrom->setText(look.showFrom > 0 ? timeText(look.showFrom) : QString());
    m_showUntil->setText(look.showUntil >= 0 ? timeText(look.showUntil) : QString());
    m_showEvery->setText(look.showEvery > 0 ? timeText(look.showEvery) : QString());
    // "For" is shown only with a period, since look() keeps the two only as a pair.
    m_showFor->setText(look.showEvery > 0 ? timeText(look.showFor) : QString());
    m_fade->setValue(look.fade);
    m_updating = false;
    updateEnabled();
}

int StyleWindow::position() const
{
    // With no button checked, checkedId() is -1 and the place falls back to TopLeft.
    return m_grid->checkedId() > 0 ? m_grid->checkedId() : int(WatermarkSettings::TopLeft);
}

void StyleWindow::setPosition(int position)
{
    // A position with no button leaves the grid as it was.
    if (QAbstractButton* b = m_grid->button(position)) {
        m_updating = true;
        b->setChecked(true);
        m_updating = false;
    }
}

void StyleWindow::reset()
{
    // setLook emits nothing, so lookChanged is sent here. The position grid is not reset.
    setLook(WatermarkSettings());
    Q_EMIT lookChanged();
}

void StyleWindow::changed()
{
    if (m_updating)
        return;
    // A colour field keeps its last valid text, and look() falls back to it while the typed text
    // names no colour.
    for (QLineEdit* e : { m_textColor, m_boxColor, m_outlineColor }) {
        if (StampColor::isValid(e->text()))
            e->setProperty("last", e->text().trimmed());
    }
    updateEnabled();
    Q_EMIT lookChanged();
}

void StyleWindow::updateEnabled()
{
    // Each dependent field is enabled only when the choice it belongs to is on.
    m_sizePercentValue->setEnabled(m_sizePercent->isChecked());
    for (QWidget* w :
         { m_boxColor->parentWidget(), static_cast<QWidget*>(m_boxOpacity), static_cast<QWidget*>(m_boxPadding) })
        w->setEnabled(m_box->isChecked());
    // The outline colour matters only with a width above 0.
    m_outlineColor->parentWidget()->setEnabled(m_outlineWidth->value() > 0);
    const bool logo = !m_logoFile->text().trimmed().isEmpty();
    for (QWidget* w : { static_cast<QWidget*>(m_logoSize), static_cast<QWidget*>(m_logoOpacity),
                        static_cast<QWidget*>(m_logoAlone) })
        w->setEnabled(logo);
    const auto motion = WatermarkSettings::Motion(m_motion->currentIndex());
    // Speed applies to Bounce and Scroll; interval and seed apply only to Jump.
    m_motionSpeed->setEnabled(motion == WatermarkSettings::Motion::Bounce
                              || motion == WatermarkSettings::Motion::Scroll);
    m_jumpSeconds->setEnabled(motion == WatermarkSettings::Motion::Jump);
    m_motionSeed->setEnabled(motion == WatermarkSettings::Motion::Jump);
    // A time that cannot be read is marked, and counts as not given.
    for (QLineEdit* e : { m_showFrom, m_showUntil, m_showEvery, m_showFor }) {
        double seconds = 0;
        const bool bad = !e->text().trimmed().isEmpty() && !StampMotion::parseTime(e->text(), &seconds);
        e->setStyleSheet(bad ? QStringLiteral("QLineEdit { border: 1px solid red; }") : QString());
    }
}

void StyleWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show sizes the window, so later shows keep the size the user left.
    if (m_sized)
        return;
    m_sized = true;
    const QWidget* content = m_scroll->widget();
    const QMargins margins = layout()->contentsMargins();
    const QSize bar(m_scroll->verticalScrollBar()->sizeHint().width(),
                    m_scroll->horizontalScrollBar()->sizeHint().height());
    // The full size is the content's hint plus the dialog's margins, the spacing and the button
    // box, which is the layout's second item.
    QSize full = content->sizeHint() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    full.rheight() += layout()->spacing() + layout()->itemAt(1)->sizeHint().height();
    QSize room = full;
    // The room is the screen's free area minus the window frame. Without a screen, room equals
    // full and nothing is cut.
    if (const QScreen* s = screen())
        room = s->availableGeometry().size() - (frameGeometry().size() - size());
    // A side that does not fit scrolls, and the other side makes room for its scroll bar.
    QSize size = full.boundedTo(room);
    if (full.height() > room.height())
        size.rwidth() = qMin(room.width(), size.width() + bar.width());
    if (full.width() > room.width())
        size.rheight() = qMin(room.height(), size.height() + bar.height());
    resize(size);
}
