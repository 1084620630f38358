/*
 * Runs one input through the encoder for one or more copies (rows), each with its own output,
 * recipient and motion seed. start() resolves paths, checks the encoder and destination, and
 * probes the input on a background pool; launch() then plans the stamp and trace mark per copy.
 * Either one encoder run writes every copy to its own temporary file, or, when assembling, two
 * variant encodes are made and each copy is put together from them in turn. Stderr and stdout from
 * the process feed the log, the progress and the failure reasons. Copies end one by one through
 * endCopy, and finished() is posted once every copy has ended. m_finishPosted makes late
 * background results and timer ticks return early.
 */
#include "encodejob.h"

#include "engine/commandplanner.h"
#include "engine/copyassembly.h"
#include "engine/encoderprogram.h"
#include "engine/outputcheck.h"
#include "engine/outputformats.h"
#include "engine/outputpath.h"
#include "engine/paralleljobs.h"
#include "engine/partfiles.h"
#include "media/readwatch.h"
#include "platform/childprocess.h"
#include "stamp/stampfilter.h"
#include "trace/tracegraph.h"
#include "trace/tracekey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <filesystem>
#include <system_error>

// Why a copy whose row went from the list ends "Stopped".
static QString rowRemoved()
{
    return QCoreApplication::translate("EncodeJob", "the row was removed");
}

// In-process reads run here. The pool is never destroyed: a read stuck inside the system (a share that
// stopped answering) is abandoned by its row and must not hold up the program's exit either.
static QThreadPool* readPool()
{
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        // Stuck reads must not queue the others behind them.
        p->setMaxThreadCount(qMax(64, QThread::idealThreadCount() * 4));
        return p;
    }();
    return pool;
}

static QString logRule()
{
    // Thirty-four asterisks close each run's log.
    return QString(34, QLatin1Char('*'));
}

// Generic closing words of the encoder that say nothing about the cause.
static bool isGenericTrailer(const QString& line)
{
    // A line matching these is never kept as m_lastErrorLine, so the more telling line before it
    // stays the exit reason.
    return line == QLatin1String("Conversion failed!") || line.startsWith(QLatin1String("Exiting normally"))
        || line == QLatin1String("Error marking filters as finished")
        || line.startsWith(QLatin1String("Error initializing output stream"));
}

// The job always holds at least this first copy, with no output, note or recipient yet; start()
// derives its output when it is still empty. Copies added by addCopy join the run when they are
// present by the time launch() plans it.
EncodeJob::EncodeJob(int rowId, const QString& input, const WatermarkSettings& settings, const QString& programFolder,
                     const QString& encoderProgram, QObject* parent)
    : QObject(parent)
    , m_rowId(rowId)
    , m_input(input)
    , m_settings(settings)
    , m_programFolder(programFolder)
    , m_encoderProgram(encoderProgram)
    , m_decoder(QStringDecoder::System) // stateful: a character split across two reads is decoded whole
{
    m_copies.emplace_back();
    m_copies.back().rowId = rowId;
    m_copies.back().motionSeed = settings.motionSeed;
}

// Row ids in copy order; the constructor's row comes first.
QList<int> EncodeJob::rowIds() const
{
    QList<int> ids;
    for (const Copy& copy : m_copies)
        ids << copy.rowId;
    return ids;
}

// Linear search over the copies; null for an unknown row, which makes the accessors below answer
// empty or false.
const EncodeJob::Copy* EncodeJob::findCopy(int rowId) const
{
    for (const Copy& copy : m_copies) {
        if (copy.rowId == rowId)
            return &copy;
    }
    return nullptr;
}

QString EncodeJob::outputPath(int rowId) const
{
    const Copy* copy = findCopy(rowId);
    return copy ? copy->output : QString();
}

QString EncodeJob::status(int rowId) const
{
    const Copy* copy = findCopy(rowId);
    return copy ? copy->status : QString();
}

QString EncodeJob::reason(int rowId) const
{
    const Copy* copy = findCopy(rowId);
    return copy ? copy->reason : QString();
}

// True only for a copy that failCopy ended inside a shared run and that was not dropped.
bool EncodeJob::redoAlone(int rowId) const
{
    const Copy* copy = findCopy(rowId);
    return copy && copy->redo;
}

void EncodeJob::addCopy(int rowId, const QString& output, const QString& note, const Fields& recipient,
                        quint32 motionSeed)
{
    Copy copy;
    copy.rowId = rowId;
    copy.output = output;
    copy.outputNote = note;
    copy.recipient = recipient;
    copy.motionSeed = motionSeed;
    m_copies.push_back(std::move(copy));
}

// Marks the copy, and meanwhile notes whether any other copy is neither dropped nor ended.
// Example: three copies, one ended and one being dropped, leaves one wanted copy, so the run goes
// on. When none is left, the whole run stops with this reason. A dropped copy that is not stopped
// here ends "Stopped" when launch, assembleNext or keepCopy reaches it.
void EncodeJob::dropCopy(int rowId, int graceMs, const QString& reason)
{
    bool others = false;
    for (Copy& copy : m_copies) {
        if (copy.rowId == rowId)
            copy.dropped = true;
        else if (!copy.dropped && !copy.ended)
            others = true;
    }
    // The run goes on for the copies still wanted; the dropped one is never kept.
    if (!others)
        stop(graceMs, reason);
}

// The process is disconnected first so its finished signal cannot call back into a job being
// destroyed; it is killed and given up to 5 s to exit before the temporaries are deleted.
EncodeJob::~EncodeJob()
{
    if (m_read)
        m_read->cancel();
    if (m_process) {
        m_process->disconnect(this);
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    removeTemporaries();
}

void EncodeJob::start()
{
    // The encoder runs in the program folder, so relative names are taken from there too.
    const QDir base(m_programFolder);
    m_inputPath = base.absoluteFilePath(m_input);
    m_destination = m_settings.destination.isEmpty() ? QString() : base.absoluteFilePath(m_settings.destination);
    // Only the first copy's output is derived here, from the input, destination and format text;
    // added copies bring their own.
    QString& first = m_copies.front().output;
    if (!m_destination.isEmpty() && first.isEmpty())
        first = OutputPath::forInput(m_inputPath, m_destination, m_settings.formatText);

    // An explicitly given encoder wins over locating one; either counts only when it is an
    // executable file.
    m_program = m_encoderProgram.isEmpty() ? EncoderProgram::locate(m_programFolder) : m_encoderProgram;
    m_encoderFound = !m_program.isEmpty() && QFileInfo(m_program).isExecutable();

    // The checks run in order and the first one that fails is the row's error. launch() still logs
    // a command line for it.
    QString failure;
    if (!m_encoderFound) {
        failure = QCoreApplication::translate("EncodeJob",
                                              "ffmpeg was not found in the program folder or on the search path.");
    } else if (m_destination.isEmpty()) {
        failure = QCoreApplication::translate("EncodeJob", "No destination folder is set.");
    } else if (!QFileInfo(m_destination).isDir()) {
        failure = QCoreApplication::translate("EncodeJob", "The destination folder \"%1\" does not exist.")
                      .arg(QDir::toNativeSeparators(m_destination));
    } else if (std::any_of(m_copies.begin(), m_copies.end(),
                           [this](const Copy& c) { return OutputPath::sameFile(c.output, m_inputPath); })) {
        // " (1)" is taken and is the input too (a name that is itself " (1)" of something): refuse.
        failure = QCoreApplication::translate("EncodeJob", "The output would replace the input file.");
    } else if (!OutputFormats::find(m_settings.formatText)) {
        failure = QCoreApplication::translate("EncodeJob", "Unknown output format \"%1\".").arg(m_settings.formatText);
    }
    if (!failure.isEmpty()) {
        launch(failure);
        return;
    }
    // Reading a large input can take a while; the window stays responsive meanwhile.
    auto* watcher = new QFutureWatcher<MediaInfo>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        // m_finishPosted is set when the row was stopped or stalled during the read; the result is
        // then dropped.
        if (m_finishPosted)
            return; // stopped while the input was read
        m_info = watcher->result();
        // Clearing the watch switches onStallTick from watching the read to watching the encoder's
        // progress.
        m_read.reset();
        launch(QString());
    });
    watcher->setFuture(QtConcurrent::run(
        readPool(), [input = m_inputPath, watch = watchRead()] { return MediaProbe::probe(input, 0.0, watch.get()); }));
}

// Negative values count as 0, and 0 seconds means no stall checks: watchRead creates the timer
// only for a positive limit.
void EncodeJob::setStallLimit(int seconds, int graceMs)
{
    m_stallSeconds = qMax(0, seconds);
    m_stallGraceMs = qMax(0, graceMs);
}

// Each read gets a fresh watch, kept in m_read so the stall tick can see it. Interval: 1 s gives
// 250 ms, 3 s gives 750 ms, 10 s gives min(1000, 2500) = 1000 ms. The timer is created once and
// reused.
std::shared_ptr<ReadWatch> EncodeJob::watchRead()
{
    m_read = std::make_shared<ReadWatch>(m_stallSeconds);
    if (m_stallSeconds > 0 && !m_stallTimer) {
        m_stallTimer = new QTimer(this);
        // Often enough that a stall of a second is seen within a quarter of one.
        m_stallTimer->setInterval(qMin(1000, m_stallSeconds * 250));
        connect(m_stallTimer, &QTimer::timeout, this, &EncodeJob::onStallTick);
        m_stallTimer->start();
    }
    return m_read;
}

// Watches one thing at a time: a pending in-process read while m_read is set, otherwise the
// running encoder.
void EncodeJob::onStallTick()
{
    if (m_finishPosted) {
        m_stallTimer->stop();
        return;
    }
    const QString reason = ReadWatch::stallReason(m_stallSeconds);
    if (m_read) {
        // The reading thread may be stuck inside the system where it cannot see its watch: the row
        // ends without it, and the thread is left to finish (or not) on its own.
        if (m_read->stalled()) {
            m_read->cancel();
            removeTemporaries();
            fail(reason);
        }
        return;
    }
    // m_sinceProgress restarts only when stdout brings new progress. An encoder silent for longer
    // than the limit is halted with status "Error", gracefully where the platform allows.
    if (m_process && m_process->state() != QProcess::NotRunning && !m_stopRequested && m_sinceProgress.isValid()
        && m_sinceProgress.elapsed() > qint64(m_stallSeconds) * 1000)
        halt(QStringLiteral("Error"), m_stallGraceMs, reason);
}

// failure is non-empty when start() already refused the row; then only the command line and the
// error are logged.
void EncodeJob::launch(QString failure)
{
    const OutputFormat* format = OutputFormats::find(m_settings.formatText);
    // The stamp reads the picture the planner prepared and hands back the stamped one by these labels.
    StampContext context = StampContext::forInput(m_inputPath);
    context.workingFolder = m_programFolder;
    context.pictureIn = QStringLiteral("[wm_in]");
    context.pictureOut = QStringLiteral("[wm_out]");
    // context is shared and taken by reference, so each call overwrites the recipient left by the
    // previous one. Each copy's settings differ from m_settings only in the motion seed.
    const auto stampOf = [this, &context](const Copy& copy) {
        WatermarkSettings settings = m_settings;
        settings.motionSeed = copy.motionSeed;
        context.recipient = copy.recipient;
        return StampFilter::plan(settings, context);
    };
    // targets and running stay index-aligned through every filtering step below.
    QList<CommandPlanner::Copy> targets;
    std::vector<Copy*> running; // the copies that go into the run, in the order of targets
    EncodePlan plan;
    int threads = 0;
    if (failure.isEmpty()) {
        // Known before anything is written: an unreadable input, one without a picture to stamp, or a
        // stamp that cannot be drawn as asked (a missing logo, say).
        context.frameRate = m_info.frameRateText();
        context.pictureHeight = m_info.picture.height;
        const double seconds = m_info.picture.duration > 0 ? m_info.picture.duration : m_info.duration;
        // Work size as width × height × seconds × frame rate, which ParallelJobs weighs against
        // the jobs running beside this one to pick the thread count.
        const double pixels = double(m_info.picture.width) * m_info.picture.height * seconds * m_info.frameRate();
        threads = ParallelJobs::threadsEach(QThread::idealThreadCount(), m_runningBeside, pixels);
        QString stampError;
        QByteArray traceKey;
        // A key that cannot be obtained sets failure, and the loop below then plans no copy at
        // all.
        if (m_settings.traceMark)
            traceKey = TraceKey::obtain(m_settings.traceKeyFile, &failure);
        for (Copy& copy : m_copies) {
            if (!failure.isEmpty())
                break;
            if (copy.dropped) {
                endCopy(copy, QStringLiteral("Stopped"), rowRemoved());
                continue;
            }
            const FilterPlan stamp = stampOf(copy);
            if (!stamp.error.isEmpty()) {
                // A stamp one recipient's values cannot make costs that copy alone.
                stampError = stamp.error;
                // With a single copy the stamp error is not charged to the copy; it becomes the
                // run's failure below, once targets is found empty.
                if (m_copies.size() > 1)
                    failCopy(copy, stamp.error);
                continue;
            }
            // The mark names a recipient; a copy for nobody in particular carries none.
            const TraceMark trace = traceKey.isEmpty() || copy.recipient.isEmpty()
                ? TraceMark()
                : TraceMark::make(traceKey, copy.recipient.constFirst().second);
            targets << CommandPlanner::Copy { copy.output, StampFilter::watermarkPiece(stamp), trace };
            running.push_back(&copy);
        }
        // Assembly is tried only when requested, when nothing has failed and when at least one
        // copy is to run.
        if (failure.isEmpty() && m_assemble && !running.empty()) {
            // why starts as the output format's own refusal for this input; an empty value means
            // the format allows assembly.
            QString why = OutputFormats::assemblyRefusal(OutputFormats::forInput(*format, m_info, m_inputPath));
            if (running.size() < 2)
                why = QCoreApplication::translate("EncodeJob", "one copy of this file is made.");
            else if (why.isEmpty()
                     && std::any_of(targets.begin(), targets.end(), [&targets](const CommandPlanner::Copy& c) {
                            return c.watermark.filter != targets.constFirst().watermark.filter
                                || c.watermark.extraInputs != targets.constFirst().watermark.extraInputs
                                || c.trace.isNull();
                        }))
                why = QCoreApplication::translate("EncodeJob",
                                                  "the visible stamp differs between recipients (it names a "
                                                  "recipient's field, or moves along a path of each recipient's own).");
            if (why.isEmpty()) {
                m_assembled = true;
                // Each copy's codeword is kept for assembleNext, which picks each slot's variant
                // by it.
                for (qsizetype k = 0; k < targets.size(); ++k)
                    running[size_t(k)]->codeword = targets.at(k).trace.codeword;
                // The two encodes are part files too, beside the first copy's output: swept with
                // the rest when a killed run left them.
                const QString& output = running.front()->output;
                // A failure to create the first variant skips the second and, through failure,
                // ends the row.
                for (int v = 0; v < 2 && failure.isEmpty(); ++v)
                    m_variants[v]
                        = PartFiles::create(QFileInfo(output).absolutePath(),
                                            OutputPath::baseName(output) + QStringLiteral(" variant %1").arg(v),
                                            OutputPath::inputExtension(output), *m_variantHolds[v], &failure);
                // Planned from the first copy's stamp and trace, which the check above made equal
                // to every other copy's stamp.
                plan = CommandPlanner::planVariants(m_info, m_inputPath, m_variants[0], m_variants[1],
                                                    targets.constFirst().watermark, targets.constFirst().trace, *format,
                                                    m_settings.quality, threads);
                plan.notes.prepend(
                    QCoreApplication::translate("EncodeJob",
                                                "Assembled: %1 copies are put together from these two encodes, "
                                                "slot by slot.")
                        .arg(running.size()));
            } else {
                m_assemblyNote = QCoreApplication::translate("EncodeJob", "Each copy is encoded: ") + why;
                // The rest are made as usual, a run of several copies at a time.
                for (size_t k = size_t(m_keepIfNotAssembled); k < running.size(); ++k) {
                    running[k]->handBack = true;
                    running[k]->ended = true;
                }
                if (running.size() > size_t(m_keepIfNotAssembled)) {
                    running.resize(size_t(m_keepIfNotAssembled));
                    targets = targets.mid(0, m_keepIfNotAssembled);
                }
            }
        }
        // This first plan uses the final outputs and serves to surface a planner error before any
        // temporary file is created; it is planned again below with the temporaries.
        if (!m_assembled)
            plan = CommandPlanner::planCopies(m_info, m_inputPath, targets, *format, m_settings.quality, threads);
        // The input's own fault is told first.
        if (failure.isEmpty())
            failure = !plan.error.isEmpty() ? plan.error : targets.isEmpty() ? stampError : QString();
        for (qsizetype k = 0; failure.isEmpty() && !m_assembled && k < targets.size(); ++k) {
            // The temporary file sits beside the output; the engine swept what a killed run left there.
            Copy& copy = *running[size_t(k)];
            QString why;
            copy.temporary = PartFiles::create(QFileInfo(copy.output).absolutePath(), OutputPath::baseName(copy.output),
                                               OutputPath::inputExtension(copy.output), *copy.hold, &why);
            // When the only copy cannot get a temporary file, the whole row fails. In a run of
            // several, only that copy fails.
            if (copy.temporary.isEmpty() && running.size() == 1)
                failure = why;
            else if (copy.temporary.isEmpty())
                failCopy(copy, why);
        }
        // The encoder writes into the temporaries only, never the final outputs; keepCopy later
        // moves each checked file into place.
        if (failure.isEmpty() && !m_assembled) {
            QList<CommandPlanner::Copy> written;
            std::vector<Copy*> kept;
            for (qsizetype k = 0; k < targets.size(); ++k) {
                if (running[size_t(k)]->temporary.isEmpty())
                    continue;
                written << CommandPlanner::Copy { running[size_t(k)]->temporary, targets.at(k).watermark,
                                                  targets.at(k).trace };
                kept.push_back(running[size_t(k)]);
            }
            targets = written;
            running = kept;
            plan = CommandPlanner::planCopies(m_info, m_inputPath, targets, *format, m_settings.quality, threads);
        }
    }

    QStringList arguments = failure.isEmpty() ? plan.arguments : QStringList();
    if (arguments.isEmpty()) {
        // A row that does not run still logs the command it stood for, as if its input held a
        // picture and nothing else.
        MediaInfo assumed;
        assumed.hasPicture = true;
        assumed.picture.index = 0;
        const Copy& copy = m_copies.front();
        // The temporary is named when one exists. An unknown format text falls back to the first
        // known format so that a command line can still be shown.
        arguments = CommandPlanner::plan(assumed, m_inputPath, copy.temporary.isEmpty() ? copy.output : copy.temporary,
                                         format ? *format : OutputFormats::all().first(), m_settings.quality,
                                         StampFilter::watermarkPiece(stampOf(copy)))
                        .arguments;
    }
    // Only the logged copy passes through hiddenFromLog; the process is started with the unaltered
    // arguments.
    QStringList shown;
    for (const QString& argument : arguments)
        shown << TraceGraph::hiddenFromLog(argument);
    // Order in the log: the assembly note, each copy's output note, then the planner's notes.
    QString notes;
    if (!m_assemblyNote.isEmpty())
        notes += m_assemblyNote + QLatin1Char('\n');
    for (const Copy& copy : m_copies) {
        if (!copy.outputNote.isEmpty())
            notes += copy.outputNote + QLatin1Char('\n');
    }
    for (const QString& note : plan.notes)
        notes += note + QLatin1Char('\n');
    Q_EMIT logAppended(EncoderProgram::displayCommandLine(m_encoderFound ? m_program : QStringLiteral("ffmpeg"), shown)
                       + QCoreApplication::translate("EncodeJob", "\nCommencing processing...\n") + notes);

    // Deletes any variant or temporary file made so far and ends every copy "Error", without redo.
    if (!failure.isEmpty()) {
        removeTemporaries();
        fail(failure);
        return;
    }
    // Every copy was dropped, failed or handed back: the job ends without starting the encoder.
    if (running.empty()) {
        finishIfEnded();
        return;
    }
    // Assembled copies are each judged on their own: a failed encode fails them all.
    m_shared = running.size() > 1 && !m_assembled;

    // Stdout and stderr stay apart because stdout carries the progress report and stderr the
    // messages. Stdin is the null device, so the encoder never waits on console input.
    m_process = new QProcess(this);
    m_process->setProgram(m_program);
    m_process->setArguments(arguments);
    m_process->setWorkingDirectory(m_programFolder);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    platform::prepareChild(*m_process, platform::ChildWork::Background);
    connect(m_process, &QProcess::readyReadStandardError, this, &EncodeJob::onStandardError);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &EncodeJob::onStandardOutput);
    connect(m_process, &QProcess::finished, this, &EncodeJob::onProcessFinished);
    connect(m_process, &QProcess::errorOccurred, this, &EncodeJob::onProcessError);
    // The stall clock starts with the process, so an encoder that never reports progress stalls
    // once the limit has passed.
    m_sinceProgress.start();
    m_process->start();
}

void EncodeJob::stop(int graceMs, const QString& reason)
{
    halt(QStringLiteral("Stopped"), graceMs, reason);
}

// Only the first halt counts; a later stop or stall is ignored. Status and reason are kept for
// onProcessFinished or onProcessError to report once the process is gone.
void EncodeJob::halt(const QString& status, int graceMs, const QString& reason)
{
    if (m_finished || m_stopRequested)
        return;
    m_stopRequested = true;
    m_stopStatus = status;
    m_stopReason = reason;
    if (m_read)
        m_read->cancel();
    if (!m_process || m_process->state() == QProcess::NotRunning) {
        // Not running (yet), or its output still being checked: the pending finish reports the stop.
        if (!m_finishPosted) {
            removeTemporaries();
            finish(status, reason);
        }
        return;
    }
#ifdef Q_OS_WIN
    // A console program can only be killed here.
    Q_UNUSED(graceMs);
    m_process->kill();
#else
    // A polite stop first; if the encoder is still running after graceMs, it is killed.
    // onProcessFinished stops this timer.
    m_process->terminate();
    m_killTimer = new QTimer(this);
    m_killTimer->setSingleShot(true);
    connect(m_killTimer, &QTimer::timeout, this, [this] {
        if (m_process && m_process->state() != QProcess::NotRunning)
            m_process->kill();
    });
    m_killTimer->start(graceMs);
#endif
}

void EncodeJob::onStandardError()
{
    // Decoded with the stateful decoder, so a character split between two reads arrives whole.
    takeMessages(m_decoder.decode(m_process->readAllStandardError()), false);
}

void EncodeJob::onStandardOutput()
{
    // feedProgress is true only for a new progress value; only then does the stall clock restart
    // and the view get a new fraction.
    if (m_progress.feedProgress(m_process->readAllStandardOutput())) {
        m_sinceProgress.restart();
        Q_EMIT progressChanged(m_progress.fraction());
    }
}

// Only complete lines are handled; the rest waits in m_partialLine. Example: "a\nb" passes "a\n"
// on and keeps "b". With flush, as at the process's end, "b" becomes "b\n" and is passed on too.
void EncodeJob::takeMessages(const QString& text, bool flush)
{
    m_partialLine += text;
    // Carriage returns are dropped so that a "\r\n" line end and a line rewritten in place both
    // split on '\n' alone.
    m_partialLine.remove(QLatin1Char('\r'));
    qsizetype end = m_partialLine.lastIndexOf(QLatin1Char('\n'));
    if (flush && !m_partialLine.isEmpty() && end != m_partialLine.size() - 1) {
        m_partialLine += QLatin1Char('\n');
        end = m_partialLine.size() - 1;
    }
    if (end < 0)
        return;
    const QString block = m_partialLine.left(end + 1);
    m_partialLine.remove(0, end + 1);
    qsizetype start = 0;
    while (start < block.size()) {
        const qsizetype nl = block.indexOf(QLatin1Char('\n'), start);
        const QString line = block.mid(start, nl - start);
        m_progress.feedMessageLine(line);
        const QString trimmed = line.trimmed();
        // The last meaningful line becomes the reason given for a non-zero exit code.
        if (!trimmed.isEmpty() && !isGenericTrailer(trimmed))
            m_lastErrorLine = trimmed;
        // The first write failure sticks; later lines do not replace it.
        if (m_writeFailure.isEmpty())
            m_writeFailure = OutputCheck::writeFailure(trimmed);
        if (m_fontFallback.isEmpty() && !m_settings.fontFileName.isEmpty()) {
            // The stamp's font file could not be read, and the encoder picked a system font instead.
            static const QRegularExpression fallback(
                QStringLiteral("^\\[Parsed_drawtext_\\d+ @ 0x[0-9a-f]+\\] Using \"(.+)\"$"));
            // The font named in the message is kept for the error report, and the encoder is
            // killed; onProcessFinished checks the font fallback before a crash or an exit code.
            if (const QRegularExpressionMatch m = fallback.match(trimmed); m.hasMatch()) {
                m_fontFallback = m.captured(1);
                // Said before the first frame: no point encoding a file that cannot be kept.
                if (m_process && m_process->state() != QProcess::NotRunning)
                    m_process->kill();
            }
        }
        start = nl + 1;
    }
    // The log receives whole lines only, with carriage returns removed.
    Q_EMIT logAppended(block);
}

void EncodeJob::onProcessError(QProcess::ProcessError error)
{
    // FailedToStart is the one QProcess error that is not followed by a finished signal, so it
    // ends the job here; other errors are left to onProcessFinished.
    if (error != QProcess::FailedToStart || m_finished)
        return;
    const QString why = m_process->errorString();
    removeTemporaries();
    if (m_stopRequested)
        finish(m_stopStatus, m_stopReason);
    else
        fail(QCoreApplication::translate("EncodeJob", "ffmpeg could not be started: %1").arg(why));
}

// Checks in order: a requested stop, a font fallback, a crash, a write failure, the exit code, and
// only then the outputs.
void EncodeJob::onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (m_finished)
        return;
    if (m_killTimer)
        m_killTimer->stop();
    // flush = true so a last line without a newline still counts for the reason and the log.
    takeMessages(m_decoder.decode(m_process->readAllStandardError()), true);
    if (m_progress.feedProgress(m_process->readAllStandardOutput()))
        Q_EMIT progressChanged(m_progress.fraction());

    if (m_stopRequested) {
        removeTemporaries();
        finish(m_stopStatus, m_stopReason);
        return;
    }
    if (!m_fontFallback.isEmpty()) {
        // The same for every copy: no run of its own would draw differently.
        removeTemporaries();
        const QString font = QDir(m_programFolder).absoluteFilePath(m_settings.fontFileName);
        fail(QCoreApplication::translate("EncodeJob",
                                         "The font file \"%1\" %2; the text would be drawn in \"%3\" instead.")
                 .arg(QDir::toNativeSeparators(font),
                      QFileInfo(font).isFile() ? QCoreApplication::translate("EncodeJob", "cannot be read as a font")
                                               : QCoreApplication::translate("EncodeJob", "does not exist"),
                      QDir::toNativeSeparators(m_fontFallback)));
        return;
    }
    // failRun fails every copy of the run, and in a shared run each is marked to be made again on
    // its own.
    if (exitStatus == QProcess::CrashExit) {
        failRun(QCoreApplication::translate("EncodeJob", "ffmpeg crashed."));
        return;
    }
    if (!m_writeFailure.isEmpty()) {
        // Said first: the encoder may exit 0 after it could not write the end of the file.
        failRun(m_writeFailure);
        return;
    }
    if (exitCode != 0) {
        // Example: exit code 1 with no meaningful line gives "exit code 1"; otherwise the last
        // line, with temporary names turned into output names.
        failRun(m_lastErrorLine.isEmpty() ? QCoreApplication::translate("EncodeJob", "exit code %1").arg(exitCode)
                                          : readableReason(m_lastErrorLine));
        return;
    }
    checkOutputs();
}

void EncodeJob::checkOutputs()
{
    // The encodes are complete, so fraction counts their half as 1; the timer sends the copy being
    // assembled's progress every 250 ms.
    if (m_assembled) {
        m_variantsDone = true;
        Q_EMIT encoderEnded();
        m_assemblyTimer = new QTimer(this);
        m_assemblyTimer->setInterval(250);
        connect(m_assemblyTimer, &QTimer::timeout, this, [this] {
            if (m_assemblingRow >= 0)
                Q_EMIT copyProgressChanged(m_assemblingRow, fraction(m_assemblingRow));
        });
        m_assemblyTimer->start();
        assembleNext();
        return;
    }
    std::vector<Copy*> written;
    for (Copy& copy : m_copies) {
        if (copy.ended)
            continue;
        const QFileInfo file(copy.temporary);
        // A missing or empty temporary fails that copy alone; the others are still checked.
        if (!file.exists() || file.size() == 0)
            failCopy(copy, QCoreApplication::translate("EncodeJob", "ffmpeg wrote no output."));
        else
            written.push_back(&copy);
    }
    if (written.empty()) {
        finishIfEnded();
        return;
    }
    // The check reads each output's last stretch: off the window's thread, and the next file's
    // encoder may start meanwhile.
    Q_EMIT encoderEnded();
    QStringList temporaries;
    for (const Copy* copy : written)
        temporaries << copy->temporary;
    auto* watcher = new QFutureWatcher<QStringList>(this);
    // written holds pointers to the copies, matched by index to the reasons the worker returns; an
    // empty reason means the file passed and is moved into place.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, written] {
        watcher->deleteLater();
        if (m_finishPosted)
            return; // stopped while the outputs were checked
        m_read.reset();
        const QStringList incomplete = watcher->result();
        for (size_t k = 0; k < written.size(); ++k) {
            if (!incomplete.value(qsizetype(k)).isEmpty())
                failCopy(*written[k], incomplete.value(qsizetype(k)));
            else
                keepCopy(*written[k]);
        }
        finishIfEnded();
    });
    // The worker gets its own copy of the media info and the temporary paths; only the watch is
    // shared with the stall timer.
    watcher->setFuture(QtConcurrent::run(readPool(), [info = m_info, temporaries, watch = watchRead()] {
        QStringList reasons;
        for (const QString& temporary : temporaries)
            reasons << OutputCheck::verify(info, temporary, watch.get());
        return reasons;
    }));
}

// Assembles one copy per call, in copy order, resuming at m_nextAssembly. The worker's completion
// calls back here for the next copy, so only one assembly runs at a time.
void EncodeJob::assembleNext()
{
    if (m_finishPosted)
        return;
    for (; m_nextAssembly < m_copies.size(); ++m_nextAssembly) {
        Copy& copy = m_copies[m_nextAssembly];
        if (copy.ended)
            continue;
        if (copy.dropped) {
            endCopy(copy, QStringLiteral("Stopped"), rowRemoved());
            continue;
        }
        QString why;
        copy.temporary = PartFiles::create(QFileInfo(copy.output).absolutePath(), OutputPath::baseName(copy.output),
                                           OutputPath::inputExtension(copy.output), *copy.hold, &why);
        // The first copy that gets its temporary file is assembled; copies whose file cannot be
        // created fail and are reported ended at once.
        if (!copy.temporary.isEmpty())
            break;
        failCopy(copy, why);
        Q_EMIT copyEnded(copy.rowId);
    }
    // Every copy is handled: the two variant encodes are deleted with the other temporaries and
    // the job finishes.
    if (m_nextAssembly >= m_copies.size()) {
        m_assemblingRow = -1;
        if (m_assemblyTimer)
            m_assemblyTimer->stop();
        removeTemporaries();
        finishIfEnded();
        return;
    }
    const Copy& copy = m_copies[m_nextAssembly];
    // Muxer and options come from the output format as fitted to this input, the same form the
    // encode used.
    const OutputFormat row = OutputFormats::forInput(*OutputFormats::find(m_settings.formatText), m_info, m_inputPath);
    m_assemblingRow = copy.rowId;
    // A fresh counter for each copy, shared with the worker thread. The timer and fraction() read
    // it while the worker writes it.
    m_copyFraction = std::make_shared<std::atomic<double>>(0.0);
    Q_EMIT copyProgressChanged(copy.rowId, fraction(copy.rowId));
    // Off the window's thread; one copy at a time, each streamed from the two encodes to its file.
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, rowId = copy.rowId] {
        watcher->deleteLater();
        if (m_finishPosted)
            return; // stopped meanwhile; the temporaries are gone
        m_read.reset();
        // m_nextAssembly does not move while the worker runs, so it still indexes the copy just
        // assembled.
        Copy& done = m_copies[m_nextAssembly];
        const QString why = watcher->result();
        if (why.isEmpty())
            keepCopy(done);
        else
            failCopy(done, why);
        m_assemblingRow = -1;
        Q_EMIT copyEnded(rowId);
        ++m_nextAssembly;
        assembleNext();
    });
    watcher->setFuture(QtConcurrent::run(
        readPool(),
        [zero = m_variants[0], one = m_variants[1], codeword = copy.codeword, temporary = copy.temporary,
         muxer = row.muxer, options = row.muxerOptions, info = m_info, share = m_copyFraction, watch = watchRead()] {
            QString why = CopyAssembly::assemble(zero, one, codeword, temporary, muxer, options, watch.get(),
                                                 [share](double f) { share->store(f * 0.9); });
            if (why.isEmpty())
                why = OutputCheck::verify(info, temporary, watch.get());
            return why;
        }));
}

// Without assembly every copy shows the one encoder's progress. With assembly, half comes from the
// encodes and half from the copy's own assembly. Example: encodes done and assembly at 0.5 (stored
// 0.45) give 0.5 + 0.225 = 0.725. A negative encoder fraction, meaning unknown, gives -1.
double EncodeJob::fraction(int rowId) const
{
    if (!m_assembled)
        return m_progress.fraction();
    const Copy* copy = findCopy(rowId);
    const double encoded = m_variantsDone ? 1.0 : m_progress.fraction();
    if (encoded < 0)
        return -1.0;
    double own = 0.0;
    if (copy && copy->ended)
        own = 1.0;
    else if (rowId == m_assemblingRow && m_copyFraction)
        own = m_copyFraction->load();
    return 0.5 * encoded + 0.5 * own;
}

bool EncodeJob::handedBack(int rowId) const
{
    const Copy* copy = findCopy(rowId);
    return copy && copy->handBack;
}

void EncodeJob::keepCopy(Copy& copy)
{
    // A copy dropped while it was encoded or checked is not kept, even though its file was
    // complete.
    if (copy.dropped) {
        endCopy(copy, QStringLiteral("Stopped"), rowRemoved());
        return;
    }
    // One step: an existing output is replaced only by a complete new file.
    std::error_code error;
    std::filesystem::rename(QFileInfo(copy.temporary).filesystemAbsoluteFilePath(),
                            QFileInfo(copy.output).filesystemAbsoluteFilePath(), error);
    // On a failed move the temporary is still set, so failCopy's endCopy deletes it.
    if (error) {
        failCopy(copy,
                 QCoreApplication::translate("EncodeJob", "Cannot write \"%1\": %2")
                     .arg(QDir::toNativeSeparators(copy.output), QString::fromStdString(error.message())));
        return;
    }
    // Cleared before endCopy, so the path just moved into place is not deleted.
    copy.temporary.clear();
    copy.hold->release();
    endCopy(copy, QStringLiteral("OK"), QString());
}

// Only the first ending counts: its status and reason stick. The copy's temporary is deleted and
// its hold released.
void EncodeJob::endCopy(Copy& copy, const QString& status, const QString& reason)
{
    if (copy.ended)
        return;
    copy.ended = true;
    copy.status = status;
    copy.reason = reason;
    if (!copy.temporary.isEmpty()) {
        QFile::remove(copy.temporary);
        copy.temporary.clear();
    }
    copy.hold->release();
}

void EncodeJob::failCopy(Copy& copy, const QString& reason)
{
    endCopy(copy, QStringLiteral("Error"), reason);
    // Set after endCopy, and only in a shared run; a dropped copy is never made again.
    copy.redo = m_shared && !copy.dropped;
}

void EncodeJob::failRun(const QString& reason)
{
    for (Copy& copy : m_copies)
        failCopy(copy, reason);
    finishIfEnded();
}

// Unlike failRun, the copies end "Error" without redo: the fault belongs to the input or the
// setup, not to the shared run.
void EncodeJob::fail(const QString& reason)
{
    finish(QStringLiteral("Error"), reason);
}

void EncodeJob::finish(const QString& status, const QString& reason)
{
    for (Copy& copy : m_copies)
        endCopy(copy, status, reason);
    finishIfEnded();
}

void EncodeJob::finishIfEnded()
{
    // Posted at most once, and only after every copy has ended.
    if (m_finishPosted || std::any_of(m_copies.begin(), m_copies.end(), [](const Copy& c) { return !c.ended; }))
        return;
    m_finishPosted = true;
    const auto closingOf = [](const Copy& copy) -> QString {
        if (copy.status == QLatin1String("OK"))
            return QCoreApplication::translate("EncodeJob", "Processing completed successfully.");
        if (copy.redo)
            return QCoreApplication::translate("EncodeJob", "Not kept from the shared run (%1); made again on its own.")
                .arg(copy.reason);
        return QCoreApplication::translate("EncodeJob", "Processing failed: ") + copy.reason;
    };
    QString closing;
    // A single copy's closing line carries no file name. With several, each line names its output,
    // and dropped or handed-back copies are left out.
    if (m_copies.size() == 1) {
        closing = closingOf(m_copies.front()) + QLatin1Char('\n');
    } else {
        for (const Copy& copy : m_copies) {
            if (!copy.dropped && !copy.handBack)
                closing += QStringLiteral("\"%1\": ").arg(QFileInfo(copy.output).fileName()) + closingOf(copy)
                    + QLatin1Char('\n');
        }
    }
    // Reported from the event loop, so the engine is never re-entered from inside its own calls.
    QTimer::singleShot(0, this, [this, closing] {
        // Set only when the posted call runs; until then m_finishPosted is what turns away late
        // callbacks.
        m_finished = true;
        Q_EMIT logAppended(closing + logRule() + QStringLiteral("\n\n"));
        Q_EMIT finished();
    });
}

QString EncodeJob::readableReason(const QString& line) const
{
    // The encoder names files with the "file:" prefix we gave it, and the temporary file by its
    // own name; the user knows them as the input and the output.
    QString reason = line;
    for (const Copy& copy : m_copies) {
        if (!copy.temporary.isEmpty())
            reason.replace(QStringLiteral("file:") + copy.temporary, copy.output).replace(copy.temporary, copy.output);
    }
    static const QRegularExpression prefix(QStringLiteral("(^|[\\s'\"])file:"));
    // Removes the prefix left on other names, such as the input's, at the line's start or after a
    // space or quote, keeping the character before it.
    reason.replace(prefix, QStringLiteral("\\1"));
    // "[mpeg1video @ 0x55d0…] " names an internal object, not something the user chose.
    static const QRegularExpression component(QStringLiteral("^\\[[^\\]]* @ 0x[0-9a-f]+\\] "));
    // Removes a leading "[name @ 0x…] " component tag, once, at the start of the line.
    reason.remove(component);
    return reason;
}

// Can run repeatedly: a cleared path is skipped, and each hold is released every time. The
// variants are deleted along with every copy's temporary.
void EncodeJob::removeTemporaries()
{
    for (int v = 0; v < 2; ++v) {
        if (!m_variants[v].isEmpty()) {
            QFile::remove(m_variants[v]);
            m_variants[v].clear();
        }
        m_variantHolds[v]->release();
    }
    for (Copy& copy : m_copies) {
        if (!copy.temporary.isEmpty()) {
            QFile::remove(copy.temporary);
            copy.temporary.clear();
        }
        copy.hold->release();
    }
}
