#include "namedmutex.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace platform {

QString namedMutexPath(const QString& name)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QLatin1Char('/') + name;
}

void createNamedMutex(const QString& name)
{
#ifdef Q_OS_WIN
    CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(name.utf16()));
#else
    // A shared lock on a file held for the life of the process: every copy can hold it at once.
    // The descriptor is deliberately never closed.
    const QByteArray path = QFile::encodeName(namedMutexPath(name));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::flock(fd, LOCK_SH | LOCK_NB);
#endif
}

bool isNamedMutexHeld(const QString& name)
{
#ifdef Q_OS_WIN
    HANDLE handle = OpenMutexW(SYNCHRONIZE, FALSE, reinterpret_cast<LPCWSTR>(name.utf16()));
    if (!handle)
        return false;
    CloseHandle(handle);
    return true;
#else
    // Held while some process keeps its shared lock: an exclusive one cannot be had then.
    const QByteArray path = QFile::encodeName(namedMutexPath(name));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd); // also drops the exclusive lock when it was had
    return held;
#endif
}

} // namespace platform
