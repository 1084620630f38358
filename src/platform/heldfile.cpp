#include "heldfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

HeldFile::~HeldFile()
{
    release();
}

bool HeldFile::isHeld() const
{
    return m_handle != -1;
}

#ifdef Q_OS_WIN

namespace {

// The hold is a lock on one byte far beyond any video's end, so it never stands in the writer's way;
// the file is shared for deleting, so this program can still rename or remove it while it holds it.
constexpr DWORD HoldOffsetHigh = 0x40000000;

HANDLE openShared(const QString& path, DWORD access, DWORD creation)
{
    return CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).utf16()),
                       access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, creation,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool lockHold(HANDLE h)
{
    OVERLAPPED at = {};
    at.OffsetHigh = HoldOffsetHigh;
    return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

} // namespace

bool HeldFile::create(const QString& path)
{
    release();
    m_exists = false;
    const HANDLE h = openShared(path, GENERIC_WRITE, CREATE_NEW);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        m_exists = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        m_error = QStringLiteral("system error %1").arg(error);
        return false;
    }
    lockHold(h);
    m_handle = reinterpret_cast<qintptr>(h);
    return true;
}

void HeldFile::release()
{
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle)); // ends the hold
    m_handle = -1;
}

bool removeIfAbandoned(const QString& path)
{
    const HANDLE h = openShared(path, GENERIC_READ, OPEN_EXISTING);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const bool abandoned = lockHold(h);
    CloseHandle(h);
    return abandoned && QFile::remove(path);
}

#else

namespace {

// Opens a new, unnamed file in folder and holds it; the name is given only once the hold is in place,
// so no other process ever sees the file unheld. -1 where the file system cannot do this.
int createUnnamedHeld(const QByteArray& folder)
{
#ifdef O_TMPFILE
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#else
    Q_UNUSED(folder);
    return -1;
#endif
}

} // namespace

bool HeldFile::create(const QString& path)
{
    release();
    m_exists = false;
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.absoluteFilePath());
    int fd = createUnnamedHeld(QFile::encodeName(info.absolutePath()));
    if (fd >= 0) {
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
        if (::linkat(AT_FDCWD, self, AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            m_handle = fd;
            return true;
        }
        const int error = errno;
        ::close(fd);
        if (error == EEXIST) {
            m_exists = true;
            m_error = QString::fromLocal8Bit(std::strerror(error));
            return false;
        }
        // Any other refusal: try the plain way below.
    }
    // The plain way leaves a moment between creating and holding, in which a sweep elsewhere could
    // take the file for abandoned; only on file systems without unnamed files.
    fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_exists = errno == EEXIST;
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // A file system without locks leaves it unheld: a sweep there may take it for abandoned.
    ::flock(fd, LOCK_EX | LOCK_NB);
    m_handle = fd;
    return true;
}

void HeldFile::release()
{
    if (m_handle != -1)
        ::close(int(m_handle)); // ends the hold
    m_handle = -1;
}

bool removeIfAbandoned(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: a FIFO planted under such a name must not hang the sweep.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool removed = false;
    // A hold is per open file, so this fails for a file held by another of our own jobs too.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat opened = {};
        struct stat named = {};
        // Still the same file under that name: it was not replaced meanwhile by a new, held one.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::lstat(name.constData(), &named) == 0
            && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
            removed = ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

#endif

} // namespace platform
