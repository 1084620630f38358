#pragma once

#include <QtGlobal>
#include <functional>

namespace platform {

// Milliseconds of a monotonic system clock, wrapping around every 49.7 days like a 32-bit counter;
// compare two readings only through their unsigned difference.
quint32 tickCount();

// Tests set the clock here; an empty function gives the real clock back.
using TickCountHook = std::function<quint32()>;
void setTickCountForTesting(TickCountHook hook);

} // namespace platform
