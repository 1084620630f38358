#include "filewriters.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_WIN

FileWriters fileWriters(const QString& path)
{
    // Refusing to share writing fails while anyone holds the file open for writing.
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle);
        return FileWriters::None;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION ? FileWriters::Some : FileWriters::Unknown;
}

#else

FileWriters fileWriters(const QString& path)
{
    // The kernel grants a read lease only while no process has the file open for writing. The lease
    // is given back at once; a writer that opens the file in between only makes the kernel signal us,
    // so that signal, which would end the process by default, is ignored.
    static const bool ignored = [] {
        struct sigaction action = {};
        ::sigaction(SIGIO, nullptr, &action);
        if (action.sa_handler == SIG_DFL) {
            action.sa_handler = SIG_IGN;
            ::sigaction(SIGIO, &action, nullptr);
        }
        return true;
    }();
    Q_UNUSED(ignored);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return FileWriters::Unknown;
    FileWriters result = FileWriters::None;
    if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0)
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    else
        result = errno == EAGAIN ? FileWriters::Some : FileWriters::Unknown;
    ::close(fd);
    return result;
}

#endif

} // namespace platform
