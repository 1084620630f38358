/*
 * Runs a batch of listed input files, each optionally tied to a recipient, through EncodeJob runs
 * under a parallel limit. Rows are kept in list order in m_rows and looked up by id through
 * m_rowsById. setState keeps the pending count, the running list, the done count and the pending
 * cursor in step with each row's state. start makes every row pending. schedule then keeps taking
 * the next pending row, choosing its output and grouping the following recipient copies of the
 * same file into one job. Job signals end rows, requeue copies handed back or to be redone alone,
 * and free slots for more work. Log text reaches logAppended in job start order.
 */
#include "batchengine.h"

#include "engine/encodejob.h"
#include "engine/outputformats.h"
#include "engine/outputname.h"
#include "engine/outputpath.h"
#include "engine/paralleljobs.h"
#include "engine/partfiles.h"
#include "platform/fileidentity.h"
#include "stamp/fontinstaller.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>

// Idle rows sit outside every counter. Each other state feeds exactly one of m_pendingCount,
// m_runningRows or m_doneCount, through setState.
enum class BatchEngine::RowState {
    Idle, // not part of the running batch
    Pending, // waiting for its turn in this batch
    Running,
    Done
};

// A listed file, or one recipient's copy of a file. m_rows owns it through a unique_ptr, so its
// address stays fixed while removeRows compacts the list, and pointers held in m_rowsById,
// m_runningRows and Planned stay valid.
struct BatchEngine::Row
{
    using State = RowState;

    int id;
    QString path;
    // -1 for a plain file; otherwise an index into m_recipients, checked against its count by
    // appendRow.
    int recipient = -1;
    // When not empty, replaces the settings' destination in prepare.
    QString destination;
    QString status;
    QString reason;
    QString output;
    State state = State::Idle;
    // The job running this row. It is cleared when the row ends or is handed back, so job
    // callbacks can tell whether the row still belongs to them.
    EncodeJob* job = nullptr;
    // Index in m_rows. removeRows renumbers it, and schedule uses it to group the copies that
    // follow.
    size_t position = 0;
    // Keys counted in m_listedKeys while the row is listed. chooseOutput uses them so that no
    // output lands on another listed input.
    QList<QByteArray> keys;
    QElapsedTimer clock;
    // Wall time of the row's run, or of the done check; -1 until known.
    double seconds = -1.0;
    // Input duration from the job or the done checker; -1 until known.
    double duration = -1.0;
    // The output its run was given. Set on a pending row only when that run was shared with other
    // copies and failed: it is then made again in a run of its own, into the same output.
    QString plannedOutput;
    // The rename note that goes with plannedOutput, shown again when that output is reused.
    QString plannedNote;
    // Set when a shared run asks for this copy to be redone. While the row is pending, schedule
    // keeps it out of every group.
    bool alone = false;
    // Its copy was handed back by a run that could not assemble the file's copies: it is encoded,
    // and its log says why.
    bool encodedNotAssembled = false;
    // Passed to the next job of this row, so its log can say why assembly failed.
    QString assemblyNote;

    bool madeAgainAlone() const { return state == State::Pending && alone; }
};

// One copy ready to run: its row, the settings with the row's destination applied, the claimed
// output and any rename note.
struct BatchEngine::Planned
{
    Row* row;
    WatermarkSettings settings;
    QString output;
    QString note;
};

// A started job, kept in start order in m_jobs. buffered holds its log text until the jobs before
// it are gone. done marks a finished job that may still wait behind an unfinished earlier one.
struct BatchEngine::JobEntry
{
    EncodeJob* job;
    QString buffered;
    bool done = false;
};

namespace {

QByteArray pathKey(const QString& absolutePath)
{
    // Cleaning makes "a/./b" and "a/b" give one key.
    QString clean = QDir::cleanPath(absolutePath);
#ifdef Q_OS_WIN
    // On Windows, case-folding makes differently cased spellings of one path give one key;
    // elsewhere case counts.
    clean = clean.toCaseFolded();
#endif
    return QByteArrayLiteral("path:") + clean.toUtf8();
}

// An output's key before it exists: its folder as the file system resolves it, and its name.
QByteArray outputKey(const QString& path)
{
    const QFileInfo info(path);
    // Resolving the folder makes links and ".." in it give the same key. For a folder that does
    // not exist yet, canonicalFilePath is empty, and the absolute path is used instead.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return pathKey((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName());
}

// The keys under which a file is listed: its cleaned path always, its identity while it exists.
QList<QByteArray> fileKeys(const QString& absolutePath)
{
    QList<QByteArray> keys { pathKey(absolutePath) };
    // The identity key matches one file reached by two different paths, where the path keys
    // differ.
    const QByteArray identity = platform::fileIdentity(absolutePath);
    if (!identity.isEmpty())
        keys.append(QByteArrayLiteral("file:") + identity);
    return keys;
}

} // namespace

BatchEngine::BatchEngine(QObject* parent)
    : QObject(parent)
{
}

// Jobs already passed to deleteLater by flushLog are no longer in m_jobs. Only those still listed
// are deleted here.
BatchEngine::~BatchEngine()
{
    // Each job kills its encoder and removes its temporary file.
    for (const auto& entry : m_jobs) {
        // Disconnecting first keeps any signal the job sends while being deleted from calling back
        // into this engine.
        entry->job->disconnect(this);
        delete entry->job;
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

void BatchEngine::setFontFolders(const QStringList& folders)
{
    m_fontFolders = folders;
}

void BatchEngine::setEncoderProgram(const QString& program)
{
    m_encoderProgram = program;
}

void BatchEngine::setDoneChecker(DoneChecker checker)
{
    m_doneChecker = std::move(checker);
}

void BatchEngine::setMaxParallel(int jobs)
{
    // AutoParallel is kept as it is; any other value below 1 becomes 1. Scheduling again lets a
    // raised limit start pending rows at once.
    m_maxParallel = jobs == AutoParallel ? AutoParallel : qMax(1, jobs);
    schedule();
}

int BatchEngine::maxParallel() const
{
    return m_maxParallel;
}

void BatchEngine::setCopiesPerRun(int copies)
{
    m_copiesPerRun = qMax(1, copies);
}

void BatchEngine::setStopGraceMs(int ms)
{
    m_stopGraceMs = qMax(0, ms);
}

void BatchEngine::setStallSeconds(int seconds)
{
    m_stallSeconds = qMax(0, seconds);
}

BatchEngine::Row* BatchEngine::findRow(int id)
{
    // nullptr for unknown or removed ids.
    return m_rowsById.value(id, nullptr);
}

const BatchEngine::Row* BatchEngine::findRow(int id) const
{
    return m_rowsById.value(id, nullptr);
}

// Leaves the old state's counter, then joins the new one, so the counters always match the rows'
// states.
void BatchEngine::setState(Row& row, RowState state)
{
    if (row.state == state)
        return;
    switch (row.state) {
    case RowState::Idle:
        break;
    case RowState::Pending:
        --m_pendingCount;
        break;
    case RowState::Running:
        // Only setState changes m_runningRows, and it adds a row there whenever it becomes
        // Running, so the find here meets the row.
        m_runningRows.erase(std::find(m_runningRows.begin(), m_runningRows.end(), &row));
        break;
    case RowState::Done:
        --m_doneCount;
        break;
    }
    row.state = state;
    switch (state) {
    case RowState::Idle:
        break;
    case RowState::Pending:
        ++m_pendingCount;
        // Pulls the cursor back, so that a requeued row earlier in the list is found again by
        // schedule.
        m_nextPending = std::min(m_nextPending, row.position);
        break;
    case RowState::Running:
        m_runningRows.push_back(&row);
        break;
    case RowState::Done:
        ++m_doneCount;
        break;
    }
}

static QString rowKey(const QString& path, int recipient)
{
    // A plain file is keyed by its path alone; a recipient's copy adds a newline and the index.
    // For example, "a.mp4" with recipient 2 gives "a.mp4\n2", so one file can be listed once per
    // recipient.
    return recipient < 0 ? path : path + QLatin1Char('\n') + QString::number(recipient);
}

void BatchEngine::setRecipients(const Recipients& recipients)
{
    m_recipients = recipients;
}

int BatchEngine::rowRecipient(int id) const
{
    const Row* row = findRow(id);
    return row ? row->recipient : -1;
}

Recipients::Fields BatchEngine::rowFields(int id) const
{
    const Row* row = findRow(id);
    return row && row->recipient >= 0 ? m_recipients.fields(row->recipient) : Recipients::Fields();
}

int BatchEngine::appendRow(const QString& path, const QString& destination)
{
    return appendRow(path, -1, destination);
}

int BatchEngine::appendRow(const QString& path, int recipient, const QString& destination)
{
    // Same text, same row: the comparison is exact, as the list shows the paths.
    const QString key = rowKey(path, recipient);
    // Refuses a duplicate row, and a recipient index past the end of the list, by returning -1.
    if (m_paths.contains(key) || recipient >= m_recipients.count())
        return -1;
    auto row = std::make_unique<Row>();
    row->id = m_nextId++;
    row->path = path;
    row->recipient = recipient;
    row->destination = destination;
    row->position = m_rows.size();
    // Relative paths are resolved against the program folder, the same way prepare resolves the
    // input.
    row->keys = fileKeys(QDir(m_programFolder).absoluteFilePath(path));
    for (const QByteArray& key : std::as_const(row->keys))
        ++m_listedKeys[key];
    m_paths.insert(key);
    m_rowsById.insert(row->id, row.get());
    const int id = row->id;
    Row& added = *row;
    m_rows.push_back(std::move(row));
    // A row added during a run joins the batch, unless the batch is stopping; in that case it
    // stays Idle.
    if (m_running && !m_stopping)
        setState(added, RowState::Pending);
    if (m_running) {
        schedule();
        emitProgress();
    }
    return id;
}

void BatchEngine::removeRow(int id)
{
    removeRows({ id });
}

void BatchEngine::removeRows(const QList<int>& ids)
{
    QSet<int> gone;
    for (const int id : ids) {
        Row* row = findRow(id);
        if (!row)
            continue;
        gone.insert(id);
        // A row in a running job first has its copy dropped from that job, within the stop grace
        // time.
        if (row->job)
            row->job->dropCopy(id, m_stopGraceMs, QCoreApplication::translate("BatchEngine", "the row was removed"));
        // Going Idle takes the row out of every counter before its entries are removed.
        setState(*row, RowState::Idle);
        for (const QByteArray& key : std::as_const(row->keys)) {
            // Keys are reference-counted, because two rows can share keys, such as one file's
            // copies for several recipients.
            if (--m_listedKeys[key] == 0)
                m_listedKeys.remove(key);
        }
        m_paths.remove(rowKey(row->path, row->recipient));
        m_rowsById.remove(id);
    }
    if (gone.isEmpty())
        return;
    // One pass, however many rows go; the pending cursor moves back by the rows removed before it.
    size_t kept = 0;
    // For example, with rows A B C D, cursor 3, and A and C removed: both lie before the cursor,
    // so it becomes 1, which points at D in its new place.
    size_t cursor = m_nextPending;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (gone.contains(m_rows[i]->id)) {
            if (i < m_nextPending)
                --cursor;
            continue;
        }
        m_rows[i]->position = kept;
        if (kept != i)
            m_rows[kept] = std::move(m_rows[i]);
        ++kept;
    }
    m_rows.resize(kept);
    m_nextPending = cursor;
    if (m_running) {
        schedule();
        emitProgress();
        // Removing the last pending rows can leave nothing to wait for, which ends the batch.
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

int BatchEngine::rowIdAt(int position) const
{
    // -1 for a position out of range.
    return position >= 0 && size_t(position) < m_rows.size() ? m_rows[size_t(position)]->id : -1;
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

double BatchEngine::rowSeconds(int id) const
{
    const Row* row = findRow(id);
    return row ? row->seconds : -1.0;
}

QString BatchEngine::rowPhase(int id) const
{
    const Row* row = findRow(id);
    // Reports assembling only while the row's job says this copy is being put together.
    return row && row->job && row->job->isAssembling(id) ? statusAssembling() : QString();
}

double BatchEngine::rowDuration(int id) const
{
    const Row* row = findRow(id);
    return row ? row->duration : -1.0;
}

bool BatchEngine::start()
{
    // Refuses while running, or when the list is empty.
    if (m_running || m_rows.empty())
        return false;
    m_running = true;
    m_stopping = false;
    Q_EMIT batchStarted();
    // Output claims and swept folders hold for one batch only, so names are chosen afresh each
    // time.
    m_nextPending = 0;
    m_sweptFolders.clear();
    m_claimedOutputs.clear();
    for (auto& row : m_rows) {
        setState(*row, RowState::Pending);
        row->status.clear();
        row->reason.clear();
        row->output.clear();
        row->seconds = -1.0;
        row->duration = -1.0;
        row->plannedOutput.clear();
        row->plannedNote.clear();
        row->alone = false;
        row->encodedNotAssembled = false;
        row->assemblyNote.clear();
        // Empty texts tell the view to clear the row's previous result.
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
    // Pending rows lie from the cursor on; the ones before it are running or done.
    for (size_t i = m_nextPending; i < m_rows.size() && m_pendingCount > 0; ++i) {
        if (m_rows[i]->state == RowState::Pending)
            setState(*m_rows[i], RowState::Idle);
    }
    // Stopping a job that has not started yet reports its end at once; work on a copy.
    const std::vector<EncodeJob*> active = m_activeJobs;
    for (EncodeJob* job : active)
        job->stop(m_stopGraceMs, QCoreApplication::translate("BatchEngine", "stopped by the user"));
    // With no job active this ends the batch now; otherwise the last onJobFinished ends it.
    finishIfDone();
}

bool BatchEngine::isRunning() const
{
    return m_running;
}

bool BatchEngine::outputIsListedElsewhere(const Row& row, const QString& output) const
{
    // Counts each listed key the output has, minus this row's own. For example, when a file is
    // listed twice under two spellings, its file key counts 2; this row's 1 is subtracted, which
    // leaves 1, so the file is listed elsewhere.
    for (const QByteArray& key : fileKeys(output)) {
        const int count = m_listedKeys.value(key) - (row.keys.contains(key) ? 1 : 0);
        if (count > 0)
            return true;
    }
    return false;
}

void BatchEngine::schedule()
{
    if (!m_running || m_stopping)
        return;
    // Starts one job per pass until the limit is reached or no pending row is left.
    for (;;) {
        // Only jobs whose encoder still runs take a slot. A job that is only assembling or
        // finishing does not.
        const int active = int(m_encodingJobs.size());
        int limit = m_maxParallel;
        if (limit == AutoParallel)
            limit = ParallelJobs::automatic(QThread::idealThreadCount(), active + m_pendingCount);
        if (active >= limit)
            return;
        // The cursor only moves forward here; setState moves it back when a row becomes pending
        // again.
        while (m_nextPending < m_rows.size() && m_rows[m_nextPending]->state != RowState::Pending)
            ++m_nextPending;
        if (m_nextPending >= m_rows.size())
            return;
        Row& row = *m_rows[m_nextPending];
        // Settings are read once per job, and all its copies share them; with no provider set,
        // defaults are used.
        const WatermarkSettings settings = m_settingsProvider ? m_settingsProvider() : WatermarkSettings();
        std::vector<Planned> copies(1);
        // prepare may end the row at once, for a bad pattern or a finished output. It is then
        // Done, and the next pass moves past it.
        if (!prepare(row, settings, &copies.front()))
            continue;
        // The other recipients' copies of the file follow it in the list: they share its decode, and
        // when they are assembled, all of them share its two encodes.
        const bool assemble = m_assemble && settings.traceMark && row.recipient >= 0 && !row.encodedNotAssembled
            && !row.madeAgainAlone();
        // An assembled run takes every following copy; otherwise a run holds at most
        // m_copiesPerRun rows. For example, 3 gives this row plus two more.
        const size_t most = assemble ? m_rows.size() : size_t(m_copiesPerRun);
        if (row.recipient >= 0 && !row.madeAgainAlone()) {
            for (size_t i = row.position + 1; i < m_rows.size() && copies.size() < most; ++i) {
                Row& next = *m_rows[i];
                // Only copies next to each other in the list group: the first row of another file,
                // or a plain file, ends the group.
                if (next.path != row.path || next.recipient < 0)
                    break;
                Planned planned;
                // A copy that is not pending, is to be redone alone, differs in
                // encodedNotAssembled, or fails prepare is skipped without ending the group.
                if (next.state == RowState::Pending && !next.madeAgainAlone()
                    && next.encodedNotAssembled == row.encodedNotAssembled && prepare(next, settings, &planned))
                    copies.push_back(planned);
            }
        }
        // The running count is taken before this job's rows leave Pending, so it already includes
        // them.
        startJob(copies, std::min(limit, active + m_pendingCount), assemble);
    }
}

bool BatchEngine::prepare(Row& row, const WatermarkSettings& base, Planned* planned)
{
    WatermarkSettings settings = base;
    if (!row.destination.isEmpty())
        settings.destination = row.destination;
    *planned = Planned { &row, settings, QString(), QString() };
    if (!row.plannedOutput.isEmpty()) {
        // Made again after a shared run, or handed back by one: the output claimed then is still this row's.
        planned->output = row.plannedOutput;
        planned->note = row.plannedNote;
        return true;
    }

    // Rows are taken in list order, and each claims its output name for the batch: a later row
    // that would write the same file takes the next free number instead.
    const QDir folder(m_programFolder);
    const QString input = folder.absoluteFilePath(row.path);
    // A recipient's copy may name the list's fields too; a file alone knows only its own.
    const QStringList recipientFields = row.recipient >= 0 ? m_recipients.names : QStringList();
    // The pattern may name the recipient fields only for a recipient's copy.
    if (const QString why = OutputName::check(settings.outputName, recipientFields); !why.isEmpty()) {
        const QString reason
            = QCoreApplication::translate("BatchEngine", "The output name pattern \"%1\" cannot be used: %2.")
                  .arg(settings.outputName, why);
        endRowEarly(row, statusError(), reason,
                    QCoreApplication::translate("BatchEngine", "Processing failed: ") + reason);
        return false;
    }
    QString renamed;
    // An empty destination leaves the output empty; then no done check, sweep or claim happens.
    const QString output = settings.destination.isEmpty()
        ? QString()
        : chooseOutput(row, input, folder.absoluteFilePath(settings.destination), settings, &renamed);
    if (m_doneChecker && !output.isEmpty()) {
        QElapsedTimer clock;
        clock.start();
        const DoneCheck::Result done = m_doneChecker(input, output);
        if (done.complete) {
            // A finished output is still claimed, so a later row does not choose the same name.
            m_claimedOutputs.insert(outputKey(output));
            row.output = output;
            // For a row that is already done, its time is how long the check took.
            row.seconds = double(clock.nsecsElapsed()) / 1e9;
            row.duration = done.inputSeconds;
            Q_EMIT rowProgressChanged(row.id, 1.0);
            endRowEarly(row, statusOk(), statusAlreadyDone(),
                        QCoreApplication::translate("BatchEngine", "Already done: \"%1\" is complete.")
                            .arg(QDir::toNativeSeparators(output)));
            return false;
        }
    }
    // What a killed run left in a destination goes once per batch: reading the folder for every
    // file would cost more with every output written there.
    const QString outputFolder = output.isEmpty() ? QString() : QFileInfo(output).absolutePath();
    if (!outputFolder.isEmpty() && !m_sweptFolders.contains(outputFolder)) {
        m_sweptFolders.insert(outputFolder);
        // A missing folder is not swept.
        if (QFileInfo(outputFolder).isDir())
            PartFiles::sweep(outputFolder);
    }
    if (!output.isEmpty())
        m_claimedOutputs.insert(outputKey(output));
    planned->output = output;
    planned->note = renamed;
    return true;
}

QString BatchEngine::chooseOutput(const Row& row, const QString& input, const QString& destination,
                                  const WatermarkSettings& settings, QString* note) const
{
    const OutputFormat* format = OutputFormats::find(settings.formatText);
    const QString extension
        = format ? OutputFormats::extensionFor(*format, input) : OutputPath::extension(settings.formatText);
    OutputName::Fields fields
        = OutputName::fieldsFor(OutputPath::baseName(input), QDate::currentDate().toString(Qt::ISODate), extension);
    QString pattern = settings.outputName;
    if (row.recipient >= 0) {
        // A recipient's values never choose the folder; a pattern that names none of them gets the
        // first one, so each recipient's copy has a name of its own.
        for (const auto& [field, value] : m_recipients.fields(row.recipient))
            fields.append({ field, Recipients::nameSafe(value) });
        // The first value's braces are doubled so that it stays literal text in the pattern. For
        // example, "{x}" becomes "{{x}}".
        if (!OutputName::names(pattern, m_recipients.names)) {
            // The first value itself, not its field: a field called "name" would be the input's.
            pattern += QStringLiteral(" - ")
                + Recipients::nameSafe(m_recipients.rows.at(row.recipient).value(0))
                      .replace(QLatin1Char('{'), QStringLiteral("{{"))
                      .replace(QLatin1Char('}'), QStringLiteral("}}"));
        }
    }
    const QString name = OutputName::expand(pattern, fields);
    const QString plain = OutputPath::join(destination, name, extension);
    // Any difference from plain, whether it comes from forInput or from a number added below,
    // produces the rename note.
    QString output = OutputPath::forInput(input, destination, name, extension);
    // Taken by an earlier row of this batch, the input itself, or another listed file, which is
    // never written over: the next number.
    for (int n = 2; m_claimedOutputs.contains(outputKey(output)) || OutputPath::sameFile(output, input)
         || outputIsListedElsewhere(row, output);
         ++n)
        output = OutputPath::join(destination, name + QStringLiteral(" (%1)").arg(n), extension);
    if (output != plain) {
        // The reason is checked in order: the input itself, another listed file, and otherwise an
        // earlier output of this batch.
        QString taken = QCoreApplication::translate("BatchEngine", "the output of an earlier file of this batch");
        if (OutputPath::sameFile(plain, input))
            taken = QCoreApplication::translate("BatchEngine", "the input itself");
        else if (outputIsListedElsewhere(row, plain))
            taken = QCoreApplication::translate("BatchEngine", "another file of the list");
        *note = QCoreApplication::translate("BatchEngine", "Renamed: the output is \"%1\", as \"%2\" is %3.")
                    .arg(QFileInfo(output).fileName(), QFileInfo(plain).fileName(), taken);
    }
    return output;
}

void BatchEngine::endRowEarly(Row& row, const QString& status, const QString& reason, const QString& logLine)
{
    setState(row, RowState::Done);
    row.status = status;
    row.reason = reason;
    // The log line is followed by a line of 34 asterisks and a blank line, which separate rows in
    // the log.
    Q_EMIT logAppended(logLine + QLatin1Char('\n') + QString(34, QLatin1Char('*')) + QStringLiteral("\n\n"));
    Q_EMIT rowStatusChanged(row.id, row.status, row.reason);
}

void BatchEngine::startJob(const std::vector<Planned>& copies, int running, bool assemble)
{
    const Planned& first = copies.front();
    // Each recipient's seed is derived from the base seed and that recipient's fields; a plain
    // file keeps the base seed.
    const auto seedOf = [this, &first](const Row& row) {
        return row.recipient >= 0 ? Recipients::seedFor(first.settings.motionSeed, m_recipients.fields(row.recipient))
                                  : first.settings.motionSeed;
    };
    WatermarkSettings located = first.settings;
    located.fontFileName = FontInstaller::locate(first.settings.fontFileName, m_fontFolders);
    located.motionSeed = seedOf(*first.row);
    // The engine is the job's parent, and m_jobs, m_jobEntries and m_activeJobs track it until
    // flushLog or the destructor deletes it.
    auto* job = new EncodeJob(first.row->id, first.row->path, located, m_programFolder, m_encoderProgram, this);
    job->setOutput(first.output, first.note);
    if (first.row->recipient >= 0)
        job->setRecipient(m_recipients.fields(first.row->recipient));
    for (size_t k = 1; k < copies.size(); ++k) {
        const Row& row = *copies[k].row;
        job->addCopy(row.id, copies[k].output, copies[k].note, m_recipients.fields(row.recipient), seedOf(row));
    }
    job->setAssembly(assemble, m_copiesPerRun);
    job->setAssemblyNote(first.row->assemblyNote);
    job->setRunningBeside(running);
    job->setStallLimit(m_stallSeconds, m_stopGraceMs);
    // Every copy becomes Running, and its output is recorded, so a requeued copy reuses the same
    // name.
    for (const Planned& copy : copies) {
        Row& row = *copy.row;
        setState(row, RowState::Running);
        row.job = job;
        row.plannedOutput = copy.output;
        row.plannedNote = copy.note;
        row.clock.start();
    }
    m_jobs.push_back(std::make_unique<JobEntry>(JobEntry { job, QString(), false }));
    m_jobEntries.insert(job, m_jobs.back().get());
    m_activeJobs.push_back(job);
    // m_activeJobs lasts until finished; m_encodingJobs lasts only until encoderEnded, and only it
    // limits new starts.
    m_encodingJobs.insert(job);
    connect(job, &EncodeJob::logAppended, this, [this, job](const QString& text) { onJobLog(job, text); });
    connect(job, &EncodeJob::progressChanged, this, [this, job] {
        for (const int id : job->rowIds())
            Q_EMIT rowProgressChanged(id, job->fraction(id));
        emitProgress();
    });
    connect(job, &EncodeJob::copyProgressChanged, this, [this](int id, double fraction) {
        Q_EMIT rowProgressChanged(id, fraction);
        emitProgress();
    });
    // An assembled copy is done as soon as it is put together and checked, not when the last one is.
    connect(job, &EncodeJob::copyEnded, this, [this, job](int id) {
        Row* row = findRow(id);
        // A row that was removed, or that now belongs to another job, is ignored.
        if (!row || row->job != job)
            return;
        endRow(*row, job);
        emitProgress();
    });
    connect(job, &EncodeJob::encoderEnded, this, [this, job] {
        m_encodingJobs.remove(job);
        schedule();
    });
    connect(job, &EncodeJob::finished, this, [this, job] { onJobFinished(job); });
    job->start();
    // Unknown until the encoder reports: the row shows that it is being encoded, beside other running rows.
    for (const Planned& copy : copies)
        Q_EMIT rowProgressChanged(copy.row->id, -1.0);
    emitProgress();
}

void BatchEngine::onJobLog(EncodeJob* job, const QString& text)
{
    // Only the oldest listed job logs straight through; later jobs buffer, so runs do not mix in
    // the log.
    if (!m_jobs.empty() && m_jobs.front()->job == job) {
        Q_EMIT logAppended(text);
        return;
    }
    if (JobEntry* entry = m_jobEntries.value(job, nullptr))
        entry->buffered += text;
}

void BatchEngine::flushLog()
{
    // Removes finished jobs from the front, in start order. deleteLater is used because this runs
    // inside the job's own finished handler.
    while (!m_jobs.empty() && m_jobs.front()->done) {
        m_jobEntries.remove(m_jobs.front()->job);
        m_jobs.front()->job->deleteLater();
        m_jobs.pop_front();
        // The new front job's buffered text goes out now, and its later text passes straight
        // through. If it is already done, the loop removes it next.
        if (!m_jobs.empty() && !m_jobs.front()->buffered.isEmpty()) {
            Q_EMIT logAppended(m_jobs.front()->buffered);
            m_jobs.front()->buffered.clear();
        }
    }
}

void BatchEngine::onJobFinished(EncodeJob* job)
{
    if (JobEntry* entry = m_jobEntries.value(job, nullptr))
        entry->done = true;
    m_activeJobs.erase(std::remove(m_activeJobs.begin(), m_activeJobs.end(), job), m_activeJobs.end());
    m_encodingJobs.remove(job);
    for (const int id : job->rowIds()) {
        Row* row = findRow(id);
        if (!row || row->job != job)
            continue;
        row->job = nullptr;
        if (job->handedBack(id)) {
            // Not made: encoded in a run of copies as usual, unless the batch is stopping.
            row->encodedNotAssembled = true;
            row->assemblyNote = job->assemblyNote();
            setState(*row, m_stopping ? RowState::Idle : RowState::Pending);
            continue;
        }
        if (job->redoAlone(id) && !m_stopping) {
            // Whatever broke the shared run, this copy is judged by a run of its own.
            row->alone = true;
            setState(*row, RowState::Pending);
            continue;
        }
        endRow(*row, job);
    }
    flushLog();
    schedule();
    emitProgress();
    finishIfDone();
}

void BatchEngine::endRow(Row& row, EncodeJob* job)
{
    row.job = nullptr;
    setState(row, RowState::Done);
    row.status = job->status(row.id);
    row.reason = job->reason(row.id);
    // A row that failed gets no output path.
    row.output = row.status == statusOk() ? job->outputPath(row.id) : QString();
    row.seconds = double(row.clock.nsecsElapsed()) / 1e9;
    row.duration = job->durationSeconds();
    if (row.status == statusOk())
        Q_EMIT rowProgressChanged(row.id, 1.0);
    Q_EMIT rowStatusChanged(row.id, row.status, row.reason);
}

void BatchEngine::emitProgress()
{
    if (!m_running)
        return;
    // Idle rows, such as those dropped by stop, are left out of the total.
    const int total = m_pendingCount + int(m_runningRows.size()) + m_doneCount;
    double done = m_doneCount;
    bool known = true;
    size_t first = m_rows.size();
    for (const Row* row : m_runningRows) {
        // The first running row in list order is reported, counted from 1.
        first = std::min(first, row->position);
        const double f = row->job ? row->job->fraction(row->id) : -1.0;
        if (f < 0)
            known = false;
        else
            done += f;
    }
    if (first < m_rows.size())
        Q_EMIT currentFileChanged(int(first) + 1, int(m_rows.size()));
    Q_EMIT countsChanged(int(m_runningRows.size()), m_doneCount, int(m_rows.size()));
    // -1 while any running row's fraction is unknown, or when there are no rows.
    Q_EMIT overallProgressChanged(known && total > 0 ? qBound(0.0, done / total, 1.0) : -1.0);
}

void BatchEngine::finishIfDone()
{
    // Waits for every job, including those still stopping, before ending.
    if (!m_running || !m_activeJobs.empty())
        return;
    if (!m_stopping && m_pendingCount > 0)
        return;
    m_running = false;
    m_stopping = false;
    // Going Idle clears the counters for the next start.
    for (auto& row : m_rows)
        setState(*row, RowState::Idle);
    Q_EMIT batchFinished();
}
