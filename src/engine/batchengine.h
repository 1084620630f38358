#pragma once

#include "engine/donecheck.h"
#include "engine/recipients.h"
#include "stamp/watermarksettings.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class EncodeJob;

// Runs the watermark batch: owns the ordered file list, encodes its rows with the encoder
// (asynchronously, up to maxParallel at once), reports statuses, progress and the log.
class BatchEngine : public QObject
{
    Q_OBJECT

public:
    // Row status texts.
    static QString statusOk() { return QStringLiteral("OK"); }
    static QString statusError() { return QStringLiteral("Error"); }
    static QString statusStopped() { return QStringLiteral("Stopped"); }

    using SettingsProvider = std::function<WatermarkSettings()>;

    explicit BatchEngine(QObject* parent = nullptr);
    ~BatchEngine() override;

    // Called when each row starts, so every row uses the settings of that moment.
    void setSettingsProvider(SettingsProvider provider);
    // Working folder of every encoder run, home of the encoder and the bare-named fonts.
    void setProgramFolder(const QString& folder);
    QString programFolder() const;
    // Folders a bare font name is looked for in, in order, before the encoder gets it as a full path;
    // none (the default) leaves the name to the working folder.
    void setFontFolders(const QStringList& folders);
    // An explicit encoder program; empty (the default) finds it through EncoderProgram::locate.
    void setEncoderProgram(const QString& program);
    // setMaxParallel(AutoParallel): as many at once as ParallelJobs::automatic gives for this machine.
    static constexpr int AutoParallel = 0;
    // How many rows may be encoded at once: at least 1, or AutoParallel; 1 by default.
    void setMaxParallel(int jobs);
    int maxParallel() const;
    // How many recipients' copies of one file one encoder run makes from a single decode (4 by
    // default; 1 makes each copy in a run of its own). A copy that fails there is made again alone.
    static constexpr int DefaultCopiesPerRun = 4;
    void setCopiesPerRun(int copies);
    // Whether traced copies of one file may be assembled from two encodes of it (CopyAssembly)
    // instead of each being encoded; on by default. Where they cannot be, they are encoded and the
    // log says why.
    void setAssemble(bool on) { m_assemble = on; }
    bool assemble() const { return m_assemble; }
    // What a running row shows besides its progress: statusAssembling() while its copy is put
    // together from the two encodes, otherwise nothing.
    static QString statusAssembling() { return QStringLiteral("assembling"); }
    QString rowPhase(int id) const;
    // Grace time between asking the encoder to stop and killing it.
    void setStopGraceMs(int ms);
    // A row that makes no progress for this many seconds ends "Error" ("no progress for 120 s");
    // 0 turns the check off. 120 by default.
    static constexpr int DefaultStallSeconds = 120;
    void setStallSeconds(int seconds);
    // When set, a row whose output an earlier run already completed is not encoded again: it
    // becomes "OK" with the reason statusAlreadyDone().
    using DoneChecker = std::function<DoneCheck::Result(const QString& input, const QString& output)>;
    void setDoneChecker(DoneChecker checker);
    static QString statusAlreadyDone() { return QStringLiteral("already done"); }

    // Appends a row for path and returns its id; -1 (nothing added) when a row with exactly that
    // path text exists. Rows added during a batch are reached by the same batch. destination: the
    // row's output folder instead of the settings' one; empty: the settings'.
    int appendRow(const QString& path, const QString& destination = QString());
    // One copy per recipient: the list whose rows appendRow's recipient numbers, and a row for path
    // stamped for recipient (0-based; -1 for no recipient). A path may stand once per recipient.
    void setRecipients(const Recipients& recipients);
    const Recipients& recipients() const { return m_recipients; }
    int appendRow(const QString& path, int recipient, const QString& destination = QString());
    // The recipient a row is stamped for, -1 for none, and that recipient's fields.
    int rowRecipient(int id) const;
    Recipients::Fields rowFields(int id) const;
    // Removes a row at any time; a row being encoded is stopped first and leaves no file.
    void removeRow(int id);
    void removeRows(const QList<int>& ids);

    QList<int> rowIds() const;
    int rowCount() const;
    // The id of the row at a 0-based position in the list, -1 when there is none.
    int rowIdAt(int position) const;
    QString rowPath(int id) const;
    QString rowStatus(int id) const;
    QString rowReason(int id) const;
    // The output file a finished row wrote (empty until it is "OK").
    QString rowOutput(int id) const;
    // Wall seconds the row's last encode took, negative until it has ended.
    double rowSeconds(int id) const;
    // The input's duration in seconds as the encoder read it, negative when unknown.
    double rowDuration(int id) const;

    // Starts a batch over every row; false (nothing happens) when the list is empty or a batch runs.
    bool start();
    // Stops the running encodes (their rows become "Stopped"); rows not reached keep an empty status.
    void stop();
    bool isRunning() const;

Q_SIGNALS:
    void batchStarted();
    // status: "" (cleared or running), "OK", "Error" or "Stopped"; reason: why, for "Error"/"Stopped".
    void rowStatusChanged(int id, const QString& status, const QString& reason);
    // fraction 0..1, or negative when the row's duration is unknown.
    void rowProgressChanged(int id, double fraction);
    // fraction 0..1 over the whole batch, or negative when unknown (show a marquee).
    void overallProgressChanged(double fraction);
    // number: 1-based position in the list of the row being encoded (the first one when several run).
    void currentFileChanged(int number, int total);
    // How many rows are being encoded, how many have ended, and how many the list holds.
    void countsChanged(int running, int done, int total);
    // Whole lines, each ending in "\n"; a row's block never interleaves with another's.
    void logAppended(const QString& text);
    void batchFinished();

private:
    // Every per-event step costs what changed, not the length of the list: rows are found by id,
    // the next pending row by a cursor, progress from running counts.
    struct Row;
    struct JobEntry;
    struct Planned;
    enum class RowState;
    Row* findRow(int id);
    const Row* findRow(int id) const;
    void setState(Row& row, RowState state);
    bool outputIsListedElsewhere(const Row& row, const QString& output) const;
    void schedule();
    // running: how many encoders will run side by side, this one included; they share the cores.
    // The output a row writes under the settings' name pattern, numbered where the plain name is
    // taken; note says why it was numbered.
    QString chooseOutput(const Row& row, const QString& input, const QString& destination,
                         const WatermarkSettings& settings, QString* note) const;
    // Settles a pending row's output, or ends it early (false): a pattern that cannot be used, or
    // an output an earlier run completed.
    bool prepare(Row& row, const WatermarkSettings& settings, Planned* planned);
    // One encoder run for copies, all of one input with the same settings but their recipients'.
    // assemble: the copies may be assembled from two encodes of their file.
    void startJob(const std::vector<Planned>& copies, int running, bool assemble);
    void endRowEarly(Row& row, const QString& status, const QString& reason, const QString& logLine);
    void onJobFinished(EncodeJob* job);
    // Settles a row its job has finished with: its status, reason, output and time.
    void endRow(Row& row, EncodeJob* job);
    void onJobLog(EncodeJob* job, const QString& text);
    void flushLog();
    void emitProgress();
    void finishIfDone();

    SettingsProvider m_settingsProvider;
    DoneChecker m_doneChecker;
    QString m_programFolder;
    QStringList m_fontFolders;
    QString m_encoderProgram;
    int m_maxParallel = 1;
    int m_stopGraceMs = 3000;
    int m_stallSeconds = DefaultStallSeconds;
    int m_copiesPerRun = DefaultCopiesPerRun;
    bool m_assemble = true;
    int m_nextId = 1;
    bool m_running = false;
    bool m_stopping = false;
    std::vector<std::unique_ptr<Row>> m_rows;
    QHash<int, Row*> m_rowsById;
    QSet<QString> m_paths; // path and recipient of every row
    Recipients m_recipients;
    // How many rows' inputs answer to each key (cleaned path, and file identity when it exists),
    // so an output that is another listed file is found without asking every row.
    QHash<QByteArray, int> m_listedKeys;
    // Destinations already cleared of abandoned temporary files in this batch.
    QSet<QString> m_sweptFolders;
    // Outputs the rows of this batch write or found done, so no two rows write one file.
    QSet<QByteArray> m_claimedOutputs;
    // No row before this position is pending.
    size_t m_nextPending = 0;
    int m_pendingCount = 0;
    int m_doneCount = 0;
    std::vector<Row*> m_runningRows;
    std::vector<EncodeJob*> m_activeJobs;
    // Active jobs whose encoder has not ended yet; they alone count against the parallel limit,
    // so one file's output check overlaps the next file's encode.
    QSet<EncodeJob*> m_encodingJobs;
    // Jobs in the order they started; the first one streams its log, the others buffer theirs
    // until every job before them has ended, so blocks never interleave.
    std::deque<std::unique_ptr<JobEntry>> m_jobs;
    QHash<EncodeJob*, JobEntry*> m_jobEntries;
};
