/*
 * Turns stop requests into the queued stopRequested signal, so no Qt code runs inside a handler:
 * console control events on Windows, SIGINT, SIGTERM and SIGHUP elsewhere. On other systems each
 * handler writes the signal number as one byte into a self-pipe, a QSocketNotifier watches the
 * read end and onActivated drains it on the event loop. The handler state is file-global, so it
 * serves one live instance, set up in the constructor and restored to the defaults in the
 * destructor.
 */
#include "stopsignals.h"

#ifdef Q_OS_WIN
#include <QMetaObject>
#include <csignal>
#include <io.h>
#include <stdio.h>
#include <windows.h>
#else
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_WIN

static StopSignals* g_instance = nullptr;

static BOOL WINAPI consoleHandler(DWORD type)
{
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT && type != CTRL_CLOSE_EVENT)
        return FALSE;
    if (g_instance) {
        // Closing the console maps to SIGTERM, Ctrl+C and Ctrl+Break to SIGINT; returning TRUE
        // claims the event, while other event types go on to the next handler.
        const int signal = type == CTRL_CLOSE_EVENT ? SIGTERM : SIGINT;
        QMetaObject::invokeMethod(
            g_instance, [signal] { Q_EMIT g_instance->stopRequested(signal); }, Qt::QueuedConnection);
    }
    return TRUE;
}

StopSignals::StopSignals(QObject* parent)
    : QObject(parent)
{
    g_instance = this;
    SetConsoleCtrlHandler(consoleHandler, TRUE);
}

StopSignals::~StopSignals()
{
    SetConsoleCtrlHandler(consoleHandler, FALSE);
    g_instance = nullptr;
}

void StopSignals::onActivated()
{
}

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

#else

// The write end of the self-pipe; a signal handler may only write to it.
static int g_pipe[2] = {-1, -1};

static void onSignal(int signal)
{
    const char byte = char(signal);
    // Nothing can be done about a full pipe: a stop is already pending then.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

StopSignals::StopSignals(QObject* parent)
    : QObject(parent)
{
    if (::pipe(g_pipe) != 0)
        return;
    // Both ends are non-blocking so a handler's write never stalls and the drain loop ends once
    // the pipe is empty; close-on-exec keeps them out of child processes.
    for (const int fd : g_pipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::onActivated);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // A closed terminal too: the encoders run in their own process group and would otherwise go on.
    ::sigaction(SIGHUP, &action, nullptr);
}

StopSignals::~StopSignals()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    delete m_notifier;
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void StopSignals::onActivated()
{
    char buffer[64];
    int signal = SIGTERM;
    ssize_t n = 0;
    // Each pending byte is one signal and only the last is reported, so SIGINT then SIGTERM give a
    // single stopRequested(SIGTERM).
    while ((n = ::read(g_pipe[0], buffer, sizeof buffer)) > 0)
        signal = buffer[n - 1];
    Q_EMIT stopRequested(signal);
}

bool standardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) != 0;
}

#endif

} // namespace platform
