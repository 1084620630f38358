/*
 * Runs preview renders on a worker thread and hands the results back to the renderer's thread.
 * request stores the newest parameters and restarts a single-shot debounce timer; begin posts them
 * to PreviewWorker under a fresh serial; the worker decodes and stamps with StampPreview and
 * returns through queued calls, and deliver keeps a result only if its serial is still the newest.
 * cancel and clear raise the serial so that anything still running is discarded.
 */
#include "previewrenderer.h"

#include "preview/stamppreview.h"

#include <QPointer>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// The thread that decodes and stamps. It holds at most one waiting job, the newest: a job is
// replaced, never queued, and one under way stops decoding as soon as a newer one arrives.
class PreviewWorker
{
public:
    // One render's full input, held by value so the worker thread works on its own copy of the
    // settings.
    struct Job
    {
        quint64 serial = 0;
        QString input;
        double seconds = -1.0;
        WatermarkSettings settings;
        StampText::Fields recipient;
        QString programFolder;
        QStringList fontFolders;
    };
    using Deliver = std::function<void(quint64, const PreviewFrame&, const QString&)>;
    using Duration = std::function<void(const QString&, double)>;

    PreviewWorker(Deliver deliver, Duration duration)
        : m_deliver(std::move(deliver))
        , m_duration(std::move(duration))
        , m_thread([this] { loop(); })
    {
    }
    ~PreviewWorker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        // Serials start at 1, so 0 makes any running job's stale check true and it stops reading
        // before the join.
        m_latest = 0;
        m_wake.notify_one();
        m_thread.join();
    }

    void post(Job job)
    {
        {
            std::lock_guard lock(m_mutex);
            // m_latest is also read outside the lock by a running job's stale check, so storing
            // the new serial lets the old job see it is overtaken.
            m_latest = job.serial;
            m_next = std::move(job);
        }
        m_wake.notify_one();
    }
    // Whatever runs or waits is stale from now on; clearing also lets go of the kept pictures.
    void drop(quint64 serial, bool clearKept)
    {
        {
            std::lock_guard lock(m_mutex);
            m_latest = serial;
            m_next.reset();
            m_clear = m_clear || clearKept;
        }
        m_wake.notify_one();
    }

private:
    void loop()
    {
        StampPreview preview;
        QString durationOf; // the input whose duration was last told
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                // Wakes for quit, a new job or a clear request; the predicate also guards against
                // spurious wakeups.
                m_wake.wait(lock, [this] { return m_quit || m_next || m_clear; });
                if (m_quit)
                    return;
                // A clear is honoured even with no job waiting, letting go of the decoded picture
                // and the cached logos.
                if (m_clear) {
                    m_clear = false;
                    preview.clear();
                    durationOf.clear();
                }
                if (!m_next)
                    continue;
                job = std::move(*m_next);
                m_next.reset();
            }
            const auto stale = [this, serial = job.serial] { return m_latest.load() != serial; };
            preview.setProgramFolder(job.programFolder);
            preview.setFontFolders(job.fontFolders);
            // The duration is told as soon as it is known: the slider need not wait for the picture.
            QString error = preview.open(job.input, stale);
            // Reported once per new input, whether or not opening succeeded.
            if (durationOf != job.input) {
                durationOf = job.input;
                m_duration(job.input, preview.duration());
            }
            if (error.isEmpty())
                error = preview.load(job.input, job.seconds, stale);
            // A newer request or a drop makes this result worthless, so nothing is delivered for
            // it.
            if (stale())
                continue;
            PreviewFrame frame;
            frame.input = job.input;
            frame.seconds = preview.seconds();
            if (!error.isEmpty()) {
                durationOf.clear(); // told again once the file reads
                m_deliver(job.serial, frame, error);
                continue;
            }
            frame.picture = preview.render(job.settings, job.recipient);
            if (stale())
                continue;
            if (!frame.picture.isNull())
                frame.rgb = frame.picture.rgb32(&frame.bytesPerLine);
            // A render error travels in the picture itself; an empty one means success.
            m_deliver(job.serial, frame, frame.picture.error);
        }
    }

    Deliver m_deliver;
    Duration m_duration;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_next;
    std::atomic<quint64> m_latest { 0 };
    bool m_clear = false;
    bool m_quit = false;
    std::thread m_thread; // last: it starts once everything above is ready
};

PreviewRenderer::PreviewRenderer(QObject* parent)
    : QObject(parent)
    , m_debounce(new QTimer(this))
{
    m_debounce->setSingleShot(true);
    connect(m_debounce, &QTimer::timeout, this, &PreviewRenderer::begin);
    // Results come back to this object's thread; one for a renderer already gone is dropped.
    QPointer<PreviewRenderer> self(this);
    // The callbacks run on the worker thread and only queue calls; serial, frame, error and input
    // are captured by value for the later call on this object's thread.
    m_worker = std::make_unique<PreviewWorker>(
        [self](quint64 serial, const PreviewFrame& frame, const QString& error) {
            QMetaObject::invokeMethod(
                self, [self, serial, frame, error] { self->deliver(serial, frame, error); }, Qt::QueuedConnection);
        },
        [self](const QString& input, double seconds) {
            QMetaObject::invokeMethod(
                self, [self, input, seconds] { Q_EMIT self->durationChanged(input, seconds); }, Qt::QueuedConnection);
        });
}

PreviewRenderer::~PreviewRenderer()
{
    // The worker's thread is joined here, while the rest of this object is still whole.
    m_worker.reset();
}

void PreviewRenderer::setProgramFolder(const QString& folder)
{
    m_programFolder = folder;
}

void PreviewRenderer::setFontFolders(const QStringList& folders)
{
    m_fontFolders = folders;
}

void PreviewRenderer::setDebounceMs(int ms)
{
    m_debounceMs = qMax(0, ms);
}

void PreviewRenderer::request(const QString& input, double seconds, const WatermarkSettings& settings,
                              const StampText::Fields& recipient)
{
    m_input = input;
    m_seconds = seconds;
    m_settings = settings;
    m_recipient = recipient;
    m_hasPending = true;
    // Restarting the timer on each call renders only the last of a burst: three requests 5 ms
    // apart with the 20 ms wait give one render 20 ms after the third.
    m_debounce->start(m_debounceMs);
}

void PreviewRenderer::begin()
{
    m_hasPending = false;
    m_waiting = true;
    // The serial is raised before posting, so deliver can match the result against m_serial.
    m_worker->post({ ++m_serial, m_input, m_seconds, m_settings, m_recipient, m_programFolder, m_fontFolders });
    Q_EMIT renderStarted();
}

void PreviewRenderer::deliver(quint64 serial, const PreviewFrame& frame, const QString& error)
{
    // Overtaken by a newer request, or cancelled: dropped.
    if (serial != m_serial || !m_waiting)
        return;
    m_waiting = false;
    if (!error.isEmpty()) {
        Q_EMIT failed(error);
        return;
    }
    m_frame = frame;
    Q_EMIT frameReady(frame.input, frame.seconds);
}

void PreviewRenderer::cancel()
{
    m_debounce->stop();
    m_hasPending = false;
    m_waiting = false;
    // Raising the serial makes the running job stale and any late result fail the match in
    // deliver.
    m_worker->drop(++m_serial, false);
}

void PreviewRenderer::clear()
{
    m_debounce->stop();
    m_hasPending = false;
    m_waiting = false;
    m_worker->drop(++m_serial, true);
    m_frame = PreviewFrame();
}

bool PreviewRenderer::isBusy() const
{
    // Busy covers both the debounce wait and a render in flight.
    return m_hasPending || m_waiting;
}
