#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// Turns stop requests (Ctrl+C, a termination request, a closed terminal or session) into a Qt signal,
// delivered through the event loop, so the program can stop as cleanly as a STOP button does.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

Q_SIGNALS:
    // signal: the number of the stop request that arrived last (SIGINT, SIGTERM or SIGHUP).
    void stopRequested(int signal);

private:
    void onActivated();

    QSocketNotifier* m_notifier = nullptr;
};

// True when the standard error stream is a terminal (so progress may be drawn on it).
bool standardErrorIsTerminal();

} // namespace platform
