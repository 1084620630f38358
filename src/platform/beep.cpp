/*
 * Plays the system beep, unless a test has installed a hook, which then runs instead.
 */
#include "beep.h"

#include <QApplication>

namespace platform {

namespace {
BeepHook& hook()
{
    static BeepHook h;
    return h;
}
} // namespace

void setBeepForTesting(BeepHook h)
{
    hook() = std::move(h);
}

void messageBeep()
{
    if (hook()) {
        hook()();
        return;
    }
    QApplication::beep();
}

} // namespace platform
