/*
 * Serves a monotonic millisecond count cut to 32 bits, unless a test hook replaces it.
 */
#include "tickcount.h"

#include <QDeadlineTimer>

namespace platform {

namespace {
TickCountHook& hook()
{
    static TickCountHook h;
    return h;
}
} // namespace

void setTickCountForTesting(TickCountHook h)
{
    hook() = std::move(h);
}

quint32 tickCount()
{
    if (hook())
        return hook()();
    return static_cast<quint32>(QDeadlineTimer::current().deadline());
}

} // namespace platform
