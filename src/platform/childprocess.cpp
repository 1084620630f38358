#include "childprocess.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace platform {

void keepFromConsoleSignals(QProcess& process)
{
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* args) { args->flags |= CREATE_NEW_PROCESS_GROUP; });
#else
    // Runs in the child between fork and exec: a process group of its own.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
}

} // namespace platform
