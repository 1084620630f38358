#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A file opened for appending only: every write goes to the end in one system call, so several
// programs, on several machines sharing a folder, can add whole lines to one file.
class AppendFile
{
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Opens (creating it when missing) for appending; false with errorString() on failure.
    bool open(const QString& path);
    bool isOpen() const;
    // Writes bytes in one call; false when they could not all be written.
    bool append(const QByteArray& bytes);
    QString errorString() const { return m_error; }

private:
#ifdef Q_OS_WIN
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
    QString m_error;
};

} // namespace platform
