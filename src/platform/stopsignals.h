#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// Turns the console's stop requests (Ctrl+C, a termination request) into a Qt signal, delivered
// through the event loop, so a command-line program can stop as cleanly as a STOP button does.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

Q_SIGNALS:
    void stopRequested();

private:
    void onActivated();

    QSocketNotifier* m_notifier = nullptr;
};

// True when the standard error stream is a terminal (so progress may be drawn on it).
bool standardErrorIsTerminal();

} // namespace platform
