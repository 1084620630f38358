#pragma once

#include "media/graphrunner.h"
#include "stamp/stamptext.h"
#include "stamp/watermarksettings.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <memory>

class QTimer;
class PreviewWorker;

// A stamped frame ready to be shown.
struct PreviewFrame
{
    GraphPicture picture; // as the batch's graph hands it to the encoder
    QByteArray rgb; // the same, as 0xffRRGGBB words for the screen
    int bytesPerLine = 0;
    QString input; // as requested
    double seconds = -1.0; // the time requested (the default resolved)

    bool isNull() const { return picture.isNull(); }
};

// Renders one frame of a video with the watermark, in-process and off the caller's thread, with
// the batch's own picture graph. The frame is decoded once; a change of the settings only restamps
// it. Requests wait a short debounce; a render that a newer request overtakes is dropped.
class PreviewRenderer : public QObject
{
    Q_OBJECT

public:
    explicit PreviewRenderer(QObject* parent = nullptr);
    ~PreviewRenderer() override;

    // Where relative inputs, logos and the bare font name are taken from, as the batch takes them.
    void setProgramFolder(const QString& folder);
    // Folders a bare font name is looked for in, as the batch does (see BatchEngine::setFontFolders).
    void setFontFolders(const QStringList& folders);
    void setDebounceMs(int ms);
    int debounceMs() const { return m_debounceMs; }

    // Asks for the frame of input at the given time (negative: 10% of the clip's duration, or its
    // start when that is unknown) with the given settings, for recipient's copy when given. The
    // render starts once no newer request came for the debounce time.
    void request(const QString& input, double seconds, const WatermarkSettings& settings,
                 const StampText::Fields& recipient = {});
    // Drops a waiting request and the result of a running one.
    void cancel();
    // Cancels and lets go of the decoded frames.
    void clear();

    bool isBusy() const;
    // The newest frame delivered (null before the first and after clear()).
    const PreviewFrame& frame() const { return m_frame; }

Q_SIGNALS:
    // A render began (the previous frame stays on screen meanwhile).
    void renderStarted();
    // The clip's duration in seconds (negative when unknown), once per new input.
    void durationChanged(const QString& input, double seconds);
    // frame() holds the new frame.
    void frameReady(const QString& input, double seconds);
    void failed(const QString& message);

private:
    void begin();
    void deliver(quint64 serial, const PreviewFrame& frame, const QString& error);

    QString m_programFolder;
    QStringList m_fontFolders;
    // Renders take a few milliseconds, so the wait only gathers changes that come together (a
    // setting that moves several fields, a key held down) and the frame follows the last of them
    // at once.
    int m_debounceMs = 20;
    QTimer* m_debounce = nullptr;
    QString m_input;
    double m_seconds = -1.0;
    WatermarkSettings m_settings;
    StampText::Fields m_recipient;
    bool m_hasPending = false;
    quint64 m_serial = 0; // of the newest request sent to the worker
    bool m_waiting = false; // for the result of m_serial
    PreviewFrame m_frame;
    std::unique_ptr<PreviewWorker> m_worker;
};
