#pragma once

#include "engine/mediaprobe.h"
#include "engine/progressparser.h"
#include "platform/heldfile.h"
#include "stamp/watermarksettings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <memory>

class QTimer;
class ReadWatch;

// Encodes one row: derives its output, runs the encoder into a temporary file beside it, frames
// the run in the log and decides the row's honest status.
class EncodeJob : public QObject
{
    Q_OBJECT

public:
    EncodeJob(int rowId, const QString& input, const WatermarkSettings& settings, const QString& programFolder,
              const QString& encoderProgram, QObject* parent = nullptr);
    ~EncodeJob() override;

    int rowId() const { return m_rowId; }
    // The output this job writes; known once start() returned.
    QString outputPath() const { return m_output; }
    // The output the batch chose (before start()), and the log's line on why it is not the plain
    // name; without it the job derives the output from its settings alone.
    void setOutput(const QString& output, const QString& note)
    {
        m_output = output;
        m_outputNote = note;
    }
    // The recipient this copy is stamped for: their fields fill the text's {field}s.
    void setRecipient(const QList<std::pair<QString, QString>>& fields) { m_recipient = fields; }
    // How many encoders run side by side, this one included; they share the cores.
    void setRunningBeside(int running) { m_runningBeside = running; }
    // Computes the output and starts the encoder; finished() always follows, never from inside start().
    void start();
    // Ends the encoder (terminate, then kill after graceMs); the status becomes "Stopped".
    void stop(int graceMs, const QString& reason);
    // A row that makes no progress for this long (no byte read in-process, or no advance reported by
    // the encoder) ends "Error", its encoder stopped within graceMs. 0 turns the check off. Set before start().
    void setStallLimit(int seconds, int graceMs);

    bool isFinished() const { return m_finished; }
    QString status() const { return m_status; }
    QString reason() const { return m_reason; }
    double fraction() const { return m_progress.fraction(); }
    // The input's duration as the encoder reported it, negative when unknown.
    double durationSeconds() const
    {
        return m_progress.durationUs() < 0 ? -1.0 : double(m_progress.durationUs()) / 1e6;
    }

Q_SIGNALS:
    void logAppended(const QString& text);
    void progressChanged(double fraction);
    // The encoder has exited and its output is being checked; finished() follows.
    void encoderEnded();
    void finished();

private:
    // Plans and starts the encoder once the input was read, or reports failure (set when it cannot run).
    void launch(QString failure);
    void keepOutput();
    void fail(const QString& reason);
    void finish(const QString& status, const QString& reason);
    void onStandardError();
    void onStandardOutput();
    void onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onProcessError(QProcess::ProcessError error);
    void takeMessages(const QString& text, bool flush);
    // Ends the encoder as stop() does, with the status given.
    void halt(const QString& status, int graceMs, const QString& reason);
    // A fresh watch for the next in-process read, which the stall clock then looks after.
    std::shared_ptr<ReadWatch> watchRead();
    void onStallTick();
    void removeTemporary();
    QString readableReason(const QString& line) const;

    int m_rowId;
    QString m_input;
    WatermarkSettings m_settings;
    QString m_programFolder;
    QString m_encoderProgram;
    int m_runningBeside = 1;
    QString m_inputPath;
    QString m_destination;
    QString m_program;
    bool m_encoderFound = false;
    QString m_output;
    QString m_outputNote;
    QList<std::pair<QString, QString>> m_recipient;
    QString m_temporary;
    // Held while the temporary file is written, so a sweep elsewhere leaves it alone.
    platform::HeldFile m_hold;
    QProcess* m_process = nullptr;
    QTimer* m_killTimer = nullptr;
    QStringDecoder m_decoder;
    QString m_partialLine;
    QString m_lastErrorLine;
    QString m_writeFailure; // set once a message says the output could not be written or closed
    QString m_fontFallback; // the font the encoder drew with instead of the one asked for
    MediaInfo m_info;
    ProgressParser m_progress;
    QString m_status;
    QString m_reason;
    QString m_stopStatus;
    QString m_stopReason;
    bool m_stopRequested = false;
    int m_stallSeconds = 0;
    int m_stallGraceMs = 3000;
    QTimer* m_stallTimer = nullptr;
    // The read in progress (probe or output check); none while the encoder runs.
    std::shared_ptr<ReadWatch> m_read;
    QElapsedTimer m_sinceProgress; // since the encoder last reported an advance
    bool m_finished = false;
    bool m_finishPosted = false;
};
