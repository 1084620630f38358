/*
 * Shows one frame of the chosen video with the watermark stamped on it, plus a slider for the time
 * in the clip. PreviewRenderer decodes and stamps the frame. The window sends it requests and
 * reacts to its signals: renderStarted shows the Rendering note, durationChanged enables the
 * slider, frameReady shows the picture and failed shows a message. m_seconds is -1 until the
 * renderer's first frame of a clip fixes the time. Closing clears the renderer and the remembered
 * settings, so the next showSource() renders afresh.
 */
#include "previewwindow.h"

#include "preview/previewrenderer.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int SliderSteps = 1000;
// A tenth of the way into the clip: step 100 of 1000.
constexpr int DefaultStep = SliderSteps / 10;

QString clock(double seconds)
{
    // Negative times clamp to zero. 83.46 s gives 835 tenths, shown as "1:23.5".
    const int tenths = qMax(0, qRound(seconds * 10.0));
    return QStringLiteral("%1:%2.%3")
        .arg(tenths / 600)
        .arg((tenths / 10) % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

} // namespace

PreviewWindow::PreviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_renderer(new PreviewRenderer(this))
    , m_image(new QLabel(this))
    , m_note(new QLabel(m_image))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_time(new QLabel(this))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(tr("Preview"));
    resize(560, 380);

    m_image->setObjectName(QStringLiteral("PreviewImage"));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setAccessibleName(tr("Preview picture"));
    m_image->setAccessibleDescription(tr("A frame of the selected video with the watermark as it will be stamped"));
    m_image->setMinimumSize(320, 180);
    // An ignored size hint stops the current pixmap from forcing the window's size; updateImage
    // scales each frame to whatever space the label has.
    m_image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_image->setWordWrap(true);
    m_image->setTextFormat(Qt::PlainText); // messages carry file names and encoder text
    m_image->setStyleSheet(
        QStringLiteral("QLabel#PreviewImage { background: #202020; color: #e0e0e0; padding: 12px; }"));

    m_note->setObjectName(QStringLiteral("RenderingNote"));
    m_note->setText(tr("Rendering…"));
    m_note->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(0, 0, 0, 160); color: white; padding: 2px 6px; border-radius: 3px; }"));
    m_note->adjustSize();
    m_note->move(8, 8);
    m_note->hide();

    m_slider->setObjectName(QStringLiteral("TimeSlider"));
    m_slider->setRange(0, SliderSteps);
    m_slider->setValue(DefaultStep);
    m_slider->setEnabled(false);
    m_slider->setToolTip(tr("Time in the clip"));
    m_slider->setAccessibleName(tr("Time in the clip"));
    m_time->setObjectName(QStringLiteral("TimeLabel"));
    // Wide enough for a typical "time / length" text, so the slider does not shift as the text
    // changes.
    m_time->setMinimumWidth(m_time->fontMetrics().horizontalAdvance(QStringLiteral("00:00.0 / 00:00.0")));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_slider, 1);
    bottom->addWidget(m_time);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_image, 1);
    layout->addLayout(bottom);

    connect(m_slider, &QSlider::valueChanged, this, &PreviewWindow::onSliderMoved);
    connect(m_renderer, &PreviewRenderer::renderStarted, this, &PreviewWindow::onRenderStarted);
    connect(m_renderer, &PreviewRenderer::durationChanged, this, &PreviewWindow::onDurationChanged);
    connect(m_renderer, &PreviewRenderer::frameReady, this, &PreviewWindow::onFrameReady);
    connect(m_renderer, &PreviewRenderer::failed, this, &PreviewWindow::onFailed);
    updateTimeLabel();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::setFontFolders(const QStringList& folders)
{
    m_renderer->setFontFolders(folders);
}

void PreviewWindow::setProgramFolder(const QString& folder)
{
    m_renderer->setProgramFolder(folder);
}

void PreviewWindow::showSource(const QString& input, const WatermarkSettings& settings,
                               const StampText::Fields& recipient)
{
    if (input.isEmpty()) {
        m_renderer->cancel();
        m_input.clear();
        m_frame = QImage();
        m_note->hide();
        m_duration = -1.0;
        m_slider->setEnabled(false);
        showMessage(tr("Add a video to preview the watermark."));
        updateTitle();
        updateTimeLabel();
        return;
    }
    const bool newInput = input != m_input;
    // Same clip, settings and recipient, with a frame shown or one under way: there is nothing new
    // to render.
    if (!newInput && m_hasSettings && settings == m_settings && recipient == m_recipient
        && (!m_frame.isNull() || m_renderer->isBusy()))
        return;
    if (newInput) {
        m_input = input;
        m_seconds = -1.0;
        m_duration = -1.0;
        // The blocker keeps this reset from running onSliderMoved against the old clip.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(DefaultStep);
        m_slider->setEnabled(false);
    }
    m_settings = settings;
    m_recipient = recipient;
    m_hasSettings = true;
    requestFrame();
}

QString PreviewWindow::message() const
{
    // Empty while a picture is shown; otherwise the text the label shows.
    return m_frame.isNull() ? m_image->text() : QString();
}

bool PreviewWindow::isRendering() const
{
    return m_renderer->isBusy();
}

void PreviewWindow::requestFrame()
{
    if (!m_input.isEmpty())
        m_renderer->request(m_input, m_seconds, m_settings, m_recipient);
}

void PreviewWindow::onSliderMoved()
{
    if (m_duration <= 0)
        return;
    // With a 60 s clip, step 250 gives 15 s.
    m_seconds = m_duration * m_slider->value() / SliderSteps;
    updateTimeLabel();
    requestFrame();
}

void PreviewWindow::onDurationChanged(const QString& input, double seconds)
{
    // A length reported for a clip that has since been replaced is ignored.
    if (input != m_input)
        return;
    m_duration = seconds;
    m_slider->setEnabled(seconds > 0);
    // The slider is moved only while no time has been fixed, and without signals, so no request
    // goes out.
    if (m_seconds < 0) {
        const QSignalBlocker block(m_slider);
        m_slider->setValue(seconds > 0 ? DefaultStep : 0);
    }
    updateTimeLabel();
}

void PreviewWindow::onRenderStarted()
{
    // Restamping the frame on screen takes a few milliseconds, too short for a note to be read;
    // another clip or another time is decoded first, which can take a moment.
    const bool decoding
        = m_frame.isNull() || m_frameInput != m_input || (m_seconds >= 0 && m_seconds != m_frameSeconds);
    if (decoding)
        m_note->show();
}

void PreviewWindow::onFrameReady(const QString& input, double seconds)
{
    m_note->hide();
    const PreviewFrame& frame = m_renderer->frame();
    // The image shares the frame's bytes; the copy of the array keeps them alive with it.
    auto* bytes = new QByteArray(frame.rgb);
    m_frame = QImage(
        reinterpret_cast<const uchar*>(bytes->constData()), frame.picture.width(), frame.picture.height(),
        frame.bytesPerLine, QImage::Format_RGB32, [](void* data) { delete static_cast<QByteArray*>(data); }, bytes);
    m_displaySize = frame.picture.displaySize();
    m_frameInput = input;
    m_frameSeconds = seconds;
    if (m_seconds < 0 && input == m_input)
        m_seconds = seconds;
    m_image->setText(QString());
    updateImage();
    updateTitle();
    updateTimeLabel();
}

void PreviewWindow::onFailed(const QString& message)
{
    m_note->hide();
    // With no frame, message() returns the failure text.
    m_frame = QImage();
    showMessage(message);
    updateTitle();
}

void PreviewWindow::showMessage(const QString& text)
{
    m_image->setPixmap(QPixmap());
    m_image->setText(text);
}

void PreviewWindow::updateImage()
{
    if (m_frame.isNull())
        return;
    // At the picture's display proportions: a clip of non-square pixels is shown as players show it.
    const QSize size = m_displaySize.scaled(m_image->contentsRect().size(), Qt::KeepAspectRatio);
    m_image->setPixmap(QPixmap::fromImage(m_frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void PreviewWindow::updateTitle()
{
    if (m_frame.isNull() || m_input.isEmpty()) {
        setWindowTitle(m_input.isEmpty() ? tr("Preview") : tr("Preview - %1").arg(QFileInfo(m_input).fileName()));
        return;
    }
    // Names the clip the frame came from, which can still be the previous one while a new clip
    // renders, e.g. "Preview - clip.mp4 (1920 × 1080)".
    setWindowTitle(tr("Preview - %1 (%2 × %3)")
                       .arg(QFileInfo(m_frameInput).fileName())
                       .arg(m_frame.width())
                       .arg(m_frame.height()));
}

void PreviewWindow::updateTimeLabel()
{
    // Before a time is fixed, shows a tenth of the length to match the slider's default step: a 60
    // s clip reads "0:06.0 / 1:00.0".
    const double at = m_seconds < 0 ? (m_duration > 0 ? m_duration / 10.0 : 0.0) : m_seconds;
    m_time->setText(m_duration > 0 ? clock(at) + QStringLiteral(" / ") + clock(m_duration) : clock(at));
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    // Nothing stays behind: the frames and the decoded source go with the window.
    m_renderer->clear();
    m_frame = QImage();
    m_frameInput.clear();
    m_input.clear();
    // Cleared so that a later showSource() with the same settings still requests a frame.
    m_hasSettings = false;
    m_note->hide();
    QWidget::closeEvent(event);
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Rescales the held frame to the label's new size; no new render is asked for.
    updateImage();
}
