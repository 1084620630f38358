#pragma once

#include "media/mediaprobe.h"
#include "engine/progressparser.h"
#include "platform/heldfile.h"
#include "stamp/watermarksettings.h"
#include "trace/tracecode.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <atomic>
#include <memory>
#include <vector>

class QTimer;
class ReadWatch;

// Encodes one row: derives its output, runs the encoder into a temporary file beside it, frames
// the run in the log and decides the row's honest status. A job may carry further copies of the
// same input (one per recipient): they share one decode and one encoder run, each written to a
// temporary of its own and judged on its own.
class EncodeJob : public QObject
{
    Q_OBJECT

public:
    using Fields = QList<std::pair<QString, QString>>;

    EncodeJob(int rowId, const QString& input, const WatermarkSettings& settings, const QString& programFolder,
              const QString& encoderProgram, QObject* parent = nullptr);
    ~EncodeJob() override;

    // Every copy's row, the first one first.
    QList<int> rowIds() const;
    // The output a copy writes; known once start() returned.
    QString outputPath(int rowId) const;
    // The output the batch chose (before start()), and the log's line on why it is not the plain
    // name; without it the job derives the output from its settings alone.
    void setOutput(const QString& output, const QString& note)
    {
        m_copies.front().output = output;
        m_copies.front().outputNote = note;
    }
    // The recipient this copy is stamped for: their fields fill the text's {field}s.
    void setRecipient(const Fields& fields) { m_copies.front().recipient = fields; }
    // One more copy of the same input with the same settings, for another recipient with a motion
    // path of their own, written to output (chosen by the batch). Before start().
    void addCopy(int rowId, const QString& output, const QString& note, const Fields& recipient, quint32 motionSeed);
    // A copy's row was removed: its output is not kept. The last copy dropped stops the job.
    void dropCopy(int rowId, int graceMs, const QString& reason);
    // Traced copies may be assembled from two encodes (CopyAssembly) instead of each encoded; where
    // they cannot be, the first keep copies are encoded in this run and the rest handed back to be
    // made as usual. Before start().
    void setAssembly(bool on, int keep)
    {
        m_assemble = on;
        m_keepIfNotAssembled = qMax(1, keep);
    }
    // Why the copies are encoded rather than assembled, for the log; set by the job that found it,
    // or given (before start()) to a job making copies another job handed back.
    QString assemblyNote() const { return m_assemblyNote; }
    void setAssemblyNote(const QString& note) { m_assemblyNote = note; }
    // The copy was handed back without being made: the batch makes it as usual.
    bool handedBack(int rowId) const;
    // The copy is being assembled from the two encodes.
    bool isAssembling(int rowId) const { return m_assembled && m_assemblingRow == rowId; }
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
    QString status(int rowId) const;
    QString reason(int rowId) const;
    // The copy failed in a run it shared with others, and is to be made again on its own: what broke
    // the run may have been another copy's.
    bool redoAlone(int rowId) const;
    double fraction() const { return m_progress.fraction(); }
    // One copy's share done: the encode's, or for an assembled copy half the two encodes' and half
    // its own assembly; negative when unknown.
    double fraction(int rowId) const;
    // The input's duration as the encoder reported it, negative when unknown.
    double durationSeconds() const
    {
        return m_progress.durationUs() < 0 ? -1.0 : double(m_progress.durationUs()) / 1e6;
    }

Q_SIGNALS:
    void logAppended(const QString& text);
    void progressChanged(double fraction);
    // One assembled copy's share done changed (fraction(rowId)).
    void copyProgressChanged(int rowId, double fraction);
    // An assembled copy is kept or has failed, while the run's other copies go on; its status is final.
    void copyEnded(int rowId);
    // The encoder has exited and its output is being checked; finished() follows.
    void encoderEnded();
    void finished();

private:
    struct Copy
    {
        int rowId = 0;
        QString output;
        QString outputNote;
        Fields recipient;
        quint32 motionSeed = 1;
        QString temporary;
        // Held while the temporary file is written, so a sweep elsewhere leaves it alone.
        std::unique_ptr<platform::HeldFile> hold = std::make_unique<platform::HeldFile>();
        bool ended = false; // status and reason are decided
        bool dropped = false;
        bool redo = false;
        bool handBack = false;
        TraceCodeword codeword; // an assembled copy's
        QString status;
        QString reason;
    };
    const Copy* findCopy(int rowId) const;
    // Ends one copy: its temporary goes unless it was kept. In a shared run a failure asks for a run
    // of its own.
    void endCopy(Copy& copy, const QString& status, const QString& reason);
    void failCopy(Copy& copy, const QString& reason);
    void keepCopy(Copy& copy);
    // The copies' own outputs read back after a clean exit, then each kept or failed.
    void checkOutputs();
    // After the two encodes, each copy in turn: assembled, checked, kept or failed.
    void assembleNext();
    // Every copy still open fails with reason (each made again alone when the run was shared).
    void failRun(const QString& reason);

    // Plans and starts the encoder once the input was read, or reports failure (set when it cannot run).
    void launch(QString failure);
    void fail(const QString& reason);
    // Ends every copy still open with status (none made again), then reports the job's end.
    void finish(const QString& status, const QString& reason);
    // Reports the job's end once every copy has ended.
    void finishIfEnded();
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
    void removeTemporaries();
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
    std::vector<Copy> m_copies;
    bool m_shared = false; // more than one copy went into the encoder run
    bool m_assemble = false;
    int m_keepIfNotAssembled = 1;
    QString m_assemblyNote;
    bool m_assembled = false; // the run encodes the two variants; the copies are assembled after it
    QString m_variants[2];
    std::unique_ptr<platform::HeldFile> m_variantHolds[2]
        = { std::make_unique<platform::HeldFile>(), std::make_unique<platform::HeldFile>() };
    bool m_variantsDone = false;
    size_t m_nextAssembly = 0;
    int m_assemblingRow = -1;
    std::shared_ptr<std::atomic<double>> m_copyFraction;
    QTimer* m_assemblyTimer = nullptr;
    QProcess* m_process = nullptr;
    QTimer* m_killTimer = nullptr;
    QStringDecoder m_decoder;
    QString m_partialLine;
    QString m_lastErrorLine;
    QString m_writeFailure; // set once a message says the output could not be written or closed
    QString m_fontFallback; // the font the encoder drew with instead of the one asked for
    MediaInfo m_info;
    ProgressParser m_progress;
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
