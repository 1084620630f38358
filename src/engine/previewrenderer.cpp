/*
 * Renders one watermarked frame by running the encoder as child processes in two steps. Extract
 * decodes the frame at the requested time into a cached raw NUT file; Render pipes that file into
 * an encoder started ahead of time, which applies the batch's filter from a script file and writes
 * a bitmap. request() only stores the newest request and restarts the debounce timer, whose
 * timeout runs begin(); begin() stops whatever still runs and calls next(). onFinished() calls
 * next() again after a successful extract, and next() goes straight to rendering whenever the
 * cached frame still matches. m_step tells onFinished() and stopProcess() which step owns
 * m_process and its half-written file, and every file lives in the temporary folder that clear()
 * deletes.
 */
#include "previewrenderer.h"

#include "engine/encoderprogram.h"
#include "engine/mediaprobe.h"
#include "engine/readwatch.h"
#include "platform/childprocess.h"
#include "stamp/fontinstaller.h"
#include "stamp/stampfilter.h"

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
    // Mixes the modification time in milliseconds with the size shifted 20 bits up. A file that
    // does not exist gives -1.
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() ^ (info.size() << 20) : -1;
}

PreviewRenderer::PreviewRenderer(QObject* parent)
    : QObject(parent)
    , m_debounce(new QTimer(this))
{
    // Single-shot, and every request() restarts it, so begin() runs once, m_debounceMs after the
    // last request of a burst.
    m_debounce->setSingleShot(true);
    connect(m_debounce, &QTimer::timeout, this, &PreviewRenderer::begin);
}

PreviewRenderer::~PreviewRenderer()
{
    // clear() kills the remaining child processes and deletes the temporary folder before the
    // object goes.
    clear();
}

void PreviewRenderer::setProgramFolder(const QString& folder)
{
    if (folder != m_programFolder)
        dropSpare(); // it runs in the old folder
    m_programFolder = folder;
}

void PreviewRenderer::setEncoderProgram(const QString& program)
{
    // A spare started with another program would render with it, so the spare is dropped when the
    // program changes.
    if (program != m_encoderProgram)
        dropSpare();
    m_encoderProgram = program;
}

void PreviewRenderer::setDebounceMs(int ms)
{
    // A negative value becomes 0, which fires the timer on the next pass of the event loop.
    m_debounceMs = qMax(0, ms);
}

void PreviewRenderer::request(const QString& input, double seconds, const WatermarkSettings& settings)
{
    // Only the latest request is kept. An earlier one still waiting for the timer is overwritten,
    // not queued.
    m_pending = Request { input, seconds, settings };
    m_hasPending = true;
    m_debounce->start(m_debounceMs);
}

void PreviewRenderer::cancel()
{
    m_debounce->stop();
    m_hasPending = false;
    // A spare encoder stays running, ready for the next render.
    stopProcess();
    m_step = Step::Idle;
}

void PreviewRenderer::clear()
{
    cancel();
    dropSpare();
    // A process that was just killed may still hold its file; it is gone with the folder.
    const auto processes = findChildren<QProcess*>();
    // findChildren also returns processes that stopProcess() or fail() only scheduled for
    // deletion. Each is disconnected first, so its finished signal, emitted while waiting below,
    // reaches no slot of this object.
    for (QProcess* p : processes) {
        p->disconnect(this);
        p->kill();
        p->waitForFinished(2000);
        delete p;
    }
    // Deleting the QTemporaryDir removes the folder with every cache, frame and script file in it,
    // so the names below only need to be forgotten.
    m_folder.reset();
    m_cacheInput.clear();
    m_cacheFile.clear();
    m_frameFile.clear();
    m_renderingFile.clear();
    m_renderingScript.clear();
    m_durationInput.clear();
}

bool PreviewRenderer::isBusy() const
{
    // True from request() until the render ends or fails, the debounce wait included.
    return m_hasPending || m_step != Step::Idle;
}

QString PreviewRenderer::temporaryFolder() const
{
    return m_folder ? m_folder->path() : QString();
}

bool PreviewRenderer::ensureFolder()
{
    if (!m_folder) {
        // Created only on first need, under the system temporary path; QTemporaryDir replaces the
        // XXXXXX with a unique suffix.
        m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lumetta-preview-XXXXXX"));
        if (!m_folder->isValid()) {
            // The pointer is reset on failure, so the next call tries again instead of using an
            // invalid folder.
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
    m_current = m_pending;
    m_hasPending = false;
    m_step = Step::Idle;
    // Emitted before any check, so a failure to create the folder still follows a renderStarted.
    Q_EMIT renderStarted();
    if (!ensureFolder()) {
        fail(QStringLiteral("Cannot create a temporary folder for the preview."));
        return;
    }
    next();
}

void PreviewRenderer::next()
{
    // A relative input resolves against the program folder, which is also the encoder's working
    // directory.
    const QString input = QDir(m_programFolder).absoluteFilePath(m_current.input);
    // The encoder would wait for ever on a pipe or a device, and the preview with it.
    if (const QString why = MediaProbe::irregularKind(input); !why.isEmpty()) {
        fail(why);
        return;
    }
    const qint64 stamp = fileStamp(input);
    // An explicit program wins, else it is located as the batch does. An empty result is reported
    // only after the duration was probed, so the duration still reaches the view.
    const QString encoder = m_encoderProgram.isEmpty() ? EncoderProgram::locate(m_programFolder) : m_encoderProgram;

    // Starting the spare here lets it start up while the frame is being extracted.
    if (!encoder.isEmpty())
        prepareSpare(encoder);

    // Probed once per input path and file stamp, so repeated requests on an unchanged file skip
    // the probe and emit no durationChanged.
    if (m_durationInput != input || m_durationStamp != stamp) {
        // Read in-process, as the batch reads it: a few milliseconds, and never longer than a few
        // seconds without a byte, which is all the window waits for.
        ReadWatch watch(5);
        const MediaInfo info = MediaProbe::probe(input, 0.0, &watch);
        m_durationInput = input;
        m_durationStamp = stamp;
        // A zero or negative duration becomes -1, the unknown value the header promises.
        m_duration = info.duration > 0 ? info.duration : -1.0;
        m_frameRate = info.frameRateText();
        // Carries the input as the caller gave it, not the absolute path.
        Q_EMIT durationChanged(m_current.input, m_duration);
    }

    if (encoder.isEmpty()) {
        fail(QStringLiteral("ffmpeg was not found in the program folder or on the search path."));
        return;
    }
    if (m_current.seconds < 0)
        m_current.seconds = m_duration > 0 ? m_duration / 10.0 : 0.0;

    // The cached frame is reused only for the same absolute path, file stamp and exact time, and
    // only while its file still exists; anything else extracts again.
    if (m_cacheInput != input || m_cacheStamp != stamp || m_cacheSeconds != m_current.seconds
        || !QFileInfo::exists(m_cacheFile)) {
        if (!m_cacheFile.isEmpty())
            QFile::remove(m_cacheFile);
        // Cleared until onFinished() sees the extract succeed, so a failed or stopped extract is
        // never taken for a valid cache.
        m_cacheInput.clear();
        // A new serial for each extract means that when a stopped extract's handler removes its
        // partial file, it cannot delete the new file.
        m_cacheFile = m_folder->filePath(QStringLiteral("source-%1.nut").arg(++m_serial));
        m_cacheSeconds = m_current.seconds;
        m_cacheStamp = stamp;
        // The decoded frame is kept in its own pixel format, so filtering it later gives the very
        // pixels that filtering the video at that time would.
        startProcess(Step::Extract, encoder,
                     { QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                       QStringLiteral("-ss"), QString::number(m_current.seconds, 'f', 3), QStringLiteral("-i"),
                       QStringLiteral("file:") + input, QStringLiteral("-an"), QStringLiteral("-sn"),
                       QStringLiteral("-dn"), QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-c:v"),
                       QStringLiteral("rawvideo"), QStringLiteral("-f"), QStringLiteral("nut"),
                       QStringLiteral("file:") + m_cacheFile });
        // onFinished() calls next() again once the frame is on disk; that pass finds the cache
        // valid and renders.
        return;
    }

    // The batch's own filter, with the fields of this input, at this frame.
    StampContext context = StampContext::forInput(input);
    context.workingFolder = m_programFolder;
    context.frameRate = m_frameRate;
    context.logoInGraph = true;
    context.pictureIn = QStringLiteral("[in]");
    if (!m_frameRate.isEmpty()) {
        // Example: a rate of "30000/1001" at 6.0 s gives 29.97 fps and first frame 180. A rate
        // without a slash divides by 1, and so does a denominator below 1.
        const QStringList rate = m_frameRate.split(QLatin1Char('/'));
        const double fps = rate.value(0).toDouble() / qMax(1.0, rate.value(1, QStringLiteral("1")).toDouble());
        context.firstFrame = qRound64(m_current.seconds * fps);
    }
    WatermarkSettings located = m_current.settings;
    // Resolves a bare font name against the font folders as the batch does, on a copy, so the
    // request keeps its own settings.
    located.fontFileName = FontInstaller::locate(located.fontFileName, m_fontFolders);
    const FilterPlan plan = StampFilter::plan(located, context);
    if (!plan.error.isEmpty()) {
        fail(plan.error);
        return;
    }

    // The kept frame goes to a waiting encoder; the filter, the batch's very text, comes from a file
    // that the encoder reads only after its input arrived.
    prepareSpare(encoder);
    QProcess* process = m_spare.process;
    // prepareSpare() leaves no process only when ensureFolder() failed, hence the folder message.
    if (!process) {
        fail(QStringLiteral("Cannot create a temporary folder for the preview."));
        return;
    }
    m_renderingFile = m_spare.output;
    m_renderingScript = m_spare.script;
    // The spare now belongs to this render. Clearing m_spare keeps dropSpare() from killing it and
    // lets the next prepareSpare() start another.
    m_spare = Spare();
    QFile script(m_renderingScript);
    QFile source(m_cacheFile);
    if (!script.open(QIODevice::WriteOnly) || script.write(plan.graph.toUtf8()) < 0
        || !source.open(QIODevice::ReadOnly)) {
        // The taken process is in neither m_spare nor m_process yet, so it is killed and deleted
        // here; fail() would not reach it.
        process->kill();
        process->waitForFinished(2000);
        delete process;
        fail(QStringLiteral("Cannot write the preview's temporary files: %1")
                 .arg(script.error() != QFile::NoError ? script.errorString() : source.errorString()));
        return;
    }
    script.close();
    // m_step and m_process are set before watch(), so its error handler recognises this process as
    // the current one.
    m_step = Step::Render;
    m_process = process;
    watch(process);
    // A spare that already failed to start did so before watch() connected its signals, so that
    // failure is checked by hand.
    if (process->state() == QProcess::NotRunning && process->error() == QProcess::FailedToStart) {
        fail(QStringLiteral("%1 could not be started: %2")
                 .arg(QFileInfo(process->program()).fileName(), process->errorString()));
        return;
    }
    // The whole cached NUT file goes to standard input, and closing the channel gives the encoder
    // end of input after its single frame.
    process->write(source.readAll());
    process->closeWriteChannel();
}

void PreviewRenderer::prepareSpare(const QString& encoder)
{
    // Reused only for the same program and while it is still starting or running; a spare that
    // exited or crashed is replaced.
    if (m_spare.process && m_spare.encoder == encoder && m_spare.process->state() != QProcess::NotRunning)
        return;
    dropSpare();
    if (!ensureFolder())
        return;
    // Output and script share one serial that no earlier file used, so a new frame never
    // overwrites one still on screen.
    const int serial = ++m_serial;
    m_spare.encoder = encoder;
    m_spare.output = m_folder->filePath(QStringLiteral("frame-%1.bmp").arg(serial));
    m_spare.script = m_folder->filePath(QStringLiteral("filter-%1.txt").arg(serial));
    m_spare.process = new QProcess(this);
    m_spare.process->setProgram(encoder);
    // Reads NUT from standard input, takes the video filter from the script file, and writes one
    // frame to a single fixed image name through -update 1.
    m_spare.process->setArguments({ QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-v"),
                                    QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("nut"),
                                    QStringLiteral("-i"), QStringLiteral("pipe:0"), QStringLiteral("-filter_script:v"),
                                    QStringLiteral("file:") + m_spare.script, QStringLiteral("-frames:v"),
                                    QStringLiteral("1"), QStringLiteral("-update"), QStringLiteral("1"),
                                    QStringLiteral("file:") + m_spare.output });
    m_spare.process->setWorkingDirectory(m_programFolder);
    platform::prepareChild(*m_spare.process);
    m_spare.process->start();
}

void PreviewRenderer::dropSpare()
{
    if (!m_spare.process)
        return;
    m_spare.process->kill();
    m_spare.process->waitForFinished(2000);
    delete m_spare.process;
    QFile::remove(m_spare.output);
    QFile::remove(m_spare.script);
    m_spare = Spare();
}

void PreviewRenderer::startProcess(Step step, const QString& program, const QStringList& arguments)
{
    // m_step is set before the process exists, so stopProcess() and onFinished() know which file
    // belongs to it.
    m_step = step;
    m_process = new QProcess(this);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setWorkingDirectory(m_programFolder);
    // Standard input is the null device, so an extract can never wait on input.
    m_process->setStandardInputFile(QProcess::nullDevice());
    platform::prepareChild(*m_process);
    watch(m_process);
    m_process->start();
}

void PreviewRenderer::watch(QProcess* process)
{
    connect(process, &QProcess::finished, this, &PreviewRenderer::onFinished);
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // Only a start failure of the current process is reported here. Errors of stopped or
        // replaced processes are ignored, and a crash arrives through finished().
        if (error == QProcess::FailedToStart && process == m_process)
            fail(QStringLiteral("%1 could not be started: %2")
                     .arg(QFileInfo(process->program()).fileName(), process->errorString()));
    });
}

QString PreviewRenderer::lastMessageLine(const QByteArray& messages)
{
    // Returns the last non-empty line of the encoder's messages, skipping its generic closing
    // line; e.g. "x.mp4: Invalid data\nConversion failed!\n" gives "x.mp4: Invalid data".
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
    // The process is detached and scheduled for deletion first. Its standard error stays readable
    // until the event loop deletes it.
    QProcess* process = m_process;
    m_process = nullptr;
    process->deleteLater();
    const QByteArray err = process->readAllStandardError();
    const bool ok = status == QProcess::NormalExit && exitCode == 0;

    switch (m_step) {
    case Step::Idle:
        return;
    case Step::Extract:
        // A zero exit that wrote an empty file still counts as no frame at that time.
        if (!ok || QFileInfo(m_cacheFile).size() == 0) {
            QFile::remove(m_cacheFile);
            const QString why = lastMessageLine(err);
            fail(why.isEmpty() ? QStringLiteral("The video has no frame at %1 s.").arg(m_current.seconds) : why);
            return;
        }
        // Only now is the cache marked valid, under the same absolute path that next() compares
        // against.
        m_cacheInput = QDir(m_programFolder).absoluteFilePath(m_current.input);
        next();
        return;
    case Step::Render: {
        m_step = Step::Idle;
        // The script is no longer needed once the encoder has exited, whatever the outcome.
        QFile::remove(m_renderingScript);
        m_renderingScript.clear();
        // The next render finds an encoder waiting.
        prepareSpare(process->program());
        // The spare is restarted before the result is checked, so an encoder is waiting even after
        // a failed render.
        if (!ok || QFileInfo(m_renderingFile).size() == 0) {
            QFile::remove(m_renderingFile);
            const QString why = lastMessageLine(err);
            fail(why.isEmpty() ? QStringLiteral("The frame could not be rendered.") : why);
            return;
        }
        // The previous frame is removed only once a new one exists, so a failed render never takes
        // away the picture on screen.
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
    if (m_process) {
        // Disconnected before deletion, so a later finished() of this process no longer reaches
        // onFinished().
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
    // The step decides what is half-written: an extract leaves its cache file, a render leaves its
    // frame, and Idle leaves nothing.
    const QString partial = m_step == Step::Extract ? m_cacheFile
        : m_step == Step::Render                    ? m_renderingFile
                                                    : QString();
    if (m_step == Step::Render) {
        QFile::remove(m_renderingScript);
        m_renderingScript.clear();
    }
    // An interrupted extract must not leave the cache marked valid.
    if (m_step == Step::Extract)
        m_cacheInput.clear();
    // Its half-written file goes once the process is gone.
    connect(process, &QProcess::finished, process, [process, partial] {
        if (!partial.isEmpty())
            QFile::remove(partial);
        process->deleteLater();
    });
    // A process that has already ended will not emit finished again, so its file is removed here.
    // Otherwise kill() leads to finished, and the handler above removes it.
    if (process->state() == QProcess::NotRunning) {
        if (!partial.isEmpty())
            QFile::remove(partial);
        process->deleteLater();
    } else {
        process->kill();
    }
}
