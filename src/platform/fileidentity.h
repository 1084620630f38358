#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A key that two paths share exactly when they name one existing file (links followed, hard
// links and letter case included); empty when the path names no file.
QByteArray fileIdentity(const QString& path);

} // namespace platform
