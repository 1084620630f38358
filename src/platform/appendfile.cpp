/*
 * Implements AppendFile once with Windows handles and once with POSIX descriptors. open creates or
 * opens the file for appending only, append hands all bytes to a single write call and counts
 * anything short as failure, and the destructor closes what open got. Each failure leaves its text
 * in m_error for errorString.
 */
#include "appendfile.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_WIN

AppendFile::~AppendFile()
{
    if (m_handle)
        ::CloseHandle(m_handle);
}

bool AppendFile::open(const QString& path)
{
    // Appending access alone makes every write land at the end of the file.
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), FILE_APPEND_DATA,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    // On failure m_handle is left untouched, so a fresh object still reports isOpen false.
    if (handle == INVALID_HANDLE_VALUE) {
        m_error = QStringLiteral("error %1").arg(::GetLastError());
        return false;
    }
    m_handle = handle;
    return true;
}

bool AppendFile::isOpen() const
{
    return m_handle != nullptr;
}

bool AppendFile::append(const QByteArray& bytes)
{
    DWORD written = 0;
    if (!m_handle || !::WriteFile(m_handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
        || written != DWORD(bytes.size())) {
        m_error = QStringLiteral("error %1").arg(::GetLastError());
        return false;
    }
    return true;
}

#else

AppendFile::~AppendFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool AppendFile::open(const QString& path)
{
    // O_APPEND has the system move to the end before each write; the 0666 mode is narrowed by the
    // process umask.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_fd = fd;
    return true;
}

bool AppendFile::isOpen() const
{
    return m_fd >= 0;
}

bool AppendFile::append(const QByteArray& bytes)
{
    if (m_fd < 0)
        return false;
    ssize_t written;
    // A write cut off by a signal before any byte went out is simply retried.
    do {
        written = ::write(m_fd, bytes.constData(), size_t(bytes.size()));
    } while (written < 0 && errno == EINTR);
    if (written != ssize_t(bytes.size())) {
        // A short write would tear the line; it is reported, not continued in a second call.
        m_error = written < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("short write");
        return false;
    }
    return true;
}

#endif

} // namespace platform
