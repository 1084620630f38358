#pragma once

#include "stamp/stamptext.h"
#include "stamp/watermarksettings.h"

#include <QImage>
#include <QWidget>

class PreviewRenderer;
class QLabel;
class QSlider;

// A non-modal window that shows one frame of a video with the watermark drawn by the encoder,
// following the settings and the chosen row as they change.
class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewWindow(QWidget* parent = nullptr);
    ~PreviewWindow() override;

    void setProgramFolder(const QString& folder);
    void setFontFolders(const QStringList& folders);
    // The video to show (empty: the list has no rows), the settings to draw with, and the fields
    // of the recipient whose copy it is (none without a recipients list); a change asks for a new
    // frame, rendered shortly after the last change.
    void showSource(const QString& input, const WatermarkSettings& settings, const StampText::Fields& recipient = {});

    PreviewRenderer* renderer() const { return m_renderer; }
    // The frame on screen, at its stored size (null while none is shown).
    QImage frame() const { return m_frame; }
    // The size it is shown at: its pixels' own shape taken into account.
    QSize displaySize() const { return m_displaySize; }
    QString message() const;
    bool isRendering() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void requestFrame();
    void onSliderMoved();
    void onDurationChanged(const QString& input, double seconds);
    void onRenderStarted();
    void onFrameReady(const QString& input, double seconds);
    void onFailed(const QString& message);
    void showMessage(const QString& text);
    void updateImage();
    void updateTitle();
    void updateTimeLabel();

    PreviewRenderer* m_renderer;
    QLabel* m_image;
    QLabel* m_note;
    QSlider* m_slider;
    QLabel* m_time;
    QImage m_frame;
    QSize m_displaySize;
    QString m_input;
    QString m_frameInput;
    double m_frameSeconds = -1.0;
    WatermarkSettings m_settings;
    StampText::Fields m_recipient;
    bool m_hasSettings = false;
    double m_duration = -1.0;
    // Negative: the default time, a tenth of the clip.
    double m_seconds = -1.0;
};
