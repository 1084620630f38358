#include "encodejob.h"

#include "engine/commandplanner.h"
#include "engine/encoderprogram.h"
#include "engine/outputcheck.h"
#include "engine/outputformats.h"
#include "engine/outputpath.h"
#include "engine/paralleljobs.h"
#include "engine/partfiles.h"
#include "engine/readwatch.h"
#include "platform/childprocess.h"
#include "stamp/stampfilter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>
#include <system_error>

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
    return QString(34, QLatin1Char('*'));
}

// Generic closing words of the encoder that say nothing about the cause.
static bool isGenericTrailer(const QString& line)
{
    return line == QLatin1String("Conversion failed!") || line.startsWith(QLatin1String("Exiting normally"))
        || line == QLatin1String("Error marking filters as finished")
        || line.startsWith(QLatin1String("Error initializing output stream"));
}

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
}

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
    removeTemporary();
}

void EncodeJob::start()
{
    // The encoder runs in the program folder, so relative names are taken from there too.
    const QDir base(m_programFolder);
    m_inputPath = base.absoluteFilePath(m_input);
    m_destination = m_settings.destination.isEmpty() ? QString() : base.absoluteFilePath(m_settings.destination);
    if (!m_destination.isEmpty() && m_output.isEmpty())
        m_output = OutputPath::forInput(m_inputPath, m_destination, m_settings.formatText);

    m_program = m_encoderProgram.isEmpty() ? EncoderProgram::locate(m_programFolder) : m_encoderProgram;
    m_encoderFound = !m_program.isEmpty() && QFileInfo(m_program).isExecutable();

    QString failure;
    if (!m_encoderFound) {
        failure = QStringLiteral("ffmpeg was not found in the program folder or on the search path.");
    } else if (m_destination.isEmpty()) {
        failure = QStringLiteral("No destination folder is set.");
    } else if (!QFileInfo(m_destination).isDir()) {
        failure = QStringLiteral("The destination folder \"%1\" does not exist.")
                      .arg(QDir::toNativeSeparators(m_destination));
    } else if (OutputPath::sameFile(m_output, m_inputPath)) {
        // " (1)" is taken and is the input too (a name that is itself " (1)" of something): refuse.
        failure = QStringLiteral("The output would replace the input file.");
    } else if (!OutputFormats::find(m_settings.formatText)) {
        failure = QStringLiteral("Unknown output format \"%1\".").arg(m_settings.formatText);
    }
    if (!failure.isEmpty()) {
        launch(failure);
        return;
    }
    // Reading a large input can take a while; the window stays responsive meanwhile.
    auto* watcher = new QFutureWatcher<MediaInfo>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (m_finishPosted)
            return; // stopped while the input was read
        m_info = watcher->result();
        m_read.reset();
        launch(QString());
    });
    watcher->setFuture(QtConcurrent::run(readPool(), [input = m_inputPath, watch = watchRead()] {
        return MediaProbe::probe(input, 0.0, watch.get());
    }));
}

void EncodeJob::setStallLimit(int seconds, int graceMs)
{
    m_stallSeconds = qMax(0, seconds);
    m_stallGraceMs = qMax(0, graceMs);
}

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
            removeTemporary();
            fail(reason);
        }
        return;
    }
    if (m_process && m_process->state() != QProcess::NotRunning && !m_stopRequested
        && m_sinceProgress.isValid() && m_sinceProgress.elapsed() > qint64(m_stallSeconds) * 1000)
        halt(QStringLiteral("Error"), m_stallGraceMs, reason);
}

void EncodeJob::launch(QString failure)
{
    const OutputFormat* format = OutputFormats::find(m_settings.formatText);
    // The stamp reads the picture the planner prepared and hands back the stamped one by these labels.
    StampContext context = StampContext::forInput(m_inputPath);
    context.workingFolder = m_programFolder;
    context.recipient = m_recipient;
    context.pictureIn = QStringLiteral("[wm_in]");
    context.pictureOut = QStringLiteral("[wm_out]");
    WatermarkPiece watermark;
    EncodePlan plan;
    int threads = 0;
    if (failure.isEmpty()) {
        // Known before anything is written: an unreadable input, one without a picture to stamp, or a
        // stamp that cannot be drawn as asked (a missing logo, say).
        context.frameRate = m_info.frameRateText();
        context.pictureHeight = m_info.picture.height;
        const double seconds = m_info.picture.duration > 0 ? m_info.picture.duration : m_info.duration;
        const double pixels = double(m_info.picture.width) * m_info.picture.height * seconds * m_info.frameRate();
        threads = ParallelJobs::threadsEach(QThread::idealThreadCount(), m_runningBeside, pixels);
        const FilterPlan stamp = StampFilter::plan(m_settings, context);
        watermark = StampFilter::watermarkPiece(stamp);
        plan = CommandPlanner::plan(m_info, m_inputPath, m_output, *format, m_settings.quality, watermark, threads);
        // The input's own fault is told first.
        if (plan.error.isEmpty() && !stamp.error.isEmpty())
            plan = EncodePlan { stamp.error, {}, {} };
        if (!plan.error.isEmpty()) {
            failure = plan.error;
        } else {
            // The temporary file sits beside the output; the engine swept what a killed run left there.
            m_temporary = PartFiles::create(QFileInfo(m_output).absolutePath(), OutputPath::baseName(m_output),
                                            OutputPath::inputExtension(m_output), m_hold, &failure);
        }
    }

    const QString target = m_temporary.isEmpty() ? m_output : m_temporary;
    if (!plan.arguments.isEmpty())
        plan = CommandPlanner::plan(m_info, m_inputPath, target, *format, m_settings.quality, watermark, threads);
    QStringList arguments = plan.arguments;
    if (arguments.isEmpty()) {
        // A row that does not run still logs the command it stood for, as if its input held a
        // picture and nothing else.
        MediaInfo assumed;
        assumed.hasPicture = true;
        assumed.picture.index = 0;
        if (watermark.filter.isEmpty())
            watermark = StampFilter::watermarkPiece(StampFilter::plan(m_settings, context));
        arguments = CommandPlanner::plan(assumed, m_inputPath, target, format ? *format : OutputFormats::all().first(),
                                         m_settings.quality, watermark)
                        .arguments;
    }
    QString notes;
    if (!m_outputNote.isEmpty())
        notes += m_outputNote + QLatin1Char('\n');
    for (const QString& note : plan.notes)
        notes += note + QLatin1Char('\n');
    Q_EMIT logAppended(
        EncoderProgram::displayCommandLine(m_encoderFound ? m_program : QStringLiteral("ffmpeg"), arguments)
        + QStringLiteral("\nCommencing processing...\n") + notes);

    if (!failure.isEmpty()) {
        removeTemporary();
        fail(failure);
        return;
    }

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
    m_sinceProgress.start();
    m_process->start();
}

void EncodeJob::stop(int graceMs, const QString& reason)
{
    halt(QStringLiteral("Stopped"), graceMs, reason);
}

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
            removeTemporary();
            finish(status, reason);
        }
        return;
    }
#ifdef Q_OS_WIN
    // A console program can only be killed here.
    Q_UNUSED(graceMs);
    m_process->kill();
#else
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
    takeMessages(m_decoder.decode(m_process->readAllStandardError()), false);
}

void EncodeJob::onStandardOutput()
{
    if (m_progress.feedProgress(m_process->readAllStandardOutput())) {
        m_sinceProgress.restart();
        Q_EMIT progressChanged(m_progress.fraction());
    }
}

void EncodeJob::takeMessages(const QString& text, bool flush)
{
    m_partialLine += text;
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
        if (!trimmed.isEmpty() && !isGenericTrailer(trimmed))
            m_lastErrorLine = trimmed;
        if (m_writeFailure.isEmpty())
            m_writeFailure = OutputCheck::writeFailure(trimmed);
        if (m_fontFallback.isEmpty() && !m_settings.fontFileName.isEmpty()) {
            // The stamp's font file could not be read, and the encoder picked a system font instead.
            static const QRegularExpression fallback(
                QStringLiteral("^\\[Parsed_drawtext_\\d+ @ 0x[0-9a-f]+\\] Using \"(.+)\"$"));
            if (const QRegularExpressionMatch m = fallback.match(trimmed); m.hasMatch()) {
                m_fontFallback = m.captured(1);
                // Said before the first frame: no point encoding a file that cannot be kept.
                if (m_process && m_process->state() != QProcess::NotRunning)
                    m_process->kill();
            }
        }
        start = nl + 1;
    }
    Q_EMIT logAppended(block);
}

void EncodeJob::onProcessError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || m_finished)
        return;
    const QString why = m_process->errorString();
    removeTemporary();
    if (m_stopRequested)
        finish(m_stopStatus, m_stopReason);
    else
        fail(QStringLiteral("ffmpeg could not be started: %1").arg(why));
}

void EncodeJob::onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (m_finished)
        return;
    if (m_killTimer)
        m_killTimer->stop();
    takeMessages(m_decoder.decode(m_process->readAllStandardError()), true);
    if (m_progress.feedProgress(m_process->readAllStandardOutput()))
        Q_EMIT progressChanged(m_progress.fraction());

    if (m_stopRequested) {
        removeTemporary();
        finish(m_stopStatus, m_stopReason);
        return;
    }
    if (!m_fontFallback.isEmpty()) {
        removeTemporary();
        const QString font = QDir(m_programFolder).absoluteFilePath(m_settings.fontFileName);
        fail(QStringLiteral("The font file \"%1\" %2; the text would be drawn in \"%3\" instead.")
                 .arg(QDir::toNativeSeparators(font),
                      QFileInfo(font).isFile() ? QStringLiteral("cannot be read as a font")
                                               : QStringLiteral("does not exist"),
                      QDir::toNativeSeparators(m_fontFallback)));
        return;
    }
    if (exitStatus == QProcess::CrashExit) {
        removeTemporary();
        fail(QStringLiteral("ffmpeg crashed."));
        return;
    }
    if (!m_writeFailure.isEmpty()) {
        // Said first: the encoder may exit 0 after it could not write the end of the file.
        removeTemporary();
        fail(m_writeFailure);
        return;
    }
    if (exitCode != 0) {
        const QString reason = m_lastErrorLine.isEmpty() ? QStringLiteral("exit code %1").arg(exitCode)
                                                         : readableReason(m_lastErrorLine);
        removeTemporary();
        fail(reason);
        return;
    }
    const QFileInfo written(m_temporary);
    if (!written.exists() || written.size() == 0) {
        removeTemporary();
        fail(QStringLiteral("ffmpeg wrote no output."));
        return;
    }
    // The check reads the output's last stretch: off the window's thread, and the next file's encoder
    // may start meanwhile.
    Q_EMIT encoderEnded();
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (m_finishPosted)
            return; // stopped while the output was checked
        m_read.reset();
        if (const QString incomplete = watcher->result(); !incomplete.isEmpty()) {
            removeTemporary();
            fail(incomplete);
            return;
        }
        keepOutput();
    });
    watcher->setFuture(
        QtConcurrent::run(readPool(), [info = m_info, temporary = m_temporary, watch = watchRead()] {
            return OutputCheck::verify(info, temporary, watch.get());
        }));
}

void EncodeJob::keepOutput()
{
    // One step: an existing output is replaced only by a complete new file.
    std::error_code error;
    std::filesystem::rename(QFileInfo(m_temporary).filesystemAbsoluteFilePath(),
                            QFileInfo(m_output).filesystemAbsoluteFilePath(), error);
    if (error) {
        removeTemporary();
        fail(QStringLiteral("Cannot write \"%1\": %2")
                 .arg(QDir::toNativeSeparators(m_output), QString::fromStdString(error.message())));
        return;
    }
    m_temporary.clear();
    m_hold.release();
    finish(QStringLiteral("OK"), QString());
}

void EncodeJob::fail(const QString& reason)
{
    finish(QStringLiteral("Error"), reason);
}

void EncodeJob::finish(const QString& status, const QString& reason)
{
    if (m_finishPosted)
        return;
    m_finishPosted = true;
    m_status = status;
    m_reason = reason;
    const QString closing = status == QLatin1String("OK") ? QStringLiteral("Processing completed successfully.")
                                                          : QStringLiteral("Processing failed: ") + reason;
    // Reported from the event loop, so the engine is never re-entered from inside its own calls.
    QTimer::singleShot(0, this, [this, closing] {
        m_finished = true;
        Q_EMIT logAppended(closing + QLatin1Char('\n') + logRule() + QStringLiteral("\n\n"));
        Q_EMIT finished();
    });
}

QString EncodeJob::readableReason(const QString& line) const
{
    // The encoder names files with the "file:" prefix we gave it, and the temporary file by its
    // own name; the user knows them as the input and the output.
    QString reason = line;
    if (!m_temporary.isEmpty())
        reason.replace(QStringLiteral("file:") + m_temporary, m_output).replace(m_temporary, m_output);
    static const QRegularExpression prefix(QStringLiteral("(^|[\\s'\"])file:"));
    reason.replace(prefix, QStringLiteral("\\1"));
    // "[mpeg1video @ 0x55d0…] " names an internal object, not something the user chose.
    static const QRegularExpression component(QStringLiteral("^\\[[^\\]]* @ 0x[0-9a-f]+\\] "));
    reason.remove(component);
    return reason;
}

void EncodeJob::removeTemporary()
{
    if (!m_temporary.isEmpty()) {
        QFile::remove(m_temporary);
        m_temporary.clear();
    }
    m_hold.release();
}
