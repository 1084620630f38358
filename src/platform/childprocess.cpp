#include "childprocess.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/prctl.h>
#endif
#endif

namespace platform {

void prepareChild(QProcess& process, ChildWork work)
{
#ifdef Q_OS_WIN
    // A child of a killed program goes on here; the batch's next sweep removes what it leaves.
    Q_UNUSED(work);
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* args) { args->flags |= CREATE_NEW_PROCESS_GROUP; });
#else
    const pid_t parent = ::getpid();
    // Runs in the child between fork and exec, so only calls that are safe after a fork.
    process.setChildProcessModifier([parent, work] {
        ::setpgid(0, 0);
#ifdef Q_OS_LINUX
        if (work == ChildWork::Background) {
            const sched_param none {};
            ::sched_setscheduler(0, SCHED_BATCH, &none);
        }
        // Sent when the thread that started the child ends; children are started from the main thread,
        // which lives as long as the program.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program may have died before the line above took effect: then nobody would send it.
        if (::getppid() != parent)
            ::_exit(127);
#else
        Q_UNUSED(parent);
        Q_UNUSED(work);
#endif
    });
#endif
}

} // namespace platform
