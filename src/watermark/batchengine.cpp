/*
 * Keeps a list of rows, one per input path, and runs them as a batch of parallel encode jobs.
 * start() marks every row pending, and schedule() starts jobs in list order up to the parallel
 * limit. It holds back a row whose output a running job is writing, and fails a row whose output
 * is another listed input. Each EncodeJob reports its log, progress and finish; onJobFinished
 * copies the result into the row, and flushLog passes logs on in the order the jobs started.
 * finishIfDone ends the batch once no job runs and, unless the batch is stopping, no row is
 * pending.
 */
#include "batchengine.h"

#include "encodejob.h"
#include "outputpath.h"
#include "paralleljobs.h"

#include <QDir>
#include <QThread>
#include <QTimer>

#include <algorithm>

struct BatchEngine::Row
{
    enum class State
    {
        Idle,    // not part of the running batch
        Pending, // waiting for its turn in this batch
        Running,
        Done
    };

    int id;
    QString path;
    QString status;
    QString reason;
    QString output;
    State state = State::Idle;
    // Points at the row's job only while the row is Running; it is cleared when that job finishes,
    // and m_jobs holds the job itself.
    EncodeJob* job = nullptr;
};

BatchEngine::BatchEngine(QObject* parent)
    : QObject(parent)
{
}

// Disconnecting first keeps any signal sent while a job is torn down from reaching this engine's
// slots during destruction.
BatchEngine::~BatchEngine()
{
    // Each job kills its encoder and removes its temporary file.
    for (JobEntry& entry : m_jobs) {
        entry.job->disconnect(this);
        delete entry.job;
    }
}

void BatchEngine::setSettingsProvider(SettingsProvider provider)
{
    m_settingsProvider = std::move(provider);
}

void BatchEngine::setProgramFolder(const QString& folder)
{
    m_programFolder = folder;
}

QString BatchEngine::programFolder() const
{
    return m_programFolder;
}

void BatchEngine::setEncoderProgram(const QString& program)
{
    m_encoderProgram = program;
}

void BatchEngine::setMaxParallel(int jobs)
{
    // AutoParallel is kept as a marker, and the limit is worked out on each pass of schedule();
    // any other value below 1 becomes 1. Calling schedule() lets a raised limit start waiting rows
    // at once.
    m_maxParallel = jobs == AutoParallel ? AutoParallel : qMax(1, jobs);
    schedule();
}

int BatchEngine::maxParallel() const
{
    return m_maxParallel;
}

void BatchEngine::setStopGraceMs(int ms)
{
    m_stopGraceMs = qMax(0, ms);
}

BatchEngine::Row* BatchEngine::findRow(int id)
{
    for (auto& row : m_rows) {
        if (row->id == id)
            return row.get();
    }
    return nullptr;
}

const BatchEngine::Row* BatchEngine::findRow(int id) const
{
    // The const overload reuses the non-const search, which only reads the rows.
    return const_cast<BatchEngine*>(this)->findRow(id);
}

int BatchEngine::appendRow(const QString& path)
{
    // Same text, same row: the comparison is exact, as the list shows the paths.
    for (const auto& row : m_rows) {
        if (row->path == path)
            return -1;
    }
    auto row = std::make_unique<Row>();
    row->id = m_nextId++;
    row->path = path;
    // A row added during a running batch joins it as Pending; during a stop it stays Idle and is
    // not started.
    if (m_running && !m_stopping)
        row->state = Row::State::Pending;
    const int id = row->id;
    m_rows.push_back(std::move(row));
    if (m_running) {
        schedule();
        emitProgress();
    }
    return id;
}

void BatchEngine::removeRow(int id)
{
    removeRows({id});
}

void BatchEngine::removeRows(const QList<int>& ids)
{
    bool removed = false;
    for (const int id : ids) {
        const auto it = std::find_if(m_rows.begin(), m_rows.end(), [id](const auto& row) { return row->id == id; });
        if (it == m_rows.end())
            continue;
        // The job of a removed row is asked to stop but stays in m_jobs until it reports finished;
        // onJobFinished then finds no row for it and only marks the job done.
        if ((*it)->job)
            (*it)->job->stop(m_stopGraceMs, QStringLiteral("the row was removed"));
        m_rows.erase(it);
        removed = true;
    }
    // A removal can take away the last pending row or unblock a waiting one, so scheduling and the
    // end of the batch are checked again.
    if (removed && m_running) {
        schedule();
        emitProgress();
        finishIfDone();
    }
}

QList<int> BatchEngine::rowIds() const
{
    QList<int> ids;
    ids.reserve(qsizetype(m_rows.size()));
    for (const auto& row : m_rows)
        ids.append(row->id);
    return ids;
}

int BatchEngine::rowCount() const
{
    return int(m_rows.size());
}

QString BatchEngine::rowPath(int id) const
{
    const Row* row = findRow(id);
    return row ? row->path : QString();
}

QString BatchEngine::rowStatus(int id) const
{
    const Row* row = findRow(id);
    return row ? row->status : QString();
}

QString BatchEngine::rowReason(int id) const
{
    const Row* row = findRow(id);
    return row ? row->reason : QString();
}

QString BatchEngine::rowOutput(int id) const
{
    const Row* row = findRow(id);
    return row ? row->output : QString();
}

bool BatchEngine::start()
{
    // The call is refused while a batch runs or when there is nothing to run, and the caller sees
    // false.
    if (m_running || m_rows.empty())
        return false;
    m_running = true;
    m_stopping = false;
    Q_EMIT batchStarted();
    // Every row, including those that ended in an earlier batch, is reset and announced with an
    // empty status and reason, so listeners clear what they showed before.
    for (auto& row : m_rows) {
        row->state = Row::State::Pending;
        row->status.clear();
        row->reason.clear();
        row->output.clear();
        Q_EMIT rowStatusChanged(row->id, QString(), QString());
    }
    schedule();
    emitProgress();
    // A batch whose every row failed before starting an encoder still ends from the event loop.
    QTimer::singleShot(0, this, &BatchEngine::finishIfDone);
    return true;
}

void BatchEngine::stop()
{
    if (!m_running || m_stopping)
        return;
    m_stopping = true;
    // Pending rows go back to Idle so that neither schedule() nor finishIfDone() waits on them;
    // running jobs get the grace time, and the batch ends once each one reports finished.
    for (auto& row : m_rows) {
        if (row->state == Row::State::Pending)
            row->state = Row::State::Idle;
    }
    for (JobEntry& entry : m_jobs) {
        if (!entry.done)
            entry.job->stop(m_stopGraceMs, QStringLiteral("stopped by the user"));
    }
    // With no job running, this ends the batch at once.
    finishIfDone();
}

bool BatchEngine::isRunning() const
{
    return m_running;
}

void BatchEngine::schedule()
{
    if (!m_running || m_stopping)
        return;
    const QDir base(m_programFolder);
    // Each pass starts or fails at most one row and then counts again. The loop returns when the
    // limit is reached, no row is pending, or the first pending row has to wait.
    for (;;) {
        int active = 0;
        for (const JobEntry& entry : m_jobs)
            active += entry.done ? 0 : 1;
        int limit = m_maxParallel;
        if (limit == AutoParallel) {
            const auto pending = std::count_if(m_rows.begin(), m_rows.end(),
                                               [](const auto& row) { return row->state == Row::State::Pending; });
            // Auto mode passes the ideal thread count and the work left, running plus pending, to
            // ParallelJobs::automatic.
            limit = ParallelJobs::automatic(QThread::idealThreadCount(), active + int(pending));
        }
        if (active >= limit)
            return;
        const auto next = std::find_if(m_rows.begin(), m_rows.end(),
                                       [](const auto& row) { return row->state == Row::State::Pending; });
        if (next == m_rows.end())
            return;
        Row& row = **next;
        // Settings are read again for every row started, so changes made during a batch apply to
        // rows not yet started.
        const WatermarkSettings settings = m_settingsProvider ? m_settingsProvider() : WatermarkSettings();

        // Rows are taken in list order; one whose output another running row is writing waits,
        // so the later row's result is the one that stays, as it would one after another.
        const QString input = base.absoluteFilePath(row.path);
        const QString output = settings.destination.isEmpty()
                                   ? QString()
                                   : OutputPath::forInput(input, base.absoluteFilePath(settings.destination),
                                                          settings.formatText);
        bool busy = false;
        for (const JobEntry& entry : m_jobs) {
            if (!entry.done && !output.isEmpty() && OutputPath::sameFile(entry.job->outputPath(), output))
                busy = true;
        }
        // This returns instead of skipping the row, so later rows wait too and list order is kept;
        // onJobFinished calls schedule() again once the blocking job ends.
        if (busy)
            return;

        QString otherInput;
        if (!output.isEmpty()) {
            for (const auto& other : m_rows) {
                // The check covers every other row in whatever state, including rows that have
                // already ended.
                if (other.get() != &row && OutputPath::sameFile(base.absoluteFilePath(other->path), output)) {
                    otherInput = other->path;
                    break;
                }
            }
        }
        if (!otherInput.isEmpty()) {
            // Never write over a file that is itself waiting in the list.
            row.state = Row::State::Done;
            row.status = statusError();
            row.reason = QStringLiteral("The output \"%1\" is another file of the list.")
                             .arg(QDir::toNativeSeparators(output));
            Q_EMIT logAppended(QStringLiteral("Processing failed: ") + row.reason + QLatin1Char('\n')
                               + QString(34, QLatin1Char('*')) + QStringLiteral("\n\n"));
            Q_EMIT rowStatusChanged(row.id, row.status, row.reason);
            // A failed row needs no job, so the loop moves on to the next pending row in the same
            // call.
            continue;
        }
        startRow(row, settings);
    }
}

void BatchEngine::startRow(Row& row, const WatermarkSettings& settings)
{
    auto* job = new EncodeJob(row.id, row.path, settings, m_programFolder, m_encoderProgram, this);
    row.state = Row::State::Running;
    row.job = job;
    m_jobs.push_back(JobEntry{job, QString(), false});
    // Each handler captures the job pointer, so it still knows its job after the row has been
    // removed.
    connect(job, &EncodeJob::logAppended, this, [this, job](const QString& text) { onJobLog(job, text); });
    connect(job, &EncodeJob::progressChanged, this, [this, job](double fraction) {
        Q_EMIT rowProgressChanged(job->rowId(), fraction);
        emitProgress();
    });
    connect(job, &EncodeJob::finished, this, [this, job] { onJobFinished(job); });
    job->start();
    // Unknown until the encoder reports: the row shows that it is being encoded, beside other running rows.
    Q_EMIT rowProgressChanged(row.id, -1.0);
    emitProgress();
}

void BatchEngine::onJobLog(EncodeJob* job, const QString& text)
{
    // Only the front job's text is emitted directly; later jobs buffer theirs so that logs from
    // parallel encodes do not interleave.
    if (!m_jobs.empty() && m_jobs.front().job == job) {
        Q_EMIT logAppended(text);
        return;
    }
    for (JobEntry& entry : m_jobs) {
        if (entry.job == job) {
            entry.buffered += text;
            return;
        }
    }
}

void BatchEngine::flushLog()
{
    // Finished jobs leave only from the front. Example: A, B and C start and B finishes first, so
    // nothing is flushed. When A finishes, A is removed and B's buffer is emitted, then B is
    // removed and C's buffer is emitted; after that, C logs directly. deleteLater is used because
    // this runs inside the job's finished signal.
    while (!m_jobs.empty() && m_jobs.front().done) {
        m_jobs.front().job->deleteLater();
        m_jobs.erase(m_jobs.begin());
        if (!m_jobs.empty() && !m_jobs.front().buffered.isEmpty()) {
            Q_EMIT logAppended(m_jobs.front().buffered);
            m_jobs.front().buffered.clear();
        }
    }
}

void BatchEngine::onJobFinished(EncodeJob* job)
{
    for (JobEntry& entry : m_jobs) {
        if (entry.job == job)
            entry.done = true;
    }
    // The second test skips a job whose row was removed; such a job still counts as done for the
    // batch.
    if (Row* row = findRow(job->rowId()); row && row->job == job) {
        row->job = nullptr;
        row->state = Row::State::Done;
        row->status = job->status();
        row->reason = job->reason();
        // Only an OK row keeps an output path; every other status reports an empty one.
        row->output = job->status() == statusOk() ? job->outputPath() : QString();
        if (row->status == statusOk())
            Q_EMIT rowProgressChanged(row->id, 1.0);
        Q_EMIT rowStatusChanged(row->id, row->status, row->reason);
    }
    flushLog();
    schedule();
    emitProgress();
    finishIfDone();
}

void BatchEngine::emitProgress()
{
    if (!m_running)
        return;
    int total = 0;
    double done = 0.0;
    bool known = true;
    int first = -1;
    // Pending and done rows each add 1 to the total, done rows add 1 to the progress, and running
    // rows add their fraction. Example: four rows, one done, one running at 0.5 and two pending
    // give (1 + 0.5) / 4 = 0.375. A running row with an unknown fraction makes the whole result
    // -1.
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row& row = *m_rows[size_t(i)];
        switch (row.state) {
        case Row::State::Idle:
            break;
        case Row::State::Pending:
            ++total;
            break;
        case Row::State::Done:
            ++total;
            done += 1.0;
            break;
        case Row::State::Running: {
            ++total;
            if (first < 0)
                first = i;
            const double f = row.job ? row.job->fraction() : -1.0;
            if (f < 0)
                known = false;
            else
                done += f;
            break;
        }
        }
    }
    // The earliest running row in list order gives the "file N of M" pair, 1-based, where M counts
    // every row, Idle rows included.
    if (first >= 0)
        Q_EMIT currentFileChanged(first + 1, int(m_rows.size()));
    Q_EMIT overallProgressChanged(known && total > 0 ? qBound(0.0, done / total, 1.0) : -1.0);
}

void BatchEngine::finishIfDone()
{
    if (!m_running)
        return;
    for (const JobEntry& entry : m_jobs) {
        if (!entry.done)
            return;
    }
    // When stopping, pending rows were already set to Idle, so only the running jobs are waited
    // for.
    if (!m_stopping) {
        for (const auto& row : m_rows) {
            if (row->state == Row::State::Pending)
                return;
        }
    }
    m_running = false;
    m_stopping = false;
    // Each row returns to Idle, so a later start() begins from a clean state and progress ignores
    // the rows meanwhile.
    for (auto& row : m_rows) {
        if (row->state != Row::State::Idle)
            row->state = Row::State::Idle;
    }
    Q_EMIT batchFinished();
}
