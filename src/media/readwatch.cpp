/*
 * Holds a read's progress for ReadWatch in atomics: the reading thread passes its byte position to
 * keepGoing, which notes when it last moved and says stop on a cancel, a polled stop request or a
 * stall. Other threads read the same state through stalled, ended and reason.
 */
#include "readwatch.h"

#include <QCoreApplication>
#include <chrono>

ReadWatch::ReadWatch(int stallSeconds, std::function<bool()> stopAsked)
    : m_stallSeconds(qMax(0, stallSeconds))
    , m_stopAsked(std::move(stopAsked))
    , m_movedAtMs(nowMs())
{
}

qint64 ReadWatch::nowMs()
{
    // A steady clock, so a change of wall time neither fakes nor hides a stall.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ReadWatch::cancel()
{
    m_cancelled.store(true, std::memory_order_relaxed);
}

bool ReadWatch::keepGoing(qint64 position)
{
    if (m_stopAsked && m_stopAsked())
        cancel();
    if (cancelled() || m_stalled.load(std::memory_order_relaxed))
        return false;
    if (position != m_position.load(std::memory_order_relaxed)) {
        m_position.store(position, std::memory_order_relaxed);
        m_movedAtMs.store(nowMs(), std::memory_order_relaxed);
        return true;
    }
    // Same position as before: with stallSeconds 2, a check 2.5 s after the last move latches
    // m_stalled, so every later call says no.
    if (stalled()) {
        m_stalled.store(true, std::memory_order_relaxed);
        return false;
    }
    return true;
}

bool ReadWatch::stalled() const
{
    if (m_stalled.load(std::memory_order_relaxed))
        return true;
    return m_stallSeconds > 0 && nowMs() - m_movedAtMs.load(std::memory_order_relaxed) > qint64(m_stallSeconds) * 1000;
}

QString ReadWatch::reason() const
{
    return cancelled() ? QStringLiteral("stopped") : stallReason(m_stallSeconds);
}

QString ReadWatch::stallReason(int seconds)
{
    return QCoreApplication::translate("ReadWatch", "no progress for %1 s").arg(seconds);
}
