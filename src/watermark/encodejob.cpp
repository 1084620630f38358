/*
 * Runs one encode of one input file and reports on it through signals. start() checks the setup,
 * builds the encoder command and starts the child process writing into a temporary file beside the
 * output. The two output channels are read as they arrive: standard error as log lines, the last
 * telling one kept as the failure reason, and standard output as progress. When the process ends,
 * a complete temporary file is renamed onto the output. Every path ends in finish(), which posts
 * the closing log text and finished() once.
 */
#include "encodejob.h"

#include "encodercommand.h"
#include "outputpath.h"
#include "partfiles.h"
#include "platform/childprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <filesystem>
#include <system_error>

// Line of 34 asterisks that closes each job's block in the log, so runs stay apart when logs are
// joined.
static QString logRule()
{
    return QString(34, QLatin1Char('*'));
}

// Generic closing words of the encoder that say nothing about the cause.
static bool isGenericTrailer(const QString& line)
{
    return line == QLatin1String("Conversion failed!") || line.startsWith(QLatin1String("Exiting normally"));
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

// Disconnects first, so killing a still-running encoder cannot call back into a half-destroyed
// job; then waits up to five seconds and deletes any unfinished temporary file.
EncodeJob::~EncodeJob()
{
    if (m_process) {
        m_process->disconnect(this);
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    removeTemporary();
}

// Each check below sets failure only when the ones before it passed, so the first problem found is
// the one reported.
void EncodeJob::start()
{
    // The encoder runs in the program folder, so relative names are taken from there too.
    const QDir base(m_programFolder);
    const QString input = base.absoluteFilePath(m_input);
    const QString destination =
        m_settings.destination.isEmpty() ? QString() : base.absoluteFilePath(m_settings.destination);
    if (!destination.isEmpty())
        m_output = OutputPath::forInput(input, destination, m_settings.formatText);

    // An encoder program given to the job is used as is; only without one is the program folder
    // and then the search path tried.
    QString program = m_encoderProgram.isEmpty() ? EncoderCommand::locateEncoder(m_programFolder) : m_encoderProgram;
    const bool encoderFound = !program.isEmpty() && QFileInfo(program).isExecutable();

    QString failure;
    if (!encoderFound) {
        failure = QStringLiteral("ffmpeg was not found in the program folder or on the search path.");
    } else if (destination.isEmpty()) {
        failure = QStringLiteral("No destination folder is set.");
    } else if (!QFileInfo(destination).isDir()) {
        failure = QStringLiteral("The destination folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(destination));
    } else if (OutputPath::sameFile(m_output, input)) {
        // " (1)" is taken and is the input too (a name that is itself " (1)" of something): refuse.
        failure = QStringLiteral("The output would replace the input file.");
    } else {
        // What a killed run left in this folder goes first; the temporary file sits beside the output.
        PartFiles::sweep(destination);
        m_temporary = PartFiles::create(destination, OutputPath::baseName(input),
                                        OutputPath::extension(m_settings.formatText), m_hold, &failure);
    }

    // The command is logged even when the job is about to fail, and without a temporary file it
    // names the output itself.
    const QStringList arguments =
        EncoderCommand::arguments(input, m_temporary.isEmpty() ? m_output : m_temporary, m_settings);
    // Without a usable encoder the log shows the bare name "ffmpeg" in place of a path.
    Q_EMIT logAppended(EncoderCommand::displayCommandLine(encoderFound ? program : QStringLiteral("ffmpeg"), arguments)
                       + QStringLiteral("\nCommencing processing...\n"));

    // Failing here still goes through finish(), so finished() arrives later from the event loop,
    // never during start().
    if (!failure.isEmpty()) {
        removeTemporary();
        fail(failure);
        return;
    }

    m_process = new QProcess(this);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setWorkingDirectory(m_programFolder);
    // Kept apart because standard output carries the -progress key=value stream while standard
    // error carries the messages.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    platform::keepFromConsoleSignals(*m_process);
    // These four connections carry the process's whole life: output as it arrives, the end, and a
    // failed start.
    connect(m_process, &QProcess::readyReadStandardError, this, &EncodeJob::onStandardError);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &EncodeJob::onStandardOutput);
    connect(m_process, &QProcess::finished, this, &EncodeJob::onProcessFinished);
    connect(m_process, &QProcess::errorOccurred, this, &EncodeJob::onProcessError);
    m_process->start();
}

// Only the first call counts, and none after the job has finished. The reason given is used as the
// closing text once the process is gone.
void EncodeJob::stop(int graceMs, const QString& reason)
{
    if (m_finished || m_stopRequested)
        return;
    m_stopRequested = true;
    m_stopReason = reason;
    if (!m_process || m_process->state() == QProcess::NotRunning) {
        // Not running (yet): the pending finish reports the stop.
        if (!m_finishPosted)
            finish(QStringLiteral("Stopped"), reason);
        return;
    }
#ifdef Q_OS_WIN
    // A console program can only be killed here.
    Q_UNUSED(graceMs);
    m_process->kill();
#else
    // Asks politely first; the timer kills the process if it is still running graceMs later, and
    // onProcessFinished stops the timer when the end comes sooner.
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
    if (m_progress.feedProgress(m_process->readAllStandardOutput()))
        Q_EMIT progressChanged(m_progress.fraction());
}

// Keeps only whole lines: text after the last newline waits in m_partialLine for the next read.
// With flush, a trailing partial line is closed with a newline so it is processed too. Example:
// "a\nb" without flush handles "a" and keeps "b"; with flush it handles both. Carriage returns are
// dropped before splitting.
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
        // Blank lines and the encoder's generic closing words do not replace the reason, so a
        // failure reports the line that explains it.
        if (!trimmed.isEmpty() && !isGenericTrailer(trimmed))
            m_lastErrorLine = trimmed;
        start = nl + 1;
    }
    Q_EMIT logAppended(block);
}

// Only a failed start ends the job here; a process that did start reports its end through
// onProcessFinished.
void EncodeJob::onProcessError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || m_finished)
        return;
    const QString why = m_process->errorString();
    removeTemporary();
    if (m_stopRequested)
        finish(QStringLiteral("Stopped"), m_stopReason);
    else
        fail(QStringLiteral("ffmpeg could not be started: %1").arg(why));
}

// Output still buffered is drained first, with flush, so the last message line is counted before
// the outcome is chosen.
void EncodeJob::onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (m_finished)
        return;
    if (m_killTimer)
        m_killTimer->stop();
    takeMessages(m_decoder.decode(m_process->readAllStandardError()), true);
    if (m_progress.feedProgress(m_process->readAllStandardOutput()))
        Q_EMIT progressChanged(m_progress.fraction());

    // Checked before the crash case, because a killed process ends with CrashExit and a requested
    // stop must still read as "Stopped".
    if (m_stopRequested) {
        removeTemporary();
        finish(QStringLiteral("Stopped"), m_stopReason);
        return;
    }
    if (exitStatus == QProcess::CrashExit) {
        removeTemporary();
        fail(QStringLiteral("ffmpeg crashed."));
        return;
    }
    if (exitCode != 0) {
        removeTemporary();
        fail(m_lastErrorLine.isEmpty() ? QStringLiteral("exit code %1").arg(exitCode) : m_lastErrorLine);
        return;
    }
    const QFileInfo written(m_temporary);
    if (!written.exists() || written.size() == 0) {
        removeTemporary();
        fail(QStringLiteral("ffmpeg wrote no output."));
        return;
    }
    // One step: an existing output is replaced only by a complete new file.
    std::error_code error;
    // A rename within one folder: the output is either the old file or the whole new one, never
    // partly written.
    std::filesystem::rename(QFileInfo(m_temporary).filesystemAbsoluteFilePath(),
                            QFileInfo(m_output).filesystemAbsoluteFilePath(), error);
    if (error) {
        removeTemporary();
        fail(QStringLiteral("Cannot write \"%1\": %2")
                 .arg(QDir::toNativeSeparators(m_output), QString::fromStdString(error.message())));
        return;
    }
    // Cleared before anything else can call removeTemporary, so the renamed output is not deleted
    // as a leftover.
    m_temporary.clear();
    m_hold.release();
    finish(QStringLiteral("OK"), QString());
}

void EncodeJob::fail(const QString& reason)
{
    finish(QStringLiteral("Error"), reason);
}

// m_finishPosted makes every later call a no-op, so the first outcome wins. m_finished is set only
// when the posted call runs, which is what onProcessFinished and onProcessError check.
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

void EncodeJob::removeTemporary()
{
    if (!m_temporary.isEmpty()) {
        QFile::remove(m_temporary);
        m_temporary.clear();
    }
    m_hold.release();
}
