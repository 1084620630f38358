#pragma once

#include "stamp/watermarksettings.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <memory>

class QTemporaryDir;
class QTimer;

// Renders one frame of a video with the watermark, by the encoder and with the very filter the
// batch uses, into a temporary folder. Requests are debounced; a newer one cancels an older one.
class PreviewRenderer : public QObject
{
    Q_OBJECT

public:
    explicit PreviewRenderer(QObject* parent = nullptr);
    ~PreviewRenderer() override;

    // Working folder of the encoder (the bare font name resolves there) and home of the encoder.
    void setProgramFolder(const QString& folder);
    // Folders a bare font name is looked for in, as the batch does (see BatchEngine::setFontFolders).
    void setFontFolders(const QStringList& folders) { m_fontFolders = folders; }
    // An explicit encoder program; empty (the default) finds it like the batch does.
    void setEncoderProgram(const QString& program);
    void setDebounceMs(int ms);
    int debounceMs() const { return m_debounceMs; }

    // Asks for the frame of input at the given time (negative: 10% of the clip's duration, or its
    // start when that is unknown) with the given settings. The render starts once no newer request
    // came for the debounce time.
    void request(const QString& input, double seconds, const WatermarkSettings& settings);
    // Drops a waiting request and ends a running render.
    void cancel();
    // Cancels and removes every temporary file.
    void clear();

    bool isBusy() const;
    // The folder the frames are written to (empty until the first render).
    QString temporaryFolder() const;

Q_SIGNALS:
    // A render began (the previous frame stays on screen meanwhile).
    void renderStarted();
    // The clip's duration in seconds (negative when unknown), once per new input.
    void durationChanged(const QString& input, double seconds);
    // imageFile holds the new frame until the next one is ready or clear() is called.
    void frameReady(const QString& imageFile, const QString& input, double seconds);
    void failed(const QString& message);

private:
    enum class Step { Idle, Extract, Render };

    struct Request
    {
        QString input;
        double seconds = -1.0;
        WatermarkSettings settings;
    };

    void begin();
    void next();
    void startProcess(Step step, const QString& program, const QStringList& arguments);
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void fail(const QString& message);
    void stopProcess();
    bool ensureFolder();
    static QString lastMessageLine(const QByteArray& messages);
    // An encoder started ahead of time that waits for its frame on standard input, so a render
    // does not pay for the encoder's start-up.
    void prepareSpare(const QString& encoder);
    void dropSpare();
    void watch(QProcess* process);

    QString m_programFolder;
    QStringList m_fontFolders;
    QString m_encoderProgram;
    // Longer than the gap between a quick typist's keystrokes, so a burst renders once, and short
    // enough that the frame follows the last change within 300 ms on a 1080p clip.
    int m_debounceMs = 150;
    QTimer* m_debounce = nullptr;
    Request m_pending;
    bool m_hasPending = false;
    Request m_current;
    Step m_step = Step::Idle;
    QProcess* m_process = nullptr;
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_serial = 0;

    // The decoded source frame is kept, so a change of the settings only reruns the filter.
    QString m_durationInput;
    qint64 m_durationStamp = -1;
    double m_duration = -1.0;
    QString m_frameRate; // of the probed input, for {timecode}; empty when unknown
    QString m_cacheInput;
    double m_cacheSeconds = -1.0;
    qint64 m_cacheStamp = -1;
    QString m_cacheFile;
    QString m_frameFile;
    QString m_renderingFile;
    QString m_renderingScript;

    struct Spare
    {
        QProcess* process = nullptr;
        QString encoder;
        QString output;
        QString script;
    };
    Spare m_spare;
};
