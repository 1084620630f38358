#pragma once

#include <QtGlobal>

namespace platform {

// Bytes of this process's memory that are resident now; negative where unknown.
qint64 residentBytes();

} // namespace platform
