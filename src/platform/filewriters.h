#pragma once

#include <QString>

namespace platform {

// Whether any process has the file open for writing (a copy in progress, an export not yet closed).
enum class FileWriters {
    None,
    Some,
    Unknown // the system would not say: not the file's owner, a share, no such file
};

FileWriters fileWriters(const QString& path);

} // namespace platform
