#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>

// Lets an in-process read of a media file be ended from another thread, by a stop or once no byte
// has arrived for a while. The reading thread reports where it has got to; any thread may ask.
class ReadWatch
{
public:
    // stallSeconds: how long a read may go without a new byte before it ends; 0 for no limit.
    // stopAsked, when given, is asked by the reading thread at each check: a caller that polls
    // instead of cancelling (the preview, whose next request ends the last one).
    explicit ReadWatch(int stallSeconds = 0, std::function<bool()> stopAsked = {});

    // Ends the read at its next check; any thread.
    void cancel();
    // Called by the reader with its byte position; false once the read must end.
    bool keepGoing(qint64 position);
    // True once the reader has gone stallSeconds without a new byte; asked by the thread that waits
    // for a read that may be stuck inside the system, where keepGoing() is never called.
    bool stalled() const;
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    // True once keepGoing() has said no: the read was cut short.
    bool ended() const { return cancelled() || m_stalled.load(std::memory_order_relaxed); }
    int stallSeconds() const { return m_stallSeconds; }
    // The furthest the reader has reported, in bytes; -1 before its first report.
    qint64 position() const { return m_position.load(std::memory_order_relaxed); }

    // The reason a read ended by this watch gives: "stopped" or "no progress for 120 s".
    QString reason() const;
    static QString stallReason(int seconds);

private:
    static qint64 nowMs();

    const int m_stallSeconds;
    const std::function<bool()> m_stopAsked;
    std::atomic<bool> m_cancelled { false };
    std::atomic<bool> m_stalled { false };
    std::atomic<qint64> m_position { -1 };
    std::atomic<qint64> m_movedAtMs;
};
