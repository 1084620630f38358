/*
 * Reads resident memory from the system: the working set on Windows, resident pages elsewhere; -1
 * when the query or the parse fails.
 */
#include "residentmemory.h"

#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <QFile>
#include <unistd.h>
#endif

namespace platform {

qint64 residentBytes()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters = {};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return qint64(counters.WorkingSetSize);
#else
    // The second field of statm: resident pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    bool ok = false;
    const qint64 pages = fields.value(1).toLongLong(&ok);
    // Pages become bytes through the page size: 2500 pages at 4096 bytes give 10240000; a field
    // that does not parse gives -1.
    return ok ? pages * qint64(::sysconf(_SC_PAGESIZE)) : -1;
#endif
}

} // namespace platform
