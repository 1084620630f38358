/*
 * Renders one watermarked preview frame by running external probe and encoder processes one after
 * another. request() only stores the latest wish and restarts a single-shot debounce timer, so a
 * burst of changes leads to a single begin(). next() then takes the first step whose cached result
 * is stale: it probes the duration, extracts one raw frame into a NUT file, or filters that frame
 * into a BMP. Each step's onFinished() calls next() again, so an unchanged input or time skips
 * straight to rendering. Only one process is current in m_process. stopProcess() detaches it and
 * deletes its partial file once it exits. Every file lives in one temporary folder that clear()
 * removes.
 */
#include "previewrenderer.h"

#include "encodercommand.h"
#include "platform/childprocess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

// Changes when the file is replaced or rewritten, so a stale decoded frame is never reused.
static qint64 fileStamp(const QString& path)
{
    const QFileInfo info(path);
    // The stamp XORs the modification time in milliseconds with the size shifted up by 20 bits. A
    // one-byte size change alters the stamp by 1<<20 even when the time is unchanged. A missing
    // file gives -1.
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() ^ (info.size() << 20) : -1;
}

PreviewRenderer::PreviewRenderer(QObject* parent)
    : QObject(parent)
    , m_debounce(new QTimer(this))
{
    // Single-shot, so each start() in request() only pushes the one pending begin() further out.
    m_debounce->setSingleShot(true);
    connect(m_debounce, &QTimer::timeout, this, &PreviewRenderer::begin);
}

PreviewRenderer::~PreviewRenderer()
{
    clear();
}

void PreviewRenderer::setProgramFolder(const QString& folder)
{
    m_programFolder = folder;
}

void PreviewRenderer::setEncoderProgram(const QString& program)
{
    m_encoderProgram = program;
}

void PreviewRenderer::setDebounceMs(int ms)
{
    // A negative delay becomes 0, which makes begin() run on the next pass of the event loop.
    m_debounceMs = qMax(0, ms);
}

void PreviewRenderer::request(const QString& input, double seconds, const WatermarkSettings& settings)
{
    m_pending = Request{input, seconds, settings};
    m_hasPending = true;
    // start() restarts a running timer. With a delay of 200 ms, keystrokes 100 ms apart render
    // only once, 200 ms after the last one.
    m_debounce->start(m_debounceMs);
}

void PreviewRenderer::cancel()
{
    m_debounce->stop();
    m_hasPending = false;
    stopProcess();
    m_step = Step::Idle;
}

void PreviewRenderer::clear()
{
    cancel();
    // A process that was just killed may still hold its file; it is gone with the folder.
    const auto processes = findChildren<QProcess*>();
    for (QProcess* p : processes) {
        p->disconnect(this);
        p->kill();
        p->waitForFinished(2000);
        delete p;
    }
    // Destroying the QTemporaryDir deletes the folder along with every file in it. Clearing the
    // cache keys that follow makes the next render probe and extract again.
    m_folder.reset();
    m_cacheInput.clear();
    m_cacheFile.clear();
    m_frameFile.clear();
    m_renderingFile.clear();
    m_durationInput.clear();
}

bool PreviewRenderer::isBusy() const
{
    return m_hasPending || m_step != Step::Idle;
}

QString PreviewRenderer::temporaryFolder() const
{
    return m_folder ? m_folder->path() : QString();
}

bool PreviewRenderer::ensureFolder()
{
    if (!m_folder) {
        m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lumetta-preview-XXXXXX"));
        // On failure the pointer is reset, so the next begin() tries to create the folder again.
        if (!m_folder->isValid()) {
            m_folder.reset();
            return false;
        }
    }
    return true;
}

void PreviewRenderer::begin()
{
    // The newest request wins: whatever still runs for an older one is ended.
    stopProcess();
    // The request is copied, so a request() that arrives while this chain runs only changes
    // m_pending and schedules a new begin().
    m_current = m_pending;
    m_hasPending = false;
    m_step = Step::Idle;
    Q_EMIT renderStarted();
    if (!ensureFolder()) {
        fail(QStringLiteral("Cannot create a temporary folder for the preview."));
        return;
    }
    next();
}

void PreviewRenderer::next()
{
    const QString input = QDir(m_programFolder).absoluteFilePath(m_current.input);
    const qint64 stamp = fileStamp(input);
    const QString encoder =
        m_encoderProgram.isEmpty() ? EncoderCommand::locateEncoder(m_programFolder) : m_encoderProgram;

    // The duration is probed again whenever the path or its stamp changes, and -1 stands for
    // unknown until the probe answers.
    if (m_durationInput != input || m_durationStamp != stamp) {
        const QString probe = EncoderCommand::locateProbe(m_programFolder);
        m_durationInput = input;
        m_durationStamp = stamp;
        m_duration = -1.0;
        if (!probe.isEmpty()) {
            // The "file:" prefix makes ffmpeg read the path as a plain file even when it contains
            // a colon. nw=1:nk=1 prints the bare number.
            startProcess(Step::Probe, probe,
                         {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                          QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"),
                          QStringLiteral("file:") + input});
            // The Probe branch of onFinished() calls next() again, and that call skips this block
            // because the path and stamp now match.
            return;
        }
        Q_EMIT durationChanged(m_current.input, m_duration);
    }

    if (encoder.isEmpty()) {
        fail(QStringLiteral("ffmpeg was not found in the program folder or on the search path."));
        return;
    }
    // A negative time asks for a tenth of the duration, e.g. 120 s gives 12 s, or 0 when the
    // duration is unknown. The chosen value is written back so that the cache check and frameReady
    // see it.
    if (m_current.seconds < 0)
        m_current.seconds = m_duration > 0 ? m_duration / 10.0 : 0.0;

    if (m_cacheInput != input || m_cacheStamp != stamp || m_cacheSeconds != m_current.seconds
        || !QFileInfo::exists(m_cacheFile)) {
        if (!m_cacheFile.isEmpty())
            QFile::remove(m_cacheFile);
        // The cache counts as valid only after Extract succeeds and sets this key again, so a
        // failed or stopped extract is never reused.
        m_cacheInput.clear();
        // The serial gives each file a new name, so a killed process still writing an older file
        // never shares a name with the new one.
        m_cacheFile = m_folder->filePath(QStringLiteral("source-%1.nut").arg(++m_serial));
        m_cacheSeconds = m_current.seconds;
        m_cacheStamp = stamp;
        // The decoded frame is kept in its own pixel format, so filtering it later gives the very
        // pixels that filtering the video at that time would.
        startProcess(Step::Extract, encoder,
                     {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                      QStringLiteral("-ss"), QString::number(m_current.seconds, 'f', 3), QStringLiteral("-i"),
                      QStringLiteral("file:") + input, QStringLiteral("-an"), QStringLiteral("-sn"),
                      QStringLiteral("-dn"), QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-c:v"),
                      QStringLiteral("rawvideo"), QStringLiteral("-f"), QStringLiteral("nut"),
                      QStringLiteral("file:") + m_cacheFile});
        return;
    }

    // The render writes to a new name, and the frame shown last is removed only after this one
    // succeeds.
    m_renderingFile = m_folder->filePath(QStringLiteral("frame-%1.bmp").arg(++m_serial));
    // -update 1 lets ffmpeg's image writer produce a single file whose name contains no sequence
    // pattern.
    startProcess(Step::Render, encoder,
                 {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                  QStringLiteral("-i"), QStringLiteral("file:") + m_cacheFile, QStringLiteral("-filter:v"),
                  EncoderCommand::filterText(m_current.settings), QStringLiteral("-frames:v"), QStringLiteral("1"),
                  QStringLiteral("-update"), QStringLiteral("1"), QStringLiteral("file:") + m_renderingFile});
}

void PreviewRenderer::startProcess(Step step, const QString& program, const QStringList& arguments)
{
    m_step = step;
    // The process is parented to this object, which is what lets clear() find it with
    // findChildren().
    m_process = new QProcess(this);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setWorkingDirectory(m_programFolder);
    m_process->setStandardInputFile(QProcess::nullDevice());
    platform::keepFromConsoleSignals(*m_process);
    connect(m_process, &QProcess::finished, this, &PreviewRenderer::onFinished);
    // Only a failure to start is reported here; a crash arrives through finished() with CrashExit.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(QStringLiteral("%1 could not be started: %2")
                     .arg(QFileInfo(m_process->program()).fileName(), m_process->errorString()));
    });
    m_process->start();
}

// Walks the lines from the end and returns the last non-empty one other than "Conversion failed!",
// so "x: No such file\nConversion failed!" gives "x: No such file". Returns an empty string when
// no such line exists.
QString PreviewRenderer::lastMessageLine(const QByteArray& messages)
{
    const QStringList lines = QString::fromLocal8Bit(messages).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const QString line = it->trimmed();
        if (!line.isEmpty() && line != QLatin1String("Conversion failed!"))
            return line;
    }
    return QString();
}

void PreviewRenderer::onFinished(int exitCode, QProcess::ExitStatus status)
{
    QProcess* process = m_process;
    // m_process is cleared first so that next() may start the following process. deleteLater()
    // keeps the object alive while its output is read below.
    m_process = nullptr;
    process->deleteLater();
    const QByteArray out = process->readAllStandardOutput();
    const QByteArray err = process->readAllStandardError();
    const bool ok = status == QProcess::NormalExit && exitCode == 0;

    switch (m_step) {
    case Step::Idle:
        return;
    case Step::Probe: {
        bool number = false;
        // Output that is not a number, a result of zero or less, or a failed run all give -1, and
        // the chain goes on to the next step in every case.
        const double seconds = QString::fromLatin1(out).trimmed().toDouble(&number);
        m_duration = ok && number && seconds > 0 ? seconds : -1.0;
        Q_EMIT durationChanged(m_current.input, m_duration);
        next();
        return;
    }
    case Step::Extract:
        // A zero-byte file counts as a failure, for example after a seek past the end that still
        // exits with code 0.
        if (!ok || QFileInfo(m_cacheFile).size() == 0) {
            QFile::remove(m_cacheFile);
            const QString why = lastMessageLine(err);
            fail(why.isEmpty() ? QStringLiteral("The video has no frame at %1 s.").arg(m_current.seconds) : why);
            return;
        }
        m_cacheInput = QDir(m_programFolder).absoluteFilePath(m_current.input);
        next();
        return;
    case Step::Render: {
        // m_step is set to Idle before failed or frameReady is emitted, so isBusy() is already
        // false inside their handlers.
        m_step = Step::Idle;
        if (!ok || QFileInfo(m_renderingFile).size() == 0) {
            QFile::remove(m_renderingFile);
            const QString why = lastMessageLine(err);
            fail(why.isEmpty() ? QStringLiteral("The frame could not be rendered.") : why);
            return;
        }
        if (!m_frameFile.isEmpty())
            QFile::remove(m_frameFile);
        m_frameFile = m_renderingFile;
        m_renderingFile.clear();
        Q_EMIT frameReady(m_frameFile, m_current.input, m_current.seconds);
        return;
    }
    }
}

void PreviewRenderer::fail(const QString& message)
{
    // The process is disconnected so that a finished signal arriving later cannot re-enter
    // onFinished().
    if (m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
    m_step = Step::Idle;
    Q_EMIT failed(message);
}

void PreviewRenderer::stopProcess()
{
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    // Picks the file the interrupted step was writing; an interrupted probe writes no file.
    const QString partial = m_step == Step::Extract  ? m_cacheFile
                            : m_step == Step::Render ? m_renderingFile
                                                     : QString();
    if (m_step == Step::Extract)
        m_cacheInput.clear();
    if (m_step == Step::Probe)
        m_durationInput.clear(); // probed again next time
    // Its half-written file goes once the process is gone.
    connect(process, &QProcess::finished, process, [process, partial] {
        if (!partial.isEmpty())
            QFile::remove(partial);
        process->deleteLater();
    });
    // A process that has already stopped will not emit finished again, so its cleanup is done here
    // instead.
    if (process->state() == QProcess::NotRunning) {
        if (!partial.isEmpty())
            QFile::remove(partial);
        process->deleteLater();
    } else {
        process->kill();
    }
}
