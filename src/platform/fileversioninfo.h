#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// Loads the version-information block (VS_VERSIONINFO layout) that an executable file carries.
// Throws OSError when the file cannot be read or carries no block.
QByteArray loadFileVersionInfo(const QString& fileName);

// Looks up a value in a loaded block by its path, as "\StringFileInfo\040904E4\ProductName",
// "\VarFileInfo\Translation" or "\" for the fixed part. Keys compare case-insensitively.
// Returns the value's bytes (for strings: UTF-16 up to, not including, the terminator).
std::optional<QByteArray> queryVersionValue(const QByteArray& block, const QString& subBlock);

} // namespace platform
